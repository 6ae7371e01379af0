// The head of a request packet as the module writes it (DevicePacket.h):
// "KS", 0x01, 0x04, packet index, command, group 0x10, payload length (LE).
#pragma once

#include "ByteOrder.h"
#include "DevicePacket.h"

#include <cstdint>

namespace requesthead {

inline void Write(uint8_t* packet, uint8_t index, uint8_t command, uint16_t payloadLength) {
    packet[0] = devicepacket::kRequestMagic0;
    packet[1] = devicepacket::kRequestMagic1;
    packet[2] = devicepacket::kHeadByte2;
    packet[3] = devicepacket::kHeadByte3;
    packet[devicepacket::kIndexOffset] = index;
    packet[devicepacket::kCommandOffset] = command;
    packet[devicepacket::kGroupOffset] = devicepacket::kGroupDiagnosis;
    byteorder::writeU16LE(packet + devicepacket::kLengthOffset, payloadLength);
}

inline uint16_t PayloadLength(const uint8_t* packet) {
    return byteorder::readU16LE(packet + devicepacket::kLengthOffset);
}

}  // namespace requesthead
