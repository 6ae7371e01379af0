// Menu and text files on disk: plain UTF-8 JSON scrambled with a 255-byte key
// (see Scramble.h for the scrambling and DataFormat.h for the documents).
#pragma once

#include <string>

#include "Scramble.h"

class ScrambledFile {
public:
    enum class Kind { Menu, Text };

    static const scramble::KeyTable& KeyOf(Kind kind);

    // The plain text the module sees in a file: the unscrambled bytes up to the first
    // zero byte. zeroFound tells whether a zero byte cut the text short.
    static std::string Unscramble(const std::string& fileBytes, Kind kind, bool* zeroFound = nullptr);

    static std::string Scramble(const std::string& text, Kind kind);

    // Reads and unscrambles a file; false with a readable reason when it cannot be read
    // or holds a zero byte (which would hide the rest of the text from the module).
    static bool Read(const std::string& path, Kind kind, std::string& text, std::string& error);

    // Scrambles text and writes it atomically.
    static bool Write(const std::string& path, Kind kind, const std::string& text, std::string& error);
};
