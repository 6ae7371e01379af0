// The reply framing on its own: given the bytes as they come off the line,
// in the pieces they come in, which whole replies come out, how many bytes
// are skipped as noise, and how many are held for a reply still arriving.
#include "FrameDecoder.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace testsupport;
namespace dp = devicepacket;

namespace {

// A reply of the model query (19 bytes), and one of the version query.
const Bytes kModel = ModelReply(0x30);
const Bytes kVersions = Reply(0x31, dp::kQueryInfo, dp::kGroupLoader, Text("01V1.00.002V2.03.015"));

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
// A false head: the reply magic, index 0x30, the query's command and group, and the length.
Bytes Head(uint16_t length) {
    Bytes head{0x53, 0x4B, 0x01, 0x04, 0x30, dp::kQueryInfo, dp::kGroupLoader, 0, 0};
    byteorder::writeU16LE(&head[7], length);
    return head;
}
Bytes Part(const Bytes& bytes, std::size_t from, std::size_t to) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(std::min(to, bytes.size())));
}
Bytes WithBadChecksum(Bytes packet) {
    ++packet.back();
    return packet;
}
// A reply whose whole packet is `total` bytes.
Bytes ReplyOfSize(std::size_t total) {
    return Reply(0x30, dp::kQueryInfo, dp::kGroupLoader, Bytes(total - dp::kOverhead, 0x41));
}

struct DecodeCase {
    const char* name;
    std::vector<Bytes> pieces;  // fed one after the other, frames taken after each
    std::vector<Bytes> frames;  // what comes out, in order
    std::size_t skipped;
    std::size_t held;
    std::size_t largestFrame = FrameDecoder::kLargestFrame;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameDecoderCases : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(FrameDecoderCases, FramesSkippedAndHeld) {
    const DecodeCase& c = GetParam();
    FrameDecoder decoder(c.largestFrame);
    std::vector<Bytes> frames;
    Bytes frame;
    std::size_t fed = 0;
    for (const Bytes& piece : c.pieces) {
        decoder.Feed(piece.data(), piece.size());
        fed += piece.size();
        while (decoder.Next(&frame)) frames.push_back(frame);
    }
    ASSERT_EQ(frames.size(), c.frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(Hex(frames[i]), Hex(c.frames[i])) << i;
    EXPECT_EQ(decoder.Skipped(), c.skipped);
    EXPECT_EQ(decoder.Held(), c.held);
    std::size_t out = 0;
    for (const Bytes& f : frames) out += f.size();
    EXPECT_EQ(out + decoder.Skipped() + decoder.Held(), fed) << "every byte is a frame, skipped or held";
}

INSTANTIATE_TEST_SUITE_P(
    LineContents, FrameDecoderCases,
    ::testing::Values(
        DecodeCase{"CleanReply", {kModel}, {kModel}, 0, 0},
        DecodeCase{"NoiseAndLoneMagicBytesBefore",
                   {Join({{0x00, 0x53, 0xFF, 0x53, 0x12, 0x53}, kModel})},
                   {kModel},
                   6,
                   0},
        DecodeCase{"NoiseAloneIsNotKept", {{0x00, 0x4B, 0x12, 0xFF}}, {}, 4, 0},
        DecodeCase{"LoneMagicByteAtTheEndIsKept", {{0x00, 0x12, 0x53}}, {}, 2, 1},
        DecodeCase{"ReplyOneByteAtATime",
                   [] {
                       std::vector<Bytes> bytes;
                       for (uint8_t b : kModel) bytes.push_back({b});
                       return bytes;
                   }(),
                   {kModel},
                   0,
                   0},
        DecodeCase{"TwoRepliesInOnePiece", {Join({kModel, kVersions})}, {kModel, kVersions}, 0, 0},
        // A length no reply can have is dropped at once.
        DecodeCase{"FalseHeadWithAHugeLength", {Join({Head(0xFFFF), kModel})}, {kModel}, 9, 0},
        DecodeCase{"FalseHeadJustTooLong",
                   {Join({Head(FrameDecoder::kLargestFrame - dp::kOverhead + 1), kModel})},
                   {kModel},
                   9,
                   0},
        // A zero-length packet, even with a good checksum, is no reply: it
        // must not block the one behind it.
        DecodeCase{"ZeroLengthPacketBefore", {Join({ReplyOfSize(10), kModel})}, {kModel}, 10, 0},
        // A short length swallows the start of the reply; its checksum fails
        // and the search goes on inside what it swallowed.
        DecodeCase{"FalseHeadWithASmallLength", {Join({Head(3), kModel})}, {kModel}, 9, 0},
        // A plausible length that the line never fills: the reply behind it
        // is taken as soon as it is whole.
        DecodeCase{"FalseHeadLongerThanWhatFollows", {Join({Head(300), kModel})}, {kModel}, 9, 0},
        DecodeCase{"FalseHeadThenTheReplyInPieces",
                   {Head(300), Part(kModel, 0, 5), Part(kModel, 5, 18), Part(kModel, 18, 19)},
                   {kModel},
                   9,
                   0},
        DecodeCase{"FalseHeadsOfEveryKind",
                   {Join({Head(0), Head(2), Head(250), Head(0x8000), {0x53}, Head(1), kModel})},
                   {kModel},
                   46,
                   0},
        // Until the reply is whole, the false head may be the start of a long reply.
        DecodeCase{"FalseHeadAndPartOfTheReply", {Join({Head(300), Part(kModel, 0, 18)})}, {}, 0, 27},
        DecodeCase{
            "BadChecksumThenTheReply", {Join({WithBadChecksum(kModel), kVersions})}, {kVersions}, 19, 0},
        DecodeCase{"BadChecksumAlone", {WithBadChecksum(kModel)}, {}, 19, 0},
        DecodeCase{"LargestReplyIsTaken", {ReplyOfSize(512)}, {ReplyOfSize(512)}, 0, 0},
        DecodeCase{"LongerReplyIsSkipped", {Join({ReplyOfSize(513), kModel})}, {kModel}, 513, 0},
        DecodeCase{"SmallerLargestFrame", {Join({ReplyOfSize(40), kModel})}, {kModel}, 40, 0, 32},
        // A reply with a magic pair inside its payload is taken whole.
        DecodeCase{"MagicInsideAPayload",
                   {Join({Reply(0x30, dp::kQueryInfo, dp::kGroupLoader, {0x53, 0x4B, 0x53, 0x4B, 0x02})})},
                   {Reply(0x30, dp::kQueryInfo, dp::kGroupLoader, {0x53, 0x4B, 0x53, 0x4B, 0x02})},
                   0,
                   0}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(FrameDecoder, ClearDropsWhatIsHeldAndTheCount) {
    FrameDecoder decoder;
    const Bytes line = Join({{0x00, 0x01}, Part(kModel, 0, 12)});
    decoder.Feed(line.data(), line.size());
    Bytes frame;
    EXPECT_FALSE(decoder.Next(&frame));
    EXPECT_EQ(decoder.Skipped(), 2u);
    EXPECT_EQ(decoder.Held(), 12u);
    decoder.Clear();
    EXPECT_EQ(decoder.Skipped(), 0u);
    EXPECT_EQ(decoder.Held(), 0u);
    // The rest of the old reply is noise now; the next reply is found.
    const Bytes next = Join({Part(kModel, 12, 19), kVersions});
    decoder.Feed(next.data(), next.size());
    ASSERT_TRUE(decoder.Next(&frame));
    EXPECT_EQ(Hex(frame), Hex(kVersions));
}

}  // namespace
