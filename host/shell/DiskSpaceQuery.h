// The system's own answer on free disk space, without Qt: the volume that
// holds a path, asked with statvfs (DiskSpace_posix.cpp) or
// GetDiskFreeSpaceExW (DiskSpace_win.cpp). The host asks through
// GetDiskSpace (DiskSpace.h), which takes the toolkit's strings.
#pragma once

#include <cstdint>
#include <filesystem>

// False for an empty path or when the system cannot answer (for instance a
// path that does not exist); the out-parameters are then left untouched.
// freeBytes counts all free bytes of the volume, including any reserved for
// the administrator.
bool QueryDiskSpace(const std::filesystem::path& path, uint64_t& freeBytes, uint64_t& totalBytes);
