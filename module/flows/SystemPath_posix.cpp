/*
 * Opens the path's bytes as given, in binary read mode, with no conversion.
 */
#include "SystemPath.h"

std::FILE* OpenFileForReading(const std::string& path) {
    return std::fopen(path.c_str(), "rb");
}
