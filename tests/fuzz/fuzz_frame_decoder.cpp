// Fuzzes the host's reply framing with arbitrary line bytes, fed in arbitrary
// pieces. Every frame that comes out must be a whole reply with a good
// checksum and a possible length, taken from the line exactly where the
// decoder says it was; every byte fed is a frame, skipped or held; and the
// bytes held never reach a largest frame once the decoder has taken all it can.
//
// Input: byte 0 chooses the largest frame (0: the default 512, else 11 plus
// the byte); then pieces, each a length byte and that many line bytes (the
// last piece may be shorter).
#include "DevicePacket.h"
#include "FrameDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

namespace dp = devicepacket;

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::size_t largest = data[0] == 0 ? FrameDecoder::kLargestFrame : 11 + std::size_t{data[0]};
    FrameDecoder decoder(largest);
    Check(decoder.LargestFrame() == largest);

    std::vector<uint8_t> line;  // every byte fed so far
    std::size_t taken = 0;      // bytes that came out as frames
    std::vector<uint8_t> frame;
    std::size_t at = 1;
    while (at < size) {
        const std::size_t want = data[at++];
        const std::size_t n = want < size - at ? want : size - at;
        decoder.Feed(data + at, n);
        line.insert(line.end(), data + at, data + at + n);
        at += n;
        while (decoder.Next(&frame)) {
            Check(frame.size() > dp::kOverhead && frame.size() <= largest);
            Check(frame[0] == dp::kReplyMagic0 && frame[1] == dp::kReplyMagic1);
            Check(dp::IsWholePacket(frame.data(), frame.size()));
            const std::size_t start = taken + decoder.Skipped();
            Check(start + frame.size() <= line.size());
            Check(std::memcmp(line.data() + start, frame.data(), frame.size()) == 0);
            taken += frame.size();
        }
        Check(taken + decoder.Skipped() + decoder.Held() == line.size());
        Check(decoder.Held() < largest);
    }
    decoder.Clear();
    Check(decoder.Held() == 0 && decoder.Skipped() == 0);
    return 0;
}
