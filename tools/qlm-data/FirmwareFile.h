// The QLM4800 firmware file as the data tool writes it: the application
// image, then a 38-byte trailer of version text, CRC-32, device check value
// and model name. The layout, byte by byte, is described once, beside the
// host's reader: host/device/UpgradeManager.h.
//
//   qlm-data pack-firmware IMAGE --version TEXT --model NAME --check N OUT.bin
//
// N is decimal or 0x-prefixed hexadecimal, at most 32 bits. It is stored most
// significant byte first, which is the order the host sends the four bytes in
// and the device reads them: --check 0x11223344 stores 11 22 33 44, and the
// device receives 11 22 33 44.
#pragma once

#include "Crc32.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace firmwarefile {

constexpr std::size_t kVersionBytes = 10;
constexpr std::size_t kCrcBytes = 4;
constexpr std::size_t kCheckValueBytes = 4;
constexpr std::size_t kModelBytes = 20;
constexpr std::size_t kTrailerBytes = kVersionBytes + kCrcBytes + kCheckValueBytes + kModelBytes;  // 38

using crc::Crc32;

struct Trailer {
    std::string version;      // 1 to 10 bytes, no zero byte
    std::string model;        // 1 to 20 bytes, no zero byte
    uint32_t checkValue = 0;  // stored most significant byte first
};

// The whole file for an image and its trailer; false with a reason when the
// image is empty or a text does not fit its field.
bool Build(const std::string& image, const Trailer& trailer, std::string& file, std::string& error);

// The pack-firmware subcommand on its arguments (those after the subcommand's
// name). Exit status: 0 written, 1 unreadable image or a field that does not
// fit (one line on err), 2 bad usage (the usage line on err).
int PackCommand(const std::vector<std::string>& args, std::ostream& err);

}  // namespace firmwarefile
