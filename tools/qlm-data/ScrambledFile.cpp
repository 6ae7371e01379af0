#include "ScrambledFile.h"

#include "FileIO.h"

const scramble::KeyTable& ScrambledFile::KeyOf(Kind kind) {
    return kind == Kind::Menu ? scramble::kMenuKey : scramble::kTextKey;
}

std::string ScrambledFile::Unscramble(const std::string& fileBytes, Kind kind, bool* zeroFound) {
    std::string text = fileBytes;
    scramble::XorWithKey(reinterpret_cast<uint8_t*>(text.data()), text.size(), KeyOf(kind));
    const std::size_t zero = text.find('\0');
    if (zeroFound) *zeroFound = zero != std::string::npos;
    if (zero != std::string::npos) text.resize(zero);
    return text;
}

std::string ScrambledFile::Scramble(const std::string& text, Kind kind) {
    std::string bytes = text;
    scramble::XorWithKey(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size(), KeyOf(kind));
    return bytes;
}

bool ScrambledFile::Read(const std::string& path, Kind kind, std::string& text, std::string& error) {
    std::string bytes;
    if (!fileio::ReadFile(path, bytes, error)) return false;
    bool zeroFound = false;
    text = Unscramble(bytes, kind, &zeroFound);
    if (zeroFound) {
        error = "zero byte at offset " + std::to_string(text.size()) + " hides the rest of the file";
        return false;
    }
    return true;
}

bool ScrambledFile::Write(const std::string& path, Kind kind, const std::string& text, std::string& error) {
    if (text.find('\0') != std::string::npos) {
        error = "text holds a zero byte";
        return false;
    }
    return fileio::WriteFileAtomic(path, Scramble(text, kind), error);
}
