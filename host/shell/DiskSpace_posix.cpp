#include "DiskSpace.h"

#include <QFile>

#include <sys/statvfs.h>

bool GetDiskSpace(const QString& path, quint64& freeBytes, quint64& totalBytes) {
    if (path.isEmpty()) return false;
    struct statvfs info {};
    if (statvfs(QFile::encodeName(path).constData(), &info) != 0) return false;
    const quint64 unit = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
    freeBytes = static_cast<quint64>(info.f_bfree) * unit;
    totalBytes = static_cast<quint64>(info.f_blocks) * unit;
    return true;
}
