// The host's command builder: its packets and reply helpers, and the loader
// conversation with the device emulator (version query, restart into the
// boot loader, image transfer).
#include "EmulatorProcess.h"
#include "PADCMD.h"
#include "TestSupport.h"

#include "VehicleInterfaces.h"

#include <gtest/gtest.h>
#include <QJsonArray>

#include <array>

using namespace testsupport;
namespace dp = devicepacket;

namespace {

// The boot loader and firmware versions of a queryInfo(0x01) text.
QStringList SplitVersions(const QByteArray& text) {
    // Keeps the first and last nine characters of the text that follows the two-digit number:
    // "V1.00.002V2.03.015" gives "V1.00.002" and "V2.03.015".
    return {QString::fromLatin1(text.left(9)), QString::fromLatin1(text.right(9))};
}

// Copies test bytes into a QByteArray, each byte read as a char; the size is cast to int, which
// the small packets built here fit.
QByteArray Q(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}
// The other way round from Q, so packets built by PADCMD can be compared with the Bytes helpers of
// the test support.
Bytes B(const QByteArray& bytes) {
    return Bytes(bytes.begin(), bytes.end());
}

// Each byte's two hex digits count as two decimal digits, first byte most significant: 0x01 0x00
// reads as "0100", so 100, and 0x99 0x99 as 9999. A byte with a digit above nine, such as 0x0A,
// and an empty payload both give 0.
TEST(PADCMDHelpers, PayloadNumberReadsTheHexDigitsAsADecimalNumber) {
    const struct {
        Bytes payload;
        qint64 number;
    } cases[] = {
        {{0x00}, 0},         {{0x01}, 1},          {{0x0A}, 0}, {{0x12}, 12},
        {{0x01, 0x00}, 100}, {{0x99, 0x99}, 9999}, {{}, 0},
    };
    // The payload's hex follows a failure, so the message names the case that broke.
    for (const auto& c : cases)
        EXPECT_EQ(PADCMD::PayloadNumber(Q(c.payload)), c.number) << Hex(c.payload).toStdString();
}

// A fresh PADCMD numbers its first packet 0xF6, and every call, the one in this comparison
// included, takes the next index; the empty erase packet is 10 bytes, nine of head and one
// checksum.
TEST(PADCMDHelpers, BuildPacketCountsItsIndexUpFromF6) {
    PADCMD commands;
    EXPECT_EQ(Hex(B(commands.BuildPacket(dp::kGroupLoader, dp::kEraseApp, QByteArray()))),
              Hex(Request(0xF6, dp::kEraseApp, dp::kGroupLoader, {})));
    // This second call takes index 0xF7, which is why the query below carries 0xF8.
    EXPECT_EQ(commands.BuildPacket(dp::kGroupLoader, dp::kEraseApp, QByteArray()).size(), 10);
    // A query with the one-byte payload 01: request magic, the fixed bytes 01 04, index f8,
    // command, group, length 01 00 low byte first, payload, checksum.
    EXPECT_EQ(Hex(B(commands.BuildPacket(dp::kGroupLoader, dp::kQueryInfo, QByteArray(1, '\x01')))),
              QStringLiteral("4b 53 01 04 f8 08 15 01 00 01 ba"));
    // Seven more packets take 0xF9 through 0xFF, so the next index wraps to 0x00 rather than going
    // back to 0xF6.
    for (int i = 0xF9; i <= 0xFF; ++i) commands.BuildPacket(dp::kGroupLoader, dp::kEraseApp, QByteArray());
    // Byte 4 of a packet is its index.
    EXPECT_EQ(static_cast<uint8_t>(commands.BuildPacket(dp::kGroupLoader, dp::kEraseApp, QByteArray())[4]),
              0x00);
}

// The length field holds 65535 at most: a longer payload is refused whole,
// never cut to fit, and uses up no packet index.
TEST(PADCMDHelpers, BuildPacketRefusesAPayloadItsLengthFieldCannotState) {
    // 0xFFFF payload bytes still fit, giving a packet of 0xFFFF + 10 bytes; 0x10000 and 0x10001
    // come back as an empty packet.
    PADCMD commands;
    const struct {
        int payloadBytes;
        int packetBytes;
        int lengthField;
    } cases[] = {{0xFFFF, 0xFFFF + 10, 0xFFFF}, {0x10000, 0, 0}, {0x10001, 0, 0}, {1, 11, 1}};
    // Follows the PADCMD's counter, which moves on only for a packet that was built: the 0xFFFF
    // case takes kFirstPacketIndex, the two refusals take none, and the one-byte case expects
    // kFirstPacketIndex + 1.
    uint8_t index = dp::kFirstPacketIndex;
    for (const auto& c : cases) {
        const QByteArray packet =
            commands.BuildPacket(dp::kGroupLoader, dp::kWriteBinData, QByteArray(c.payloadBytes, 'x'));
        ASSERT_EQ(packet.size(), c.packetBytes) << c.payloadBytes;
        // A refused payload gives an empty packet, which has no head to check.
        if (c.packetBytes == 0) continue;
        EXPECT_EQ(static_cast<uint8_t>(packet[4]), index++) << c.payloadBytes;
        // The head's length field states the payload size exactly, and the whole packet then
        // passes IsWholePacket.
        EXPECT_EQ(dp::PayloadLength(reinterpret_cast<const uint8_t*>(packet.constData())), c.lengthField);
        EXPECT_TRUE(dp::IsWholePacket(reinterpret_cast<const uint8_t*>(packet.constData()),
                                      static_cast<std::size_t>(packet.size())));
    }
}

// PayloadOf reads the length from bytes 7 and 8 and returns that many bytes after the head; an
// empty packet, a head of fewer than nine bytes, or a length of 5 with one byte behind it all give
// an empty payload, never a partial one.
TEST(PADCMDHelpers, PayloadOfTakesTheLengthFromTheHead) {
    const struct {
        const char* name;
        Bytes packet;
        Bytes payload;
    } cases[] = {
        {"reply", Reply(1, 8, 0x15, {0x30, 0x31}), {0x30, 0x31}},
        {"empty payload", Reply(1, 8, 0x15, {}), {}},
        {"empty packet", {}, {}},
        {"head cut short", {0x53, 0x4B, 1, 4, 1, 8, 0x15, 2}, {}},
        {"length beyond the packet", {0x53, 0x4B, 1, 4, 1, 8, 0x15, 5, 0, 0x30}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(B(PADCMD::PayloadOf(Q(c.packet))), c.payload) << c.name;
}

// The first two characters are read as a decimal number and the text starts after them:
// "03QLM4800" gives 3 and "QLM4800". Fewer than two characters give 0 and no text, and "xyAB"
// gives 0 yet still drops two characters, leaving "AB".
TEST(PADCMDHelpers, ParseInfoSplitsNumberAndText) {
    const struct {
        const char* payload;
        int number;
        const char* text;
    } cases[] = {
        {"03QLM4800", 3, "QLM4800"},
        {"01V1.00.002V2.03.015", 1, "V1.00.002V2.03.015"},
        {"12", 12, ""},
        {"7", 0, ""},
        {"", 0, ""},
        {"xyAB", 0, "AB"},
    };
    for (const auto& c : cases) {
        const PADCMD::Info info = PADCMD::ParseInfo(QByteArray(c.payload));
        EXPECT_EQ(info.number, c.number) << c.payload;
        EXPECT_EQ(info.text, QByteArray(c.text)) << c.payload;
    }
}

TEST(PADCMDHelpers, ByteOrderHelpers) {
    // ToBigEndian32 writes the most significant byte first, the order the sizes and offsets of the
    // loader payloads use.
    EXPECT_EQ(Hex(B(PADCMD::ToBigEndian32(0x12345678))), QStringLiteral("12 34 56 78"));
    // FromLittleEndian32 reads the first four bytes, least significant first.
    EXPECT_EQ(PADCMD::FromLittleEndian32(Q({0x78, 0x56, 0x34, 0x12})), 0x12345678);
    // A fifth byte is ignored, and four 0xFF bytes give 4294967295, not -1: the result is the
    // unsigned value widened to 64 bits.
    EXPECT_EQ(PADCMD::FromLittleEndian32(Q({0xFF, 0xFF, 0xFF, 0xFF, 0x00})), 0xFFFFFFFFLL);
    // Fewer than four bytes give -1, a value no four-byte reading can produce.
    EXPECT_EQ(PADCMD::FromLittleEndian32(Q({0x01, 0x02, 0x03})), -1);
}

// One emulator started as a port and one PADCMD built without a link argument; the helpers build
// loader-group packets and read their replies.
class LoaderTest : public ::testing::Test {
protected:
    void StartDevice(const QString& scenario) {
        ASSERT_TRUE(emulator.StartAsPort(scenario)) << "emulator did not start";
    }

    // Sends a loader-group command and reads the reply payload with PayloadNumber; in these tests
    // 1 means done and 0 refused, and an empty result after a failure also reads as 0.
    qint64 Command(uint8_t command, const QByteArray& payload, int timeoutMs = 3000) {
        return PADCMD::PayloadNumber(
            commands.Transact(commands.BuildPacket(dp::kGroupLoader, command, payload), timeoutMs));
    }
    // The selector travels as the one-byte payload, and ParseInfo splits the reply payload into
    // its number and text.
    PADCMD::Info Query(uint8_t selector) {
        return PADCMD::ParseInfo(
            commands.Transact(commands.BuildPacket(dp::kGroupLoader, dp::kQueryInfo,
                                                   QByteArray(1, static_cast<char>(selector))),
                              dp::kQueryInfoTimeoutMs));
    }
    // A write payload: the offset as four big-endian bytes, then the data, so Write(2048, data)
    // starts 00 00 08 00.
    QByteArray Write(quint32 offset, const QByteArray& data) { return PADCMD::ToBigEndian32(offset) + data; }

    // The restart into the boot loader: the port goes away and a new one
    // appears at the same path, where the loader answers a repeated request.
    // The test waits for the device to take the request before it closes its
    // end, so that closing cannot discard it on the way.
    void EnterLoader() {
        ASSERT_GT(commands.SendPacket(commands.BuildPacket(dp::kGroupLoader, dp::kEnterBootMode, {}), 1500),
                  0);
        ASSERT_FALSE(emulator.WaitForLine(QStringLiteral("restarting ")).isEmpty());
        // Closing the host's end here lets the next send open the port that reappears at the same
        // path, as a closed adapter does in OpensOnceAndReopensAfterClose.
        commands.Adapter()->Close();
        // The retries start only once the emulator reports the new port ready.
        ASSERT_FALSE(emulator.WaitForLine(QStringLiteral("ready ")).isEmpty());
        qint64 status = 0;
        // Up to five tries, each a fresh request and a wait of kEnterBootModeTryTimeoutMs; a try
        // with no reply leaves an empty payload, which reads as 0 and leads to the next try.
        for (int attempt = 0; attempt < 5 && status != 1; ++attempt) {
            commands.SendPacket(commands.BuildPacket(dp::kGroupLoader, dp::kEnterBootMode, {}), 1500);
            status = PADCMD::PayloadNumber(commands.Receive(dp::kEnterBootModeTryTimeoutMs));
        }
        ASSERT_EQ(status, 1);
    }

    // Declared before commands, so it is destroyed after the PADCMD that talks to it.
    EmulatorProcess emulator;
    PADCMD commands;
};

TEST_F(LoaderTest, QueryInfoGivesVersionsAndModelName) {
    StartDevice(
        QStringLiteral(R"({"device": {"bootVersion": "B1.02.003", "firmwareVersion": "F4.05.006"}})"));
    // The scenario's two versions come back as one text, boot loader first and firmware last.
    const PADCMD::Info versions = Query(dp::kInfoVersions);
    EXPECT_EQ(versions.number, 1);
    EXPECT_EQ(versions.text.left(9), QByteArray("B1.02.003"));
    EXPECT_EQ(versions.text.right(9), QByteArray("F4.05.006"));
    const PADCMD::Info model = Query(dp::kInfoModelName);
    EXPECT_EQ(model.text, QByteArray("QLM4800"));
    // 19 bytes is the model reply: nine of head, the nine characters of "03QLM4800" and the
    // checksum.
    EXPECT_EQ(commands.ReplyLength(), 19);
}

// A refused packet never reaches the device: the transaction fails as a bad
// argument, and the device has seen only the request after it.
TEST_F(LoaderTest, OversizedPayloadIsNotSent) {
    StartDevice(QString());
    // 0x10000 bytes is one more than the length field can state, so BuildPacket hands Transact an
    // empty packet.
    const QByteArray refused = commands.Transact(
        commands.BuildPacket(dp::kGroupLoader, dp::kWriteBinData, QByteArray(0x10000, 'x')), 1000);
    EXPECT_TRUE(refused.isEmpty());
    // ReplyLength carries the failure code when there is no reply.
    EXPECT_EQ(commands.ReplyLength(), kDeviceBadArgument);
    // SendPacket refuses an empty packet the same way.
    EXPECT_EQ(commands.SendPacket(QByteArray(), 1000), kDeviceBadArgument);
    EXPECT_EQ(Query(dp::kInfoModelName).text, QByteArray("QLM4800"));
    // The emulator counted one packet, the model query, so neither refusal reached it.
    EXPECT_EQ(emulator.Status().value(QStringLiteral("packets")).toInt(), 1);
}

// A PADCMD on a link that already serves the port asks through it, and
// leaves it open and working when it goes.
TEST_F(LoaderTest, BorrowedLinkAnswersAndStaysOpen) {
    StartDevice(
        QStringLiteral(R"({"device": {"bootVersion": "B1.02.003", "firmwareVersion": "F4.05.006"}})"));
    // This adapter is opened by its own first exchange, before any PADCMD borrows it.
    UARTAdapter link;
    const Bytes model = ModelQuery(0x40);
    std::array<uint8_t, 256> buffer{};
    ASSERT_EQ(link.SendReceive(model.data(), static_cast<int>(model.size()), buffer.data(), 256, 1500), 19);
    {
        // The PADCMD lives only in this block, so its destructor has run before the link is
        // checked.
        PADCMD borrowed(&link);
        EXPECT_EQ(borrowed.Adapter(), &link);
        const PADCMD::Info versions = PADCMD::ParseInfo(borrowed.Transact(
            borrowed.BuildPacket(dp::kGroupLoader, dp::kQueryInfo, QByteArray(1, char{dp::kInfoVersions})),
            dp::kQueryInfoTimeoutMs));
        EXPECT_EQ(versions.number, 1);
        EXPECT_EQ(SplitVersions(versions.text), QStringList({"B1.02.003", "F4.05.006"}));
    }
    EXPECT_EQ(link.GetState(), UARTAdapter::kStateOpen);
    // Capture starts after the borrow, so a reopening by the next exchange would show as an Open
    // begin line.
    testsupport::TraceCapture trace;
    const Bytes again = ModelQuery(0x41);
    EXPECT_EQ(link.SendReceive(again.data(), static_cast<int>(again.size()), buffer.data(), 256, 1500), 19);
    EXPECT_EQ(trace.Count(QStringLiteral("UARTAdapter::Open begin time: ")), 0)
        << "the port was not reopened";
    // Three packets reached the device: the first model query, the versions query and the second
    // model query.
    EXPECT_EQ(emulator.Status().value(QStringLiteral("packets")).toInt(), 3);
}

// Without a link every request fails as "port not usable".
TEST(PADCMDWithoutLink, EveryRequestFailsAsNoPort) {
    // A PADCMD given a null link has nothing to send on, and each call below reports
    // kDeviceNoPort.
    PADCMD commands(nullptr);
    EXPECT_EQ(commands.Adapter(), nullptr);
    const QByteArray packet = commands.BuildPacket(dp::kGroupLoader, dp::kEraseApp, QByteArray());
    EXPECT_TRUE(commands.Transact(packet, 100).isEmpty());
    EXPECT_EQ(commands.ReplyLength(), kDeviceNoPort);
    EXPECT_EQ(commands.SendPacket(packet, 100), kDeviceNoPort);
    EXPECT_TRUE(commands.Receive(100).isEmpty());
    EXPECT_EQ(commands.ReplyLength(), kDeviceNoPort);
}

TEST_F(LoaderTest, ImageOfTwoChunksReachesTheDeviceAndChangesItsFirmware) {
    StartDevice(QStringLiteral(R"({"device": {"firmwareVersionAfterUpdate": "V9.09.009"},
                                   "loader": {"eraseFailures": 2, "restartDelayMs": 300}})"));
    // A fatal failure inside EnterLoader leaves only that helper; ASSERT_NO_FATAL_FAILURE stops
    // the test too.
    ASSERT_NO_FATAL_FAILURE(EnterLoader());
    QByteArray image(4090, '\0');
    // i * 7 + 3 cut to a byte gives varied content (byte 0 is 3, byte 1 is 10, byte 37 is 262 cut
    // to 6), so a misplaced chunk would change the CRC compared below.
    for (int i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 7 + 3);

    // The size payload is eight bytes: 4090 as four big-endian bytes, then four zero bytes.
    EXPECT_EQ(Command(dp::kSetImageSize, PADCMD::ToBigEndian32(4090) + QByteArray(4, '\0')), 1);
    EXPECT_EQ(Command(dp::kEraseApp, {}), 0);
    EXPECT_EQ(Command(dp::kEraseApp, {}), 0);
    // The scenario's eraseFailures of 2 turns the first two erases into 0.
    EXPECT_EQ(Command(dp::kEraseApp, {}), 1) << "answers on the third try";
    // Chunks of 2048 and 2042 bytes, at offsets 0 and 2048, cover all 4090 bytes; each gets 750
    // ms.
    EXPECT_EQ(Command(dp::kWriteBinData, Write(0, image.left(2048)), 750), 1);
    EXPECT_EQ(Command(dp::kWriteBinData, Write(2048, image.mid(2048)), 750), 1);
    // The check value goes to kCrcOffset as four big-endian bytes, and the status reports it as
    // eight upper-case hex digits.
    EXPECT_EQ(Command(dp::kWriteBinData, Write(dp::kCrcOffset, PADCMD::ToBigEndian32(0xCAFEF00D))), 1);
    EXPECT_EQ(Command(dp::kFinishUpdate, {}), 1);

    const QJsonObject firmware = emulator.Status().value(QStringLiteral("firmware")).toObject();
    EXPECT_EQ(firmware.value(QStringLiteral("imageSize")).toInt(), 4090);
    // written equals 2048 + 2042, so both chunks were counted.
    EXPECT_EQ(firmware.value(QStringLiteral("written")).toInt(), 4090);
    EXPECT_EQ(firmware.value(QStringLiteral("imageCrc32")).toString(), CrcText(image));
    EXPECT_EQ(firmware.value(QStringLiteral("checkValue")).toString(), QStringLiteral("CAFEF00D"));
    // The firmware version, the last nine characters of the versions text, is now the scenario's
    // firmwareVersionAfterUpdate.
    EXPECT_EQ(Query(dp::kInfoVersions).text.right(9), QByteArray("V9.09.009"));
}

TEST_F(LoaderTest, LoaderRefusesWhatDoesNotFit) {
    StartDevice(QStringLiteral(R"({"loader": {"restartDelayMs": 300}})"));
    // Before the restart the application refuses loader work.
    EXPECT_EQ(Command(dp::kEraseApp, {}), 0);
    ASSERT_NO_FATAL_FAILURE(EnterLoader());
    // Size payload for an image of 100 bytes, the limit the write steps below are judged against.
    const QByteArray sizeOf100 = PADCMD::ToBigEndian32(100) + QByteArray(4, '\0');
    // Run in order, each relying on those before it: writes are refused until the erase, a write
    // of 30 bytes from 80 ends at 110, past the size, and the finish comes after 90 of the 100
    // bytes, leaving 10 missing.
    const struct {
        const char* name;
        uint8_t command;
        QByteArray payload;
        qint64 status;
    } steps[] = {
        {"size 0", dp::kSetImageSize, QByteArray(8, '\0'), 0},
        {"size of 100", dp::kSetImageSize, sizeOf100, 1},
        {"write before erase", dp::kWriteBinData, Write(0, QByteArray(10, 'a')), 0},
        {"erase", dp::kEraseApp, {}, 1},
        {"write past the size", dp::kWriteBinData, Write(80, QByteArray(30, 'a')), 0},
        {"write of nothing", dp::kWriteBinData, Write(0, {}), 0},
        {"write of 90", dp::kWriteBinData, Write(0, QByteArray(90, 'a')), 1},
        {"check value cut short", dp::kWriteBinData, Write(dp::kCrcOffset, QByteArray(2, 'a')), 0},
        {"finish with 10 bytes missing", dp::kFinishUpdate, {}, 0},
    };
    for (const auto& s : steps) EXPECT_EQ(Command(s.command, s.payload), s.status) << s.name;

    // The loader does no TPMS work: a diagnosis command goes unanswered.
    commands.Transact(commands.BuildPacket(dp::kGroupDiagnosis, dp::kReadSensors, Q({0, 1, 0, 2, 4})), 300);
    // No answer came within 300 ms, and ReplyLength reads 0 here.
    EXPECT_EQ(commands.ReplyLength(), 0);
}

}  // namespace
