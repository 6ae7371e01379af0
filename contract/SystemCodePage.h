// Paths named in the system's code page, as the start record's vehicleRoot
// is: the "ANSI" code page on Windows, the file system's bytes elsewhere.
// SystemCodePage_win.cpp and SystemCodePage_posix.cpp hold the two forms.
#pragma once

#include <filesystem>
#include <string>

// The path in the platform's form, for the library loader, std::filesystem and
// the file streams: turned into wide characters with the code page on Windows,
// the same bytes elsewhere. Bytes that are not valid in the code page give an
// empty path, which names no file.
std::filesystem::path PathFromSystemCodePage(const std::string& path);
