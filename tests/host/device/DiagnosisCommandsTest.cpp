// The emulator's TPMS commands (group 0x10) through the host's Device, as
// the vehicle module will use them: scrambled uploads decoded and kept, the
// sensor operation with its status replies and outcomes, the wheel table.
#include "Device.h"
#include "EmulatorProcess.h"
#include "Scramble.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonValue>

#include <array>

using namespace testsupport;
namespace dp = devicepacket;

namespace {

// Adds the bytes of more to the end of bytes.
void Append(Bytes* bytes, const Bytes& more) {
    bytes->insert(bytes->end(), more.begin(), more.end());
}
// Big-endian: U16(250) gives 00 fa.
Bytes U16(uint16_t v) {
    return {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}
// Big-endian through byteorder: U32(70000) gives 00 01 11 70.
Bytes U32(uint32_t v) {
    Bytes b(4);
    byteorder::writeU32BE(b.data(), v);
    return b;
}

// LF trigger record: number 0x0123, frame interval 250, minimum unit 70000, the pattern, power 7, LF mode 2.
Bytes LfRecord(const Bytes& pattern, uint16_t count) {
    // The count is written apart from the pattern, so a case can claim more pattern bytes than it
    // holds. The record is 12 bytes plus the pattern, so Bytes(11, 0) is shorter than its fixed
    // part.
    Bytes r = U16(0x0123);
    Append(&r, U16(250));
    Append(&r, U32(70000));
    Append(&r, U16(count));
    Append(&r, pattern);
    Append(&r, {7, 2});
    return r;
}

// RF reception record with the given sync header and distinct values in every field.
Bytes RfRecord(const Bytes& sync) {
    // Forty bytes counting 1 to 40 follow the number; the status's spi text later starts with
    // their first three. With a sync header of n bytes the record is 78 + n bytes, so Bytes(77, 0)
    // is one byte short of a record with no sync header.
    Bytes r = U16(0x0456);
    for (uint8_t i = 1; i <= 40; ++i) r.push_back(i);
    Append(&r, U16(9600));
    Append(&r, {1, 25, 2, static_cast<uint8_t>(sync.size())});
    Append(&r, sync);
    Append(&r, {0x31, 0, 40, 1, 50, 1, 0, 1});  // preamble '1'; offsets -40, +50, +0; pressure factor 1.
    Append(&r, U16(3750));                      // .3750
    // The status fields checked in the upload test (factors, check mode, ID order, pressure
    // positions, lengths, wheel count, signal mode) read back from these bytes.
    Append(&r, {0, 1, 12, 1, 3, 4, 5, 0, 6, 2, 9, 1, 10, 4, 1, 1, 1, 0x12, 4, 0x80});
    return r;
}

// Total image length and firmware number, both big-endian, ahead of the chunk's data.
Bytes ProgramChunk(uint16_t total, uint16_t firmware, const Bytes& data) {
    Bytes r = U16(total);
    Append(&r, U16(firmware));
    Append(&r, data);
    return r;
}

// Each byte is passed with its offset in this payload, so every upload is scrambled from offset 0.
Bytes Scrambled(const Bytes& plain) {
    Bytes wire(plain.size());
    for (std::size_t j = 0; j < plain.size(); ++j) wire[j] = scramble::ScrambleLinkByte(plain[j], j);
    return wire;
}

// Follows a dotted path one key at a time. A missing key leaves an undefined value at every later
// step, so it equals no expected value.
QJsonValue At(const QJsonObject& root, const QString& path) {
    QJsonValue v = root;
    for (const QString& key : path.split(QLatin1Char('.'))) v = v.toObject().value(key);
    return v;
}

class DiagnosisCommandsTest : public ::testing::Test {
protected:
    void StartDevice(const QString& scenario = QString()) {
        ASSERT_TRUE(emulator.StartAsPort(scenario)) << "emulator did not start";
    }

    // The reply payload as hexadecimal text, or "no reply".
    QString Send(uint8_t command, const Bytes& payload, int32_t timeoutMs = 1000) {
        const Bytes request = Request(index++, command, dp::kGroupDiagnosis, payload);
        const int32_t length = static_cast<int32_t>(request.size());
        replyLength = static_cast<int32_t>(reply.size());
        if (!device.SendReceive(request.data(), &length, reply.data(), &replyLength, timeoutMs)) {
            return QStringLiteral("no reply");
        }
        return PayloadHex();
    }
    // Reads a reply without sending anything, for the status replies that follow a sensor
    // operation.
    QString Wait(int32_t timeoutMs) {
        replyLength = static_cast<int32_t>(reply.size());
        if (!device.Receive(reply.data(), &replyLength, timeoutMs)) return QStringLiteral("no reply");
        return PayloadHex();
    }
    // The payload length is read little-endian from the reply head, and that many bytes are taken
    // from the payload offset.
    QString PayloadHex() const {
        const int length = byteorder::readU16LE(&reply[dp::kLengthOffset]);
        return Hex(Bytes(reply.begin() + dp::kPayloadOffset, reply.begin() + dp::kPayloadOffset + length));
    }

    EmulatorProcess emulator;
    Device device;
    std::array<uint8_t, 256> reply{};
    int32_t replyLength = 0;
    uint8_t index = 0xF6;
};

TEST_F(DiagnosisCommandsTest, UploadsAreUnscrambledDecodedAndKept) {
    StartDevice();
    // i * 13 + 5 is cut to a byte, giving a varied 5632-byte image.
    Bytes image(5632);
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 13 + 5);

    // A payload of 01 means the upload was taken, and 00 means it was refused, as the next test
    // shows.
    EXPECT_EQ(Send(dp::kLfConfig, Scrambled(LfRecord({1, 2, 3}, 3)), 5000), QStringLiteral("01"));
    EXPECT_EQ(Send(dp::kRfConfig, Scrambled(RfRecord({0xAA, 0x55})), 5000), QStringLiteral("01"));
    // 5632 bytes go out as chunks of 2048, 2048 and 1536. Each chunk repeats the total 5632 and
    // firmware 0x0012.
    for (std::size_t offset = 0; offset < image.size(); offset += 2048) {
        const Bytes chunk(image.begin() + offset, image.begin() + std::min(image.size(), offset + 2048));
        EXPECT_EQ(Send(dp::kProgramData, Scrambled(ProgramChunk(5632, 0x0012, chunk)), 5000),
                  QStringLiteral("01"));
    }

    const QJsonObject status = emulator.Status();
    const struct {
        const char* path;
        QJsonValue value;
    } fields[] = {
        {"lf.number", 0x0123},
        {"lf.frameInterval", 250},
        {"lf.minUnit", 70000},
        {"lf.pattern", "010203"},
        {"lf.power", 7},
        {"lf.lfMode", 2},
        {"rf.number", 0x0456},
        {"rf.bitRate", 9600},
        {"rf.codeMode", 1},
        {"rf.tolerance", 25},
        {"rf.syncHeadMode", 2},
        {"rf.syncHeader", "AA55"},
        {"rf.preValue", 0x31},
        {"rf.pressOffset", -40},
        {"rf.tempOffset", 50},
        {"rf.votOffset", 0},
        {"rf.pressFactorInteger", 1},
        {"rf.pressFactorFraction", 3750},
        {"rf.tempFactor", 0},
        {"rf.votFactor", 1},
        {"rf.checkMode", 12},
        {"rf.idByteOrder", 1},
        {"rf.dataLength", 10},
        {"rf.idLength", 4},
        {"rf.votPos", 0x12},
        {"rf.wheelCount", 4},
        {"rf.dataSigMode", 0x80},
        {"image.totalLength", 5632},
        {"image.firmwareNumber", 0x0012},
        {"image.received", 5632},
        {"image.complete", true},
    };
    // Each expected value is compared with the value at its dotted path in the emulator's status.
    for (const auto& f : fields) EXPECT_EQ(At(status, QLatin1String(f.path)), f.value) << f.path;
    EXPECT_EQ(At(status, QStringLiteral("rf.pressPos")).toArray(), (QJsonArray{3, 4}));
    // The first three bytes of the 40-byte block, 1, 2 and 3, open the spi text.
    EXPECT_EQ(At(status, QStringLiteral("rf.spi")).toString().left(6), QStringLiteral("010203"));
}

TEST_F(DiagnosisCommandsTest, MalformedUploadsAreRefusedAndNotKept) {
    StartDevice();
    const struct {
        const char* name;
        uint8_t command;
        Bytes plain;
    } cases[] = {
        {"LF count beyond the record", dp::kLfConfig, LfRecord({1, 2, 3}, 5)},
        {"LF pattern over 2048 bytes", dp::kLfConfig, LfRecord(Bytes(2049, 1), 2049)},
        {"LF shorter than its head", dp::kLfConfig, Bytes(11, 0)},
        {"RF sync header of 11 bytes", dp::kRfConfig, RfRecord(Bytes(11, 0xAA))},
        {"RF cut short", dp::kRfConfig, Bytes(77, 0)},
        {"program chunk past its total", dp::kProgramData, ProgramChunk(100, 0x12, Bytes(200, 1))},
        {"program chunk over 2048 bytes", dp::kProgramData, ProgramChunk(5000, 0x12, Bytes(2049, 1))},
        {"program total over 5634", dp::kProgramData, ProgramChunk(5635, 0x12, Bytes(10, 1))},
        {"program chunk without data", dp::kProgramData, ProgramChunk(100, 0x12, {})},
    };
    // Every malformed upload must get 00. The limits in the case names are 2048 bytes for a
    // pattern or chunk, 10 sync bytes, and 5634 bytes for a whole image.
    for (const auto& c : cases)
        EXPECT_EQ(Send(c.command, Scrambled(c.plain), 5000), QStringLiteral("00")) << c.name;
    // None of the refused records may be kept: lf and rf stay null, and no image bytes are
    // counted.
    const QJsonObject status = emulator.Status();
    EXPECT_TRUE(status.value(QStringLiteral("lf")).isNull());
    EXPECT_TRUE(status.value(QStringLiteral("rf")).isNull());
    EXPECT_EQ(At(status, QStringLiteral("image.received")).toInt(), 0);
}

struct OperationCase {
    const char* name;
    const char* programming;  // the scenario's "programming" member
    uint8_t mode;
    QString first;                // payload of the sensorOperation reply
    std::vector<QString> status;  // payloads of the status replies that follow
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.name;
}

class OperationTest : public DiagnosisCommandsTest, public ::testing::WithParamInterface<OperationCase> {};

INSTANTIATE_TEST_SUITE_P(
    Outcomes, OperationTest,
    ::testing::Values(
        OperationCase{"CreatesIdsInMode0",
                      R"({"requireUpload": false, "progress": [30, 60], "intervalMs": 20,
                          "createdIds": ["1", "ABCDEF12"]})",
                      0,
                      "01 00 00 02 00 00 00 01 ab cd ef 12",
                      {"01 00 1e", "01 00 3c", "01 02 64 02 00 00 00 01 ab cd ef 12"}},
        OperationCase{"WritesTheGivenIdInMode1",
                      R"({"requireUpload": false, "progress": [50], "intervalMs": 20})",
                      1,
                      "01 00 00 01 11 22 33 44",
                      {"01 00 32", "01 02 64 01 11 22 33 44"}},
        OperationCase{"FailsAtOnce", R"({"requireUpload": false, "firstStatus": 1})", 0, "01 01 00", {}},
        OperationCase{"TooManySensorsForTheGivenId",
                      R"({"requireUpload": false, "firstStatus": "tooManySensors"})",
                      1,
                      "01 03 00",
                      {}},
        OperationCase{
            "AbortedAtOnce", R"({"requireUpload": false, "firstStatus": "aborted"})", 1, "01 04 00", {}},
        OperationCase{"AbortedWhileRunning",
                      R"({"requireUpload": false, "progress": [50], "finalStatus": "aborted"})",
                      1,
                      "01 00 00 01 11 22 33 44",
                      {"01 00 32", "01 04 32"}},
        OperationCase{"FailsAtTheEnd",
                      R"({"requireUpload": false, "progress": [], "finalStatus": "failed"})",
                      1,
                      "01 00 00 01 11 22 33 44",
                      {"01 01 00"}},
        OperationCase{"WantsTheJobUploadedFirst", "{}", 1, "01 06 00", {}}),
    [](const ::testing::TestParamInfo<OperationCase>& info) { return info.param.name; });

TEST_P(OperationTest, RepliesAndStatusReplies) {
    const OperationCase& c = GetParam();
    // The case's programming text is set as the scenario's programming member.
    StartDevice(QStringLiteral(R"({"programming": %1})").arg(QLatin1String(c.programming)));
    // Firmware 0x0012, ID length 8, ID byte 0, the mode, then the ID (all ones when creating).
    Bytes request{0x00, 0x12, 0x08, 0x00, c.mode};
    // Mode 0 creates IDs and sends FFFFFFFF in place of an ID. Mode 1 sends the ID it wants
    // written.
    Append(&request, c.mode == 0 ? U32(0xFFFFFFFF) : U32(0x11223344));
    EXPECT_EQ(Send(dp::kSensorOperation, request, dp::kSensorOperationTimeoutMs), c.first);
    // In these cases, only mode 0 with further status replies needs a start command before they
    // come. Mode 1 status replies follow on their own.
    if (c.mode == 0 && !c.status.empty())
        EXPECT_EQ(Send(dp::kStartOperation, {}, 5000), QStringLiteral("01"));
    for (const QString& expected : c.status) EXPECT_EQ(Wait(5000), expected);
    // After the expected status replies, nothing else arrives within 300 ms, and a failed wait
    // leaves replyLength at 0.
    EXPECT_EQ(Wait(300), QStringLiteral("no reply"));
    EXPECT_EQ(replyLength, 0);
}

TEST_F(DiagnosisCommandsTest, CancelStopsTheStatusReplies) {
    // Status replies are 300 ms apart, so the cancel arrives before the first one.
    StartDevice(QStringLiteral(R"({"programming": {"requireUpload": false, "intervalMs": 300}})"));
    EXPECT_EQ(Send(dp::kSensorOperation, {0x00, 0x12, 0x08, 0x00, 0x01, 0x11, 0x22, 0x33, 0x44}),
              "01 00 00 01 11 22 33 44");
    EXPECT_EQ(Send(dp::kCancelOperation, {}, dp::kCancelOperationTimeoutMs), QStringLiteral("01"));
    // No status reply arrives within 800 ms of the cancel, and the operation's phase reads
    // cancelled.
    EXPECT_EQ(Wait(800), QStringLiteral("no reply"));
    EXPECT_EQ(emulator.Status().value(QStringLiteral("operation")).toObject().value(QStringLiteral("phase")),
              QStringLiteral("cancelled"));
    // With the operation cancelled, a start has nothing to act on and is refused with 00.
    EXPECT_EQ(Send(dp::kStartOperation, {}, 5000), QStringLiteral("00")) << "nothing waits for a start";
}

TEST_F(DiagnosisCommandsTest, ReadSensorsReportsTheWheelTable) {
    StartDevice(QStringLiteral(R"({"wheels": [
        {"pos": 0, "id": "1A2B3C4D", "pressure": "NA", "temperature": "NA", "battery": 0},
        {"pos": 1, "id": "102", "pressure": 150, "temperature": 20, "battery": "NA"},
        {"pos": 2, "id": "ABC", "pressure": 400, "temperature": 0, "battery": 7},
        {"pos": 4, "id": "5", "valid": false}]})"));
    const auto entries = [](const QString& payload) { return payload.split(QLatin1Char(' ')); };
    // Each table entry is 9 bytes, and the 63-byte payload holds seven positions; entry 2 starts
    // at byte 18. Position 2 shows the packing: ID ABC fills 00 00 0a bc and pressure 400 becomes
    // 01 90.
    const auto entry = [](const QStringList& bytes, int pos) {
        return bytes.mid(pos * 9, 9).join(QLatin1Char(' '));
    };

    const QStringList before = entries(Send(dp::kReadSensors, {0x00, 0x01, 0x00, 0x02, 0x04}));
    ASSERT_EQ(before.size(), 63);
    const struct {
        int pos;
        const char* bytes;
    } table[] = {
        {0, "1a 2b 3c 4d 01 ff ff ff 00"}, {1, "00 00 01 02 01 00 96 14 ff"},
        {2, "00 00 0a bc 01 01 90 00 07"}, {3, "00 00 00 00 00 ff ff ff ff"},
        {4, "00 00 00 05 00 ff ff ff ff"}, {6, "00 00 00 00 00 ff ff ff ff"},
    };
    for (const auto& t : table) EXPECT_EQ(entry(before, t.pos), QLatin1String(t.bytes)) << t.pos;

    // set-wheel changes the running emulator's table. The "-" clears wheel 0's ID, so its entry
    // comes back like an empty position.
    EXPECT_EQ(emulator.Command(QStringLiteral("set-wheel 3 DEADBEEF 240 30 1")), QStringLiteral("ok"));
    EXPECT_EQ(emulator.Command(QStringLiteral("set-wheel 0 - NA NA NA")), QStringLiteral("ok"));
    const QStringList after = entries(Send(dp::kReadSensors, {0x00, 0x01, 0x00, 0x02, 0x04}));
    EXPECT_EQ(entry(after, 3), QStringLiteral("de ad be ef 01 00 f0 1e 01"));
    EXPECT_EQ(entry(after, 0), QStringLiteral("00 00 00 00 00 ff ff ff ff"));

    // A request shorter than the five bytes sent above is refused with 00.
    EXPECT_EQ(Send(dp::kReadSensors, {0x00, 0x01}), QStringLiteral("00")) << "request cut short";
}

// False reply heads of every length before each reply: every read still
// gets the whole wheel table, at once.
TEST_F(DiagnosisCommandsTest, ReadSensorsThroughFalseHeads) {
    // Before each reply the emulator sends up to five false heads of up to 400 bytes.
    StartDevice(QStringLiteral(R"({"wheels": [{"pos": 2, "id": "ABC", "pressure": 400, "temperature": 0,
                                              "battery": 7}],
                                   "faults": {"falseHeads": {"count": 5, "maxLength": 400}}})"));
    testsupport::TraceCapture trace;
    constexpr int kReads = 12;
    for (int i = 0; i < kReads; ++i) {
        const QStringList bytes =
            Send(dp::kReadSensors, {0x00, 0x01, 0x00, 0x02, 0x04}, dp::kReadSensorsTimeoutMs)
                .split(QLatin1Char(' '));
        ASSERT_EQ(bytes.size(), 63) << i;
        EXPECT_EQ(bytes.mid(2 * 9, 9).join(QLatin1Char(' ')), QStringLiteral("00 00 0a bc 01 01 90 00 07"))
            << i;
    }
    // Neither a read timeout nor an index failure may be traced. The emulator's reply count must
    // equal the reads, so no request was repeated.
    EXPECT_EQ(trace.Count(QStringLiteral("HVCITransceiver read data timeout")), 0);
    EXPECT_EQ(trace.Count(QStringLiteral("package index failed")), 0);
    EXPECT_EQ(emulator.Status().value(QStringLiteral("replies")).toInt(), kReads);
}

TEST_F(DiagnosisCommandsTest, StoredIdsAreKept) {
    StartDevice();
    Bytes ids;
    // Seven IDs of 4 bytes make 28 bytes. Dropping the last byte leaves 27, which is refused, and
    // nothing is stored.
    for (uint32_t id : {0x11111111u, 0x22222222u, 0x3u, 0x0u, 0xABCDEF01u, 0x0u, 0x0u}) Append(&ids, U32(id));
    EXPECT_EQ(Send(dp::kStoreSensorIds, Bytes(ids.begin(), ids.end() - 1)), QStringLiteral("00"));
    EXPECT_TRUE(emulator.Status().value(QStringLiteral("storedIds")).isNull());
    // The full 28 bytes are accepted, and each ID is kept as eight uppercase hex digits, zeros
    // included.
    EXPECT_EQ(Send(dp::kStoreSensorIds, ids), QStringLiteral("01"));
    EXPECT_EQ(
        emulator.Status().value(QStringLiteral("storedIds")).toArray(),
        (QJsonArray{"11111111", "22222222", "00000003", "00000000", "ABCDEF01", "00000000", "00000000"}));
}

}  // namespace
