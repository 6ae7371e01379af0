// Finds the device's reply packets in the bytes that come off the serial line.
// It owns no port: the serial link feeds it what it reads, and takes whole
// replies out (the shared layout of both directions: contract/DevicePacket.h).
//
// A reply, byte by byte:
//
//   offset  width  field
//   0       1      0x53 'S', first byte of the reply magic
//   1       1      0x4B 'K', second byte of the reply magic
//   2       1      0x01 from the device; not checked
//   3       1      0x04 from the device; not checked
//   4       1      index of the request answered (the caller pairs it)
//   5       1      command number, echoed
//   6       1      command group, echoed
//   7       2      payload length L, little-endian; 1 .. largest frame - 10,
//                  as every reply carries at least its status byte
//   9       L      payload
//   9+L     1      checksum: sum of bytes 0 .. 8+L modulo 256
//
// The line also carries noise: stray bytes, lone 0x53 bytes, and whole magic
// pairs that start no reply. Every 0x53 0x4B is only a candidate head (a
// 0x53 that is the last byte held may still become one). A candidate is
// dropped, and the search goes on one byte after its 0x53, when
//   - its length is impossible: 0, or a frame longer than the largest reply;
//   - its bytes are all in and the checksum fails;
//   - its bytes are not all in yet, but a later candidate among the bytes
//     held already is a whole reply with a good checksum: a head that claims
//     more bytes than the device has sent before its next reply is noise, and
//     waiting for them would hold up that reply until the caller's time-out.
// The last rule could in theory take a packet that happens to lie inside the
// payload of a longer reply still arriving; that needs a magic pair, a
// fitting length and a matching checksum at once, and the caller still
// checks the index.
//
// Bytes held at any time: at most one largest frame, plus what one Feed adds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class FrameDecoder {
public:
    // The longest reply any caller takes: the loader's 512-byte reply buffer
    // (the device's own replies are far shorter).
    static constexpr std::size_t kLargestFrame = 512;

    explicit FrameDecoder(std::size_t largestFrame = kLargestFrame);

    // Appends bytes as they came off the line.
    void Feed(const uint8_t* bytes, std::size_t length);
    // Takes the next whole reply (head to checksum) off the front into frame;
    // false when the bytes held so far complete none.
    bool Next(std::vector<uint8_t>* frame);
    // Drops everything held (a new request makes earlier bytes worthless) and
    // the count of skipped bytes.
    void Clear();

    // Bytes dropped as noise since the last Clear.
    std::size_t Skipped() const { return skipped_; }
    // Bytes held that may still begin a reply.
    std::size_t Held() const { return buffer_.size(); }
    std::size_t LargestFrame() const { return largestFrame_; }

private:
    // The payload length of the candidate at `at` when it is possible; -1 otherwise.
    long PossibleLength(std::size_t at) const;
    bool WholeReplyAt(std::size_t at, std::size_t from, std::vector<uint8_t>* sums) const;

    std::size_t largestFrame_;
    std::vector<uint8_t> buffer_;
    std::size_t skipped_ = 0;
};
