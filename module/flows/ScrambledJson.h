// Reading the module's scrambled JSON data files (menus and texts).
//
// File format: the UTF-8 JSON text, byte i XORed with key[i mod 255] (menu
// files and the text file have their own 255-byte key, Scramble.h). There is
// no header, length or checksum: the file length is the text length. The
// text ends at the end of the file or at the first zero byte after
// unscrambling, whichever comes first.
//
// The reader is bounds-safe against any file content: files above
// kMaxDataFileBytes are refused, the file is read through a fixed buffer
// that is never indexed past what was read, and parsing is iterative so
// that deep nesting cannot exhaust the stack.
#pragma once

#include "Scramble.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <string>

// Larger than any menu or text file the product ships, with a wide margin.
constexpr std::size_t kMaxDataFileBytes = 256u * 1024u * 1024u;

// The file is read and unscrambled in pieces of this size (a whole number of
// key periods), so that only the parsed document takes memory.
constexpr std::size_t kScrambledReadChunkBytes = scramble::kKeyLength * 256;

// Reads, unscrambles and parses the file at path into document. On any
// failure (cannot open, too large, not JSON) the document is left null, so
// that every lookup on it comes back empty, and the result is false.
bool ReadScrambledJson(const std::string& path, const scramble::KeyTable& key, rapidjson::Document& document);
