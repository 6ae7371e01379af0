/*
 * Turns the service's JSON answer into a code, a message and a package list. Each member is read
 * through a helper that falls back to a default rather than failing. WholeNumber alone decides
 * whether a JSON number is used, so fractions and out-of-range values are dropped instead of
 * converted.
 */
#include "QuerySoftwareResponse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace {

// Above this value a double no longer holds every integer, so a larger size could be off by one
// once parsed.
constexpr double kLargestExactInteger = 9007199254740992.0;  // 2^53

// The number is written only on success, so the caller's default survives: 3.5, 1e300 or a string
// all return false.
bool WholeNumber(const QJsonValue& value, double low, double high, double* number) {
    if (!value.isDouble()) return false;
    const double candidate = value.toDouble();
    // The isfinite test comes first because floor of an infinity equals itself and would otherwise
    // pass the whole-number test.
    if (!std::isfinite(candidate) || std::floor(candidate) != candidate || candidate < low || candidate > high) {
        return false;
    }
    *number = candidate;
    return true;
}

// Both int limits are exact as doubles, so the range test is exact: 2147483648 gives the fallback.
int ReadInt(const QJsonObject& object, const char* key, int fallback) {
    double number = 0;
    if (!WholeNumber(object.value(QLatin1String(key)), std::numeric_limits<int>::min(),
                     std::numeric_limits<int>::max(), &number)) {
        return fallback;
    }
    return static_cast<int>(number);
}

QString ReadText(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// Missing or mistyped members stay empty or zero; the host-side fields keep their defaults.
SoftwareData ReadPackage(const QJsonObject& object) {
    SoftwareData package;
    package.setId(ReadInt(object, "id", 0));
    package.setSoft_id(ReadText(object, "soft_id"));
    package.setSoft_name(ReadText(object, "soft_name"));
    package.setSoft_type(ReadText(object, "soft_type"));
    package.setVersion(ReadText(object, "version"));
    package.setSoftUrl(ReadText(object, "soft_url"));
    double size = 0;
    // A rejected size leaves the default 0.
    if (WholeNumber(object.value(QLatin1String("soft_size")), 0, kLargestExactInteger, &size)) {
        package.setSoft_size(static_cast<qint64>(size));
    }
    package.setSha256(ReadText(object, "sha256"));
    return package;
}

}  // namespace

bool QuerySoftwareResponse::FromJson(const QByteArray& json) {
    *this = QuerySoftwareResponse();
    // The object was reset just before this, so a failed parse leaves every member at its default.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A document that is an array or a single value fails just like unparsable text.
    if (error.error != QJsonParseError::NoError || !document.isObject()) return false;
    const QJsonObject object = document.object();
    code_ = ReadInt(object, "code", 0);
    message_ = ReadText(object, "message");
    // A missing "data" member, or one that is not an array, converts to an empty array and gives
    // no packages; non-object elements are skipped.
    for (const QJsonValue element : object.value(QLatin1String("data")).toArray()) {
        if (element.isObject()) data_.append(ReadPackage(element.toObject()));
    }
    return true;
}
