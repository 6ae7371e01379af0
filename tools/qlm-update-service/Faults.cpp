/*
 * Turns the text given with --faults or PUT /control/faults into a Faults value. ParseFaults walks
 * each member of the object once and reads it through ReadInteger or ReadStatus with the range its
 * fault allows. It stops at the first unknown member or unusable value. The result is built in a
 * local and copied out only when every member passed, so a refused object leaves the caller's
 * faults unchanged.
 */
#include "Faults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>

namespace {

// Offsets up to 2^53 are exact in a double, so they convert to qint64 without rounding.
constexpr double kLargestExactInteger = 9007199254740992.0;  // 2^53

// A JSON number that is a whole number in [low, high].
bool ReadInteger(const QJsonValue& value, double low, double high, qint64* out) {
    if (!value.isDouble()) return false;
    const double number = value.toDouble();
    // NaN and infinities fail isfinite first; a fraction such as 3.5 differs from its floor and is
    // refused, as is 3e9 against the int bounds used for queryCode.
    if (!std::isfinite(number) || number != std::floor(number) || number < low || number > high) return false;
    *out = static_cast<qint64>(number);
    return true;
}

bool ReadStatus(const QJsonValue& value, bool needsBody, int* status) {
    qint64 number = 0;
    if (!ReadInteger(value, 200, 599, &number)) return false;
    // The query answers of these faults carry a JSON body, and 204, 205 and 304 answers cannot
    // carry one, so those three are refused for queryStatus but allowed for fileStatus, whose
    // answers have an empty body.
    if (needsBody && (number == 204 || number == 205 || number == 304)) return false;
    *status = static_cast<int>(number);
    return true;
}

}  // namespace

bool ParseFaults(const QByteArray& json, Faults* faults, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("faults are not a JSON object");
        return false;
    }
    const QJsonObject object = document.object();
    Faults result;
    result.source = object;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        const QJsonValue value = it.value();
        qint64 number = 0;
        bool ok = true;
        if (key == QLatin1String("queryStatus")) {
            ok = ReadStatus(value, true, &result.queryStatus);
        } else if (key == QLatin1String("queryCode")) {
            ok = ReadInteger(value, -2147483648.0, 2147483647.0, &number);
            result.hasQueryCode = ok;
            result.queryCode = static_cast<int>(number);
        } else if (key == QLatin1String("queryMessage")) {
            ok = value.isString();
            result.queryMessage = value.toString();
        } else if (key == QLatin1String("cutAt")) {
            ok = value.isArray();
            // Every offset must pass; once one fails, ok stays false and the whole object is
            // refused at the check below.
            for (const QJsonValue offset : value.toArray()) {
                ok = ok && ReadInteger(offset, 0, kLargestExactInteger, &number);
                result.cutAt.append(number);
            }
        } else if (key == QLatin1String("stallAt")) {
            ok = ReadInteger(value, 0, kLargestExactInteger, &result.stallAt);
        } else if (key == QLatin1String("fileStatus")) {
            ok = ReadStatus(value, false, &result.fileStatus);
        } else if (key == QLatin1String("fileStatusCount")) {
            ok = ReadInteger(value, 0, 2147483647.0, &number);
            result.fileStatusCount = static_cast<int>(number);
        } else if (key == QLatin1String("corrupt")) {
            ok = value.isBool();
            result.corrupt = value.toBool();
        } else if (key == QLatin1String("bytesPerSecond")) {
            ok = ReadInteger(value, 1, kLargestExactInteger, &result.bytesPerSecond);
        } else {
            *error = QStringLiteral("unknown fault \"%1\"").arg(key);
            return false;
        }
        if (!ok) {
            *error = QStringLiteral("fault \"%1\" has an unusable value").arg(key);
            return false;
        }
    }
    *faults = result;
    return true;
}
