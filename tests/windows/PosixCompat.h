// The few POSIX calls that the shared module test helpers use (temporary
// folders, the environment), in Windows terms, so that the same test sources
// build with MinGW. Included before every source of a test program of the
// Windows build (tests/CMakeLists.txt); not part of any product code.
#pragma once

#ifdef _WIN32

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <direct.h>
#include <io.h>

// Replaces the trailing XXXXXX of the pattern and creates the folder.
inline char* mkdtemp(char* pattern) {
    if (_mktemp_s(pattern, std::strlen(pattern) + 1) != 0) return nullptr;
    return _mkdir(pattern) == 0 ? pattern : nullptr;
}

inline int setenv(const char* name, const char* value, int overwrite) {
    if (overwrite == 0 && std::getenv(name) != nullptr) return 0;
    return _putenv_s(name, value) == 0 ? 0 : -1;
}

// An empty value removes the variable on Windows.
inline int unsetenv(const char* name) {
    return _putenv_s(name, "") == 0 ? 0 : -1;
}

#endif
