/*
 * Turns an ANSI code-page path into wide characters, measuring first and converting second; empty
 * input, a length beyond int or any invalid byte gives an empty path.
 */
#include "SystemCodePage.h"

#include <climits>

#include <windows.h>

std::filesystem::path PathFromSystemCodePage(const std::string& path) {
    if (path.empty() || path.size() > static_cast<std::size_t>(INT_MAX)) return std::filesystem::path();
    const int bytes = static_cast<int>(path.size());
    // With no output buffer, this call only counts the wide characters needed.
    const int chars = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path.data(), bytes, nullptr, 0);
    if (chars <= 0) return std::filesystem::path();
    std::wstring wide(static_cast<std::size_t>(chars), L'\0');
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path.data(), bytes, wide.data(), chars) != chars) {
        return std::filesystem::path();
    }
    return std::filesystem::path(wide);
}
