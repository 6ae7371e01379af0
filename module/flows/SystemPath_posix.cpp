#include "SystemPath.h"

std::filesystem::path PathFromSystemCodePage(const std::string& path) {
    return std::filesystem::path(path);
}

std::FILE* OpenFileForReading(const std::string& path) {
    return std::fopen(path.c_str(), "rb");
}
