// Free and total bytes of the volume that holds a path (used by the installer
// before it unpacks a package). The system query lives in DiskSpace_posix.cpp
// (statvfs) and DiskSpace_win.cpp (GetDiskFreeSpaceExW).
#pragma once

#include <QString>
#include <QtGlobal>

// False for an empty path or when the system cannot answer (for instance a
// path that does not exist); the out-parameters are then left untouched.
// freeBytes counts all free bytes of the volume, including any reserved for
// the administrator.
bool GetDiskSpace(const QString& path, quint64& freeBytes, quint64& totalBytes);
