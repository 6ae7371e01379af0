// Menu and text files on disk: plain UTF-8 JSON scrambled with a 255-byte key
// (see Scramble.h for the scrambling and DataFormat.h for the documents).
//
// The module's reader (module/flows/ScrambledJson.h) unscrambles the whole file,
// takes the plain bytes up to the first zero byte and parses them as one JSON
// value: any type at the root, surrounding white space (a final line feed) allowed,
// the UTF-8 encoding not checked, no byte order mark. It refuses a file larger than
// kMaxDataFileBytes unread.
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

    // Every byte of plain scrambled; also turns a file's bytes back into every plain byte.
    static std::string Scramble(const std::string& plain, Kind kind);

    // True when the module's reader reads a file of these plain bytes; else false with
    // the reason (where the JSON goes wrong). Whether the document is a menu tree or a
    // text table the module can use is the lint's question, not this one.
    static bool ModuleReads(const std::string& plain, std::string& error);

    // Reads a file and unscrambles all of its bytes, a zero byte and what follows it
    // included, so that writing them back gives the same file.
    static bool Read(const std::string& path, Kind kind, std::string& plain, std::string& error);

    // Scrambles every byte of plain and writes the file atomically.
    static bool Write(const std::string& path, Kind kind, const std::string& plain, std::string& error);
};
