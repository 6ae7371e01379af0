#include "SystemPath.h"

#include <climits>

#include <windows.h>

namespace {

// An empty text for an empty path and for bytes the code page does not know.
std::wstring WideFromSystemCodePage(const std::string& path) {
    if (path.empty() || path.size() > static_cast<std::size_t>(INT_MAX)) return std::wstring();
    const int bytes = static_cast<int>(path.size());
    const int chars = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path.data(), bytes, nullptr, 0);
    if (chars <= 0) return std::wstring();
    std::wstring wide(static_cast<std::size_t>(chars), L'\0');
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path.data(), bytes, wide.data(), chars) != chars) {
        return std::wstring();
    }
    return wide;
}

}  // namespace

std::filesystem::path PathFromSystemCodePage(const std::string& path) {
    return std::filesystem::path(WideFromSystemCodePage(path));
}

std::FILE* OpenFileForReading(const std::string& path) {
    const std::wstring wide = WideFromSystemCodePage(path);
    if (wide.empty()) return nullptr;
    return _wfopen(wide.c_str(), L"rb");
}
