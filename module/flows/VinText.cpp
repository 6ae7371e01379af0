#include "VinText.h"

#include <cstring>

namespace vin {

namespace {

constexpr int kWeights[kLength] = {8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kCheckModulus = 11;

// The value of a VIN character in the check-digit sum; -1 for none.
int CharacterValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // A..Z with I, O and Q (never in a VIN) valued 0.
    constexpr int kLetterValues[26] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2, 3, 4,
                                       5, 0, 7, 0, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    if (c >= 'A' && c <= 'Z' && IsVinCharacter(c)) return kLetterValues[c - 'A'];
    return -1;
}

// The number of characters of a UTF-8 text: bytes that do not continue a character.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
    }
    return count;
}

bool ReadYear(const std::string& text, std::size_t& at, int& year) {
    if (at + 4 > text.size()) return false;
    int value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    // "20185" is no year.
    if (at + 4 < text.size() && text[at + 4] >= '0' && text[at + 4] <= '9') return false;
    at += 4;
    year = value;
    return true;
}

}  // namespace

std::string Normalise(const std::string& typed) {
    std::string out;
    out.reserve(typed.size());
    for (const char c : typed) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '-') continue;
        out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    return out;
}

bool IsVinCharacter(char c) {
    return c != '\0' && std::strchr(kAlphabet, c) != nullptr;
}

Fault Check(const std::string& vin, bool useCheckDigit) {
    // Counted in characters, so that a letter such as "Ä" is refused as a
    // letter, not as one character too many.
    if (CharacterCount(vin) != kLength) return Fault::Length;
    for (const char c : vin) {
        if (!IsVinCharacter(c)) return Fault::Character;
    }
    if (useCheckDigit && vin[kCheckPosition] != CheckDigitOf(vin)) return Fault::CheckDigit;
    return Fault::None;
}

char CheckDigitOf(const std::string& vin) {
    if (vin.size() != kLength) return '\0';
    int sum = 0;
    for (std::size_t i = 0; i < kLength; ++i) {
        const int value = CharacterValue(vin[i]);
        if (value < 0) return '\0';
        sum += value * kWeights[i];
    }
    const int remainder = sum % kCheckModulus;
    return remainder == 10 ? 'X' : static_cast<char>('0' + remainder);
}

bool YearsOfCode(char code, int& earlier, int& later) {
    if (code == '\0') return false;
    const char* found = std::strchr(kYearCodes, code);
    if (found == nullptr) return false;
    earlier = kFirstCycleStart + static_cast<int>(found - kYearCodes);
    later = earlier + kCycleYears;
    return true;
}

bool YearSpan(const std::string& text, int& first, int& last) {
    std::size_t at = 0;
    int from = 0;
    if (!ReadYear(text, at, from)) return false;
    int to = from;
    std::size_t dash = at;
    while (dash < text.size() && text[dash] == ' ') ++dash;
    if (dash < text.size() && text[dash] == '-') {
        std::size_t next = dash + 1;
        while (next < text.size() && text[next] == ' ') ++next;
        int end = 0;
        if (ReadYear(text, next, end) && end >= from) to = end;
    }
    first = from;
    last = to;
    return true;
}

}  // namespace vin
