// The packages the update service offers: ROOT/catalogue.json and the package
// files in ROOT/files/.
//
//   {"packages": [
//     {"id": 1,                      integer, the package's number
//      "soft_id": "TPMSLIB",         the package's kind key
//      "soft_name": "TPMSLIB",       the name the technician sees
//      "soft_type": "LIB",           "APP", "SERVICE", "LIB", "FIRMWARE", ...
//      "version": "V1.10",
//      "file": "TpmsLib_V1.10.zip",  a file in ROOT/files/ (no "/", "\" or "..")
//      ...}, ...]}
//
// Size and SHA-256 are worked out from the file at every query, so a test may
// change a file between two queries. Three optional members replace what the
// service would announce, for tests of a client that is told something false:
// "soft_url" (text), "soft_size" (integer), "sha256" (text). An entry whose
// file is missing or badly named is left out of the answer and reported on
// standard error.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QString>

struct CatalogueEntry {
    int id = 0;
    QString softId;
    QString softName;
    QString softType;
    QString version;
    QString file;
    QString softUrl;       // empty: the service's own URL of the file
    qint64 softSize = -1;  // -1: the file's size
    QString sha256;        // empty: the file's digest
};

// A name that can only mean a file directly inside ROOT/files/.
bool IsPlainFileName(const QString& name);

// Reads ROOT/catalogue.json; false with a reason when it is missing or not a catalogue.
bool ReadCatalogue(const QString& root, QList<CatalogueEntry>* entries, QString* error);

// Size and lower-case hex SHA-256 of a file; false when it cannot be read.
bool ReadFileFacts(const QString& path, qint64* size, QByteArray* sha256Hex);

// The "data" array of a query answer: every entry whose file can be read,
// with its URL under baseUrl ("http://127.0.0.1:PORT").
QJsonArray PackageList(const QString& root, const QList<CatalogueEntry>& entries, const QString& baseUrl);
