/*
 * Turns a toolkit path into a std::filesystem path and asks QueryDiskSpace. The caller's
 * out-parameters change only when that query succeeds.
 */
#include "DiskSpace.h"

#include "DiskSpaceQuery.h"

#include <QFile>

bool GetDiskSpace(const QString& path, quint64& freeBytes, quint64& totalBytes) {
    if (path.isEmpty()) return false;
#ifdef Q_OS_WIN
    const std::filesystem::path native(path.toStdWString());
#else
    // Outside Windows the path takes the local file-name encoding from QFile::encodeName.
    const QByteArray bytes = QFile::encodeName(path);
    const std::filesystem::path native(
        std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
#endif
    uint64_t free = 0;
    uint64_t total = 0;
    if (!QueryDiskSpace(native, free, total)) return false;
    freeBytes = free;
    totalBytes = total;
    return true;
}
