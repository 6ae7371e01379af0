#include "FrameDecoder.h"

#include "DevicePacket.h"

#include <algorithm>

namespace dp = devicepacket;

namespace {

constexpr std::size_t kMinPayload = 1;  // the status byte

}  // namespace

FrameDecoder::FrameDecoder(std::size_t largestFrame)
    : largestFrame_(std::max(largestFrame, dp::kOverhead + kMinPayload)) {}

void FrameDecoder::Feed(const uint8_t* bytes, std::size_t length) {
    if (bytes == nullptr || length == 0) return;
    buffer_.insert(buffer_.end(), bytes, bytes + length);
}

void FrameDecoder::Clear() {
    buffer_.clear();
    skipped_ = 0;
}

long FrameDecoder::PossibleLength(std::size_t at) const {
    const std::size_t length = dp::PayloadLength(buffer_.data() + at);
    if (length < kMinPayload || length + dp::kOverhead > largestFrame_) return -1;
    return static_cast<long>(length);
}

// Whether a whole reply with a good checksum starts at `at`. sums[i] is the
// sum of the i bytes from `from` on, modulo 256, so that a checksum over any
// stretch costs one subtraction; it is made when the first candidate with all
// its bytes in needs it.
bool FrameDecoder::WholeReplyAt(std::size_t at, std::size_t from, std::vector<uint8_t>* sums) const {
    if (buffer_[at] != dp::kReplyMagic0 || at + dp::kHeadLength > buffer_.size() ||
        buffer_[at + 1] != dp::kReplyMagic1) {
        return false;
    }
    const long length = PossibleLength(at);
    if (length < 0) return false;
    const std::size_t last = at + static_cast<std::size_t>(length) + dp::kOverhead - 1;  // the checksum
    if (last >= buffer_.size()) return false;
    if (sums->empty()) {
        sums->assign(buffer_.size() - from + 1, 0);
        for (std::size_t i = from; i < buffer_.size(); ++i)
            (*sums)[i - from + 1] = static_cast<uint8_t>((*sums)[i - from] + buffer_[i]);
    }
    return static_cast<uint8_t>((*sums)[last - from] - (*sums)[at - from]) == buffer_[last];
}

// Judges the bytes from the front; `at` is the first byte not yet dropped.
// What is dropped leaves the buffer in one piece at the end, however many
// candidates it held.
bool FrameDecoder::Next(std::vector<uint8_t>* frame) {
    std::size_t at = 0;
    bool found = false;
    std::size_t total = 0;
    for (;;) {
        // The next candidate head; everything before it is noise.
        while (at < buffer_.size() && !(buffer_[at] == dp::kReplyMagic0 &&
                                        (at + 1 == buffer_.size() || buffer_[at + 1] == dp::kReplyMagic1))) {
            ++at;
        }
        if (buffer_.size() - at < dp::kHeadLength) break;  // no length yet

        const long length = PossibleLength(at);
        if (length < 0) {
            ++at;
            continue;
        }
        total = static_cast<std::size_t>(length) + dp::kOverhead;
        if (buffer_.size() - at >= total) {
            if (dp::Checksum(buffer_.data() + at, total - 1) != buffer_[at + total - 1]) {
                ++at;
                continue;
            }
            found = true;
            break;
        }

        // Incomplete: fewer than `total` bytes are held from here, so fewer
        // than one largest frame, and the look-ahead stays cheap.
        std::vector<uint8_t> sums;
        std::size_t later = at + 1;
        while (later < buffer_.size() && !WholeReplyAt(later, at, &sums)) ++later;
        if (later == buffer_.size()) break;  // wait for the rest
        at = later;
    }
    skipped_ += at;
    const auto begin = buffer_.begin() + static_cast<std::ptrdiff_t>(at);
    if (found) frame->assign(begin, begin + static_cast<std::ptrdiff_t>(total));
    buffer_.erase(buffer_.begin(), found ? begin + static_cast<std::ptrdiff_t>(total) : begin);
    return found;
}
