// Pinyin initials of vehicle names, by which the diagnosis views group and
// sort them: "Audi A4" -> "AudiA4", "一汽3" -> "YQ3".
//
// Each character of a UTF-8 text gives, in order: itself when it is an ASCII
// letter or digit; the first letter of its Mandarin reading (upper case) when
// it is a CJK unified ideograph from U+4E00 to U+9FA5; nothing otherwise.
#pragma once

#include <string>

class PinyinInitials {
public:
    static constexpr char32_t kFirstCodePoint = 0x4E00;
    static constexpr char32_t kLastCodePoint = 0x9FA5;

    // The process-wide lookup, created on first call (GUI thread).
    static PinyinInitials* instance();

    std::string initials(const std::string& utf8) const;
    // The first byte of initials(utf8); the text must have initials.
    char firstInitial(const std::string& utf8) const;

    // The table letter of one code point of the block; 0 outside it.
    static char TableLetter(char32_t codePoint);

private:
    PinyinInitials() = default;
};
