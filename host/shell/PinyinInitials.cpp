#include "PinyinInitials.h"

#include <cstddef>

namespace {

// Letter i belongs to U+4E00 + i (tools/pinyin/README.md says where they come from).
constexpr char kTable[] =
#include "PinyinInitialsTable.inc"
    ;

static_assert(sizeof kTable - 1 == PinyinInitials::kLastCodePoint - PinyinInitials::kFirstCodePoint + 1,
              "one letter per code point from U+4E00 to U+9FA5");

bool IsAsciiLetterOrDigit(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Number of bytes of the sequence a lead byte starts (1 for ASCII and for a
// stray continuation byte, which is then taken as it is).
int SequenceLength(unsigned char lead) {
    if (lead <= 0xBF) return 1;
    if (lead <= 0xDF) return 2;
    if (lead <= 0xEF) return 3;
    if (lead <= 0xF7) return 4;
    if (lead <= 0xFB) return 5;
    return 6;
}

}  // namespace

PinyinInitials* PinyinInitials::instance() {
    static PinyinInitials* lookup = new PinyinInitials;
    return lookup;
}

char PinyinInitials::TableLetter(char32_t codePoint) {
    if (codePoint < kFirstCodePoint || codePoint > kLastCodePoint) return 0;
    return kTable[codePoint - kFirstCodePoint];
}

std::string PinyinInitials::initials(const std::string& utf8) const {
    std::string result;
    const std::size_t size = utf8.size();
    std::size_t i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = SequenceLength(lead);
        // A sequence cut short by the end of the text ends the decoding.
        if (i + static_cast<std::size_t>(length) > size) break;
        char32_t codePoint = 0;
        if (length == 1) {
            codePoint = lead;
        } else {
            // The payload bits of the lead byte: 7 - length of them.
            codePoint = lead & ((1u << (7 - length)) - 1);
            for (int k = 1; k < length; ++k) {
                codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
            }
        }
        i += static_cast<std::size_t>(length);
        if (IsAsciiLetterOrDigit(codePoint)) {
            result.push_back(static_cast<char>(codePoint));
        } else if (const char letter = TableLetter(codePoint)) {
            result.push_back(letter);
        }
    }
    return result;
}

char PinyinInitials::firstInitial(const std::string& utf8) const {
    const std::string all = initials(utf8);
    return all.empty() ? '\0' : all.front();
}
