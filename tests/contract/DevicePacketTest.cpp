// The packet head every sender writes and the whole-packet check every reader
// makes, byte for byte as DevicePacket.h lays them out.
#include "DevicePacket.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

namespace dp = devicepacket;
using Bytes = std::vector<uint8_t>;

// A packet of the payload with a head written by WriteHead and its checksum.
Bytes Packet(dp::Direction direction, const Bytes& payload) {
    // kOverhead covers the head and the one trailing checksum byte, so an empty payload still
    // gives kOverhead bytes.
    Bytes packet(payload.size() + dp::kOverhead);
    // Index, command and group are fixed here; only direction and the payload length vary between
    // packets.
    dp::WriteHead(packet.data(), direction, 0xF7, 0x0C, 0x10, static_cast<uint16_t>(payload.size()));
    std::copy(payload.begin(), payload.end(), packet.begin() + dp::kPayloadOffset);
    // The checksum covers every byte before the last, head included, so it is taken only after
    // head and payload are in place.
    packet.back() = dp::Checksum(packet.data(), packet.size() - 1);
    return packet;
}

TEST(DevicePacket, ARequestHeadIsKsThenIndexCommandGroupAndLength) {
    uint8_t head[dp::kHeadLength] = {};
    dp::WriteHead(head, dp::Direction::kRequest, 0xF6, 0x0B, 0x10, 0x0123);
    // Layout: 0x4B 0x53 magic, two fixed bytes 0x01 0x04, the three bytes passed in, then the
    // length low byte first (0x0123 gives 0x23 0x01).
    EXPECT_EQ(Bytes(head, head + sizeof head), (Bytes{0x4B, 0x53, 0x01, 0x04, 0xF6, 0x0B, 0x10, 0x23, 0x01}));
    EXPECT_EQ(dp::PayloadLength(head), 0x0123);
}

TEST(DevicePacket, AReplyHeadCarriesTheMagicSwapped) {
    uint8_t head[dp::kHeadLength] = {};
    dp::WriteHead(head, dp::Direction::kReply, 0x07, 0x15, 0x08, 0xFFFF);
    // The reply swaps the magic to 0x53 0x4B; 0xFFFF shows the largest 16-bit length round-trips.
    EXPECT_EQ(Bytes(head, head + sizeof head), (Bytes{0x53, 0x4B, 0x01, 0x04, 0x07, 0x15, 0x08, 0xFF, 0xFF}));
    EXPECT_EQ(dp::PayloadLength(head), 0xFFFF);
}

TEST(DevicePacket, WriteHeadLeavesThePayloadAlone) {
    // Every byte starts as 0xAA, so a write beyond the head would show in the payload or the
    // checksum byte.
    Bytes packet(dp::kOverhead + 2, 0xAA);
    dp::WriteHead(packet.data(), dp::Direction::kRequest, 1, 2, 3, 2);
    EXPECT_EQ(packet[dp::kPayloadOffset], 0xAA);
    EXPECT_EQ(packet[dp::kPayloadOffset + 1], 0xAA);
    EXPECT_EQ(packet.back(), 0xAA);
}

TEST(DevicePacket, AWholePacketIsItsStatedLengthWithAGoodChecksum) {
    // Both directions must pass the same checks, since only the magic differs between them.
    for (const dp::Direction direction : {dp::Direction::kRequest, dp::Direction::kReply}) {
        const Bytes empty = Packet(direction, {});
        EXPECT_TRUE(dp::IsWholePacket(empty.data(), empty.size()));
        const Bytes packet = Packet(direction, {1, 2, 3, 250});
        EXPECT_TRUE(dp::IsWholePacket(packet.data(), packet.size()));

        // One byte short, one byte over, or shorter than a head and checksum.
        EXPECT_FALSE(dp::IsWholePacket(packet.data(), packet.size() - 1));
        Bytes longer = packet;
        longer.push_back(0);
        EXPECT_FALSE(dp::IsWholePacket(longer.data(), longer.size()));
        // kOverhead - 1 bytes is shorter than any packet, even an empty one, and must be refused
        // rather than read.
        EXPECT_FALSE(dp::IsWholePacket(packet.data(), dp::kOverhead - 1));
        EXPECT_FALSE(dp::IsWholePacket(packet.data(), 0));

        Bytes damaged = packet;
        // One flipped payload bit keeps the length right but must break the checksum.
        damaged[dp::kPayloadOffset + 1] ^= 0x01;
        EXPECT_FALSE(dp::IsWholePacket(damaged.data(), damaged.size()));
        Bytes badSum = packet;
        // The payload is untouched here, so only the stored checksum is wrong.
        badSum.back() = static_cast<uint8_t>(badSum.back() + 1);
        EXPECT_FALSE(dp::IsWholePacket(badSum.data(), badSum.size()));
    }
}

}  // namespace
