#include "SettingTexts.h"

#include "LocalePreference.h"

#include <QCoreApplication>

namespace {

// The translation context of the value words (shared by the settings list and
// the pages, so that both show one translation).
constexpr char kContext[] = "SettingTexts";

const char* const kSensorIdFormats[SettingTexts::kSensorIdFormatCount] = {
    QT_TRANSLATE_NOOP("SettingTexts", "Decimal"),
    QT_TRANSLATE_NOOP("SettingTexts", "Hexadecimal"),
};

// Unit symbols read the same in every language.
const char* const kPressureUnits[SettingTexts::kPressureUnitCount] = {"Kpa", "Psi", "Bar"};

struct TemperatureUnit {
    const char* symbol;  // followed by a space
    const char* name;    // translated
};
const TemperatureUnit kTemperatureUnits[SettingTexts::kTemperatureUnitCount] = {
    {"\u00B0C ", QT_TRANSLATE_NOOP("SettingTexts", "Celsius")},
    {"\u00B0F ", QT_TRANSLATE_NOOP("SettingTexts", "Fahrenheit")},
};

bool InRange(int value, int count) {
    return value >= 0 && value < count;
}

// The number whose text is the given one; 0 when none is.
template <typename TextOf>
int NumberOf(const QString& text, int count, TextOf textOf) {
    for (int value = 0; value < count; ++value) {
        if (textOf(value) == text) return value;
    }
    return 0;
}

}  // namespace

namespace SettingTexts {

QString SensorIdFormatText(int value) {
    if (!InRange(value, kSensorIdFormatCount)) return QString();
    return QCoreApplication::translate(kContext, kSensorIdFormats[value]);
}

int SensorIdFormatNumber(const QString& text) {
    return NumberOf(text, kSensorIdFormatCount, SensorIdFormatText);
}

QString PressureUnitText(int value) {
    if (!InRange(value, kPressureUnitCount)) return QString();
    return QString::fromLatin1(kPressureUnits[value]);
}

int PressureUnitNumber(const QString& text) {
    return NumberOf(text, kPressureUnitCount, PressureUnitText);
}

QString TemperatureUnitText(int value) {
    if (!InRange(value, kTemperatureUnitCount)) return QString();
    const TemperatureUnit& unit = kTemperatureUnits[value];
    return QString::fromUtf8(unit.symbol) + QCoreApplication::translate(kContext, unit.name);
}

int TemperatureUnitNumber(const QString& text) {
    return NumberOf(text, kTemperatureUnitCount, TemperatureUnitText);
}

QString LanguageName(const QLocale& locale) {
    QString name = locale.nativeLanguageName();
    name.remove(QStringLiteral("American"));
    return name.trimmed().toUpper();
}

QString LanguageName(int language, int country) {
    if (!IsLocaleInRange(language, country)) return QString();
    return LanguageName(
        QLocale(static_cast<QLocale::Language>(language), static_cast<QLocale::Country>(country)));
}

}  // namespace SettingTexts
