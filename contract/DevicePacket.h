// The QLM4800 device packet and its command table.
//
// Every packet, in both directions, is a 9-byte head, a payload of 0 to 65535
// bytes and a one-byte checksum:
//
//   offset  width  request (to the device)      reply (from the device)
//   0       1      0x4B 'K'                     0x53 'S'
//   1       1      0x53 'S'                     0x4B 'K'
//   2       1      0x01                         not checked
//   3       1      0x04                         not checked
//   4       1      packet index                 index of the request answered
//   5       1      command number               echo of the command
//   6       1      command group                echo of the group
//   7       2      payload length, little-endian
//   9       L      payload (numbers big-endian; most replies start with an
//                  acknowledgement byte, 1 = done)
//   9+L     1      checksum: sum of bytes 0 .. 8+L modulo 256
//
// The host's command builder, the vehicle module and the device emulator all
// build and read packets with this one description.
#pragma once

#include "ByteOrder.h"

#include <cstddef>
#include <cstdint>

namespace devicepacket {

constexpr uint8_t kRequestMagic0 = 0x4B;  // 'K'
constexpr uint8_t kRequestMagic1 = 0x53;  // 'S'
constexpr uint8_t kReplyMagic0 = 0x53;    // the request magic, swapped
constexpr uint8_t kReplyMagic1 = 0x4B;
constexpr uint8_t kHeadByte2 = 0x01;
constexpr uint8_t kHeadByte3 = 0x04;

constexpr std::size_t kHeadLength = 9;
constexpr std::size_t kOverhead = 10;  // head and checksum
constexpr std::size_t kIndexOffset = 4;
constexpr std::size_t kCommandOffset = 5;
constexpr std::size_t kGroupOffset = 6;
constexpr std::size_t kLengthOffset = 7;
constexpr std::size_t kPayloadOffset = 9;

// The first packet index a sender uses.
constexpr uint8_t kFirstPacketIndex = 0xF6;

// Sum of bytes modulo 256.
inline uint8_t Checksum(const uint8_t* bytes, std::size_t length) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < length; ++i) sum += bytes[i];
    return static_cast<uint8_t>(sum);
}

// Which way a packet goes; only the magic tells them apart.
enum class Direction { kRequest, kReply };

// Writes the 9-byte head at packet: the magic of the direction, 0x01, 0x04,
// index, command, group and the payload length.
inline void WriteHead(uint8_t* packet, Direction direction, uint8_t index, uint8_t command, uint8_t group,
                      uint16_t payloadLength) {
    const bool request = direction == Direction::kRequest;
    packet[0] = request ? kRequestMagic0 : kReplyMagic0;
    packet[1] = request ? kRequestMagic1 : kReplyMagic1;
    packet[2] = kHeadByte2;
    packet[3] = kHeadByte3;
    packet[kIndexOffset] = index;
    packet[kCommandOffset] = command;
    packet[kGroupOffset] = group;
    byteorder::writeU16LE(packet + kLengthOffset, payloadLength);
}

// The payload length a head states; packet holds at least the head.
inline uint16_t PayloadLength(const uint8_t* packet) {
    return byteorder::readU16LE(packet + kLengthOffset);
}

// Whether the length bytes at packet are exactly one packet: the head's
// payload length plus kOverhead is length, and the checksum holds. The magic
// and bytes 2 and 3 are not looked at.
inline bool IsWholePacket(const uint8_t* packet, std::size_t length) {
    return length >= kOverhead && PayloadLength(packet) + kOverhead == length &&
           Checksum(packet, length - 1) == packet[length - 1];
}

// Command groups (byte 6).
enum Group : uint8_t {
    kGroupDiagnosis = 0x10,  // TPMS work; sent only by the vehicle module
    kGroupLoader = 0x15,     // firmware loader and device information; sent only by the host
};

// Group 0x15: the firmware loader and device information.
enum LoaderCommand : uint8_t {
    kEnterBootMode = 0x01,  // none -> status, 1 = loader running
    kEraseApp = 0x02,       // none -> status, non-zero = erased
    kSetImageSize = 0x04,   // size u32 + 4 zero bytes -> status, non-zero = accepted
    kWriteBinData = 0x05,   // offset u32 + up to 2048 bytes -> status, 1 = written;
                            // offset 0xFFFFFFFF + CRC-32 u32 is writeCRC32Value
    kFinishUpdate = 0x07,   // none -> status, 1 = done
    kQueryInfo = 0x08,      // selector byte -> two ASCII digits, then text
};

// Selectors of kQueryInfo.
constexpr uint8_t kInfoVersions = 0x01;   // boot loader and firmware versions, 9 characters each
constexpr uint8_t kInfoModelName = 0x03;  // the device's model name
constexpr uint32_t kCrcOffset = 0xFFFFFFFFu;  // flash offset of writeCRC32Value

// Group 0x10: TPMS work.
enum DiagnosisCommand : uint8_t {
    kSensorOperation = 0x03,  // 9 bytes -> status, progress, sensor IDs
    kCancelOperation = 0x04,  // none -> acknowledgement
    kStartOperation = 0x06,   // none -> acknowledgement
    kLfConfig = 0x09,         // LF trigger record, scrambled -> acknowledgement
    kRfConfig = 0x0A,         // RF reception record, scrambled -> acknowledgement
    kProgramData = 0x0B,      // image chunk record, scrambled -> acknowledgement
    kReadSensors = 0x0C,      // LF no. u16, RF no. u16, wheel count u8 -> seven 9-byte wheel records
    kStoreSensorIds = 0x0D,   // seven IDs, u32 each -> acknowledgement
};

// Time-outs of the commands, in milliseconds.
constexpr int kEnterBootModeTryTimeoutMs = 1500;
constexpr int kEnterBootModeTotalTimeoutMs = 15000;
constexpr int kEraseAppTimeoutMs = 3000;
constexpr int kSetImageSizeTimeoutMs = 3000;
constexpr int kWriteBinDataTimeoutMs = 750;
constexpr int kWriteCrcTimeoutMs = 3000;
constexpr int kFinishUpdateTimeoutMs = 3000;
constexpr int kQueryInfoTimeoutMs = 1500;
constexpr int kSensorOperationTimeoutMs = 25000;
constexpr int kSensorOperationFirstStatusTimeoutMs = 50000;
constexpr int kSensorOperationStatusTimeoutMs = 5000;
constexpr int kCancelOperationTimeoutMs = 200;
constexpr int kStartOperationTimeoutMs = 5000;
constexpr int kUploadTimeoutMs = 5000;  // lfConfig, rfConfig, programData
constexpr int kReadSensorsTimeoutMs = 1000;
constexpr int kStoreSensorIdsTimeoutMs = 1000;

}  // namespace devicepacket
