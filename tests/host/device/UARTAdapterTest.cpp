// The serial link and its frame reader against the device emulator on a
// pseudo-terminal: given a device that misbehaves in one way, what the
// adapter returns and which trace lines it writes.
#include "EmulatorProcess.h"
#include "ScopedEnvironment.h"
#include "TestSupport.h"
#include "UARTAdapter.h"
#include "VehicleInterfaces.h"

#include <gtest/gtest.h>

#include <array>

using namespace testsupport;
namespace dp = devicepacket;

namespace {

// 0x30 is 48, the send idx in the index lines below; the stale reply carries 47 and the wrong one
// 49.
constexpr uint8_t kIndex = 0x30;
// Written when a receive waits out its time-out without a reply; a single pass with keep-receiving
// off does not write it.
const QString kTimeoutLine = QStringLiteral("HVCITransceiver read data timeout");

// One emulator with the given scenario, found through QLM4800_PORT.
class LinkTest : public ::testing::Test {
protected:
    // The emulator is started as the port the adapter finds through QLM4800_PORT; arguments go to
    // the emulator process.
    void StartDevice(const QString& scenario = QString(), const QStringList& arguments = {}) {
        ASSERT_TRUE(device.StartAsPort(scenario, arguments)) << "emulator did not start";
    }

    // The whole buffer is filled with 0xEE first, so a test can see which bytes the adapter wrote;
    // capacity may be set below 256 to offer less room than the buffer has.
    int Exchange(const Bytes& request, int timeoutMs, int capacity = 256) {
        reply.fill(0xEE);
        return adapter.SendReceive(request.data(), static_cast<int>(request.size()), reply.data(), capacity,
                                   timeoutMs);
    }
    // length must lie between 0 and 256; callers pass a positive result or a count they know the
    // buffer holds.
    Bytes Received(int length) const { return Bytes(reply.begin(), reply.begin() + length); }

    EmulatorProcess device;
    UARTAdapter adapter;
    // One reply buffer reused by every exchange of a test.
    std::array<uint8_t, 256> reply{};
};

// One kind of device misbehaviour, with the first exchange's time-out and what that exchange must
// give.
struct FrameCase {
    const char* name;
    const char* faults;  // the scenario's "faults" member
    // Time-out of the first exchange only; the follow-up exchange always gets 3000 ms.
    int timeoutMs;
    // True expects the clean 19-byte model reply, false expects kDeviceNoReply.
    bool answered;
    std::vector<QString> lines;   // trace messages expected
    std::vector<QString> absent;  // trace messages (starts) not expected
};

// Lets gtest print a case by its name in failure messages instead of its raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case gets a fresh emulator and adapter from LinkTest, with the case as its parameter.
class FrameReaderTest : public LinkTest, public ::testing::WithParamInterface<FrameCase> {};

// Prefix of the line written when a reply's index differs from the request's; the full line adds
// "recv idx:N send idx:M" in decimal.
const QString kIndexLine = QStringLiteral("package index failed ");

// Each case's name becomes its test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    DeviceFaults, FrameReaderTest,
    ::testing::Values(
        FrameCase{"CleanReply", "{}", 1500, true, {}, {kTimeoutLine, kIndexLine}},
        FrameCase{"NoiseWithLoneMagicBytes",
                  R"({"noise": {"bytes": "00 53 FF 53 12 53", "gapMs": 30}})",
                  1500,
                  true,
                  {},
                  {kTimeoutLine, kIndexLine}},
        FrameCase{"ReplySplitOverFourWrites",
                  R"({"split": {"pieces": 4, "gapMs": 30}})",
                  1500,
                  true,
                  {},
                  {kTimeoutLine}},
        FrameCase{"StaleReplyFirst",
                  R"({"staleFirst": {}})",
                  1500,
                  true,
                  {QStringLiteral("package index failed recv idx:47 send idx:48")},
                  {kTimeoutLine}},
        FrameCase{"ReplyAfterTheTimeout",
                  R"({"delay": {"ms": 1500, "replies": [1]}})",
                  300,
                  false,
                  {kTimeoutLine, QStringLiteral("Recv 0")},
                  {}},
        FrameCase{"LastByteAfterTheTimeout",
                  R"({"split": {"pieces": 2, "gapMs": 1500, "replies": [1]}})",
                  300,
                  false,
                  {kTimeoutLine, QStringLiteral("Recv 0")},
                  {}},
        // A reply with a bad checksum is skipped like noise: the wait goes on
        // to its time-out, and no line names the checksum.
        FrameCase{"BadChecksum",
                  R"({"badChecksum": {"replies": [1]}})",
                  500,
                  false,
                  {kTimeoutLine, QStringLiteral("Recv 0")},
                  {kIndexLine}},
        FrameCase{"ZeroLengthReply", R"({"zeroLength": {"replies": [1]}})", 500, false, {kTimeoutLine}, {}},
        // False heads (the reply magic with a random length) before the
        // reply: zero, short, plausible and impossible lengths.
        FrameCase{"FalseHeadsOfLengthZero",
                  R"({"falseHeads": {"count": 4, "maxLength": 0}})",
                  1500,
                  true,
                  {},
                  {kTimeoutLine, kIndexLine}},
        FrameCase{"FalseHeadsShorterThanTheReply",
                  R"({"falseHeads": {"count": 6, "maxLength": 12}})",
                  1500,
                  true,
                  {},
                  {kTimeoutLine, kIndexLine}},
        FrameCase{"FalseHeadsOfAPlausibleLength",
                  R"({"falseHeads": {"count": 6, "maxLength": 500, "seed": 7}})",
                  1500,
                  true,
                  {},
                  {kTimeoutLine, kIndexLine}},
        FrameCase{"FalseHeadsOfAnyLength",
                  R"({"falseHeads": {"count": 8}})",
                  1500,
                  true,
                  {},
                  {kTimeoutLine, kIndexLine}},
        FrameCase{"FalseHeadsWellAheadOfTheReply",
                  R"({"falseHeads": {"count": 3, "maxLength": 500, "gapMs": 150}})",
                  1500,
                  true,
                  {},
                  {kTimeoutLine, kIndexLine}},
        FrameCase{"OnlyAWrongIndex",
                  R"({"wrongIndex": {"replies": [1]}})",
                  500,
                  false,
                  {QStringLiteral("package index failed recv idx:49 send idx:48"), kTimeoutLine},
                  {}},
        FrameCase{"DroppedReply", R"({"drop": {"replies": [1]}})", 300, false, {kTimeoutLine}, {}}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

TEST_P(FrameReaderTest, FindsItsReplyOrNothing) {
    const FrameCase& c = GetParam();
    // The faults text is put in as it stands, so it must be a JSON object; "{}" asks for no fault.
    StartDevice(QStringLiteral(R"({"faults": %1})").arg(QLatin1String(c.faults)));
    // Capture starts after the device is up, so only the lines of these exchanges are seen.
    TraceCapture trace;

    const int length = Exchange(ModelQuery(kIndex), c.timeoutMs);
    if (c.answered) {
        ASSERT_EQ(length, 19);
        EXPECT_EQ(Hex(Received(length)), Hex(ModelReply(kIndex)));
    } else {
        EXPECT_EQ(length, kDeviceNoReply);
    }
    // Expected lines must match a whole message; absent ones are prefixes that no message may
    // start with.
    for (const QString& line : c.lines) EXPECT_TRUE(trace.Messages().contains(line)) << line.toStdString();
    for (const QString& start : c.absent) EXPECT_EQ(trace.Count(start), 0) << start.toStdString();

    // Whatever the first reply did, the next request gets its own.
    const int next = Exchange(ModelQuery(kIndex + 1), 3000);
    // Faults that list replies [1] touch only the first reply, so the second request, numbered
    // 0x31, must get a clean reply whatever the first one left on the line.
    ASSERT_EQ(next, 19);
    EXPECT_EQ(Hex(Received(next)), Hex(ModelReply(kIndex + 1)));
}

// A request too short to carry an index, five bytes here, leaves the adapter expecting 0xFF; a
// reply numbered 0xFF is taken and one numbered 0xF6 is refused with 0.
TEST_F(LinkTest, ShortRequestExpectsIndexFF) {
    StartDevice();
    const struct {
        uint8_t replyIndex;
        int result;
    } cases[] = {{0xFF, 19}, {0xF6, 0}};
    for (const auto& c : cases) {
        TraceCapture trace;
        const Bytes shortRequest{0x01, 0x02, 0x03, 0x04, 0x05};
        // SendPacket returns the count written, all five bytes.
        ASSERT_EQ(adapter.SendPacket(shortRequest.data(), 5, 1000), 5);
        EXPECT_EQ(adapter.ExpectedIndex(), 0xFF);
        // The emulator is told to put a model reply with the case's index on the line, and answers
        // "ok" when it has.
        ASSERT_EQ(device.Command(QStringLiteral("send ") + Hex(ModelReply(c.replyIndex))),
                  QStringLiteral("ok"));
        // 0xF6 is 246 and 0xFF is 255, the numbers in the trace line checked below.
        EXPECT_EQ(adapter.ReceivePacket(reply.data(), 256, 1000), c.result) << int{c.replyIndex};
        if (c.result == 0) {
            EXPECT_TRUE(
                trace.Messages().contains(QStringLiteral("package index failed recv idx:246 send idx:255")));
        }
    }
}

// The vehicle module numbers every request alike: a reply that comes after
// its command's time-out arrives during the next command with the same index.
// It is told apart by the command it echoes and skipped, and the next
// command still gets its own reply.
TEST_F(LinkTest, LateReplyOfTheCommandBeforeIsSkipped) {
    // The first reply comes 600 ms late, well after the 200 ms time-out, so it arrives while the
    // next command waits.
    StartDevice(QStringLiteral(R"({"faults": {"delay": {"ms": 600, "replies": [1]}}})"));
    TraceCapture trace;
    EXPECT_EQ(Exchange(ModelQuery(kIndex), 200), kDeviceNoReply);

    // The same index 0x30 as the timed-out query, so only the command byte tells the two replies
    // apart.
    const Bytes readSensors =
        Request(kIndex, dp::kReadSensors, dp::kGroupDiagnosis, {0x00, 0x01, 0x00, 0x02, 0x04});
    const int length = Exchange(readSensors, 3000);
    ASSERT_GT(length, static_cast<int>(dp::kHeadLength));
    // The reply returned echoes the read-sensors command and the shared index, not the late model
    // reply.
    EXPECT_EQ(reply[dp::kCommandOffset], dp::kReadSensors);
    EXPECT_EQ(reply[dp::kIndexOffset], kIndex);
    // 8 is the command of the late query reply and 12 that of the read-sensors request.
    EXPECT_TRUE(trace.Messages().contains(QStringLiteral("package command failed recv cmd:8 send cmd:12")))
        << trace.Messages().join('\n').toStdString();
}

TEST_F(LinkTest, ClearedKeepReceivingTakesOnlyAReplyAlreadyThere) {
    StartDevice(QStringLiteral(R"({"faults": {"delay": {"ms": 1000, "replies": [2]}}})"));
    // 0 makes each receive a single pass over what is already on the line.
    adapter.SetKeepReceiving(0);

    // Reply 1 is waiting on the line before the receive starts.
    const Bytes first = ModelQuery(kIndex);
    ASSERT_EQ(adapter.SendPacket(first.data(), static_cast<int>(first.size()), 1000),
              static_cast<int>(first.size()));
    // Polls the emulator's status until it reports one reply sent, giving up after 50 polls.
    for (int i = 0; i < 50 && device.Status().value(QStringLiteral("replies")).toInt() < 1; ++i) {
    }
    // The reply is already there, so the single pass finds it even with keep-receiving off.
    EXPECT_EQ(adapter.ReceivePacket(reply.data(), 256, 5000), 19);

    // Reply 2 comes a second late: a single pass gives up without waiting out the time-out.
    TraceCapture trace;
    // Reply 2 is a second late, so the single pass finds nothing and reports kDeviceNoReply.
    EXPECT_EQ(Exchange(ModelQuery(kIndex + 1), 5000), kDeviceNoReply);
    // A single pass that finds nothing writes no time-out line.
    EXPECT_EQ(trace.Count(kTimeoutLine), 0);

    // 1 brings back the waiting; reply 2, numbered 0x31, may still arrive during this exchange,
    // and only a reply numbered 0x32 is returned.
    adapter.SetKeepReceiving(1);
    EXPECT_EQ(Exchange(ModelQuery(kIndex + 2), 3000), 19);
}

// A capacity of 18 is one byte short of the 19-byte reply and gives 0; 19 and 256 both get the
// reply.
TEST_F(LinkTest, ReplyLongerThanTheBufferIsRefusedNotCut) {
    StartDevice();
    const struct {
        int capacity;
        int result;
    } cases[] = {{18, 0}, {19, 19}, {256, 19}};
    // Each case sends its own index, 0x30 to 0x32, so no case can take another's reply.
    uint8_t index = kIndex;
    for (const auto& c : cases) {
        TraceCapture trace;
        EXPECT_EQ(Exchange(ModelQuery(index), 1500, c.capacity), c.result) << c.capacity;
        if (c.result == 0) {
            // All 19 bytes still hold the 0xEE fill: a reply too long for the buffer is not cut to
            // fit.
            EXPECT_EQ(Received(19), Bytes(19, 0xEE)) << "nothing copied";
            EXPECT_TRUE(trace.Messages().contains(QStringLiteral("reply longer than the buffer: 19 > 18")));
        }
        ++index;
    }
}

// Every refusal is -1 and leaves nothing on the line: the device has seen
// only the good request sent after them.
TEST_F(LinkTest, BadArgumentsAreRefusedBeforeAnythingIsWritten) {
    StartDevice();
    const Bytes request = ModelQuery(kIndex);
    const uint8_t* r = request.data();
    TraceCapture trace;
    // The calls run in order as the array is built, all before the good request below.
    const struct {
        const char* name;
        int result;
    } cases[] = {
        {"SendReceive null request", adapter.SendReceive(nullptr, 11, reply.data(), 256, 100)},
        {"SendReceive length 0", adapter.SendReceive(r, 0, reply.data(), 256, 100)},
        {"SendReceive length -1", adapter.SendReceive(r, -1, reply.data(), 256, 100)},
        {"SendReceive null reply buffer", adapter.SendReceive(r, 11, nullptr, 256, 100)},
        {"SendReceive negative time-out", adapter.SendReceive(r, 11, reply.data(), 256, -1)},
        {"SendPacket null packet", adapter.SendPacket(nullptr, 11, 100)},
        {"SendPacket length 0", adapter.SendPacket(r, 0, 100)},
        {"SendPacket length -1", adapter.SendPacket(r, -1, 100)},
        {"SendPacket negative time-out", adapter.SendPacket(r, 11, -1)},
        {"ReceivePacket null buffer", adapter.ReceivePacket(nullptr, 256, 100)},
        {"ReceivePacket negative time-out", adapter.ReceivePacket(reply.data(), 256, -1)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result, kDeviceBadArgument) << c.name;
    // A refused SendReceive says so in the trace, as a request of -1 bytes sent.
    EXPECT_EQ(trace.Count(QStringLiteral("Send -1")), 5);

    // The good request goes out after the refusals and gets its 19-byte reply.
    EXPECT_EQ(Exchange(request, 1500), 19);
    // The emulator saw one packet: none of the eleven refusals wrote a byte.
    EXPECT_EQ(device.Status().value(QStringLiteral("packets")).toInt(), 1);
}

TEST_F(LinkTest, OpensOnceAndReopensAfterClose) {
    StartDevice();
    TraceCapture trace;
    EXPECT_EQ(adapter.GetState(), UARTAdapter::kStateInitial);
    // A second Open on an open adapter reports kOpened without reopening, so one begin line and
    // one OK line are written.
    EXPECT_EQ(adapter.Open(), UARTAdapter::kOpened);
    EXPECT_EQ(adapter.GetState(), UARTAdapter::kStateOpen);
    EXPECT_EQ(adapter.Open(), UARTAdapter::kOpened);
    EXPECT_EQ(trace.Count(QStringLiteral("UARTAdapter::Open begin time: ")), 1);
    EXPECT_EQ(trace.Count(QStringLiteral("UARTAdapter::Open OK time: ")), 1);
    // The Open trace names the emulator's port path.
    EXPECT_TRUE(trace.Messages().contains(QStringLiteral("portName: ") + device.Link()));

    adapter.Close();
    EXPECT_EQ(adapter.GetState(), UARTAdapter::kStateClosed);
    // After Close the exchange opens the port again, making two OK lines.
    EXPECT_EQ(Exchange(ModelQuery(kIndex), 1500), 19);
    EXPECT_EQ(trace.Count(QStringLiteral("UARTAdapter::Open OK time: ")), 2);
}

TEST_F(LinkTest, NoDevicePortGivesMinusThreeOnEveryAttempt) {
    // No emulator is started; the variable points the adapter at a path that does not exist, and
    // its old value comes back when the test ends.
    const ScopedEnvironment port("QLM4800_PORT", QByteArrayLiteral("/nonexistent/qlm4800"));
    TraceCapture trace;
    EXPECT_EQ(adapter.Open(), UARTAdapter::kNoDevicePort);
    EXPECT_EQ(adapter.GetState(), UARTAdapter::kStateNoPort);
    EXPECT_EQ(Exchange(ModelQuery(kIndex), 100), kDeviceNoPort);
    const Bytes request = ModelQuery(kIndex);
    EXPECT_EQ(adapter.SendPacket(request.data(), static_cast<int>(request.size()), 100), kDeviceNoPort);
    // Open, the exchange and the send each try to open again and each writes an end line, so the
    // no-port state does not stop later attempts.
    EXPECT_EQ(trace.Count(QStringLiteral("UARTAdapter::Open end time: ")), 3);
    // No portName line appears, as no open succeeded.
    EXPECT_EQ(trace.Count(QStringLiteral("portName: ")), 0);
}

TEST_F(LinkTest, PortThatVanishedFailsTheWrite) {
    StartDevice();
    EXPECT_EQ(Exchange(ModelQuery(kIndex), 1500), 19);
    // The first exchange opened the link; Unplug then takes the port away under it.
    ASSERT_TRUE(device.Unplug());
    TraceCapture trace;
    // The write of the next request fails and is reported as kDeviceWriteFailed, not as a missing
    // reply.
    EXPECT_EQ(Exchange(ModelQuery(kIndex + 1), 300), kDeviceWriteFailed);
    // One line starting with "Send " is written for the failed attempt.
    EXPECT_EQ(trace.Count(QStringLiteral("Send ")), 1);
}

TEST_F(LinkTest, SimulatedWireTimeStillAnswers) {
    // The emulator runs with --baud 9600, adding simulated wire time; the 19-byte reply still
    // arrives within 1500 ms and matches byte for byte.
    StartDevice(QString(), {QStringLiteral("--baud"), QStringLiteral("9600")});
    const int length = Exchange(ModelQuery(kIndex), 1500);
    ASSERT_EQ(length, 19);
    EXPECT_EQ(Hex(Received(length)), Hex(ModelReply(kIndex)));
}

}  // namespace
