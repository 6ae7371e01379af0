/*
 * Passes the path's bytes to std::filesystem::path unchanged.
 */
#include "SystemCodePage.h"

std::filesystem::path PathFromSystemCodePage(const std::string& path) {
    return std::filesystem::path(path);
}
