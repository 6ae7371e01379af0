// Fuzzes the reader of the query answer with arbitrary bytes. A refused text
// must leave every default; an accepted one must hold only values in range,
// and writing those values back as an answer and reading it again must give
// exactly the same values.
#include "QuerySoftwareResponse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

QByteArray Written(const QuerySoftwareResponse& response) {
    QJsonArray data;
    for (const SoftwareData& package : response.getData()) {
        data.append(QJsonObject{{QStringLiteral("id"), package.getId()},
                                {QStringLiteral("soft_id"), package.getSoft_id()},
                                {QStringLiteral("soft_name"), package.getSoft_name()},
                                {QStringLiteral("soft_type"), package.getSoft_type()},
                                {QStringLiteral("version"), package.getVersion()},
                                {QStringLiteral("soft_url"), package.getSoftUrl()},
                                {QStringLiteral("soft_size"), package.getSoft_size()},
                                {QStringLiteral("sha256"), package.getSha256()}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("code"), response.getCode()},
                                     {QStringLiteral("message"), response.getMessage()},
                                     {QStringLiteral("data"), data}})
        .toJson(QJsonDocument::Compact);
}

bool Same(const SoftwareData& a, const SoftwareData& b) {
    return a.getId() == b.getId() && a.getSoft_id() == b.getSoft_id() && a.getSoft_name() == b.getSoft_name() &&
           a.getSoft_type() == b.getSoft_type() && a.getVersion() == b.getVersion() &&
           a.getSoftUrl() == b.getSoftUrl() && a.getSoft_size() == b.getSoft_size() && a.getSha256() == b.getSha256();
}

}  // namespace

// The toolkit's JSON parser (Qt 5.15) loses the first value of a repeated
// member when that value is an array or object ({"data":[1],"data":[]}); the
// leak is the toolkit's, and the reader owns no memory of its own to leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt5Core.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QuerySoftwareResponse response;
    if (!response.FromJson(json)) {
        Check(response.getCode() == 0 && response.getMessage().isEmpty() && response.getData().isEmpty());
        return 0;
    }
    for (const SoftwareData& package : response.getData()) {
        Check(package.getSoft_size() >= 0 && package.getSoft_size() <= (Q_INT64_C(1) << 53));
    }
    QuerySoftwareResponse again;
    Check(again.FromJson(Written(response)));
    Check(again.getCode() == response.getCode() && again.getMessage() == response.getMessage());
    Check(again.getData().size() == response.getData().size());
    for (int i = 0; i < response.getData().size(); ++i) Check(Same(again.getData().at(i), response.getData().at(i)));
    return 0;
}
