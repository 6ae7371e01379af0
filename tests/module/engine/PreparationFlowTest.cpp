// The device preparation as the host drives it: a stored vehicle is started,
// each progress reply sends the next packet of the job, and the end restores
// the vehicle's stored results.
#include "EngineTestSupport.h"
#include "ModuleTestSupport.h"
#include "QLMDisplay.h"
#include "ScreenIds.h"
#include "UIRecords.h"
#include "Vehicle.h"

#include <memory>

namespace {

using enginetest::Ack;
using enginetest::Bytes;
using enginetest::Reply;
using enginetest::ScriptedDevice;
using enginetest::ToHex;

// Audi A4 2015 of the fixture menus: LFSend "0001", RFRecv "0002", Firmware "0012", IDLen 8.
const char kStoredAudi[] =
    R"({"Data":{"Brand":"Audi","Model":"A4","Year":"2015","SellArea":"104000000","VisualId":"1/10/100"}})";
// Key under which the host display stores this vehicle's results. The tests seed `display.store`
// under it and expect `GetVehicleData` and `DeleteVehicleData` calls that name it.
const char kAudiKey[] = "N110100";

// Each test starts with a fresh vehicle root holding the area, the English texts and a library
// whose image is 1000 bytes. The library is read when `Start` runs: a missing entry fails there,
// before anything is sent. So a test that wants another library must rewrite the file before it
// calls `Start`.
class PreparationFlowTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        WriteArea(dir.path(), 'U');
        WriteTexts(dir.path(), "en_US", EnglishTexts());
        WriteLibrary(1000);
    }
    // The vehicle is destroyed before `ModuleTest`'s teardown, so anything it does on destruction
    // still finds the fixture set up.
    void TearDown() override {
        vehicle.reset();
        ModuleTest::TearDown();
    }

    // Writes the three entries the Audi needs under its numbers: LF send config 0001, RF receive
    // config 0002 and image 0012 under FXTH87. `imageBytes` sets both the image length and its
    // length field, so it decides how many program-data packets the job has.
    void WriteLibrary(std::size_t imageBytes) {
        using enginetest::WithFillers;
        WriteRaw(dir.path() + "/TpmsLib/TpmsLib.kst",
                 enginetest::Scrambled(enginetest::PlainLibrary({
                     {"LfSendCfg\\0001.cfg", WithFillers("ActivatArray = [1, 0, 1]\nPower = 90\n", 1)},
                     {"RfRecCfg\\0002", WithFillers("BauRate = 9600\nCheckMode = XOR_CHECK\n", 2)},
                     {"TpmsBin\\FXTH87\\0012.bin",
                      enginetest::ImageEntry(enginetest::Pattern(imageBytes, 4), std::string(32, 'i'),
                                             static_cast<uint16_t>(imageBytes))},
                 })));
    }

    // Builds a vehicle on the fixture's device and display and starts the stored Audi. When the
    // library is complete, this only shows the progress screen at 0 and sends nothing. The first
    // packet waits for the first progress reply.
    void Start() {
        StartupInfo startup;
        startup.vehicleRoot = dir.path();
        startup.locale = "en_US";
        vehicle = std::make_unique<Vehicle>(startup, &device, &display);
        vehicle->StartHistoryDiagnosis(kStoredAudi);
    }

    // Acknowledges a screen the way the host does. `bottomButton` stays -1 when no button was
    // pressed.
    void Answer(const char* uiType, const char* visualId, int action, int bottomButton = -1) {
        UIACKData reply;
        reply.UIType = uiType;
        reply.VisualId = visualId;
        reply.Action = action;
        reply.BottomButtons = bottomButton;
        vehicle->ReplyData(&reply);
    }
    // The host's "progress screen shown" reply. Each one sends the next packet of the job.
    void ProgressShown() { Answer(uitype::kProgress, screen::kPreparationProgress, kActionProgressShown); }

    // Reads the VisualId of the latest screen. At least one screen must have been recorded,
    // because `back()` on an empty vector is undefined.
    std::string LastVisualId() { return MemberText(ParseMessage(display.screens.back()), "VisualId"); }
    int LastProgress() {
        const rapidjson::Document message = ParseMessage(display.screens.back());
        return message["Data"]["Progress"].GetInt();
    }
    QLMDisplay& Qlm() { return *vehicle->Display(); }
    // Matches a recorded display call exactly, arguments included, for example "GetVehicleData "
    // followed by the key.
    bool CallMade(const std::string& call) {
        return std::find(display.calls.begin(), display.calls.end(), call) != display.calls.end();
    }

    TempDir dir;
    ScriptedDevice device;
    RecordingDisplay display;
    std::unique_ptr<Vehicle> vehicle;
};

TEST_F(PreparationFlowTest, EachProgressReplySendsTheNextPacketOfTheJob) {
    // A 5600-byte image makes the job five packets long: LF config, RF config and three
    // program-data packets.
    WriteLibrary(5600);
    Start();
    ASSERT_EQ(LastVisualId(), screen::kPreparationProgress);
    EXPECT_EQ(LastProgress(), 0);
    EXPECT_TRUE(device.requests.empty());

    const uint8_t job[] = {devicepacket::kLfConfig, devicepacket::kRfConfig, devicepacket::kProgramData,
                           devicepacket::kProgramData, devicepacket::kProgramData};
    // The scripted device answers requests in queue order. The sixth acknowledgement is for the
    // sensor ID store that follows the job.
    for (uint8_t command : job) device.Then(Ack(command));
    device.Then(Ack(devicepacket::kStoreSensorIds));

    std::vector<int> shown;
    // With five packets, each reply advances the progress by 100 / 5 = 20. Replies one to four
    // send packets one to four and show 20, 40, 60 and 80.
    for (int i = 0; i < 4; ++i) {
        ProgressShown();
        shown.push_back(LastProgress());
    }
    EXPECT_EQ(shown, (std::vector<int>{20, 40, 60, 80}));
    // The screen count is kept to prove that the fifth reply adds exactly one screen, the
    // activation guide, and no separate final progress screen.
    const std::size_t screens = display.screens.size();
    ProgressShown();

    // The last chunk: the stored results are looked up, there are none, and the
    // device gets the (empty) sensor IDs before the activation guide.
    ASSERT_EQ(device.requests.size(), 6u);
    // Byte 5 of each request carries its command, which must follow the job order.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(device.requests[i][5], job[i]) << i;
    // With no stored results, the sensor ID store carries 28 zero bytes before its last byte.
    EXPECT_EQ(ToHex(device.requests[5]), "4B 53 01 04 F6 0D 10 1C 00 " + ToHex(Bytes(28, 0)) + " D2");
    EXPECT_TRUE(CallMade(std::string("GetVehicleData ") + kAudiKey));
    EXPECT_EQ(display.screens.size(), screens + 1);
    EXPECT_EQ(LastVisualId(), screen::kActivation);
    EXPECT_EQ(Qlm().Flow().flowMode, flow::kActivation);
}

// Each button runs on a fresh display and device, seeded with a stored result holding one
// activated sensor ID. The default 1000-byte image makes a three-packet job, so the third reply
// leads to the stored-results box instead of the activation guide. The store packet is held back
// until the box is answered.
TEST_F(PreparationFlowTest, StoredResultsAreOfferedAndKeptOrCleared) {
    for (const int button : {element::kBoxStoredResultsKeep, element::kBoxStoredResultsClear}) {
        // The fixture members outlive the loop, so they are replaced here. The vehicle is reset at
        // the end of each pass so that `Start` builds a new one.
        display = RecordingDisplay();
        device = ScriptedDevice();
        display.store[kAudiKey] =
            R"({"Activated":true,"ActivateResult":[{"Pos":0,"ActivateId":"00C0FFEE","ActivateRes":1}]})";
        Start();
        for (uint8_t command : {devicepacket::kLfConfig, devicepacket::kRfConfig, devicepacket::kProgramData,
                                devicepacket::kStoreSensorIds}) {
            device.Then(Ack(command));
        }
        for (int i = 0; i < 3; ++i) ProgressShown();
        ASSERT_EQ(LastVisualId(), screen::kBoxStoredResults) << button;
        EXPECT_EQ(device.requests.size(), 3u);

        Answer(uitype::kMessageBox, screen::kBoxStoredResults, kActionPressed, button);
        ASSERT_EQ(device.requests.size(), 4u);
        const Bytes& store = device.requests[3];
        EXPECT_EQ(store[5], devicepacket::kStoreSensorIds);
        if (button == element::kBoxStoredResultsKeep) {
            // Keep puts the stored ID into bytes 9 to 12 of the store packet and leaves the stored
            // entry in place.
            EXPECT_EQ(ToHex({store.begin() + 9, store.begin() + 13}), "00 C0 FF EE");
            EXPECT_TRUE(display.store.count(kAudiKey));
        } else {
            // Clear sends zeros in the same bytes, deletes the stored entry and calls
            // `DeleteVehicleData` for the key.
            EXPECT_EQ(ToHex({store.begin() + 9, store.begin() + 13}), "00 00 00 00");
            EXPECT_TRUE(CallMade(std::string("DeleteVehicleData ") + kAudiKey));
            EXPECT_FALSE(display.store.count(kAudiKey));
        }
        vehicle.reset();
    }
}

// The first reply sends the LF config, which is acknowledged. The second sends the RF config,
// which gets a reply of {0} instead of an acknowledgement. That ends the job with the failure box
// and puts the flow back in vehicle selection.
TEST_F(PreparationFlowTest, AFailedStepResetsTheEngineAndSaysSo) {
    Start();
    device.Then(Ack(devicepacket::kLfConfig));
    device.Then(Reply(devicepacket::kRfConfig, {0}));
    ProgressShown();
    ProgressShown();
    EXPECT_EQ(LastVisualId(), screen::kBoxPreparationFailed);
    EXPECT_EQ(Qlm().Flow().flowMode, flow::kVehicleSelection);
    ProgressShown();  // a late progress reply finds nothing to send
    // Only the two packets sent before the failure exist, so the late reply sent nothing.
    EXPECT_EQ(device.requests.size(), 2u);
}

// Back and the cancel button are each tried after one packet has been sent. The display is not
// reset between passes; only the latest screen is checked.
TEST_F(PreparationFlowTest, CancelOrBackReturnsToTheVehicleSelection) {
    for (const bool back : {false, true}) {
        device = ScriptedDevice();
        Start();
        device.Then(Ack(devicepacket::kLfConfig));
        ProgressShown();
        if (back) {
            Answer(uitype::kProgress, screen::kPreparationProgress, kActionBack);
        } else {
            Answer(uitype::kProgress, screen::kPreparationProgress, kActionPressed,
                   element::kButtonProgressCancel);
        }
        EXPECT_EQ(LastVisualId(), screen::kVehicleSelect);
        EXPECT_EQ(Qlm().Flow().flowMode, flow::kVehicleSelection);
        ProgressShown();
        // After leaving, a progress reply sends nothing more.
        EXPECT_EQ(device.requests.size(), 1u);
        vehicle.reset();
    }
}

TEST_F(PreparationFlowTest, WithoutItsLibraryEntriesTheVehicleCannotBePrepared) {
    // A library with only an LF entry, and no RF or image entry, fails at `Start` with nothing
    // sent.
    WriteRaw(dir.path() + "/TpmsLib/TpmsLib.kst",
             enginetest::Scrambled(enginetest::PlainLibrary({{"LfSendCfg\\0001", "Power = 1\n\n"}})));
    Start();
    EXPECT_EQ(LastVisualId(), screen::kBoxPreparationFailed);
    EXPECT_TRUE(device.requests.empty());
}

TEST_F(PreparationFlowTest, WithoutItsImageTheVehicleCannotBePrepared) {
    using enginetest::WithFillers;
    // LF and RF configs are present but there is no image. The failure must also leave no library
    // loaded.
    WriteRaw(dir.path() + "/TpmsLib/TpmsLib.kst",
             enginetest::Scrambled(enginetest::PlainLibrary({
                 {"LfSendCfg\\0001.cfg", WithFillers("ActivatArray = [1, 0, 1]\nPower = 90\n", 1)},
                 {"RfRecCfg\\0002", WithFillers("BauRate = 9600\nCheckMode = XOR_CHECK\n", 2)},
             })));
    Start();
    EXPECT_EQ(LastVisualId(), screen::kBoxPreparationFailed);
    EXPECT_TRUE(device.requests.empty());
    EXPECT_FALSE(ReadTpmsFile::IsFileLoaded());
}

// `IsFileLoaded` is static and reports the buffer that all readers share. A successful start must
// release the library once it has taken what it needs.
TEST_F(PreparationFlowTest, ThePreparationLeavesNoLibraryLoaded) {
    Start();
    ASSERT_EQ(LastVisualId(), screen::kPreparationProgress);
    EXPECT_FALSE(ReadTpmsFile::IsFileLoaded());
}

}  // namespace
