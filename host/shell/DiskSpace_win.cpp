#include "DiskSpaceQuery.h"

#include <windows.h>

bool QueryDiskSpace(const std::filesystem::path& path, uint64_t& freeBytes, uint64_t& totalBytes) {
    if (path.empty()) return false;
    // Wide characters all the way: any folder name reaches the system unchanged.
    const std::wstring native = path.lexically_normal().make_preferred().wstring();
    ULARGE_INTEGER availableToCaller{};
    ULARGE_INTEGER total{};
    ULARGE_INTEGER totalFree{};
    if (!GetDiskFreeSpaceExW(native.c_str(), &availableToCaller, &total, &totalFree)) return false;
    freeBytes = totalFree.QuadPart;
    totalBytes = total.QuadPart;
    return true;
}
