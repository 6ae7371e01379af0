/*
 * Reads QLM4800_SCREEN_SIZE as WIDTHxHEIGHT, each side 1 to 100000, and gives the default size
 * whenever the variable is absent or its text is malformed.
 */
#include "ScreenSize.h"

#include <cstdlib>

namespace {

constexpr long kMaxScreenSide = 100000;

// Reads digits up to the first non-digit; false unless 1 .. kMaxScreenSide.
bool ReadSide(const char*& p, int& side) {
    long value = 0;
    const char* start = p;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p - '0');
        // The cap is checked after each digit, so a long run of digits ends early instead of
        // overflowing value.
        if (value > kMaxScreenSide) return false;
        ++p;
    }
    if (p == start || value == 0) return false;
    side = static_cast<int>(value);
    return true;
}

}  // namespace

ScreenSize PrimaryScreenSize() {
    const char* text = std::getenv("QLM4800_SCREEN_SIZE");
    if (text == nullptr) return kDefaultScreenSize;
    ScreenSize size{};
    const char* p = text;
    // Any text after the height fails, as does a missing side or zero: "1920x1080" gives {1920,
    // 1080}, while "1920x", "0x1080" and "1920x1080 " give the default.
    if (!ReadSide(p, size.width) || *p++ != 'x' || !ReadSide(p, size.height) || *p != '\0') {
        return kDefaultScreenSize;
    }
    return size;
}
