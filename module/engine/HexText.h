// Numbers written as hexadecimal text: the configuration and firmware numbers
// named by a vehicle record ("LFSend", "RFRecv", "Firmware") and sensor IDs.
#pragma once

#include <cstdint>
#include <string>

namespace hextext {

inline unsigned DigitValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    return 16;
}

// The number spelt by the leading hexadecimal digits of text, after optional
// blanks and an optional "0x"; only the low 32 bits are kept. Text that does
// not begin with a digit reads as 0: "0012" is 0x12, "FW_SENSOR_A" is 0xF,
// "LF_125K_A" is 0.
inline uint32_t ReadHex(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        DigitValue(text[i + 2]) < 16) {
        i += 2;
    }
    uint32_t value = 0;
    for (; i < text.size() && DigitValue(text[i]) < 16; ++i) value = value << 4 | DigitValue(text[i]);
    return value;
}

// A sensor ID as the screens show it: upper-case hexadecimal with leading
// zeros up to digits ("IDLen"); a longer value keeps all its digits.
inline std::string FormatSensorId(uint32_t id, unsigned digits) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), kDigits[id & 0xF]);
        id >>= 4;
    } while (id != 0);
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

}  // namespace hextext
