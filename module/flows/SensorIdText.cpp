/*
 * Converts hexadecimal ID text to decimal text, pads typed IDs with zeros, and reads typed IDs in
 * base 16 or 10.
 */
#include "SensorIdText.h"

#include "HexText.h"

#include <cstdio>
#include <vector>

std::string DecimalOfHex(const std::string& hex) {
    // A double holds every ID the device can report exactly; longer texts
    // only lose their low digits (or become "inf"), never the format.
    double value = 0;
    for (const char c : hex) {
        const unsigned digit = hextext::DigitValue(c);
        // A digit value of 16 or more marks a character that is not hexadecimal, and it is
        // skipped: "F-F" reads as 255.
        if (digit < 16) value = value * 16 + digit;
    }
    // The first call only measures the text, so the buffer fits a value of any size, "inf"
    // included.
    const int length = std::snprintf(nullptr, 0, "%f", value);
    if (length <= 0) return "0";
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%f", value);
    std::string text(buffer.data(), static_cast<std::size_t>(length));
    const std::size_t point = text.find('.');
    // %f writes six decimals. Trailing zeros and then a bare point are cut, so 255.000000 becomes
    // "255"; "inf" has no point and stays as it is.
    if (point != std::string::npos) {
        std::size_t end = text.size();
        while (end > point + 1 && text[end - 1] == '0') --end;
        if (end == point + 1) end = point;
        text.resize(end);
    }
    return text;
}

std::string PadId(const std::string& id, std::size_t width) {
    if (id.size() >= width) return id;
    return std::string(width - id.size(), '0') + id;
}

uint32_t ReadId(const std::string& text, int base) {
    if (base == 16) return hextext::ReadHex(text);
    // Leading spaces and tabs are skipped. Reading stops at the first character that is not a
    // digit, and unsigned arithmetic keeps the low 32 bits.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10u + static_cast<uint32_t>(text[i] - '0');
    }
    return value;
}
