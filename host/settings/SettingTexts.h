// What the settings show for each stored preference number, and back.
//
// The settings list shows these texts as the current values, and the unit and
// format pages label their buttons with them and store the number of the text
// that was chosen. Keeping both directions in one table is what makes a
// chosen button always store the number it was labelled from.
//
//   /setup/sensor_id_format   0 "Decimal"            1 "Hexadecimal"     (translated)
//   /setup/pressure_unit      0 "Kpa"  1 "Psi"  2 "Bar"                  (never translated)
//   /setup/temperature_unit   0 "°C " + "Celsius"    1 "°F " + "Fahrenheit" (the words translated)
//
// A number outside its range has an empty text; a text that is no value's
// text has the number 0.
//
// Languages are named by the locale's own name of its language, with the word
// "American" removed, trimmed and in upper case: en_US is "ENGLISH", de_DE
// "DEUTSCH".
#pragma once

#include <QLocale>
#include <QString>

namespace SettingTexts {

inline constexpr int kSensorIdFormatCount = 2;
inline constexpr int kPressureUnitCount = 3;
inline constexpr int kTemperatureUnitCount = 2;

QString SensorIdFormatText(int value);
int SensorIdFormatNumber(const QString& text);

QString PressureUnitText(int value);
int PressureUnitNumber(const QString& text);

QString TemperatureUnitText(int value);
int TemperatureUnitNumber(const QString& text);

// The label of a language row and the settings list's language value.
QString LanguageName(const QLocale& locale);

// The language of stored toolkit numbers; empty when either number is not one
// of the toolkit's (the toolkit must never be handed such a number: it looks
// the language up in a table by it) or names no language (0 any, 1 "C").
QString LanguageName(int language, int country);

}  // namespace SettingTexts
