// The three job records the module uploads before sensor work, as the device
// reads them. Each arrives as the payload of its command, scrambled byte by
// byte with the link table (module/Scramble.h, byte j counted from the first
// payload byte); the device unscrambles first. Numbers are big-endian.
//
// LF trigger record (lfConfig, 0x09), n + 12 bytes:
//   0   2  LF configuration number
//   2   2  frame interval
//   4   4  minimum unit
//   8   2  n, the number of trigger pattern bytes (at most 2048)
//   10  n  trigger pattern
//   10+n 1 power
//   11+n 1 LF mode
//
// RF reception record (rfConfig, 0x0A), 78 + s bytes:
//   0   2  RF configuration number
//   2   40 receiver set-up bytes
//   42  2  bit rate
//   44  1  line coding       45 1 tolerance        46 1 sync header coding
//   47  1  s, sync header length (at most 10), then s sync header bytes at 48
//   48+s    1  preamble byte ('1', '0' or 'N')
//   49+s .. 54+s  pressure, temperature and voltage offsets: a sign byte
//               (1 = not negative) and the magnitude byte each
//   55+s 1  pressure factor, integer part   56+s 2 its fraction × 10000
//   58+s 1  temperature factor              59+s 1 voltage factor
//   60+s 1  integrity check code            61+s 1 ID byte order (0 little, 1 big)
//   62+s 8  pressure, temperature, ID and check positions: byte, bit each
//   70+s 5  telegram, ID, pressure, temperature and check lengths
//   75+s 1  voltage position    76+s 1 wheel count    77+s 1 data bit order
//
// Program chunk (programData, 0x0B): total length u16 (image and its 32-byte
// information block, at most 5634), firmware number u16, then up to 2048
// bytes of the image data; chunks arrive in order from offset 0.
#pragma once

#include "PacketFraming.h"

#include <cstdint>

namespace sim {

struct LfRecord {
    uint16_t number = 0;
    uint16_t frameInterval = 0;
    uint32_t minUnit = 0;
    Bytes pattern;
    uint8_t power = 0;
    uint8_t lfMode = 0;
};

struct Position {
    uint8_t byte = 0;
    uint8_t bit = 0;
};

struct RfRecord {
    uint16_t number = 0;
    Bytes spi;  // 40 bytes
    uint16_t bitRate = 0;
    uint8_t codeMode = 0;
    uint8_t tolerance = 0;
    uint8_t syncHeadMode = 0;
    Bytes syncHeader;
    uint8_t preValue = 0;
    int pressOffset = 0;
    int tempOffset = 0;
    int votOffset = 0;
    uint8_t pressFactorInteger = 0;
    uint16_t pressFactorFraction = 0;  // × 10000
    uint8_t tempFactor = 0;
    uint8_t votFactor = 0;
    uint8_t checkMode = 0;
    uint8_t idByteOrder = 0;
    Position pressPos, tempPos, idPos, checkPos;
    uint8_t dataLength = 0;
    uint8_t idLength = 0;
    uint8_t pressLength = 0;
    uint8_t tempLength = 0;
    uint8_t checkLength = 0;
    uint8_t votPos = 0;
    uint8_t wheelCount = 0;
    uint8_t dataSigMode = 0;
};

struct ProgramChunk {
    uint16_t totalLength = 0;
    uint16_t firmwareNumber = 0;
    Bytes data;
};

constexpr std::size_t kMaxPatternBytes = 2048;
constexpr std::size_t kSpiBytes = 40;
constexpr std::size_t kMaxSyncHeaderBytes = 10;
constexpr std::size_t kMaxProgramBytes = 5634;
constexpr std::size_t kMaxChunkBytes = 2048;

// The plain payload of an upload command.
Bytes Unscramble(const Bytes& wire);

// False when the plain payload is not a whole record of its kind.
bool DecodeLfRecord(const Bytes& plain, LfRecord* record);
bool DecodeRfRecord(const Bytes& plain, RfRecord* record);
bool DecodeProgramChunk(const Bytes& plain, ProgramChunk* chunk);

}  // namespace sim
