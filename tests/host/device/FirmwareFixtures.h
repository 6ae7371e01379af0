// Firmware files for the upgrade tests, written by the data tool's own writer
// (tools/qlm-data/FirmwareFile), so the tests also hold the tool and the
// host's reader to the same layout.
#pragma once

#include "FirmwareFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <ostream>
#include <string>

// Readable failure messages for the toolkit's strings (and lists of them).
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace firmwarefixtures {

constexpr char kVersion[] = "V2.04.001";
constexpr uint32_t kCheckValue = 0xCAFEF00D;

// An image of n bytes whose 2048-byte chunks all differ, so a chunk written at
// the wrong offset shows in the device's CRC.
inline QByteArray Image(int n) {
    QByteArray image(n, '\0');
    for (int i = 0; i < n; ++i) image[i] = static_cast<char>((i * 7 + 3) ^ (i >> 11));
    return image;
}

inline QByteArray File(const QByteArray& image, const char* model = "QLM4800", const char* version = kVersion,
                       uint32_t checkValue = kCheckValue) {
    firmwarefile::Trailer trailer;
    trailer.model = model;
    trailer.version = version;
    trailer.checkValue = checkValue;
    std::string file, error;
    if (!firmwarefile::Build(image.toStdString(), trailer, file, error)) return QByteArray();
    return QByteArray(file.data(), static_cast<int>(file.size()));
}

// Offsets of the trailer fields in a file of the given size.
inline int VersionAt(int fileSize) {
    return fileSize - static_cast<int>(firmwarefile::kTrailerBytes);
}
inline int CrcAt(int fileSize) {
    return VersionAt(fileSize) + static_cast<int>(firmwarefile::kVersionBytes);
}
inline int CheckValueAt(int fileSize) {
    return CrcAt(fileSize) + static_cast<int>(firmwarefile::kCrcBytes);
}
inline int ModelAt(int fileSize) {
    return fileSize - static_cast<int>(firmwarefile::kModelBytes);
}

inline bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace firmwarefixtures
