// Sensor IDs as the programming screens show and read them.
//
// The module keeps every sensor ID as upper-case hexadecimal text; the
// technician may prefer decimal (the reply's "SensorIdFormat": "Hex", or
// anything else for decimal) and types IDs in either base.
#pragma once

#include <cstdint>
#include <string>

// The decimal rendering of a hexadecimal ID: its digits read from the left
// (0-9, a-f, A-F; other characters are skipped), written without a fraction
// ("FF" gives "255", "1A" gives "26", "" gives "0").
std::string DecimalOfHex(const std::string& hex);

// The ID as typed, left-padded with "0" to width characters; longer texts stay.
std::string PadId(const std::string& id, std::size_t width);

// The number spelt by the leading digits of the base (16 or 10); the low 32 bits.
uint32_t ReadId(const std::string& text, int base);
