/*
 * Converts the sensor readings' display texts between units: hexadecimal and decimal IDs, kPa, psi
 * and bar pressures, and Celsius and Fahrenheit temperatures. ConvertUnitText serves the table
 * header boxes and goes from one unit key to another. SensorIdInFormat, PressureInUnit and
 * TemperatureInUnit take a settings unit number and start from the module's own units. They share
 * the same steps: HexTextValue reads IDs, LeadingNumber reads a number off the front of a text,
 * and FormatDecimal prints the result. Texts that hold no number pass through unchanged.
 */
#include "SensorUnits.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

constexpr int kHexBase = 16;
constexpr int kPsiDecimals = 2;
// These are significant digits, not decimals, because they go with the 'g' format: 77 prints as
// "77" and 98.6 as "98.6".
constexpr int kFahrenheitDigits = 6;
constexpr double kFahrenheitPerCelsius = 1.8;
constexpr double kFahrenheitAtZeroCelsius = 32.0;

// The -1 marks a character that is not a hexadecimal digit; HexTextValue skips it.
int HexDigitValue(QChar c) {
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

bool IsPressure(const QString& key) {
    return key == SensorUnit::kPressureKpa || key == SensorUnit::kPressurePsi ||
           key == SensorUnit::kPressureBar;
}

bool IsTemperature(const QString& key) {
    return key == SensorUnit::kTemperatureCelsius || key == SensorUnit::kTemperatureFahrenheit;
}

// A pressure from one unit to another; false for a pair the table does not know.
bool ConvertPressure(double v, const QString& from, const QString& to, double* out) {
    using namespace SensorUnit;
    // Only pairs of two different units are handled. kPa to kPa and the like take the false
    // branch, so ConvertUnitText returns the text unchanged. For example, 230 kPa to psi gives 230
    // x 0.145 = 33.35.
    if (from == kPressurePsi && to == kPressureKpa) {
        *out = v / kPsiPerKpa;
    } else if (from == kPressureBar && to == kPressureKpa) {
        *out = v * kKpaPerBar;
    } else if (from == kPressureKpa && to == kPressurePsi) {
        *out = v * kPsiPerKpa;
    } else if (from == kPressureBar && to == kPressurePsi) {
        *out = v * kPsiPerBar;
    } else if (from == kPressureKpa && to == kPressureBar) {
        *out = v / kKpaPerBar;
    } else if (from == kPressurePsi && to == kPressureBar) {
        *out = v / kPsiPerBar;
    } else {
        return false;
    }
    return true;
}

// The decimal ID back in hexadecimal: its leading number truncated to a
// 64-bit integer (0 when there is none), upper-case digits.
QString DecimalIdToHex(const QString& text) {
    double value = 0.0;
    // A text with no leading number, or a non-finite value, becomes 0, so the ID prints as "0".
    if (!LeadingNumber(text, &value) || !std::isfinite(value)) value = 0.0;
    constexpr double kLimit = 9223372036854775807.0;  // beyond it the cast is undefined
    value = std::max(-kLimit, std::min(kLimit, value));
    // The cast truncates toward zero: "26.9" gives 26, printed as "1A".
    return QString::number(static_cast<qint64>(value), kHexBase).toUpper();
}

}  // namespace

double HexTextValue(const QString& text) {
    double value = 0.0;
    // The starting weight counts every character, so a text of hexadecimal digits only gets its
    // plain value: "1A" = 1 x 16 + 10 = 26.
    int weight = text.size() - 1;
    for (QChar c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0) continue;
        value += digit * std::pow(static_cast<double>(kHexBase), weight);
        --weight;
    }
    return value;
}

QString FormatDecimal(double value) {
    QString text = QString::asprintf("%f", value);
    // "%f" prints six decimals, so "230.000000" loses its zeros and then its point, giving "230",
    // while "2.300000" gives "2.3".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    // A tiny negative value rounds to "-0", which reads as a reading below zero.
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text;
}

bool LeadingNumber(const QString& text, double* value) {
    static const QRegularExpression kNumber(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    // The match is anchored at the start but need not cover the whole text: "230kPa" reads 230,
    // while "NA" and "" give false and leave *value untouched.
    const QRegularExpressionMatch match = kNumber.match(text);
    if (!match.hasMatch()) return false;
    bool ok = false;
    const double read = match.captured(0).trimmed().toDouble(&ok);
    if (!ok) return false;
    *value = read;
    return true;
}

QString ConvertUnitText(const QString& text, const QString& fromKey, const QString& toKey) {
    using namespace SensorUnit;
    // Both ID branches ignore fromKey. Going to decimal always reads the text as hexadecimal, and
    // going to hexadecimal always reads its leading decimal number.
    if (toKey == kIdDec) return FormatDecimal(HexTextValue(text));
    if (toKey == kIdHex) return DecimalIdToHex(text);

    double v = 0.0;
    if (IsPressure(toKey)) {
        double converted = 0.0;
        if (!LeadingNumber(text, &v) || !ConvertPressure(v, fromKey, toKey, &converted)) return text;
        return FormatDecimal(converted);
    }
    if (IsTemperature(toKey)) {
        // A source unit that is not a temperature, or the same unit, returns the text as it is.
        // For example, 25 in Celsius to Fahrenheit gives 25 x 1.8 + 32 = "77", and "77" back gives
        // "25".
        if (!IsTemperature(fromKey) || fromKey == toKey || !LeadingNumber(text, &v)) return text;
        if (toKey == kTemperatureCelsius) {
            return FormatDecimal((v - kFahrenheitAtZeroCelsius) / kFahrenheitPerCelsius);
        }
        return FormatDecimal(v * kFahrenheitPerCelsius + kFahrenheitAtZeroCelsius);
    }
    return text;
}

QString SensorIdInFormat(const QString& hexId, int idFormat) {
    // Every format number other than decimal, hexadecimal included, returns the ID as sent.
    if (idFormat != SensorUnit::kIdFormatDecimal) return hexId;
    bool ok = false;
    // toUInt fails on text that is not hexadecimal or does not fit 32 bits, and the result is then
    // "0"; "1A" gives "26".
    const uint value = hexId.toUInt(&ok, kHexBase);
    return QString::number(ok ? value : 0u);
}

QString PressureInUnit(const QString& kpa, int pressureUnit) {
    double v = 0.0;
    // kPa, and a text with no leading number, come back unchanged; an unknown unit number also
    // falls through to the final return.
    if (pressureUnit == SensorUnit::kPressureUnitKpa || !LeadingNumber(kpa, &v)) return kpa;
    if (pressureUnit == SensorUnit::kPressureUnitPsi) {
        // "230" gives 230 x 0.145 = "33.35"; bar gives 230 / 100 = "2.3".
        return QString::number(v * SensorUnit::kPsiPerKpa, 'f', kPsiDecimals);
    }
    if (pressureUnit == SensorUnit::kPressureUnitBar) return FormatDecimal(v / SensorUnit::kKpaPerBar);
    return kpa;
}

QString TemperatureInUnit(const QString& celsius, int temperatureUnit) {
    double v = 0.0;
    // Celsius, and any unit number other than Fahrenheit, return the text as sent.
    if (temperatureUnit != SensorUnit::kTemperatureUnitFahrenheit || !LeadingNumber(celsius, &v)) return celsius;
    return QString::number(v * kFahrenheitPerCelsius + kFahrenheitAtZeroCelsius, 'g', kFahrenheitDigits);
}
