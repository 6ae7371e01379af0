/*
 * RequestReader collects host bytes and cuts them into requests, and BuildReply frames the
 * emulator's answers. Feed appends each read to one buffer and stamps the time of the last
 * non-empty read. Next is then called until it returns false: it drops bytes before a magic,
 * checks bytes 2 and 3 and the checksum, and removes each request it returns from the buffer.
 */
#include "PacketFraming.h"

#include "DevicePacket.h"

#include <algorithm>

namespace sim {

namespace dp = devicepacket;

void RequestReader::Feed(const uint8_t* data, std::size_t length, Clock::time_point now) {
    // A partial request counts as a single rejection however many bytes it held.
    if (!buffer_.empty() && now - lastByte_ > std::chrono::milliseconds(kResetGapMs)) {
        buffer_.clear();
        ++rejected_;
    }
    buffer_.insert(buffer_.end(), data, data + length);
    // An empty read leaves the stamp alone, so it cannot keep a stale partial alive.
    if (length > 0) lastByte_ = now;
}

bool RequestReader::Next(Request* request) {
    for (;;) {
        // Find the magic; a last byte 0x4B may be the start of one.
        std::size_t start = 0;
        while (start < buffer_.size()) {
            if (buffer_[start] == dp::kRequestMagic0 &&
                (start + 1 == buffer_.size() || buffer_[start + 1] == dp::kRequestMagic1)) {
                break;
            }
            ++start;
        }
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start));
        if (buffer_.size() < dp::kHeadLength) return false;

        if (buffer_[2] != dp::kHeadByte2 || buffer_[3] != dp::kHeadByte3) {
            // Only the magic's first byte goes, so a magic inside the dropped bytes is still found
            // on the next pass.
            buffer_.erase(buffer_.begin());
            ++rejected_;
            continue;
        }
        const std::size_t payloadLength = dp::PayloadLength(buffer_.data());
        const std::size_t total = payloadLength + dp::kOverhead;
        // The partial stays buffered until more bytes arrive or a later Feed drops it after a
        // pause.
        if (buffer_.size() < total) return false;
        if (!dp::IsWholePacket(buffer_.data(), total)) {
            buffer_.erase(buffer_.begin());
            ++rejected_;
            continue;
        }
        request->index = buffer_[dp::kIndexOffset];
        request->command = buffer_[dp::kCommandOffset];
        request->group = buffer_[dp::kGroupOffset];
        request->payload.assign(
            buffer_.begin() + dp::kPayloadOffset,
            buffer_.begin() + static_cast<std::ptrdiff_t>(dp::kPayloadOffset + payloadLength));
        request->wireLength = total;
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(total));
        return true;
    }
}

Bytes BuildReply(uint8_t index, uint8_t command, uint8_t group, const Bytes& payload) {
    // A payload of 70000 bytes sends only its first 65535, as the length field has 16 bits.
    const std::size_t length = std::min<std::size_t>(payload.size(), 0xFFFF);
    Bytes packet(length + dp::kOverhead);
    dp::WriteHead(packet.data(), dp::Direction::kReply, index, command, group, static_cast<uint16_t>(length));
    std::copy(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(length),
              packet.begin() + dp::kPayloadOffset);
    // The checksum covers every byte before it.
    packet.back() = dp::Checksum(packet.data(), packet.size() - 1);
    return packet;
}

}  // namespace sim
