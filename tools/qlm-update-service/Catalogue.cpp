/*
 * Reads the update service's package catalogue from ROOT/catalogue.json and turns it into the
 * package list of a query answer. ReadCatalogue only copies each entry's members. PackageList then
 * checks each entry's file name with IsPlainFileName and hashes the file under ROOT/files with
 * ReadFileFacts. It fills in URL, size and digest from the file wherever the entry gives no
 * override. Nothing is cached between calls, so each answer reflects the files as they are at that
 * moment.
 */
#include "Catalogue.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QUrl>

#include <openssl/evp.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr qint64 kHashPieceBytes = 1024 * 1024;
// 2^53 is the bound up to which every whole number is exact in a double, so a soft_size no larger
// than it converts to qint64 without loss.
constexpr double kLargestExactInteger = 9007199254740992.0;  // 2^53

QString FilesDir(const QString& root) {
    return root + QStringLiteral("/files");
}

}  // namespace

// A name containing ".." anywhere is refused, not only a ".." path part, so "v1..2.zip" is refused
// too; a NUL byte and the name "." are refused as well.
bool IsPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1String("..")) && !name.contains(QChar(0)) && name != QLatin1String(".");
}

bool ReadCatalogue(const QString& root, QList<CatalogueEntry>* entries, QString* error) {
    QFile file(root + QStringLiteral("/catalogue.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("catalogue.json cannot be read");
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject() ||
        !document.object().value(QStringLiteral("packages")).isArray()) {
        *error = QStringLiteral("catalogue.json is not a catalogue");
        return false;
    }
    // The list is cleared only once the document has proved to be a catalogue, so a failed read
    // leaves the caller's list as it was.
    entries->clear();
    for (const QJsonValue value : document.object().value(QStringLiteral("packages")).toArray()) {
        // A package that is not an object reads as an empty object, giving an entry with id 0 and
        // empty texts rather than a refusal.
        const QJsonObject object = value.toObject();
        CatalogueEntry entry;
        entry.id = object.value(QStringLiteral("id")).toInt();
        entry.softId = object.value(QStringLiteral("soft_id")).toString();
        entry.softName = object.value(QStringLiteral("soft_name")).toString();
        entry.softType = object.value(QStringLiteral("soft_type")).toString();
        entry.version = object.value(QStringLiteral("version")).toString();
        entry.file = object.value(QStringLiteral("file")).toString();
        entry.softUrl = object.value(QStringLiteral("soft_url")).toString();
        // A missing or non-number soft_size reads as -1, and a negative, fractional or too large
        // one is passed over, so softSize stays -1 and the file's own size is announced; for
        // example 1.5 leaves -1, while 2048 gives 2048.
        const double softSize = object.value(QStringLiteral("soft_size")).toDouble(-1);
        if (softSize >= 0 && softSize <= kLargestExactInteger && softSize == std::floor(softSize)) {
            entry.softSize = static_cast<qint64>(softSize);
        }
        entry.sha256 = object.value(QStringLiteral("sha256")).toString();
        entries->append(entry);
    }
    return true;
}

bool ReadFileFacts(const QString& path, qint64* size, QByteArray* sha256Hex) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return false;
    qint64 total = 0;
    QByteArray piece;
    // Reads 1 MiB pieces until a read returns nothing, so a 2.5 MiB file takes three reads with
    // data and a fourth empty one; the empty piece adds nothing to the digest.
    do {
        piece = file.read(kHashPieceBytes);
        if (EVP_DigestUpdate(context.get(), piece.constData(), static_cast<size_t>(piece.size())) != 1) return false;
        total += piece.size();
    } while (!piece.isEmpty());
    // A read error also gives an empty piece and ends the loop, so the device error is checked
    // here to keep a partial digest from passing as the file's; size and digest are written only
    // after every step succeeded.
    if (file.error() != QFileDevice::NoError) return false;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestBytes = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &digestBytes) != 1) return false;
    *size = total;
    *sha256Hex = QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(digestBytes)).toHex();
    return true;
}

QJsonArray PackageList(const QString& root, const QList<CatalogueEntry>& entries, const QString& baseUrl) {
    QJsonArray packages;
    for (const CatalogueEntry& entry : entries) {
        qint64 size = 0;
        QByteArray sha256;
        // A badly named entry is skipped before any path is built from it, so a name like "../x"
        // is never opened; the entry is reported and left out of the answer.
        if (!IsPlainFileName(entry.file) || !ReadFileFacts(FilesDir(root) + QLatin1Char('/') + entry.file, &size, &sha256)) {
            std::fprintf(stderr, "qlm-update-service: package %d: file \"%s\" cannot be read; left out\n", entry.id,
                         entry.file.toLocal8Bit().constData());
            continue;
        }
        // Each override replaces only its own member: an empty soft_url gives baseUrl + "/files/"
        // + the percent-encoded file name, so "Lib V1.zip" becomes ".../files/Lib%20V1.zip", and a
        // softSize of -1 or an empty sha256 gives the size and digest just measured.
        QJsonObject package;
        package.insert(QStringLiteral("id"), entry.id);
        package.insert(QStringLiteral("soft_id"), entry.softId);
        package.insert(QStringLiteral("soft_name"), entry.softName);
        package.insert(QStringLiteral("soft_type"), entry.softType);
        package.insert(QStringLiteral("version"), entry.version);
        package.insert(QStringLiteral("soft_url"),
                       entry.softUrl.isEmpty()
                           ? baseUrl + QStringLiteral("/files/") + QString::fromLatin1(QUrl::toPercentEncoding(entry.file))
                           : entry.softUrl);
        package.insert(QStringLiteral("soft_size"), QJsonValue(entry.softSize >= 0 ? entry.softSize : size));
        package.insert(QStringLiteral("sha256"), entry.sha256.isEmpty() ? QString::fromLatin1(sha256) : entry.sha256);
        packages.append(package);
    }
    return packages;
}
