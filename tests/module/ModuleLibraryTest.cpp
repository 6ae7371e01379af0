// The built QLMVehicle_Release, loaded the way the host loads it.
#include "LoadedModule.h"
#include "ModuleTestSupport.h"
#include "ScreenIds.h"
#include "UIRecords.h"

namespace {

// One start-mode case: mode and history go into StartupInfo, and calls and firstScreen are what
// the display must record from QLMMain.
struct StartMode {
    const char* name;
    int32_t mode;
    const char* history;
    std::vector<std::string> calls;  // the host calls QLMMain makes, in order
    const char* firstScreen;         // VisualId of the first screen, "" for none
};

class StartModeTest : public ::testing::TestWithParam<StartMode> {
protected:
    // Each test gets its own temporary vehicle root holding the 'U' and 'E' areas and English
    // texts, so nothing is read from the sample data.
    void SetUp() override {
        WriteArea(dir.path(), 'U');
        WriteArea(dir.path(), 'E');
        WriteTexts(dir.path(), "en_US", EnglishTexts());
        startup.vehicleRoot = dir.path();
        startup.locale = "en_US";
    }

    TempDir dir;
    StartupInfo startup;
    AbsentDevice device;
    RecordingDisplay display;
};

TEST_P(StartModeTest, RegistersTheVehicleThenRunsTheStartOfTheMode) {
    LoadedModule module;
    ASSERT_TRUE(module.loaded()) << dlerror();
    startup.mode = GetParam().mode;
    startup.historyData = GetParam().history;

    EXPECT_EQ(module.main(&startup, &device, &display), 0);
    EXPECT_EQ(display.calls, GetParam().calls);
    ASSERT_NE(display.vehicle, nullptr);
    // Three outcomes: no screen at all, the whole fixture vehicle selection compared as text, or a
    // MessageBox checked by its VisualId alone.
    if (GetParam().firstScreen[0] == '\0') {
        EXPECT_TRUE(display.screens.empty());
    } else if (std::string(GetParam().firstScreen) == screen::kVehicleSelect) {
        ASSERT_EQ(display.screens.size(), 1u);
        EXPECT_EQ(display.screens[0], FixtureFirstScreen());
    } else {
        ASSERT_EQ(display.screens.size(), 1u);
        const rapidjson::Document box = ParseMessage(display.screens[0]);
        EXPECT_EQ(MemberText(box, "UIType"), "MessageBox");
        EXPECT_EQ(MemberText(box, "VisualId"), GetParam().firstScreen);
    }
    EXPECT_EQ(module.unload(display.vehicle), 0);
}

// Modes 0, 2 and any unknown mode log, register and show a screen; modes 1 and 3 only log and
// register.
const std::vector<std::string> kStartCalls = {"LogData Startup=success", "SetVehicle", "UpdateData"};
const std::vector<std::string> kReservedCalls = {"LogData Startup=success", "SetVehicle"};

INSTANTIATE_TEST_SUITE_P(
    Modes, StartModeTest,
    ::testing::Values(StartMode{"normal", 0, "", kStartCalls, screen::kVehicleSelect},
                      StartMode{"reserved1", 1, "", kReservedCalls, ""},
                      // A stored vehicle that is in the menus; the fixture has no sensor library, so the
                      // device preparation cannot start.
                      StartMode{
                          "stored", 2,
                          R"({"Data":{"Brand":"Audi","Model":"A4","Year":"2015","SellArea":"104000000",)"
                          R"("VisualId":"1/10/100"}})",
                          kStartCalls, screen::kBoxPreparationFailed},
                      StartMode{"reserved3", 3, "", kReservedCalls, ""},
                      StartMode{"unknown_mode_starts_normally", 7, "", kStartCalls, screen::kVehicleSelect}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartModeTest, RepliesAndDeviceStateCrossTheBoundary) {
    LoadedModule module;
    ASSERT_TRUE(module.loaded()) << dlerror();
    module.main(&startup, &device, &display);
    ASSERT_NE(display.vehicle, nullptr);
    IVehicle* vehicle = display.vehicle;

    UIACKData reply;
    reply.UIType = "BlockSelect";
    reply.VisualId = "0009999999999999";
    reply.Action = kActionPressed;
    // A reply naming a screen that is not shown is still accepted but adds no screen.
    EXPECT_TRUE(vehicle->ReplyData(&reply));
    EXPECT_EQ(display.screens.size(), 1u);

    bool connected = false;
    // A disconnect brings the vehicle selection back as the second screen.
    EXPECT_TRUE(vehicle->ReplyDeviceState(connected));
    ASSERT_EQ(display.screens.size(), 2u);
    EXPECT_EQ(MemberText(ParseMessage(display.screens[1]), "UIType"), "VehicleSelect");

    EXPECT_EQ(module.unload(vehicle), 0);
    // After the unload the object is still there until the library goes; Release does nothing more.
    EXPECT_TRUE(vehicle->Release());
    EXPECT_EQ(display.screens.size(), 2u);
}

TEST_F(StartModeTest, EveryDiagnosisReadsItsFilesAgainAfterAReload) {
    // The texts are rewritten before each load, so the label of text 0161 on the first top button
    // shows the second diagnosis read the new file rather than anything kept from the first.
    for (const char* label : {"Make", "Marke"}) {
        WriteTexts(dir.path(), "en_US", UiTextTable({{"0161", label}}));
        // Declared inside the loop, so each pass closes the library and opens it again.
        LoadedModule module;
        ASSERT_TRUE(module.loaded()) << dlerror();
        RecordingDisplay fresh;
        module.main(&startup, &device, &fresh);
        ASSERT_EQ(fresh.screens.size(), 1u) << label;
        const rapidjson::Document screen = ParseMessage(fresh.screens[0]);
        EXPECT_STREQ(screen["Data"]["TopButtons"][0]["Label"].GetString(), label);
        module.unload(fresh.vehicle);
    }
}

TEST_F(StartModeTest, WithoutADeviceOrADisplayNothingStarts) {
    LoadedModule module;
    ASSERT_TRUE(module.loaded()) << dlerror();
    // main returns 0 even when it refuses to start; the display then records no call.
    EXPECT_EQ(module.main(&startup, nullptr, &display), 0);
    EXPECT_TRUE(display.calls.empty());
    EXPECT_EQ(module.main(&startup, &device, nullptr), 0);
    EXPECT_EQ(module.main(nullptr, &device, &display), 0);
    EXPECT_TRUE(display.calls.empty());
    // An unload of a null vehicle also returns 0.
    EXPECT_EQ(module.unload(nullptr), 0);
}

TEST(ModuleLibrary, OnlyTheTwoEntryPointsAreExported) {
    LoadedModule module;
    ASSERT_TRUE(module.loaded()) << dlerror();
    // Internal symbols of the library; each lookup must return null, so only the two entry points
    // resolve.
    for (const char* hidden :
         {"_ZN7Vehicle7ReleaseEv", "_ZN10QLMDisplay14StartDiagnosisEv", "_Z10Selectionv"}) {
        EXPECT_EQ(dlsym(module.handle(), hidden), nullptr) << hidden;
    }
}

}  // namespace
