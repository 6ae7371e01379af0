// The display units of the activation results. The module sends every sensor
// ID as hexadecimal text, every pressure in kPa and every temperature in
// degrees Celsius, each already formatted as text; the views convert these
// texts for display only, and never send a converted value back.
//
// The unit keys are the untranslated texts of the table header's boxes; a
// conversion goes from the key last applied to a column to the key chosen.
#pragma once

#include <QString>

namespace SensorUnit {

inline const QString kIdHex = QStringLiteral("ID(HEX)");
inline const QString kIdDec = QStringLiteral("ID(DEC)");
inline const QString kPressureKpa = QStringLiteral("P(Kpa)");
inline const QString kPressurePsi = QStringLiteral("P(Psi)");
inline const QString kPressureBar = QStringLiteral("P(Bar)");
inline const QString kTemperatureCelsius = QStringLiteral("T(\u00B0C)");
inline const QString kTemperatureFahrenheit = QStringLiteral("T(\u00B0F)");

// psi per kPa, and psi per bar.
constexpr double kPsiPerKpa = 0.145;
constexpr double kPsiPerBar = 14.5;
constexpr double kKpaPerBar = 100.0;

// The unit numbers of the settings (PreferenceKeys.h): sensor ID format,
// pressure unit and temperature unit.
constexpr int kIdFormatDecimal = 0;
constexpr int kIdFormatHex = 1;
constexpr int kPressureUnitKpa = 0;
constexpr int kPressureUnitPsi = 1;
constexpr int kPressureUnitBar = 2;
constexpr int kTemperatureUnitCelsius = 0;
constexpr int kTemperatureUnitFahrenheit = 1;

}  // namespace SensorUnit

// An ID text read as a hexadecimal number. The weight of the first character
// is 16^(length - 1); each hexadecimal digit adds its value at the current
// weight and lowers the weight by one place; any other character adds nothing
// and keeps the weight. An empty text gives 0.
double HexTextValue(const QString& text);

// The value with six decimals, then without trailing zeros and without the
// decimal point when no decimal is left: 2.3 -> "2.3", 230 -> "230".
QString FormatDecimal(double value);

// The longest number at the start of the text (sign, digits, a decimal point,
// an exponent); false when the text does not start with one (such as "NA").
bool LeadingNumber(const QString& text, double* value);

// The text of one table cell converted from the unit fromKey to the unit
// toKey (both keys of SensorUnit). Pressures and temperatures that are not
// numbers ("NA": no reading) stay as they are. An ID goes to decimal as the
// whole value of its hexadecimal digits, and back to upper-case hexadecimal
// from its leading decimal number (0 when there is none). A pair of keys the
// table does not know leaves the text unchanged.
QString ConvertUnitText(const QString& text, const QString& fromKey, const QString& toKey);

// One value of a reading in the unit of the settings, as the wheel panels and
// the service report show it (the number only; the caller adds the unit).
//
// SensorIdInFormat: hexadecimal as sent, or decimal: the text read as a
// 32-bit unsigned hexadecimal number (0 when it is not one).
// PressureInUnit: kPa as sent; psi = kPa x 0.145 with two decimals; bar =
// kPa / 100 without trailing zeros.
// TemperatureInUnit: degrees Celsius as sent; Fahrenheit = C x 1.8 + 32 with
// up to six significant digits.
// A pressure or temperature that is not a number ("NA", empty) stays as it is.
QString SensorIdInFormat(const QString& hexId, int idFormat);
QString PressureInUnit(const QString& kpa, int pressureUnit);
QString TemperatureInUnit(const QString& celsius, int temperatureUnit);
