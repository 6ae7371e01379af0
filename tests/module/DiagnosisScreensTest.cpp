// The exact UI messages of the key screens of a diagnosis, as the built
// module sends them for a sample vehicle (Arden Ridgeline 1500 2012, four
// wheels, 8-digit IDs) with the device emulator's four read wheels. The
// default screen is 1920 x 1080, so pixel sizes are scaled by 4/3.
#include "ArdenFragments.h"
#include "ModuleHost.h"

#include <gtest/gtest.h>

#include "ModuleTestSupport.h"

#include <filesystem>
#include <string>

namespace {

// The step script that picks the Arden by make, model and year; the tests feed it to RunText,
// sometimes with more steps after it.
const char* const kChooseArden = arden::kChoose;

// Confirming prepares the device and shows the ActiveSensor screen. Unplugging and plugging the
// device in brings that screen back, this time with the emulator's wheels read. ActivationResults
// expects four filled items after this script.
const std::string kPrepareAndRead = arden::ConfirmAndPrepare() + R"(screen ActiveSensor 0007000000000000
unplug
plug
screen ActiveSensor 0007000000000000
)";

// The selection after the Arden was chosen, as an area without a VIN table
// shows it: two tabs, VINSelect unfilled.
const char* const kChosenWithoutVin =
        R"({"Data":{"UIType":"VehicleSelect","VisualId":"0001000000000000","Title":"","TopButtons":[)"
        R"({"Id":101000000,"Label":"By vehicle","Enable":true,"Focus":true},{"Id":103000000,)"
        R"("Label":"By OE part","Enable":true,"Focus":false}],"SellArea":[{"Id":104000000,"Label":"USA"},)"
        R"({"Id":105000000,"Label":"Europe"}],"CurrentSellArea":"USA","ManualSelect":{"Id":101000000,)"
        R"("Items":[{"Id":100000101,"Title":"Make","Label":"Arden","Enable":true},{"Id":100000102,)"
        R"("Title":"Model","Label":"Ridgeline 1500","Enable":true},{"Id":100000103,"Title":"Year",)"
        R"("Label":"2012","Enable":true}],"BottomButtons":[{"Id":100000104,"Label":"Clear","Enable":true},)"
        R"({"Id":100000105,"Label":"Confirm","Enable":true}]},"VINSelect":{"Id":-1,"Label":"",)"
        R"("DefaultValue":"","InputLength":0,"MinValue":"","MaxValue":"","Mask":"","BottomButtons":[]},)"
        R"("OESelect":{"Id":103000000,"Items":[{"Id":100000301,"Title":"Make","Label":"","Enable":true},)"
        R"({"Id":100000302,"Title":"Part number","Label":"","Enable":true}],"BottomButtons":[)"
        R"({"Id":100000303,"Label":"Clear","Enable":true},{"Id":100000304,"Label":"Confirm",)"
        R"("Enable":false}]}}})";

// The same with the US VIN table of the sample data: the VIN tab between the
// two others and VINSelect filled.
const char* const kChosenWithVin =
        R"({"Data":{"UIType":"VehicleSelect","VisualId":"0001000000000000","Title":"","TopButtons":[)"
        R"({"Id":101000000,"Label":"By vehicle","Enable":true,"Focus":true},{"Id":102000000,)"
        R"("Label":"By VIN","Enable":true,"Focus":false},{"Id":103000000,)"
        R"("Label":"By OE part","Enable":true,"Focus":false}],"SellArea":[{"Id":104000000,"Label":"USA"},)"
        R"({"Id":105000000,"Label":"Europe"}],"CurrentSellArea":"USA","ManualSelect":{"Id":101000000,)"
        R"("Items":[{"Id":100000101,"Title":"Make","Label":"Arden","Enable":true},{"Id":100000102,)"
        R"("Title":"Model","Label":"Ridgeline 1500","Enable":true},{"Id":100000103,"Title":"Year",)"
        R"("Label":"2012","Enable":true}],"BottomButtons":[{"Id":100000104,"Label":"Clear","Enable":true},)"
        R"({"Id":100000105,"Label":"Confirm","Enable":true}]},"VINSelect":{"Id":102000000,)"
        R"x("Label":"Type or scan the 17-character vehicle identification number (VIN)",)x"
        R"("DefaultValue":"%VIN%","InputLength":17,"MinValue":"","MaxValue":"",)"
        R"("Mask":"0123456789ABCDEFGHJKLMNPRSTUVWXYZ","BottomButtons":[{"Id":100000201,"Label":"Look up",)"
        R"("Enable":true}]},)"
        R"("OESelect":{"Id":103000000,"Items":[{"Id":100000301,"Title":"Make","Label":"","Enable":true},)"
        R"({"Id":100000302,"Title":"Part number","Label":"","Enable":true}],"BottomButtons":[)"
        R"({"Id":100000303,"Label":"Clear","Enable":true},{"Id":100000304,"Label":"Confirm",)"
        R"("Enable":false}]}}})";

// Fills the DefaultValue placeholder of the VIN screen with the given text. The 5 is the length of
// "%VIN%", which kChosenWithVin holds once. WithVin("") gives a VIN field that is present but
// empty, as after choosing by make.
std::string WithVin(const std::string& vin) {
    std::string screen = kChosenWithVin;
    screen.replace(screen.find("%VIN%"), 5, vin);
    return screen;
}

// Each test gets a new host with the emulator as device, so no screens or stored records carry
// over between tests.
class DiagnosisScreensTest : public ::testing::Test {
protected:
    // Uses ASSERT so that a device or module that does not start ends the test before any steps
    // are run.
    void SetUp() override {
        ASSERT_TRUE(host.StartDevice());
        ASSERT_TRUE(host.StartModule());
    }

    // Runs the steps; the last screen they end on.
    std::string After(const std::string& steps) {
        // RunText returns "" when every step matched, and otherwise a description of the first
        // step that did not. EXPECT rather than ASSERT lets the last screen still be compared, so
        // one failure reports both problems.
        const std::string failure = host.RunText(steps);
        EXPECT_EQ(failure, "");
        // An empty result when no screen arrived makes the comparison fail instead of calling
        // back() on an empty list. Otherwise this is the latest UI message, byte for byte.
        return host.screens.empty() ? std::string() : host.screens.back();
    }

    // Records every UI message the module sends, in order; After compares only the last one.
    ModuleHost host;
};

// With the sample's US VIN table, the selection shows three tabs. Choosing by make, model and year
// leaves the VIN field's default empty.
TEST_F(DiagnosisScreensTest, VehicleSelectionAfterChoosingMakeModelAndYear) {
    EXPECT_EQ(After(kChooseArden), WithVin(""));
}

// The typed VIN is lower case and has a hyphen. The screen after the lookup holds it as
// "5ADR15AB3CP000123", in upper case without the hyphen, and with the Arden's make, model and year
// filled from the table.
TEST_F(DiagnosisScreensTest, VehicleSelectionAfterLookingUpTheVin) {
    EXPECT_EQ(After(R"(screen VehicleSelect 0001000000000000
press top "By VIN"
screen VehicleSelect 0001000000000000
press bottom "Look up" input "5adr15ab-3cp000123"
screen VehicleSelect 0001000000000000
)"),
              WithVin("5ADR15AB3CP000123"));
}

// This is the valid VIN above with character 9 changed from 3 to 4. Character 9 is the check digit
// of a 17-character VIN, so the lookup is refused with a message box whose one button is Back
// (400000020).
TEST_F(DiagnosisScreensTest, VinRefusedForItsCheckDigit) {
    EXPECT_EQ(
        After(R"(screen VehicleSelect 0001000000000000
press top "By VIN"
screen VehicleSelect 0001000000000000
press bottom "Look up" input "5ADR15AB4CP000123"
screen MessageBox 0004000000000018
)"),
        R"({"Data":{"UIType":"MessageBox","VisualId":"0004000000000018","Title":"",)"
        R"("FilePath":"","Message":")"
        R"(<html><body>< div style = \"text-align:left;font-family:Microsoft YaHei;color:white\">)"
        R"(<p style=\"font-size:40px;line-height:40%;color:red;\"><b>VIN check digit does not match<br/></b></p>)"
        R"(<p style=\"font-size:20px;line-height:50%;color:white;\">Character 9 does not fit the others: a )"
        R"(character was probably misread or mistyped.<br/></p></div></body></html>",)"
        R"("BottomButtons":[{"Id":400000020,"Label":"Back","Enable":true}]}})");
}

// Without VIN tables the screens are those of the two-tab selection, byte for byte.
TEST(DiagnosisScreensWithoutVinTest, TheSelectionIsTheTwoTabOne) {
    namespace fs = std::filesystem;
    // Works on a recursive copy in a temporary directory, so removing files never touches the
    // shared sample data.
    TempDir copy;
    fs::copy(kSampleVehicles, copy.path(), fs::copy_options::recursive);
    int removed = 0;
    // Removes every menu file whose name contains "VINTable" and counts only the removals that
    // succeeded.
    for (const auto& entry : fs::directory_iterator(copy.path() + "/TPMS/Res/Menu")) {
        const std::string name = entry.path().filename().string();
        if (name.find("VINTable") != std::string::npos) removed += fs::remove(entry.path()) ? 1 : 0;
    }
    // Stops the test if the sample's files were not found as expected. Without this, the screen
    // below could be compared against data that still has a VIN table.
    ASSERT_EQ(removed, 2);  // the US and EU tables of the sample data
    ModuleHost host;
    ASSERT_TRUE(host.StartDevice());
    // The module reads the trimmed copy instead of the default data.
    ASSERT_TRUE(host.StartModule(copy.path()));
    EXPECT_EQ(host.RunText(kChooseArden), "");
    ASSERT_FALSE(host.screens.empty());
    // The whole message must equal the two-tab form: there is no "By VIN" button, and VINSelect
    // has Id -1 with empty fields and no buttons.
    EXPECT_EQ(host.screens.back(), kChosenWithoutVin);
    // Nor does a lookup reply do anything there.
    EXPECT_EQ(host.RunText(R"(reply VehicleSelect 0001000000000000 action 4 bottom 100000201 input "5ADR15AB3CP000123"
nothing
)"),
              "");
}

// Four items with Ids 700010002 to 700010005, WheelPos 0 to 3 and IDs 1A2B3C01 to 1A2B3C04, as
// read from the emulator. Activate is the focused top button, and Message is empty after a
// successful read.
TEST_F(DiagnosisScreensTest, ActivationResults) {
    EXPECT_EQ(
        After(std::string(kChooseArden) + kPrepareAndRead),
        R"({"Data":{"UIType":"ActiveSensor","VisualId":"0007000000000000",)"
        R"("Title":"Arden>Ridgeline 1500>2012","ColumnWidthRatio":[30,20,20,15,15],"WheelSelect":true,)"
        R"("WheelType":0,"Message":[],"TopButtons":[{"Id":700010001,"Label":"Activate","Enable":true,)"
        R"("Focus":true},{"Id":800010001,"Label":"Program","Enable":true,"Focus":false},{"Id":900010001,)"
        R"("Label":"Relearn guide","Enable":true,"Focus":false}],"Items":[{"Id":700010002,"WheelPos":0,)"
        R"("SensorState":true,"ActivateId":"1A2B3C01","SensorFreq":"315MHz","SensorPress":"230",)"
        R"("SensorTemprature":"24","SensorBs":"OK","PressureType":0,"BatteryType":0},{"Id":700010003,)"
        R"("WheelPos":1,"SensorState":true,"ActivateId":"1A2B3C02","SensorFreq":"315MHz",)"
        R"("SensorPress":"232","SensorTemprature":"25","SensorBs":"OK","PressureType":0,"BatteryType":0},)"
        R"({"Id":700010004,"WheelPos":2,"SensorState":true,"ActivateId":"1A2B3C03","SensorFreq":"315MHz",)"
        R"("SensorPress":"228","SensorTemprature":"25","SensorBs":"OK","PressureType":0,"BatteryType":0},)"
        R"({"Id":700010005,"WheelPos":3,"SensorState":true,"ActivateId":"1A2B3C04","SensorFreq":"315MHz",)"
        R"("SensorPress":"231","SensorTemprature":"24","SensorBs":"OK","PressureType":0,"BatteryType":0}],)"
        R"("BottomButtons":[{"Id":700010009,"Label":"Favourite","Enable":true},{"Id":700010010,)"
        R"("Label":"Read results","Enable":true},{"Id":700010011,"Label":"Back","Enable":true}]}})");
}

// The Program tab takes each wheel's read ID as its ActivateId and leaves ProgramId empty until a
// run. Copy ID is the focused sub-button, and AutomaticId stays empty until Create IDs fills it.
TEST_F(DiagnosisScreensTest, ProgrammingInCopyMode) {
    EXPECT_EQ(
        After(std::string(kChooseArden) + kPrepareAndRead +
              "press top \"Program\"\nscreen ProgramSensor 0008000000000000\n"),
        R"({"Data":{"UIType":"ProgramSensor","VisualId":"0008000000000000",)"
        R"("Title":"Arden>Ridgeline 1500>2012","ColumnWidthRatio":[20,40,40],"WheelSelect":true,)"
        R"("WheelType":0,"TopButtons":[{"Id":700010001,"Label":"Activate","Enable":true,"Focus":false},)"
        R"({"Id":800010001,"Label":"Program","Enable":true,"Focus":true},{"Id":900010001,)"
        R"("Label":"Relearn guide","Enable":true,"Focus":false}],"Items":[{"Id":700010002,"WheelPos":0,)"
        R"("SensorState":true,"ProgramId":"","ActivateId":"1A2B3C01"},{"Id":700010003,"WheelPos":1,)"
        R"("SensorState":true,"ProgramId":"","ActivateId":"1A2B3C02"},{"Id":700010004,"WheelPos":2,)"
        R"("SensorState":true,"ProgramId":"","ActivateId":"1A2B3C03"},{"Id":700010005,"WheelPos":3,)"
        R"("SensorState":true,"ProgramId":"","ActivateId":"1A2B3C04"}],"BottomButtons":[{"Id":800010013,)"
        R"("Label":"OK","Enable":true},{"Id":800010015,"Label":"Back","Enable":true}],"SubButtons":[)"
        R"({"Id":800010009,"Label":"Enter ID","Enable":true,"Focus":false},{"Id":800010010,)"
        R"("Label":"Copy ID","Enable":true,"Focus":true},{"Id":800010011,"Label":"Create IDs",)"
        R"("Enable":true,"Focus":false}],"AutomaticId":[]}})");
}

// Each pixel size is multiplied by 4/3 and the fraction dropped: 25 gives 33, 1 gives 1, 50 gives
// 66 and 15 gives 20. The procedure texts come from the sample's en_US text file, with line breaks
// sent as \n inside the JSON values.
TEST_F(DiagnosisScreensTest, RelearnGuideWithItsSensorCard) {
    EXPECT_EQ(
        After(std::string(kChooseArden) + kPrepareAndRead +
              "press top \"Relearn guide\"\nscreen StudyGuide 0009000000000000\n"),
        R"({"Data":{"UIType":"StudyGuide","VisualId":"0009000000000000",)"
        R"("Title":"Arden>Ridgeline 1500>2012","ColumnWidthRatio":[],"WheelSelect":true,"WheelType":0,)"
        R"("TopButtons":[{"Id":700010001,"Label":"Activate","Enable":true,"Focus":false},{"Id":800010001,)"
        R"("Label":"Program","Enable":true,"Focus":false},{"Id":900010001,"Label":"Relearn guide",)"
        R"("Enable":true,"Focus":true}],)"
        // The sensor card: 25, 1, 50 and 15 pixels at scale 4/3.
        R"("ComponentInfo":"<p style=\"font-family:Microsoft Yahei;color:white;font-size:33px;)"
        R"(margin-left:1px;margin-top:66px\">\t\t\t<b>Sensor information\t\t</p>\t\t)"
        R"(<p style=\"font-family:Microsoft Yahei;color:white;font-size:20px;margin-left:1px\">\t\t\t)"
        R"(Sensor maker: Aurion<br>\t\t\tFrequency: 315MHz<br>\t\t\tOE part number: AR-315-1100<br>)"
        R"(\t\t\tService kit: AR-K087<br>\t\t\tValve nut torque: 4.0 N·m\t\t</p>",)"
        R"("SubTitle":"Relearn guide","Items":[)"
        R"({"Id":900010002,"Label":"General procedure","Value":)"
        R"("Before you start, read all sensors on the Activate tab so that the old sensor IDs are known.)"
        R"(\n1. Set all tires to the pressure on the vehicle's tire placard.)"
        R"(\n2. Fit or program the new sensors. Tighten the valve nut to the torque shown above.)"
        R"(\n3. Carry out the relearn procedure of this vehicle (self relearn or static relearn).)"
        R"(\n4. Check that the TPMS warning lamp goes out, then read all sensors once more."},)"
        R"({"Id":900010003,"Label":"Self relearn","Value":)"
        R"("1. Set all tires to the placard pressure.)"
        R"(\n2. Park the vehicle for at least 20 minutes so that the sensors go to sleep.)"
        R"(\n3. Drive at more than 25 km/h (15 mph) for at least 10 minutes without stopping.)"
        R"(\n4. The system learns the new sensor IDs by itself. The TPMS lamp goes out when learning is )"
        R"(complete."},)"
        R"({"Id":900010004,"Label":"Static relearn","Value":)"
        R"("1. Set all tires to the placard pressure.)"
        R"(\n2. Switch the ignition on (engine off).)"
        R"(\n3. In the instrument cluster menu select Tire pressure > Learn sensors and confirm.)"
        R"(\n4. Trigger the sensors with the QLM4800: left front, right front, right rear, left rear. )"
        R"(Wait for the chime at each wheel.)"
        R"(\n5. The cluster shows \"Learning complete\". Switch the ignition off."}],)"
        R"("BottomButtons":[{"Id":900010006,"Label":"Back","Enable":true}]}})");
}

}  // namespace
