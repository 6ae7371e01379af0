// Diagnoses whose outcome shows outside the screens (the host's stored
// vehicles and results), vehicles the sample data does not have (tiny menus
// beside the real texts and TPMS library), and device answers the emulator
// cannot give (a stand-in device).
#include "ByteOrder.h"
#include "DevicePacket.h"
#include "EngineTestSupport.h"
#include "ArdenFragments.h"
#include "ModuleHost.h"
#include "ModuleTestSupport.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace dp = devicepacket;

using arden::kPrepare;
using arden::StoredVehicle;
constexpr const char* kArdenNames = arden::kNames;
constexpr const char* kArdenKey = arden::kKey;

// ---- the host's records -----------------------------------------------------------

class HostRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.StartDevice()); }
    ModuleHost host;
};

TEST_F(HostRecordsTest, ReadResultsAreStoredUnderTheVehicleKeyAndTheFavouriteIsWritten) {
    const std::string stored = arden::Stored();
    ASSERT_TRUE(host.StartModule(kSampleVehicles, "en_US", &stored));
    ASSERT_EQ(host.RunText(std::string(kPrepare) + R"(
screen ActiveSensor 0007000000000000
unplug
plug
screen ActiveSensor 0007000000000000
press bottom "Favourite"
screen MessageBox 0004000000000009
)"),
              "");
    EXPECT_TRUE(host.infoCalls.empty()) << "confirming a vehicle does not report it";
    ASSERT_EQ(host.store.count(kArdenKey), 1u);
    rapidjson::Document record;
    record.Parse(host.store[kArdenKey].c_str());
    ASSERT_TRUE(record.IsObject());
    EXPECT_TRUE(record["Activated"].GetBool());
    EXPECT_STREQ(record["ActivateResult"][1]["ActivateId"].GetString(), "1A2B3C02");

    ASSERT_EQ(host.RunText(R"(
press bottom "OK"
screen ActiveSensor 0007000000000000
  count Items 4
)"),
              "");
    EXPECT_EQ(host.infoCalls, (std::vector<std::string>{"2=Arden", "3=Ridgeline 1500", "4=2012",
                                                        "7=104000000", "10=10/1001/100101", "11="}));
}

TEST_F(HostRecordsTest, ClearingTheStoredResultsDeletesThem) {
    host.store[kArdenKey] =
        R"({"Activated":true,"ActivateResult":[{"Pos":0,"ActivateId":"00C0FFEE","ActivateRes":1}]})";
    const std::string stored = arden::Stored();
    ASSERT_TRUE(host.StartModule(kSampleVehicles, "en_US", &stored));
    EXPECT_EQ(host.RunText(std::string(kPrepare) + R"(
screen MessageBox 0004000000000015
press bottom "Clear"
screen ActiveSensor 0007000000000000
  count Message 5
)"),
              "");
    EXPECT_EQ(host.store.count(kArdenKey), 0u);
}

// Results of an earlier test of the Arden, as the host keeps them; the device's
// own wheels (1A2B3C01 ...) differ from them.
const char kStoredArdenResults[] =
    R"({"Activated":true,"ActivateResult":[{"Pos":0,"ActivateId":"00C0FFEE","ActivateRes":1}]})";

// The device comes back while the preparation is being uploaded: it is not
// asked for its wheels in the middle of the job, the stored results stay as
// they were, and the upload goes on where it stood.
TEST_F(HostRecordsTest, APlugInDuringThePreparationNeitherReadsNorStores) {
    host.store[kArdenKey] = kStoredArdenResults;
    const std::string stored = arden::Stored();
    ASSERT_TRUE(host.StartModule(kSampleVehicles, "en_US", &stored));
    ASSERT_EQ(host.RunText(R"(
screen Progress 0006000100000000
progress
screen Progress 0006000100000000
  field Progress 20
)"),
              "");
    const int packets = host.emulator.Status().value(QStringLiteral("packets")).toInt(-1);
    ASSERT_GT(packets, 0);
    ASSERT_EQ(host.RunText("unplug\nnothing\nplug\nnothing\n"), "");
    EXPECT_EQ(host.emulator.Status().value(QStringLiteral("packets")).toInt(-1), packets)
        << "a request reached the device in the middle of the upload";
    EXPECT_EQ(host.store[kArdenKey], kStoredArdenResults);

    EXPECT_EQ(host.RunText(R"(
progress
screen Progress 0006000100000000
progress
screen Progress 0006000100000000
progress
screen MessageBox 0004000000000015
press bottom "Keep"
screen ActiveSensor 0007000000000000
  field Items.0.ActivateId "00C0FFEE"
)"),
              "");
    EXPECT_EQ(host.store[kArdenKey], kStoredArdenResults);
}

// Back from a failed programming of an OE vehicle: its own activation screen,
// and the results read afterwards are stored under its OE key.
TEST(OeVehicleTest, BackFromAFailedProgrammingStaysWithTheOeVehicle) {
    // Progress 30, then 60, then the device reports the run failed.
    std::ifstream scenario(QLM_SOURCE_DIR "/tests/module/transcripts/scenarios/programming_fails.json");
    const std::string failing((std::istreambuf_iterator<char>(scenario)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(failing.empty());
    ModuleHost host;
    ASSERT_TRUE(host.StartDevice(failing));
    ASSERT_TRUE(host.StartModule());
    EXPECT_EQ(host.RunText(std::string(R"(
screen VehicleSelect 0001000000000000
press top "By OE part"
screen VehicleSelect 0001000000000000
press item "Part number"
screen BlockSelect 0002000200020000
choose "AR-315-1110"
screen VehicleSelect 0001000000000000
press bottom "Confirm"
)") + kPrepare + R"(
screen ActiveSensor 0007000100000000
press top "Program"
screen ProgramSensor 0008000100000000
press bottom "OK"
screen InputBox 0003000000000002
press bottom "OK" input "12345678" format Hex
screen MessageBox 0004000000000007
press bottom "OK"
screen MessageBox 0004000000000003
screen Progress 0006000200000000
progress
screen Progress 0006000200000000
progress
screen Progress 0006000200000000
progress
screen MessageBox 0004000000000008
back
screen ActiveSensor 0007000100000000
  title "Aurion>AR-315-1110"
  count Message 5
unplug
plug
screen ActiveSensor 0007000100000000
  field Items.0.ActivateId "1A2B3C01"
)"),
              "");
    ASSERT_EQ(host.store.size(), 1u);
    EXPECT_EQ(host.store.begin()->first.substr(0, 1), "O") << host.store.begin()->first;
}

// A stored ID with characters that are no hexadecimal digits: the decimal
// display skips them, the device gets the ID as read.
TEST_F(HostRecordsTest, AStoredIdIsShownInDecimalDigitByDigit) {
    host.store[kArdenKey] =
        R"({"Activated":true,"ActivateResult":[{"Pos":0,"ActivateId":"00-FF","ActivateRes":1}]})";
    const std::string stored = arden::Stored();
    ASSERT_TRUE(host.StartModule(kSampleVehicles, "en_US", &stored));
    EXPECT_EQ(host.RunText(std::string(kPrepare) + R"(
screen MessageBox 0004000000000015
press bottom "Keep"
screen ActiveSensor 0007000000000000
  field Items.0.ActivateId "00-FF"
press top "Program"
screen ProgramSensor 0008000000000000
  button "Copy ID" focused
press bottom "OK" format Dec
screen MessageBox 0004000000000007
  contains Message "<b>255<br/></b>"
press bottom "OK"
screen MessageBox 0004000000000003
screen Progress 0006000200000000
progress
screen Progress 0006000200000000
progress
screen Progress 0006000200000000
progress
screen Progress 0006000200000000
progress
screen Progress 0006000200000000
progress
screen ProgramSensor 0008000000000000
  field Items.0.ProgramId "00000000"
)"),
              "");
}

// ---- the start from a stored vehicle --------------------------------------------------

struct StoredStart {
    const char* name;
    std::string record;
    std::string steps;
    std::vector<std::string> infoCalls;
};

class StoredStartTest : public ::testing::TestWithParam<StoredStart> {};

TEST_P(StoredStartTest, EndsAsTheRecordAllows) {
    ModuleHost host;
    ASSERT_TRUE(host.StartDevice());
    ASSERT_TRUE(host.StartModule(kSampleVehicles, "en_US", &GetParam().record));
    EXPECT_EQ(host.RunText(GetParam().steps), "");
    EXPECT_EQ(host.infoCalls, GetParam().infoCalls);
}

const std::string kRefused = R"(
screen MessageBox 0004000000000010
  contains Message "Device preparation failed"
press bottom "Back"
screen VehicleSelect 0001000000000000
  item "Make" ""
)";
const std::string kNotFound = R"(
screen MessageBox 0004000000000013
  contains Message "Vehicle not found"
back
screen VehicleSelect 0001000000000000
)";

INSTANTIATE_TEST_SUITE_P(
    Records, StoredStartTest,
    ::testing::Values(
        StoredStart{"same_menu",
                    arden::Stored(),
                    std::string(kPrepare) + "screen ActiveSensor 0007000000000000\n"
                                            "  title \"Arden>Ridgeline 1500>2012\"\n",
                    {}},
        // The ids name another vehicle in this edition of the menus: the vehicle is found by its
        // names, and the host's record gets the new ids before the preparation starts.
        StoredStart{"renumbered",
                    StoredVehicle(R"("Brand":"Arden","Model":"Prairie","Year":"2015")", "10/1001/100101"),
                    std::string(kPrepare) + "screen ActiveSensor 0007000000000000\n"
                                            "  title \"Arden>Prairie>2015\"\n",
                    {"2=Arden", "3=Prairie", "4=2015", "7=104000000", "10=10/1003/100303", "11="}},
        StoredStart{"renumbered_names_unknown",
                    StoredVehicle(R"("Brand":"Arden","Model":"Prairie","Year":"1999")", "10/1001/100101"),
                    kNotFound,
                    {}},
        StoredStart{"ids_unknown", StoredVehicle(kArdenNames, "10/1001/999999"), kNotFound, {}},
        StoredStart{"two_ids", StoredVehicle(kArdenNames, "10/1001"), kRefused, {}},
        StoredStart{"four_ids", StoredVehicle(kArdenNames, "10/1001/100101/1"), kRefused, {}},
        StoredStart{"not_json", "{\"Data\":", kRefused, {}},
        StoredStart{"no_data_object", R"({"Data":"Arden"})", kRefused, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- vehicles the sample data does not have ------------------------------------------------

// Make "Tiny" (1) > model "Edge" (2) > years 2020 (3: no self relearn), 2021
// (4: a static relearn text that does not exist) and 2022 (5: trigger
// settings the library does not have); OE make "Void" (1) > part "VD-000" (2)
// without vehicles. Texts and TPMS library are the sample's.
const char kTinyMakeTree[] =
    R"([{"id": 1, "text": "Tiny", "children": [{"id": 2, "text": "Edge", "children": [
  {"id": 3, "text": "2020", "children": {"Brand": "Tiny", "Model": "Edge", "Year": "2020",
    "LFSend": "LF_MOD_B", "RFRecv": "RF_FSK_19K2_A", "Firmware": "FW_SENSOR_A", "RFSend": "None",
    "Wheels": "4 wheel", "IDLen": 8, "IDByte": 3, "Freq": "315MHz", "Maker": "Aurion",
    "OECode": "AR-315-1100", "PriCode": "None", "LearnType": "S", "SelfLearn": "NONE",
    "StaticLearn": "0202", "OBDLearn": "None", "Torque": "4 Nm", "ActiveFlag": "1"}},
  {"id": 4, "text": "2021", "children": {"Brand": "Tiny", "Model": "Edge", "Year": "2021",
    "LFSend": "LF_MOD_B", "RFRecv": "RF_FSK_19K2_A", "Firmware": "FW_SENSOR_A", "RFSend": "None",
    "Wheels": "4 wheel", "IDLen": 8, "IDByte": 3, "Freq": "315MHz", "Maker": "Aurion",
    "OECode": "AR-315-1100", "PriCode": "None", "LearnType": "A", "SelfLearn": "None",
    "StaticLearn": "9999", "OBDLearn": "None", "Torque": "4 Nm", "ActiveFlag": "1"}},
  {"id": 5, "text": "2022", "children": {"Brand": "Tiny", "Model": "Edge", "Year": "2022",
    "LFSend": "LF_GONE", "RFRecv": "RF_FSK_19K2_A", "Firmware": "FW_SENSOR_A", "Wheels": "4 wheel",
    "IDLen": 8, "Maker": "Aurion", "OECode": "AR-315-1100", "PriCode": "None"}}]}]}])";
const char kTinyOeTree[] =
    R"([{"id": 1, "text": "Void", "children": [{"id": 2, "text": "VD-000", "children": []}]}])";

// The tiny menus as the US area, with the sample's texts and TPMS library.
void WriteTinyData(const std::string& root) {
    WriteArea(root, 'U', kTinyMakeTree, kTinyOeTree, kTinyMakeTree, kTinyOeTree);
    const fs::path sample(kSampleVehicles);
    fs::create_directories(root + "/TPMS/Res/Text");
    fs::create_directories(root + "/TpmsLib");
    fs::copy_file(sample / "TPMS/Res/Text/en_US.cbf", root + "/TPMS/Res/Text/en_US.cbf");
    fs::copy_file(sample / "TpmsLib/TpmsLib.kst", root + "/TpmsLib/TpmsLib.kst");
}

class TinyDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteTinyData(dir.path());
        ASSERT_TRUE(host.StartDevice());
        ASSERT_TRUE(host.StartModule(dir.path()));
    }

    TempDir dir;
    ModuleHost host;
};

// The tiny data's make and model chosen, the year list open; the data
// offers the given number of sales areas.
std::string ChooseTinyEdge(int salesAreas = 1) {
    return "\nscreen VehicleSelect 0001000000000000\n  count SellArea " + std::to_string(salesAreas) + R"(
press item "Make"
screen BlockSelect 0002000100010000
choose "Tiny"
screen VehicleSelect 0001000000000000
press item "Model"
screen BlockSelect 0002000100020000
choose "Edge"
screen VehicleSelect 0001000000000000
press item "Year"
screen BlockSelect 0002000100030000
)";
}

TEST_F(TinyDataTest, WithoutASelfRelearnTheGuideListsTwoProcedures) {
    EXPECT_EQ(host.RunText(ChooseTinyEdge() + R"(
choose "2020"
screen VehicleSelect 0001000000000000
press bottom "Confirm"
)" + kPrepare + R"(
screen ActiveSensor 0007000000000000
press top "Relearn guide"
screen StudyGuide 0009000000000000
  count Items 2
  field Items.0.Id 900010002
  field Items.1.Id 900010004
  field Items.1.Label "Static relearn"
reply StudyGuide 0009000000000000 action 4 buttons 900010003
nothing
)"),
              "");
}

TEST_F(TinyDataTest, AMissingLearnTextGivesAnEmptyHelp) {
    EXPECT_EQ(host.RunText(ChooseTinyEdge() + R"(
choose "2021"
screen VehicleSelect 0001000000000000
press bottom "Confirm"
)" + kPrepare + R"(
screen ActiveSensor 0007000000000000
press top "Relearn guide"
screen StudyGuide 0009000000000000
  count Items 2
  field Items.1.Value ""
choose "Static relearn"
screen HelpMessage 0010000000000000
  field Message ""
back
screen StudyGuide 0009000000000000
)"),
              "");
}

TEST_F(TinyDataTest, SettingsMissingFromTheLibraryFailThePreparation) {
    EXPECT_EQ(host.RunText(ChooseTinyEdge() + R"(
choose "2022"
screen VehicleSelect 0001000000000000
press bottom "Confirm"
screen MessageBox 0004000000000010
press bottom "Back"
screen VehicleSelect 0001000000000000
  item "Year" "2022"
)"),
              "");
}

// Confirming a part no vehicle uses sends nothing; the technician is still on
// the selection, which the device's coming back shows again.
TEST_F(TinyDataTest, APartWithoutVehiclesIsNotConfirmed) {
    EXPECT_EQ(host.RunText(R"(
screen VehicleSelect 0001000000000000
press top "By OE part"
screen VehicleSelect 0001000000000000
press item "Part number"
screen BlockSelect 0002000200020000
  count Items 1
choose "VD-000"
screen VehicleSelect 0001000000000000
  button "Confirm" enabled
press bottom "Confirm"
nothing
unplug
screen VehicleSelect 0001000000000000
  button "Confirm" disabled
)"),
              "");
}

// The European menu files are there but damaged: the make tree reads, the OE
// tree does not. Choosing Europe keeps the US menus and the vehicle chosen in
// them; the selection comes back as it was, and its confirm still prepares
// that vehicle.
TEST(SalesAreaChangeTest, AnAreaWhoseMenusCannotBeReadChangesNothing) {
    TempDir dir;
    WriteTinyData(dir.path());
    WriteArea(dir.path(), 'E', "[]", "{", "[]", "{");
    ModuleHost host;
    ASSERT_TRUE(host.StartDevice());
    ASSERT_TRUE(host.StartModule(dir.path()));
    EXPECT_EQ(host.RunText(ChooseTinyEdge(2) + R"(
choose "2020"
screen VehicleSelect 0001000000000000
area "Europe"
screen VehicleSelect 0001000000000000
  field CurrentSellArea "USA"
  item "Make" "Tiny"
  item "Year" "2020"
  button "Confirm" enabled
press item "Make"
screen BlockSelect 0002000100010000
  count Items 1
  choice "Tiny"
back
screen VehicleSelect 0001000000000000
press bottom "Confirm"
)" + kPrepare + R"(
screen ActiveSensor 0007000000000000
  title "Tiny>Edge>2020"
)"),
              "");
}

// ---- device answers the emulator does not give -----------------------------------------------

// Answers each request by its command: the uploads, cancel and storeSensorIds
// are acknowledged, readSensors finds no wheel (or is not answered),
// sensorOperation gets the scripted answer and startOperation an
// acknowledgement; every Receive gives the next status of the script
// (silence when it runs out).
class CommandDevice : public IDevice {
public:
    bool SendReceive(const unsigned char* request, const int32_t* requestLength, unsigned char* reply,
                     int32_t* replyLength, int32_t) override {
        if (request == nullptr || requestLength == nullptr ||
            *requestLength < static_cast<int32_t>(dp::kHeadLength))
            return false;
        const uint8_t command = request[dp::kCommandOffset];
        enginetest::Bytes answer;
        if (command == dp::kReadSensors) {
            if (readSensorsFails) {
                *replyLength = kDeviceNoReply;
                return false;
            }
            answer = enginetest::Reply(command, enginetest::Bytes(63, 0));
        } else if (command == dp::kSensorOperation) {
            answer = enginetest::Reply(command, operation);
        } else {
            answer = enginetest::Ack(command);
        }
        return Give(answer, reply, replyLength);
    }
    bool Receive(unsigned char* reply, int32_t* replyLength, int32_t) override {
        if (statuses.empty()) {
            *replyLength = kDeviceNoReply;
            return false;
        }
        const enginetest::Bytes status = enginetest::Reply(dp::kSensorOperation, statuses.front());
        statuses.pop_front();
        return Give(status, reply, replyLength);
    }

    enginetest::Bytes operation{1, 0, 0};    // received, status, progress[, count, IDs]
    std::deque<enginetest::Bytes> statuses;  // status replies while waiting
    bool readSensorsFails = false;           // readSensors gets no answer at all

private:
    static bool Give(const enginetest::Bytes& packet, unsigned char* reply, int32_t* replyLength) {
        if (static_cast<int32_t>(packet.size()) > *replyLength) return false;
        std::copy(packet.begin(), packet.end(), reply);
        *replyLength = static_cast<int32_t>(packet.size());
        return true;
    }
};

// The sensorOperation answer of a create run: accepted, with count IDs.
enginetest::Bytes CreatedIds(int count) {
    enginetest::Bytes payload{1, 0, 0, static_cast<uint8_t>(count)};
    for (int i = 0; i < count; ++i) {
        uint8_t id[4];
        byteorder::writeU32BE(id, 0x0B000000u + static_cast<uint32_t>(i));
        payload.insert(payload.end(), id, id + 4);
    }
    return payload;
}

class StandInDeviceTest : public ::testing::Test {
protected:
    void Start() {
        const std::string stored = arden::Stored();
        ASSERT_TRUE(host.StartModule(kSampleVehicles, "en_US", &stored, &device));
        ASSERT_EQ(host.RunText(std::string(kPrepare) + R"(
screen ActiveSensor 0007000000000000
press top "Program"
screen ProgramSensor 0008000000000000
)"),
                  "");
    }

    CommandDevice device;
    ModuleHost host;
};

TEST_F(StandInDeviceTest, SeventeenSensorsAreTooManyForCreatedIds) {
    device.operation = CreatedIds(17);
    Start();
    EXPECT_EQ(host.RunText(R"(
press sub "Create IDs"
screen ProgramSensor 0008000000000000
press bottom "OK"
screen MessageBox 0004000000000003
screen MessageBox 0004000000000004
  contains FilePath "program_mult.png"
  contains Message "Too many sensors"
  count BottomButtons 1
  field BottomButtons.0.Id 400000002
)"),
              "");
}

TEST_F(StandInDeviceTest, SixteenCreatedIdsAreListedAfterTheRun) {
    device.operation = CreatedIds(16);
    device.statuses = {{1, 2, 100}};
    Start();
    EXPECT_EQ(host.RunText(R"(
press sub "Create IDs"
screen ProgramSensor 0008000000000000
press bottom "OK"
screen MessageBox 0004000000000003
screen MessageBox 0004000000000004
  contains Message "Sensors found: 16"
press bottom "OK"
screen Progress 0006000200000000
progress
screen Progress 0006000200000000
progress
screen ProgramSensor 0008000000000000
  count AutomaticId 16
  field AutomaticId.15 "0B00000F"
)"),
              "");
}

// Each answer of the device while the programming progress is shown.
struct PollCase {
    const char* name;
    enginetest::Bytes status;
    const char* next;  // the screen lines that follow the poll
};

class ProgressPollTest : public StandInDeviceTest, public ::testing::WithParamInterface<PollCase> {};

TEST_P(ProgressPollTest, EachResultHasItsScreen) {
    device.operation = {1, 0, 0, 1, 0x00, 0x00, 0x0A, 0xBC};
    if (!GetParam().status.empty()) device.statuses = {GetParam().status};
    Start();
    EXPECT_EQ(host.RunText(std::string(R"(
press bottom "OK"
screen InputBox 0003000000000002
press bottom "OK" input "ABC" format Hex
screen MessageBox 0004000000000007
press bottom "OK"
screen MessageBox 0004000000000003
screen Progress 0006000200000000
  field Progress 0
progress
)") + GetParam().next),
              "");
}

INSTANTIATE_TEST_SUITE_P(
    Results, ProgressPollTest,
    ::testing::Values(
        PollCase{"running", {1, 0, 40}, "screen Progress 0006000200000000\n  field Progress 40\n"},
        PollCase{"finished",
                 {1, 2, 100},
                 "screen ProgramSensor 0008000000000000\n  field Items.0.ProgramId \"00000ABC\"\n"},
        PollCase{"failed", {1, 1, 40}, "screen MessageBox 0004000000000008\n"},
        PollCase{"aborted",
                 {1, 4, 40},
                 "screen MessageBox 0004000000000004\n  contains Message \"Too many sensors\"\n"
                 "  count BottomButtons 1\n"},
        // No status comes in time.
        PollCase{"silent", {}, "screen MessageBox 0004000000000008\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The device refuses the given ID at once (result 4); a forged press of the
// program button on the box that follows starts the poll at the refused step,
// which refuses again.
TEST_F(StandInDeviceTest, ARefusedIdPolledAgainIsRefusedAgain) {
    device.operation = {1, 3, 0};
    Start();
    EXPECT_EQ(host.RunText(R"(
press bottom "OK"
screen InputBox 0003000000000002
press bottom "OK" input "ABC" format Hex
screen MessageBox 0004000000000007
press bottom "OK"
screen MessageBox 0004000000000003
screen MessageBox 0004000000000004
  count BottomButtons 1
reply MessageBox 0004000000000004 action 4 bottom 400000003
screen Progress 0006000200000000
progress
screen MessageBox 0004000000000004
  contains Message "Too many sensors"
)"),
              "");
}

// ---- reads that bring nothing ----------------------------------------------------------------

// Stored results were kept; then the device is asked for its wheels and
// either does not answer or has none read. Whatever asked, the stored results
// stay as they were, and the technician is not shown the old results as if
// they had just been read.
enum class ReadTrigger { kPlugIn, kReadButton, kWheelRow };

struct EmptyRead {
    const char* name;
    bool readFails;  // no answer; otherwise an answer without a read wheel
    ReadTrigger trigger;
};

void PrintTo(const EmptyRead& read, std::ostream* out) {
    *out << read.name;
}

class EmptyReadTest : public ::testing::TestWithParam<EmptyRead> {
protected:
    CommandDevice device;
    ModuleHost host;
};

TEST_P(EmptyReadTest, KeepsTheStoredResultsAndShowsNoResults) {
    device.readSensorsFails = GetParam().readFails;
    host.store[kArdenKey] = kStoredArdenResults;
    const std::string stored = arden::Stored();
    ASSERT_TRUE(host.StartModule(kSampleVehicles, "en_US", &stored, &device));
    ASSERT_EQ(host.RunText(std::string(kPrepare) + R"(
screen MessageBox 0004000000000015
press bottom "Keep"
screen ActiveSensor 0007000000000000
  field Items.0.ActivateId "00C0FFEE"
)"),
              "");

    switch (GetParam().trigger) {
        case ReadTrigger::kPlugIn: {
            // The device was out meanwhile: the guide's last step. Nothing read
            // yet is no failure: the technician may still be on the way round.
            bool connected = false;
            host.vehicle->ReplyDeviceState(connected);
            connected = true;
            host.vehicle->ReplyDeviceState(connected);
            EXPECT_EQ(host.RunText(GetParam().readFails ? "screen MessageBox 0004000000000014\n" : "nothing\n"), "");
            break;
        }
        case ReadTrigger::kReadButton:
            EXPECT_EQ(host.RunText(R"(
press bottom "Read results"
screen MessageBox 0004000000000014
  contains Message "Reading failed"
)"),
                      "");
            break;
        case ReadTrigger::kWheelRow:
            EXPECT_EQ(host.RunText(R"(
wheel 700010002
screen MessageBox 0004000000000014
)"),
                      "");
            break;
    }
    EXPECT_EQ(host.store[kArdenKey], kStoredArdenResults);
}

INSTANTIATE_TEST_SUITE_P(Reads, EmptyReadTest,
                         ::testing::Values(EmptyRead{"plug_in_no_answer", true, ReadTrigger::kPlugIn},
                                           EmptyRead{"plug_in_no_wheel", false, ReadTrigger::kPlugIn},
                                           EmptyRead{"read_button_no_answer", true, ReadTrigger::kReadButton},
                                           EmptyRead{"read_button_no_wheel", false, ReadTrigger::kReadButton},
                                           EmptyRead{"wheel_row_no_answer", true, ReadTrigger::kWheelRow},
                                           EmptyRead{"wheel_row_no_wheel", false, ReadTrigger::kWheelRow}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
