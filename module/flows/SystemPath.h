// The module's file names as the system sees them.
//
// Every path the module opens is built from vehicleRoot, which the host gives
// in the system's code page (the "ANSI" code page on Windows, the file
// system's bytes elsewhere). On Windows the name is turned into wide
// characters with that code page and opened through the wide-character
// functions, so that a folder with letters beyond ASCII (a shop's name, a
// user name) is found; elsewhere the bytes are used as they are.
// The conversion is the contract's (SystemCodePage.h); SystemPath_win.cpp
// and SystemPath_posix.cpp open files with it.
#pragma once

#include "SystemCodePage.h"

#include <cstdio>
#include <string>

// Opens the file for reading in binary mode; null when it cannot be opened.
std::FILE* OpenFileForReading(const std::string& path);
