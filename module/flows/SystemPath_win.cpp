/*
 * Converts the code-page name to a wide path and opens it with _wfopen; an empty conversion gives
 * null.
 */
#include "SystemPath.h"

std::FILE* OpenFileForReading(const std::string& path) {
    const std::filesystem::path wide = PathFromSystemCodePage(path);
    if (wide.empty()) return nullptr;
    return _wfopen(wide.c_str(), L"rb");
}
