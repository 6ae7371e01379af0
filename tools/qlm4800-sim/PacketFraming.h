// The device's side of the packet format: requests in, replies out.
//
// The layout is the one in contract/DevicePacket.h. The device accepts a
// request when it finds:
//
//   offset  width  field
//   0       2      request magic 0x4B 0x53 ("KS")
//   2       2      0x01 0x04
//   4       1      packet index, copied into the reply
//   5       1      command number, echoed
//   6       1      command group, echoed
//   7       2      payload length L, little-endian
//   9       L      payload
//   9+L     1      sum of bytes 0 .. 8+L modulo 256
//
// Bytes before the magic are line noise and are skipped. A packet whose
// bytes 2 and 3 or whose checksum are wrong is dropped and the search goes on
// one byte after its magic. A request that stays incomplete for
// kResetGapMs is dropped too, as the device's receiver starts over after a
// pause on the line.
//
// A reply carries the magic swapped (0x53 0x4B), the same bytes 2 and 3, the
// request's index, command and group, the reply payload and its checksum.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<uint8_t>;

struct Request {
    uint8_t index = 0;
    uint8_t command = 0;
    uint8_t group = 0;
    Bytes payload;
    std::size_t wireLength = 0;  // head, payload and checksum
};

class RequestReader {
public:
    static constexpr int kResetGapMs = 200;

    // Adds bytes received at `now`; a partial request left from before a pause is dropped first.
    void Feed(const uint8_t* data, std::size_t length, Clock::time_point now);
    // Takes the next complete request off the front; false when there is none yet.
    bool Next(Request* request);
    // Packets dropped for a bad head or checksum, and partial ones dropped after a pause.
    int Rejected() const { return rejected_; }
    void Clear() { buffer_.clear(); }

private:
    Bytes buffer_;
    Clock::time_point lastByte_{};
    int rejected_ = 0;
};

// The complete reply packet.
Bytes BuildReply(uint8_t index, uint8_t command, uint8_t group, const Bytes& payload);

}  // namespace sim
