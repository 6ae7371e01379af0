/*
 * Answers the disk-space query with statvfs, converting block counts into bytes.
 */
#include "DiskSpaceQuery.h"

#include <sys/statvfs.h>

bool QueryDiskSpace(const std::filesystem::path& path, uint64_t& freeBytes, uint64_t& totalBytes) {
    if (path.empty()) return false;
    struct statvfs info {};
    if (statvfs(path.c_str(), &info) != 0) return false;
    // f_frsize is the unit of the block counts. f_bsize is used only when it is 0. For example,
    // 1000 free blocks of 4096 bytes give 4,096,000.
    const uint64_t unit = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
    freeBytes = static_cast<uint64_t>(info.f_bfree) * unit;
    totalBytes = static_cast<uint64_t>(info.f_blocks) * unit;
    return true;
}
