// Fuzzes the installer's check of archive entry names. A name that passes must
// stay below the destination root on every system the host runs on: no ".."
// or dots-and-spaces component, no root, drive or stream, no "\" left, no
// empty component, no bookkeeping name; and checking the path it gave must
// give the same path back.
#include "ArchiveEntryName.h"
#include "UpdateStaging.h"

#include <QDir>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray name(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QString path;
    bool directory = false;
    if (!ArchiveEntryPath(name, path, directory)) {
        Check(path.isEmpty());
        return 0;
    }

    Check(!path.isEmpty());
    Check(!path.startsWith(QLatin1Char('/')));
    Check(!path.contains(QLatin1Char('\\')) && !path.contains(QLatin1Char(':')));
    for (const QString& component : path.split(QLatin1Char('/'))) {
        Check(!component.isEmpty() && component != QLatin1String(".") && component != QLatin1String(".."));
        bool onlyDotsAndSpaces = true;
        for (const QChar c : component) onlyDotsAndSpaces &= c == QLatin1Char('.') || c == QLatin1Char(' ');
        Check(!onlyDotsAndSpaces);
        Check(!UpdateStaging::IsOwnName(component));
        for (const QChar c : component) Check(c.unicode() >= 0x20);
    }
    const QString root = QStringLiteral("/root/of/destination");
    Check(QDir::cleanPath(root + QLatin1Char('/') + path).startsWith(root + QLatin1Char('/')));

    QString again;
    bool directoryAgain = true;
    Check(ArchiveEntryPath(path.toUtf8(), again, directoryAgain));
    Check(again == path && !directoryAgain);
    return 0;
}
