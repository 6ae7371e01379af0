/*
 * Converts menu and text files between plain JSON and their scrambled disk bytes, and checks plain
 * text against the module's parser. Scramble applies the key for the kind to every byte and serves
 * both directions, which Read relies on. Unscramble also cuts its result at the first zero byte,
 * as the module does.
 */
#include "ScrambledFile.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "FileIO.h"
#include "ScrambledJson.h"

const scramble::KeyTable& ScrambledFile::KeyOf(Kind kind) {
    return kind == Kind::Menu ? scramble::kMenuKey : scramble::kTextKey;
}

// When there is no zero byte, the whole unscrambled file is returned, and zeroFound, when given,
// is set to false.
std::string ScrambledFile::Unscramble(const std::string& fileBytes, Kind kind, bool* zeroFound) {
    std::string text = Scramble(fileBytes, kind);
    const std::size_t zero = text.find('\0');
    if (zeroFound) *zeroFound = zero != std::string::npos;
    if (zero != std::string::npos) text.resize(zero);
    return text;
}

std::string ScrambledFile::Scramble(const std::string& plain, Kind kind) {
    std::string bytes = plain;
    scramble::XorWithKey(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size(), KeyOf(kind));
    return bytes;
}

bool ScrambledFile::ModuleReads(const std::string& plain, std::string& error) {
    // The size is checked before any parsing, because the module refuses a larger file without
    // reading it.
    if (plain.size() > kMaxDataFileBytes) {
        error = std::to_string(plain.size()) + " bytes, more than the module reads (" +
                std::to_string(kMaxDataFileBytes) + ")";
        return false;
    }
    // The module's parse: iterative, no other flags. A string stream ends at the first
    // zero byte, as the module's text does; only the grammar is checked, no document is built.
    rapidjson::StringStream stream(plain.c_str());
    // The handler discards every event, so the parse reports only the first offset where the
    // grammar fails.
    rapidjson::BaseReaderHandler<> ignore;
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<rapidjson::kParseIterativeFlag>(stream, ignore);
    if (!result.IsError()) return true;
    error = std::string("invalid JSON at offset ") + std::to_string(result.Offset()) + ": " +
            rapidjson::GetParseError_En(result.Code());
    return false;
}

bool ScrambledFile::Read(const std::string& path, Kind kind, std::string& plain, std::string& error) {
    std::string bytes;
    if (!fileio::ReadFile(path, bytes, error)) return false;
    plain = Scramble(bytes, kind);
    return true;
}

bool ScrambledFile::Write(const std::string& path, Kind kind, const std::string& plain, std::string& error) {
    return fileio::WriteFileAtomic(path, Scramble(plain, kind), error);
}
