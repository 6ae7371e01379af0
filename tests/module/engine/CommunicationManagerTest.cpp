// The module's device commands, driven through a device that answers from a
// table of reply packets: the exact requests, the upload and operation
// machines, the waiting loop, the wheel table and the activation record.
#include "CommunicationManager.h"
#include "EngineTestSupport.h"
#include "Scramble.h"

#include <functional>
#include <stdexcept>

namespace {

using enginetest::Ack;
using enginetest::Bytes;
using enginetest::FromHex;
using enginetest::Reply;
using enginetest::ScriptedDevice;
using enginetest::ToHex;
using enginetest::WithBadChecksum;

using Result = CommunicationManager::Result;

// A hand-made LF record: "0001", interval 120, unit 125, pattern 01 FD, power 80, mode 1.
const Bytes kLfRecord = FromHex("4B 53 01 04 F6 09 10 0E 00 00 01 00 78 00 00 00 7D 00 02 01 FD 50 01");

// An RF record whose 78 payload bytes are 0, 1, 2, ... 77 (the engine does not look inside).
Bytes RfRecord() {
    // The head's length 4E 00 is 78, matching the payload appended below.
    Bytes record = FromHex("4B 53 01 04 F6 0A 10 4E 00");
    for (uint8_t j = 0; j < 78; ++j) record.push_back(j);
    return record;
}

// A program record of an image of n bytes and its 32-byte information block.
ProgramRecord MakeProgram(std::size_t n) {
    // totalLength counts the image and its 32-byte block, so 8 image bytes give 40 = 0x28, as seen
    // in the ProgramData payload; image bytes count up from A0 and block bytes from C0, so any
    // misplaced byte shows in the payload.
    ProgramRecord program;
    const Bytes head = FromHex("4B 53 01 04 F6 0B 10 00 00");
    std::copy(head.begin(), head.end(), program.head.begin());
    program.totalLength = static_cast<uint16_t>(n + 32);
    program.firmwareNumber = 0x0012;
    for (std::size_t i = 0; i < n; ++i) program.data[i] = static_cast<uint8_t>(0xA0 + i);
    for (std::size_t i = 0; i < 32; ++i) program.data[n + i] = static_cast<uint8_t>(0xC0 + i);
    return program;
}

VehicleRecord Vehicle() {
    // These values reach the requests: Firmware "0012", IDLen 8 and IDByte 3 appear in the
    // sensorOperation payload, Freq in the wheel table, and OECode decides whether Configure keeps
    // the table.
    VehicleRecord vehicle;
    vehicle.LFSend = "0001";
    vehicle.RFRecv = "0002";
    vehicle.Firmware = "0012";
    vehicle.Wheels = "5 wheel";
    vehicle.IDLen = 8;
    vehicle.IDByte = 3;
    vehicle.Freq = "433MHz";
    vehicle.OECode = "8K0907275";
    return vehicle;
}

Bytes Unscrambled(const Bytes& packet) {
    // Drops the 9-byte head and the trailing checksum; each payload byte is then unscrambled with
    // its index counted from 0.
    Bytes payload(packet.begin() + 9, packet.end() - 1);
    for (std::size_t j = 0; j < payload.size(); ++j) payload[j] = scramble::UnscrambleLinkByte(payload[j], j);
    return payload;
}

// A sensorOperation reply: acknowledgement, status, progress, then the IDs when given.
Bytes OperationReply(uint8_t status, uint8_t progress, const std::vector<uint32_t>& ids = {},
                     bool withIds = false, int announced = -1) {
    // The payload starts with the acknowledgement 1 that accepted replies need; announced lets the
    // count byte differ from the IDs actually appended.
    Bytes payload = {1, status, progress};
    // The count and IDs are added when IDs are given or withIds asks for them even with none.
    if (withIds || !ids.empty()) {
        payload.push_back(static_cast<uint8_t>(announced >= 0 ? announced : static_cast<int>(ids.size())));
        for (uint32_t id : ids) {
            uint8_t b[4];
            byteorder::writeU32BE(b, id);
            payload.insert(payload.end(), b, b + 4);
        }
    }
    return Reply(devicepacket::kSensorOperation, payload);
}

class CommunicationTest : public ::testing::Test {
protected:
    void Configure(std::size_t imageBytes = 8) {
        // program is a fixture member, so the address given to Configure stays valid for the whole
        // test.
        program = MakeProgram(imageBytes);
        ASSERT_TRUE(comm.Configure(lf.data(), rf.data(), &program, Vehicle()));
    }
    // Runs the upload from its start to its end or its failure.
    std::vector<int> UploadAll() {
        comm.BeginUpload();
        std::vector<int> results;
        // Ten steps cover an upload of up to three chunks, 2 + 3 = 5 steps; the loop stops at the
        // first result other than kContinue.
        for (int i = 0; i < 10; ++i) {
            results.push_back(comm.UploadNext());
            if (results.back() != Result::kContinue) break;
        }
        return results;
    }

    ScriptedDevice device;
    // Declared after device, so device exists when comm takes its address.
    CommunicationManager comm{&device};
    Bytes lf = kLfRecord;
    Bytes rf = RfRecord();
    ProgramRecord program;
};

TEST(CommunicationManagerConstruction, RefusesANullDevice) {
    // A null device is refused when the manager is built, not at the first command.
    EXPECT_THROW(CommunicationManager(nullptr), std::invalid_argument);
}

// ---- the exact requests --------------------------------------------------------------

struct RequestCase {
    const char* name;
    // Drives the manager until the request under test has been sent; that request is the last one
    // recorded.
    std::function<void(CommunicationManager&)> act;
    int uploadsBefore;   // upload steps acknowledged before the request looked at
    const char* packet;  // every byte as it goes to the device
    const char* timeout;
    const char* plainPayload;  // the payload after unscrambling, for the scrambled commands
};

void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

const RequestCase kRequests[] = {
    {"LfConfig", [](CommunicationManager& c) { c.UploadNext(); }, 0,
     "4B 53 01 04 F6 09 10 0E 00 97 28 48 87 AC C9 F2 68 90 32 72 EB 34 D7 47", "SendReceive 5000",
     "00 01 00 78 00 00 00 7D 00 02 01 FD 50 01"},
    {"RfConfig",
     [](CommunicationManager& c) {
         c.UploadNext();
         c.UploadNext();
     },
     1,
     "4B 53 01 04 F6 0A 10 4E 00 97 28 58 D2 8C E1 C2 39 50 EA AA 42 56 37 3A D1 2F 3C 4E 67 48 62 F8 92 C2 "
     "75 "
     "51 14 3C C6 76 25 3A 1F B0 1E 79 02 E3 F5 76 A7 12 58 DB B3 66 0B C2 1B 2A E2 57 C0 A4 08 DA 9C 21 D9 "
     "B6 "
     "CA 18 9C 32 37 5D F4 18 51 B8 B7 38 47 22 2B 7C B5 7C",
     "SendReceive 5000", nullptr},
    {"ProgramData",
     [](CommunicationManager& c) {
         c.UploadNext();
         c.UploadNext();
         c.UploadNext();
     },
     2,
     "4B 53 01 04 F6 0B 10 2C 00 97 DF 48 5A AF BE DD 16 AB 05 45 9D B8 D5 D4 2B 8D E2 F0 C5 26 FC 96 EC 5C "
     "D7 "
     "EB BA A2 28 98 C7 93 7E 0D 7F 14 5B 8A 98 D7 06 AB F5 EA",
     "SendReceive 5000",
     "00 28 00 12 A0 A1 A2 A3 A4 A5 A6 A7 C0 C1 C2 C3 C4 C5 C6 C7 C8 C9 CA CB CC CD CE CF D0 D1 D2 D3 D4 D5 "
     "D6 D7 "
     "D8 D9 DA DB DC DD DE DF"},
    {"SensorOperationCreate", [](CommunicationManager& c) { c.RunOperation(); }, 0,
     "4B 53 01 04 F6 03 10 09 00 00 12 08 03 00 FF FF FF FF CE", "SendReceive 25000", nullptr},
    {"SensorOperationGivenId",
     [](CommunicationManager& c) {
         // The sensorOperation payload is the firmware 0x0012, IDLen 8, IDByte 3, a mode byte (00
         // to create, 01 for a given ID) and the target ID, FF FF FF FF in create mode.
         c.SetMode(CommunicationManager::kModeGivenId);
         c.SetTargetId(0x00ABCDEF);
         c.RunOperation();
     },
     0, "4B 53 01 04 F6 03 10 09 00 00 12 08 03 01 00 AB CD EF 3A", "SendReceive 25000", nullptr},
    {"Cancel", [](CommunicationManager& c) { c.Cancel(); }, 0, "4B 53 01 04 F6 04 10 00 00 AD",
     "SendReceive 200", nullptr},
    {"ReadSensors", [](CommunicationManager& c) { c.ReadSensors(); }, 0,
     "4B 53 01 04 F6 0C 10 05 00 00 01 00 02 05 C2", "SendReceive 1000", nullptr},
    {"StoreSensorIds",
     [](CommunicationManager& c) {
         // Seven wheels of four bytes give the length 0x1C = 28; "1234" is placed right-aligned as
         // 00 00 12 34, and wheels without an ID are sent as zeros.
         c.Wheels()[0].sensorId = "00ABCDEF";
         c.Wheels()[1].sensorId = "1234";
         c.Wheels()[6].sensorId = "FFFFFFFF";
         c.StoreSensorIds();
     },
     0,
     "4B 53 01 04 F6 0D 10 1C 00 00 AB CD EF 00 00 12 34 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF "
     "FF "
     "FF FF 7B",
     "SendReceive 1000", nullptr},
};

class Request : public CommunicationTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(Request, GoesOutByteForByte) {
    const RequestCase& c = GetParam();
    Configure();
    comm.BeginUpload();
    const uint8_t uploads[] = {devicepacket::kLfConfig, devicepacket::kRfConfig};
    // The earlier upload steps get acknowledgements so the machine reaches the request under test;
    // that request needs no reply, since only its bytes are checked.
    for (int i = 0; i < c.uploadsBefore; ++i) device.Then(Ack(uploads[i]));
    c.act(comm);
    ASSERT_FALSE(device.requests.empty());
    EXPECT_EQ(ToHex(device.requests.back()), c.packet);
    // calls records the kind of device call and its time-out, so the time-out is checked along
    // with the bytes.
    EXPECT_EQ(device.calls.back(), c.timeout);
    // The scrambled commands are also compared after unscrambling, so a change in the payload can
    // be told apart from a change in scrambling.
    if (c.plainPayload != nullptr) EXPECT_EQ(ToHex(Unscrambled(device.requests.back())), c.plainPayload);
}

INSTANTIATE_TEST_SUITE_P(Commands, Request, ::testing::ValuesIn(kRequests),
                         [](const ::testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

TEST_F(CommunicationTest, StartOperationFollowsASensorOperationInCreateMode) {
    Configure();
    device.Then(OperationReply(0, 5));
    device.Then(Ack(devicepacket::kStartOperation));
    comm.BeginOperation();
    EXPECT_EQ(comm.RunOperation(), Result::kContinue);
    EXPECT_EQ(comm.RunOperation(), Result::kContinue);
    ASSERT_EQ(device.requests.size(), 2u);
    // In create mode the second step sends startOperation, command byte 06 with an empty payload,
    // under a 5000 time-out.
    EXPECT_EQ(ToHex(device.requests[1]), "4B 53 01 04 F6 06 10 00 00 AF");
    EXPECT_EQ(device.calls[1], "SendReceive 5000");
}

// ---- the replies a command accepts ----------------------------------------------------

struct ReplyCase {
    const char* name;
    Bytes packet;
    int32_t reportedLength;
    int expected;
};

void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << c.name;
}

Bytes Mangled(Bytes packet, std::size_t at, uint8_t value) {
    // After the change the checksum is computed again over every byte but the last, so the reply
    // fails only on the changed field.
    packet[at] = value;
    packet.back() = 0;
    packet.back() = devicepacket::Checksum(packet.data(), packet.size() - 1);
    return packet;
}

// Cancel gives 0 only when the reply echoes the command and the group byte, its checksum holds,
// its length field matches, and its first payload byte is 1; extra payload after that byte is
// accepted; the last two cases report a byte count that differs from the packet.
const ReplyCase kReplies[] = {
    {"Acknowledged", Ack(devicepacket::kCancelOperation), -1, 0},
    {"AcknowledgedWithMorePayload", Reply(devicepacket::kCancelOperation, {1, 9, 9}), -1, 0},
    {"NoReply", {}, -1, 1},
    {"BadChecksum", WithBadChecksum(Ack(devicepacket::kCancelOperation)), -1, 1},
    {"WrongCommandEcho", Ack(devicepacket::kStartOperation), -1, 1},
    {"WrongGroupEcho", Mangled(Ack(devicepacket::kCancelOperation), 6, 0x15), -1, 1},
    {"NegativeAcknowledgement", Reply(devicepacket::kCancelOperation, {0}), -1, 1},
    {"AcknowledgementTwo", Reply(devicepacket::kCancelOperation, {2}), -1, 1},
    {"EmptyPayload", Reply(devicepacket::kCancelOperation, {}), -1, 1},
    {"LengthFieldTooLong", Mangled(Ack(devicepacket::kCancelOperation), 7, 2), -1, 1},
    {"ShorterThanAHead", {0x53, 0x4B, 1, 4, 0xF6}, -1, 1},
    {"LongerThanTheReplyBuffer", Reply(devicepacket::kCancelOperation, Bytes(300, 1)), -1, 1},
    {"ReportedLongerThanTheBuffer", Ack(devicepacket::kCancelOperation), 257, 1},
    {"ReportedShorterThanThePacket", Ack(devicepacket::kCancelOperation), 10, 1},
};

class AcceptedReply : public CommunicationTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(AcceptedReply, DecidesTheCommandsOutcome) {
    // Scripts one reply, with the byte count the device reports for it.
    device.Then(GetParam().packet, GetParam().reportedLength);
    EXPECT_EQ(comm.Cancel(), GetParam().expected);
    // Each reply, accepted or not, is read once: Cancel never retries.
    EXPECT_EQ(device.calls.size(), 1u);  // never repeated
}

INSTANTIATE_TEST_SUITE_P(Cases, AcceptedReply, ::testing::ValuesIn(kReplies),
                         [](const ::testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

// ---- the upload ------------------------------------------------------------------------

struct ChunkCase {
    std::size_t imageBytes;
    std::vector<std::size_t> chunks;  // data bytes per programData packet
    std::vector<int> progress;        // after each UploadNext
};

void PrintTo(const ChunkCase& c, std::ostream* os) {
    *os << c.imageBytes << " image bytes";
}

// The image plus its 32-byte block is cut into 2048-byte chunks: 1032 and 2048 bytes fit one
// chunk, 2080 gives 2048 + 32, and 5632 gives 2048 + 2048 + 1536. Progress is 20 after the LF step
// and 40 after the RF step; each chunk but the last adds 20, and the last sets 100.
const ChunkCase kChunks[] = {
    {1000, {1032}, {20, 40, 100}},
    {2016, {2048}, {20, 40, 100}},
    {2048, {2048, 32}, {20, 40, 60, 100}},
    {5600, {2048, 2048, 1536}, {20, 40, 60, 80, 100}},
};

class Chunking : public CommunicationTest, public ::testing::WithParamInterface<ChunkCase> {};

TEST_P(Chunking, SendsTheImageIn2048ByteChunksWithGrowingIndexes) {
    const ChunkCase& c = GetParam();
    Configure(c.imageBytes);
    device.Then(Ack(devicepacket::kLfConfig));
    device.Then(Ack(devicepacket::kRfConfig));
    for (std::size_t i = 0; i < c.chunks.size(); ++i) {
        // One acknowledgement for each chunk.
        device.Then(Ack(devicepacket::kProgramData));
    }

    comm.BeginUpload();
    std::vector<int> progress;
    std::vector<int> results;
    for (std::size_t i = 0; i < c.progress.size(); ++i) {
        results.push_back(comm.UploadNext());
        progress.push_back(comm.GetProgress());
    }
    std::vector<int> expectedResults(c.progress.size(), Result::kContinue);
    // Only the last step reports kDone; every earlier one reports kContinue.
    expectedResults.back() = Result::kDone;
    EXPECT_EQ(results, expectedResults);
    EXPECT_EQ(progress, c.progress);

    ASSERT_EQ(device.requests.size(), 2 + c.chunks.size());
    Bytes data;
    for (std::size_t i = 0; i < c.chunks.size(); ++i) {
        const Bytes& packet = device.requests[2 + i];
        // Byte 4 counts the chunks up from 0xF6, so the second chunk carries F7.
        EXPECT_EQ(packet[4], 0xF6 + i) << "chunk " << i;
        // Each chunk's length field is its data bytes plus 4 for the total length and the firmware
        // number.
        EXPECT_EQ(packet[7] | packet[8] << 8, c.chunks[i] + 4) << "chunk " << i;
        const Bytes plain = Unscrambled(packet);
        // Each chunk repeats the total image + 32 bytes, high byte first, and the firmware number
        // 0x0012.
        EXPECT_EQ(ToHex({plain.begin(), plain.begin() + 4}),
                  ToHex({static_cast<uint8_t>((c.imageBytes + 32) >> 8),
                         static_cast<uint8_t>(c.imageBytes + 32), 0x00, 0x12}));
        data.insert(data.end(), plain.begin() + 4, plain.end());
    }
    // The chunks joined in order must give the image and its block with no byte lost or repeated.
    EXPECT_EQ(data, Bytes(program.data.begin(),
                          program.data.begin() + static_cast<std::ptrdiff_t>(c.imageBytes + 32)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Chunking, ::testing::ValuesIn(kChunks));

TEST_F(CommunicationTest, AnUploadStepThatFailsEndsTheUpload) {
    for (std::size_t failing = 0; failing < 3; ++failing) {
        // Clears the replies left over from the last round, so each round starts with only its own
        // script.
        device.script.clear();
        Configure(2048);
        const uint8_t commands[] = {devicepacket::kLfConfig, devicepacket::kRfConfig,
                                    devicepacket::kProgramData};
        for (std::size_t i = 0; i < failing; ++i) device.Then(Ack(commands[i]));
        // The payload {0} is a negative acknowledgement, so this step fails and the upload ends
        // there with kFailed.
        device.Then(Reply(commands[failing], {0}));
        std::vector<int> expected(failing, Result::kContinue);
        expected.push_back(Result::kFailed);
        EXPECT_EQ(UploadAll(), expected) << "failing step " << failing;
    }
}

TEST_F(CommunicationTest, WithoutRecordsNothingIsConfiguredOrSent) {
    program = MakeProgram(8);
    // Any null record or program makes Configure refuse, and the upload then fails at its first
    // step without sending anything.
    EXPECT_FALSE(comm.Configure(nullptr, rf.data(), &program, Vehicle()));
    EXPECT_FALSE(comm.Configure(lf.data(), nullptr, &program, Vehicle()));
    EXPECT_FALSE(comm.Configure(lf.data(), rf.data(), nullptr, Vehicle()));
    EXPECT_FALSE(comm.IsConfigured());
    EXPECT_EQ(UploadAll(), std::vector<int>{Result::kFailed});
    EXPECT_TRUE(device.requests.empty());
}

TEST_F(CommunicationTest, ARecordThatClaimsMoreThanItsAreaIsNotSent) {
    // A length of 0xFFFF claims more bytes than the record's area holds, so the record is refused
    // before anything is sent.
    lf[7] = 0xFF;
    lf[8] = 0xFF;
    Configure();
    EXPECT_EQ(UploadAll(), std::vector<int>{Result::kFailed});
    EXPECT_TRUE(device.requests.empty());
}

// ---- the operation machine ---------------------------------------------------------------

struct OperationCase {
    int mode;
    uint8_t status;
    int firstResult;  // RunOperation after the sensorOperation reply
};

void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << "mode " << c.mode << " status " << int{c.status};
}

// The first reply's status in each mode decides the result: statuses 0, 2 and 5 let the run go on,
// while 1, 4 and 6 give 1; status 3 gives 1 in mode 0 but 4 in modes 1 and 2.
const OperationCase kOperations[] = {
    {0, 0, 0}, {0, 1, 1}, {0, 2, 0}, {0, 3, 1}, {0, 4, 1}, {0, 5, 0}, {0, 6, 1}, {1, 0, 0},
    {1, 1, 1}, {1, 2, 0}, {1, 3, 4}, {1, 4, 1}, {1, 5, 0}, {1, 6, 1}, {2, 0, 0}, {2, 3, 4},
};

class OperationStatus : public CommunicationTest, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(OperationStatus, DecidesTheNextStep) {
    const OperationCase& c = GetParam();
    Configure();
    comm.SetMode(c.mode);
    comm.BeginOperation();
    device.Then(OperationReply(c.status, 33));
    EXPECT_EQ(comm.RunOperation(), c.firstResult);
    // The progress is taken from the reply whatever its status.
    EXPECT_EQ(comm.GetProgress(), 33);
    if (c.firstResult != Result::kContinue) return;

    // Mode 0 starts the operation next; modes 1 and 2 go straight to waiting.
    if (c.mode == 0) {
        device.Then(Ack(devicepacket::kStartOperation));
        EXPECT_EQ(comm.RunOperation(), Result::kContinue);
    }
    device.Then(OperationReply(2, 100));
    // The final status 2 ends the run; this wait only receives, with a 50000 time-out, and sends
    // nothing.
    EXPECT_EQ(comm.RunOperation(), Result::kDone);
    EXPECT_EQ(device.calls.back(), "Receive 50000");
}

INSTANTIATE_TEST_SUITE_P(Cases, OperationStatus, ::testing::ValuesIn(kOperations));

TEST_F(CommunicationTest, AFailedStartEndsACreateRun) {
    Configure();
    comm.BeginOperation();
    device.Then(OperationReply(0, 0));
    // A negative acknowledgement to startOperation ends the create run on the second step.
    device.Then(Reply(devicepacket::kStartOperation, {0}));
    EXPECT_EQ(comm.RunOperation(), Result::kContinue);
    EXPECT_EQ(comm.RunOperation(), Result::kFailed);
}

TEST_F(CommunicationTest, AnOperationNeedsTheFirmwareAndTheIdLength) {
    for (int variant = 0; variant < 2; ++variant) {
        VehicleRecord vehicle = Vehicle();
        // An empty firmware number or an IDLen of 0 makes the run fail in both modes before any
        // request is sent.
        if (variant == 0) vehicle.Firmware.clear();
        if (variant == 1) vehicle.IDLen = 0;
        program = MakeProgram(8);
        ASSERT_TRUE(comm.Configure(lf.data(), rf.data(), &program, vehicle));
        for (int mode : {0, 1}) {
            comm.SetMode(mode);
            comm.BeginOperation();
            EXPECT_EQ(comm.RunOperation(), Result::kFailed) << "variant " << variant << " mode " << mode;
        }
    }
    EXPECT_TRUE(device.requests.empty());
}

TEST_F(CommunicationTest, UnknownModesFail) {
    Configure();
    // Modes outside 0 to 2 fail on the first step without sending anything.
    for (int mode : {3, -1}) {
        comm.SetMode(mode);
        comm.BeginOperation();
        EXPECT_EQ(comm.RunOperation(), Result::kFailed);
    }
    EXPECT_TRUE(device.requests.empty());
}

// ---- waiting for the status -----------------------------------------------------------------

struct WaitCase {
    const char* name;
    std::vector<Bytes> replies;
    int expected;
    std::vector<std::string> receives;  // the time-out of every Receive
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

const Bytes kForeign = Reply(devicepacket::kReadSensors, Bytes(63, 0));
const Bytes kDone = OperationReply(2, 100);

// The wait first receives under a 50000 time-out; once a bad checksum is seen, the following
// receives use 5000. A reply to another command, or a sensorOperation reply too short to hold a
// status, is skipped. Status 2 gives 3, 1 gives 1, 4 gives 5, and 0 or 3 gives 0; silence gives 1.
// At most five receives are made, the fifth can still decide, and after that the result is 1.
const WaitCase kWaits[] = {
    {"Done", {kDone}, 3, {"Receive 50000"}},
    {"Failed", {OperationReply(1, 50)}, 1, {"Receive 50000"}},
    {"Aborted", {OperationReply(4, 50)}, 5, {"Receive 50000"}},
    {"StillRunning", {OperationReply(0, 40)}, 0, {"Receive 50000"}},
    {"OtherStatusStillRunning", {OperationReply(3, 40)}, 0, {"Receive 50000"}},
    {"Silence", {{}}, 1, {"Receive 50000"}},
    {"BadChecksumShortensTheTimeOut", {WithBadChecksum(kDone), kDone}, 3, {"Receive 50000", "Receive 5000"}},
    {"ForeignReplyKeepsTheTimeOut", {kForeign, kDone}, 3, {"Receive 50000", "Receive 50000"}},
    {"BadThenForeign",
     {WithBadChecksum(kDone), kForeign, kDone},
     3,
     {"Receive 50000", "Receive 5000", "Receive 5000"}},
    {"EchoTooShortForAStatus",
     {Reply(devicepacket::kSensorOperation, {1, 2}), kDone},
     3,
     {"Receive 50000", "Receive 50000"}},
    {"FiveTriesThenGiveUp",
     {kForeign, kForeign, kForeign, kForeign, kForeign, kDone},
     1,
     {"Receive 50000", "Receive 50000", "Receive 50000", "Receive 50000", "Receive 50000"}},
    {"FifthTryStillDecides",
     {kForeign, kForeign, kForeign, kForeign, kDone},
     3,
     {"Receive 50000", "Receive 50000", "Receive 50000", "Receive 50000", "Receive 50000"}},
};

class Waiting : public CommunicationTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(Waiting, ReadsStatusRepliesUntilOneDecides) {
    Configure();
    // Given-ID mode goes to waiting right after the first sensorOperation reply, so the next step
    // is the wait alone.
    comm.SetMode(CommunicationManager::kModeGivenId);
    comm.BeginOperation();
    device.Then(OperationReply(0, 10));
    ASSERT_EQ(comm.RunOperation(), Result::kContinue);
    // Clears the calls so that only the wait's receives are compared.
    device.calls.clear();
    for (const Bytes& reply : GetParam().replies) device.Then(reply);

    EXPECT_EQ(comm.RunOperation(), GetParam().expected);
    EXPECT_EQ(device.calls, GetParam().receives);
}

INSTANTIATE_TEST_SUITE_P(Cases, Waiting, ::testing::ValuesIn(kWaits),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return info.param.name; });

TEST_F(CommunicationTest, WhileRunningTheMachineKeepsWaitingAndFollowsTheProgress) {
    Configure();
    comm.SetMode(CommunicationManager::kModeGivenId);
    comm.BeginOperation();
    device.Then(OperationReply(0, 10));
    device.Then(OperationReply(0, 40));
    device.Then(OperationReply(0, 70));
    device.Then(kDone);
    // Each still-running reply returns kContinue and moves the progress on; waiting sends nothing,
    // so the first sensorOperation stays the only request.
    EXPECT_EQ(comm.RunOperation(), Result::kContinue);
    EXPECT_EQ(comm.RunOperation(), Result::kContinue);
    EXPECT_EQ(comm.GetProgress(), 40);
    EXPECT_EQ(comm.RunOperation(), Result::kContinue);
    EXPECT_EQ(comm.GetProgress(), 70);
    EXPECT_EQ(comm.RunOperation(), Result::kDone);
    EXPECT_EQ(comm.GetProgress(), 100);
    EXPECT_EQ(device.requests.size(), 1u);
}

// ---- reported IDs ---------------------------------------------------------------------------

TEST_F(CommunicationTest, CreatedIdsArePaddedToTheIdLengthInUpperCase) {
    Configure();
    // The create run's reply reports three IDs; each is written as hex, padded to the vehicle's
    // IDLen of 8.
    device.Then(OperationReply(0, 0, {0xABCDEF, 0x1, 0x12345678}));
    comm.BeginOperation();
    ASSERT_EQ(comm.RunOperation(), Result::kContinue);
    std::list<std::string> ids;
    // GetIds returns the count the reply reported and fills the list with the formatted IDs.
    EXPECT_EQ(comm.GetIds(false, ids), 3);
    EXPECT_EQ(ids, (std::list<std::string>{"00ABCDEF", "00000001", "12345678"}));
    EXPECT_EQ(comm.GetIdCount(), 3);
}

TEST_F(CommunicationTest, IdsBeyondSixteenAreCountedButNotKept) {
    Configure();
    std::vector<uint32_t> reported;
    for (uint32_t i = 1; i <= 20; ++i) reported.push_back(i);
    // 20 IDs are reported; the count keeps 20, but only 16 are stored, the last being 16 = 0x10.
    device.Then(OperationReply(0, 0, reported));
    comm.BeginOperation();
    ASSERT_EQ(comm.RunOperation(), Result::kContinue);
    std::list<std::string> ids;
    EXPECT_EQ(comm.GetIds(false, ids), 20);
    ASSERT_EQ(ids.size(), 16u);
    EXPECT_EQ(ids.back(), "00000010");
}

TEST_F(CommunicationTest, AReplyShorterThanTheIdsItAnnouncesFails) {
    Configure();
    // The reply announces 3 IDs but carries 2, so the whole reply is refused and no count is kept.
    device.Then(OperationReply(0, 0, {0x11, 0x22}, true, 3));
    comm.BeginOperation();
    EXPECT_EQ(comm.RunOperation(), Result::kFailed);
    EXPECT_EQ(comm.GetIdCount(), 0);
}

TEST_F(CommunicationTest, AGivenIdRunReportsTheWrittenId) {
    Configure();
    comm.SetMode(CommunicationManager::kModeGivenId);
    comm.SetTargetId(0xC0FFEE);
    comm.BeginOperation();
    device.Then(OperationReply(0, 0, {0xC0FFEE}));
    ASSERT_EQ(comm.RunOperation(), Result::kContinue);
    std::list<std::string> ids;
    // In a given-ID run, GetIds with true returns the written ID in the same padded form.
    EXPECT_EQ(comm.GetIds(true, ids), 1);
    EXPECT_EQ(ids, std::list<std::string>{"00C0FFEE"});
    EXPECT_EQ(comm.GetMode(), CommunicationManager::kModeGivenId);
}

// ---- reading the wheels ----------------------------------------------------------------------

Bytes WheelEntry(uint32_t id, uint8_t valid, uint16_t pressure, uint8_t temperature, uint8_t battery) {
    // Builds a 9-byte wheel entry: a 4-byte ID and a 2-byte pressure, both high byte first, with a
    // valid flag, a temperature and a battery byte.
    Bytes entry(9);
    byteorder::writeU32BE(entry.data(), id);
    entry[4] = valid;
    byteorder::writeU16BE(entry.data() + 5, pressure);
    entry[7] = temperature;
    entry[8] = battery;
    return entry;
}

Bytes WheelsReply(const std::vector<Bytes>& entries) {
    Bytes payload;
    for (const Bytes& entry : entries) payload.insert(payload.end(), entry.begin(), entry.end());
    return Reply(devicepacket::kReadSensors, payload);
}

TEST_F(CommunicationTest, ReadSensorsFillsTheValidWheels) {
    Configure();
    // Wheel 6 gets an ID beforehand, to show that an entry not marked valid leaves that ID in
    // place.
    comm.Wheels()[6].sensorId = "KEPT";
    device.Then(WheelsReply({
        WheelEntry(0xABCDEF, 1, 150, 25, 0),       // low pressure, low battery
        WheelEntry(0x12345678, 1, 5, 0xFF, 0xFF),  // implausible pressure, no temperature, no battery
        WheelEntry(0x1, 1, 0xFFFF, 0, 7),          // no pressure
        WheelEntry(0x2, 1, 250, 30, 1),            // all well
        WheelEntry(0x3, 1, 1000, 255 - 1, 100),    // too high to believe
        WheelEntry(0x4, 1, 400, 20, 1),            // the top of the range
        WheelEntry(0x5, 0, 250, 30, 1),            // not read
    }));
    EXPECT_EQ(comm.ReadSensors(), CommunicationManager::ReadOutcome::Read);
    ASSERT_TRUE(comm.AnyValid());
    const WheelTable& w = comm.Wheels();
    struct Row {
        std::string id, pressure, temperature, battery;
        int pressureType, batteryType;
    };
    // Expected rows: pressures of 150, 5 and 1000 give type 1, with 5 and 1000 shown as "1";
    // 0xFFFF shows "NA"; 250 and 400 give type 0. Battery 0 is "Low" with type 1, 0xFF is "NA",
    // other values "OK"; temperature 0xFF is "NA".
    const Row expected[] = {
        {"00ABCDEF", "150", "25", "Low", 1, 1}, {"12345678", "1", "NA", "NA", 1, 0},
        {"00000001", "NA", "0", "OK", 1, 0},    {"00000002", "250", "30", "OK", 0, 0},
        {"00000003", "1", "254", "OK", 1, 0},   {"00000004", "400", "20", "OK", 0, 0},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("wheel " + std::to_string(i));
        EXPECT_EQ(w[i].state, 1);
        EXPECT_EQ(w[i].sensorId, expected[i].id);
        EXPECT_EQ(w[i].pressure, expected[i].pressure);
        EXPECT_EQ(w[i].temperature, expected[i].temperature);
        EXPECT_EQ(w[i].battery, expected[i].battery);
        EXPECT_EQ(w[i].pressureType, expected[i].pressureType);
        EXPECT_EQ(w[i].batteryType, expected[i].batteryType);
        EXPECT_EQ(w[i].frequency, "433MHz");
    }
    // The entry not marked valid gets state 0 and no pressure, and keeps the ID set before.
    EXPECT_EQ(w[6].state, 0);
    EXPECT_EQ(w[6].sensorId, "KEPT");
    EXPECT_EQ(w[6].pressure, "");
}

TEST_F(CommunicationTest, AWheelReplyWithoutAllSevenEntriesChangesNothing) {
    Configure();
    std::vector<Bytes> entries(7, WheelEntry(0x2, 1, 250, 30, 1));
    Bytes reply = WheelsReply(entries);
    // Seven 9-byte entries make 63 payload bytes; dropping two bytes removes the checksum and the
    // last entry's final byte, the length becomes 62, and a new checksum is appended, so only the
    // shortness is wrong.
    Bytes shortReply(reply.begin(), reply.end() - 2);  // the last entry lacks a byte
    shortReply[7] = 62;
    shortReply.push_back(devicepacket::Checksum(shortReply.data(), shortReply.size()));
    device.Then(shortReply);
    device.Then(WithBadChecksum(reply));
    // The third reply is well formed but answers storeSensorIds, not readSensors.
    device.Then(Reply(devicepacket::kStoreSensorIds, Bytes(63, 1)));
    // Each of the three replies fails and leaves the table untouched.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(comm.ReadSensors(), CommunicationManager::ReadOutcome::Failed) << "reply " << i;
    EXPECT_FALSE(comm.AnyValid());
    EXPECT_EQ(comm.Wheels()[0].sensorId, "");
}

// Results restored from the host keep AnyValid set; a read that answers with
// no read wheel, or does not answer, is still no result.
TEST_F(CommunicationTest, AReadWithoutAReadWheelIsNoResult) {
    Configure();
    // Restores a record with Activated true, which sets AnyValid before any read.
    ASSERT_TRUE(comm.ReadRecord(
        R"({"Activated":true,"ActivateResult":[{"Pos":0,"ActivateId":"00C0FFEE","ActivateRes":1}]})"));
    // All seven entries are marked not valid.
    device.Then(WheelsReply(std::vector<Bytes>(7, WheelEntry(0x2, 0, 250, 30, 1))));
    EXPECT_EQ(comm.ReadSensors(), CommunicationManager::ReadOutcome::NothingRead);
    EXPECT_EQ(comm.ReadSensors(), CommunicationManager::ReadOutcome::Failed);  // nothing scripted: no answer
    EXPECT_TRUE(comm.AnyValid());
    EXPECT_EQ(comm.Wheels()[0].sensorId, "00C0FFEE");
}

// ---- the activation record ----------------------------------------------------------------------

TEST_F(CommunicationTest, TheInitialTableIsWrittenInTheRecordsKeyOrder) {
    const std::string wheel =
        R"("ProgramId_Manual":"","ProgramId_Clone":"","ActivateId":"","ActivateRes":0,"SensorPress":"",)"
        R"("SensorTemperature":"","Battery":"","SensorFreq":"",)";
    std::string expected = R"({"Activated":false,"ActivateResult":[)";
    // The IDs ascend except at position 4, which holds 700010008.
    const int ids[] = {700010002, 700010003, 700010004, 700010005, 700010008, 700010006, 700010007};
    for (int i = 0; i < 7; ++i) {
        expected += (i ? "," : "") + std::string(R"({"Id":)") + std::to_string(ids[i]) + "," + wheel +
                    R"("Pos":)" + std::to_string(i) + R"(,"PressureType":0,"BatteryType":0})";
    }
    expected += "]}";
    // A fresh table is written with its default values, in the key order above.
    EXPECT_EQ(comm.WriteRecord(), expected);
}

TEST(WheelRows, EachRowIdNamesItsWheelPositionAndNoOtherIdDoes) {
    const int ids[] = {700010002, 700010003, 700010004, 700010005, 700010008, 700010006, 700010007};
    const WheelTable wheels = InitialWheelTable();
    for (int i = 0; i < 7; ++i) {
        // WheelOfNameTextId maps each row ID back to its position, both from the list and from the
        // initial table.
        EXPECT_EQ(WheelOfNameTextId(ids[i]), i) << ids[i];
        EXPECT_EQ(WheelOfNameTextId(wheels[static_cast<std::size_t>(i)].nameTextId), i);
    }
    // Negative numbers, zero, nearby numbers and other prefixes give -1.
    for (const int other : {-1, 0, 700010001, 700010009, 700020002, 800010002}) {
        EXPECT_EQ(WheelOfNameTextId(other), -1) << other;
    }
}

TEST_F(CommunicationTest, ARecordReadBackGivesTheSameTable) {
    Configure();
    device.Then(WheelsReply(std::vector<Bytes>(7, WheelEntry(0xA1B2, 1, 230, 21, 9))));
    comm.ReadSensors();
    // Changes are made after the read, so the record also carries a manual ID, a clone ID and
    // state 3.
    comm.Wheels()[2].manualId = "11223344";
    comm.Wheels()[3].cloneId = "55667788";
    comm.Wheels()[4].state = 3;
    const std::string record = comm.WriteRecord();

    ScriptedDevice otherDevice;
    CommunicationManager other(&otherDevice);
    // A second manager on its own device reads the record and must write it back unchanged.
    ASSERT_TRUE(other.ReadRecord(record));
    EXPECT_TRUE(other.AnyValid());
    EXPECT_EQ(other.WriteRecord(), record);
}

struct RecordCase {
    const char* name;
    const char* text;
};

void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

// Refused are an empty text, a text that is not JSON, a top level that is not an object, a missing
// "Activated" field, and an "ActivateResult" that is missing or not an array.
const RecordCase kRefusedRecords[] = {
    {"Empty", ""},
    {"NotJson", "Activated"},
    {"Array", "[]"},
    {"NoActivated", R"({"ActivateResult":[]})"},
    {"NoResults", R"({"Activated":true})"},
    {"ResultsNotAnArray", R"({"Activated":true,"ActivateResult":{"Pos":0}})"},
};

class RefusedRecord : public CommunicationTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RefusedRecord, LeavesTheTableAsItWas) {
    comm.Wheels()[0].sensorId = "BEFORE";
    // A refused record leaves the table as it was and AnyValid unset.
    EXPECT_FALSE(comm.ReadRecord(GetParam().text));
    EXPECT_EQ(comm.Wheels()[0].sensorId, "BEFORE");
    EXPECT_FALSE(comm.AnyValid());
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedRecord, ::testing::ValuesIn(kRefusedRecords),
                         [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

TEST_F(CommunicationTest, ARecordIsReadTolerantly) {
    // Activated "yes" is not true. The string "1" for PressureType is not taken. ActivateRes 7
    // falls back to state 0. A numeric Battery is not taken, while a numeric Id sets nameTextId.
    // Entries whose Pos is 7, -1, a string or absent, and an entry that is no object, are skipped.
    ASSERT_TRUE(comm.ReadRecord(R"({"Activated":"yes","ActivateResult":[
        {"Pos":1,"ActivateId":"0000ABCD","ActivateRes":2,"SensorPress":"230","PressureType":"1"},
        {"Pos":2,"ActivateRes":7,"Battery":5,"Id":42},
        {"Pos":7,"ActivateId":"NOWHERE"},
        {"Pos":-1,"ActivateId":"NOWHERE"},
        {"Pos":"3","ActivateId":"NOWHERE"},
        {"ActivateId":"NOWHERE"},
        "not an object"]})"));
    const WheelTable& w = comm.Wheels();
    EXPECT_FALSE(comm.AnyValid());  // "Activated" is not true
    EXPECT_EQ(w[1].sensorId, "0000ABCD");
    EXPECT_EQ(w[1].state, 2);
    EXPECT_EQ(w[1].pressure, "230");
    EXPECT_EQ(w[1].pressureType, 0);  // a string is not an integer
    EXPECT_EQ(w[2].state, 0);         // 7 is no state
    EXPECT_EQ(w[2].battery, "");
    EXPECT_EQ(w[2].nameTextId, 42);
    for (std::size_t i = 0; i < w.size(); ++i) EXPECT_NE(w[i].sensorId, "NOWHERE") << i;
}

// ---- configuration and reset ----------------------------------------------------------------------

TEST_F(CommunicationTest, AnotherOeCodeStartsAFreshTableAndTheSameKeepsIt) {
    Configure();
    ASSERT_TRUE(
        comm.ReadRecord(R"({"Activated":true,"ActivateResult":[{"Pos":0,"ActivateId":"0000ABCD"}]})"));
    // Configure with the same OE code keeps the restored table and its AnyValid.
    ASSERT_TRUE(comm.Configure(lf.data(), rf.data(), &program, Vehicle()));
    EXPECT_TRUE(comm.AnyValid());
    EXPECT_EQ(comm.Wheels()[0].sensorId, "0000ABCD");

    VehicleRecord other = Vehicle();
    other.OECode = "AR-315-1100";
    // A different OE code starts a fresh table, with the initial name text IDs.
    ASSERT_TRUE(comm.Configure(lf.data(), rf.data(), &program, other));
    EXPECT_FALSE(comm.AnyValid());
    EXPECT_EQ(comm.Wheels()[0].sensorId, "");
    EXPECT_EQ(comm.Wheels()[0].nameTextId, 700010002);
}

TEST_F(CommunicationTest, ResetClearsTheConfigurationTheIdsAndTheTable) {
    Configure();
    // Before Reset the manager holds an ID from a run and a restored table, so Reset has each of
    // them to clear.
    device.Then(OperationReply(0, 0, {0x1234}));
    comm.BeginOperation();
    ASSERT_EQ(comm.RunOperation(), Result::kContinue);
    ASSERT_TRUE(
        comm.ReadRecord(R"({"Activated":true,"ActivateResult":[{"Pos":0,"ActivateId":"0000ABCD"}]})"));
    comm.Reset();
    EXPECT_FALSE(comm.IsConfigured());
    EXPECT_FALSE(comm.AnyValid());
    EXPECT_EQ(comm.GetIdCount(), 0);
    EXPECT_EQ(comm.Wheels()[0].sensorId, "");
    // No record is left to send.
    device.requests.clear();
    // After Reset the upload fails at once without sending, since Reset also drops the records.
    EXPECT_EQ(UploadAll(), std::vector<int>{Result::kFailed});
    EXPECT_TRUE(device.requests.empty());
}

}  // namespace
