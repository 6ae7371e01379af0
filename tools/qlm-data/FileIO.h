// Whole-file reads and atomic writes for the data tool.
#pragma once

#include <string>
#include <vector>

namespace fileio {

// Reads the file at path into bytes; false with a readable reason on failure.
bool ReadFile(const std::string& path, std::string& bytes, std::string& error);

// Writes bytes to path through a temporary file in the same folder and a rename, so a
// reader never sees half a file. Creates missing parent folders. A file that already
// holds exactly these bytes is left alone (its time stamp too).
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error);

// Names of the regular files directly in dir, sorted; empty when dir does not exist.
std::vector<std::string> ListFiles(const std::string& dir);

bool IsRegularFile(const std::string& path);

}  // namespace fileio
