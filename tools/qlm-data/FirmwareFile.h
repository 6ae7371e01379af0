// The QLM4800 firmware file, as the data tool writes it and the host's
// UpgradeManager reads it: the application image, then a 38-byte trailer.
//
// With S the file size and N = S - 38 the image length:
//
//   offset  width  field
//   0       N      image, written to the device's flash from offset 0
//   N       10     version text, padded with zero bytes (such as "V2.03.016")
//   N+10    4      CRC-32 of the image (bytes 0 .. N-1), little-endian
//   N+14    4      device check value, little-endian; the host passes it to
//                  the device unchanged and never looks at it
//   N+18    20     model name, padded with zero bytes ("QLM4800")
//
// The CRC-32 is the common one: reflected polynomial 0xEDB88320, initial
// value all ones, final complement. A file of 38 bytes or less carries no
// image and is never valid.
//
//   qlm-data pack-firmware IMAGE --version TEXT --model NAME --check N OUT.bin
//
// N is decimal or 0x-prefixed hexadecimal, at most 32 bits.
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
    std::string version;  // 1 to 10 bytes, no zero byte
    std::string model;    // 1 to 20 bytes, no zero byte
    uint32_t checkValue = 0;
};

// The whole file for an image and its trailer; false with a reason when the
// image is empty or a text does not fit its field.
bool Build(const std::string& image, const Trailer& trailer, std::string& file, std::string& error);

// The pack-firmware subcommand on its arguments (those after the subcommand's
// name). Exit status: 0 written, 1 unreadable image or a field that does not
// fit (one line on err), 2 bad usage (the usage line on err).
int PackCommand(const std::vector<std::string>& args, std::ostream& err);

}  // namespace firmwarefile
