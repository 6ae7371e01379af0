// The common CRC-32 (reflected polynomial 0xEDB88320, initial value all ones,
// final complement; "123456789" gives 0xCBF43926): the check value of a
// firmware file, written by the data tool, checked by the host and reported
// by the device.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace crc {

inline uint32_t Crc32(const uint8_t* data, std::size_t length) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

}  // namespace crc
