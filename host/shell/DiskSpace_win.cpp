#include "DiskSpace.h"

#include <QDir>

#include <string>

#include <windows.h>

bool GetDiskSpace(const QString& path, quint64& freeBytes, quint64& totalBytes) {
    if (path.isEmpty()) return false;
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    ULARGE_INTEGER availableToCaller{};
    ULARGE_INTEGER total{};
    ULARGE_INTEGER totalFree{};
    if (!GetDiskFreeSpaceExW(native.c_str(), &availableToCaller, &total, &totalFree)) return false;
    freeBytes = totalFree.QuadPart;
    totalBytes = total.QuadPart;
    return true;
}
