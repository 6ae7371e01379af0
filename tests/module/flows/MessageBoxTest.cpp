// The message boxes, exactly as the host receives them.
#include "ModuleTestSupport.h"
#include "QLMDisplay.h"
#include "ScreenIds.h"
#include "SelectionState.h"
#include "UIRecords.h"
#include "Vehicle.h"

#include <memory>

namespace {

// The opening every styled text shares.
constexpr char kStyledOpen[] =
    "<html><body>< div style = \"text-align:left;font-family:Microsoft YaHei;color:white\">";
// kStyledOpen and kStyledClose wrap every line-per-paragraph message; the question boxes use a
// different, tab-separated wrapper.
constexpr char kStyledClose[] = "</div></body></html>";

// Each test builds its own vehicle over a fresh temp folder. The absent device makes every
// exchange fail, and the recording display captures each screen as raw JSON.
class MessageBoxTest : public ModuleTest {
protected:
    // A diagnosis on a 1920 x 1080 screen (scale 1.3333: 30 px -> 40, 15 -> 20, 35 -> 46).
    QLMDisplay& Start(const std::string& locale, const std::string& texts) {
        // Writing both files before the Vehicle is constructed lets it find the menus and the
        // chosen locale's texts at startup.
        WriteArea(dir.path(), 'U');
        WriteTexts(dir.path(), locale, texts);
        StartupInfo startup;
        startup.vehicleRoot = dir.path();
        startup.locale = locale;
        vehicle = std::make_unique<Vehicle>(startup, &device, &display);
        vehicle->StartDiagnosis("");
        // Clearing drops the screens StartDiagnosis produced, so display.screens holds only what
        // the test itself triggers.
        display.screens.clear();
        return *vehicle->Display();
    }

    // Every message box is expected to have UIType "MessageBox" and an empty Title. With no screen
    // recorded, a default box is returned after a failed expectation.
    MessageBoxInfo LastBox() {
        MessageBoxInfo box;
        EXPECT_FALSE(display.screens.empty());
        if (!display.screens.empty()) EXPECT_TRUE(box.FromJson(display.screens.back()));
        EXPECT_EQ(box.UIType, "MessageBox");
        EXPECT_EQ(box.Title, "");
        return box;
    }

    std::string Picture(const std::string& name) const { return dir.path() + "/TPMS/Res/Picture/" + name; }
    // The same inside a JSON text: a Windows folder's backslashes are escaped there.
    std::string PictureInJson(const std::string& name) const {
        // Each backslash or double quote gets a backslash in front, so for example C:\a becomes
        // C:\\a, matching the escaped form inside the JSON message.
        std::string escaped;
        for (char c : Picture(name)) {
            if (c == '\\' || c == '"') escaped += '\\';
            escaped += c;
        }
        return escaped;
    }

    TempDir dir;
    AbsentDevice device;
    RecordingDisplay display;
    std::unique_ptr<Vehicle> vehicle;
};

TEST_F(MessageBoxTest, DeviceNotConnectedIsExact) {
    Start("en_US", EnglishTexts()).ShowMessageBox(screen::kBoxNotConnected);
    ASSERT_EQ(display.screens.size(), 1u);
    // Text 0175 is split at its newline. The first line is bold at 40 px in red, the second is 20
    // px in white, and the Back label comes from 0173.
    EXPECT_EQ(
        display.screens[0],
        R"({"Data":{"UIType":"MessageBox","VisualId":"0004000000000011","Title":"","FilePath":")" +
            PictureInJson("plc_red.png") +
            R"(","Message":"<html><body>< div style = \"text-align:left;font-family:Microsoft YaHei;)"
            R"(color:white\"><p style=\"font-size:40px;line-height:40%;color:red;\"><b>Device not connected)"
            R"(<br/></b></p><p style=\"font-size:20px;line-height:30%;color:white;\">Connect the device)"
            R"(<br/></p></div></body></html>",)"
            R"("BottomButtons":[{"Id":400000012,"Label":"Back","Enable":true}]}})");
}

TEST_F(MessageBoxTest, StoredResultsQuestionIsOneParagraphIncludingItsLineBreaks) {
    Start("en_US", EnglishTexts()).ShowMessageBox(screen::kBoxStoredResults);
    ASSERT_EQ(display.screens.size(), 1u);
    // Text 00C6 stays one 46 px paragraph with its newline kept, which appears escaped as \n in
    // the JSON.
    EXPECT_EQ(
        display.screens[0],
        R"({"Data":{"UIType":"MessageBox","VisualId":"0004000000000015","Title":"","FilePath":"",)"
        R"("Message":"<html><body>\t\t<div style=\"text-align:left;font-family:Microsoft YaHei;)"
        R"(color:white\">)"
        R"(\t\t<p style=\"font-size:46px;line-height:100%\">Stored results exist.\nUse them?</p>)"
        R"(\t\t</div></body></html>","BottomButtons":[{"Id":400000016,"Label":"Clear","Enable":true},)"
        R"({"Id":400000017,"Label":"Keep","Enable":true}]}})");
}

// A case of PlainBoxTest: one box shown in one locale and compared against its full expected
// message.
struct PlainBoxCase {
    const char* name;
    const char* visualId;
    const char* locale;
    const char* picture;  // "" for none
    int button;           // -1 for none
    std::string message;
};

// p is the shared start of every paragraph tag, so each expected message is built from the style
// suffix plus the line.
std::vector<PlainBoxCase> PlainBoxCases() {
    const std::string p = "<p style=\"font-size:";
    return {
        {"waiting", screen::kBoxWaiting, "en_US", "", -1,
         kStyledOpen + p + "40px;line-height:40%;color:white;\"><b>Please wait<br/></b></p>" + p +
             "20px;line-height:40%;color:white;\">Talking to the device<br/></p>" + p +
             "20px;line-height:50%;color:white;\">Do not unplug<br/></p>" + kStyledClose},
        {"no_sensor_id", screen::kBoxNoSensorId, "en_US", "", element::kBoxNoSensorIdBack,
         kStyledOpen + p + "40px;line-height:40%;color:white;\"><b>No sensor ID<br/></b></p>" + p +
             "40px;line-height:40%;color:white;\"><b>Read the sensor first<br/></b></p>" + p +
             "20px;line-height:40%;color:white;\">Then copy it<br/></p>" + kStyledClose},
        {"programming_failed", screen::kBoxProgrammingFailed, "en_US", "sensor.png",
         element::kBoxProgrammingFailedBack,
         kStyledOpen + p + "40px;line-height:40%;color:white;\"><b>Programming failed<br/></b></p>" +
             kStyledClose},
        {"preparation_failed", screen::kBoxPreparationFailed, "en_US", "plc_red.png",
         element::kBoxPreparationFailedBack,
         kStyledOpen + p + "40px;line-height:40%;color:red;\"><b>Preparation failed<br/></b></p>" + p +
             "20px;line-height:30%;color:white;\">Check the device<br/></p>" + kStyledClose},
        {"not_supported", screen::kBoxNotSupported, "en_US", "plc_red.png", element::kBoxNotSupportedBack,
         kStyledOpen + p + "40px;line-height:40%;color:red;\"><b>Not supported<br/></b></p>" + p +
             "20px;line-height:50%;color:white;\">No sensor data<br/></p>" + kStyledClose},
        {"stored_not_found", screen::kBoxStoredNotFound, "en_US", "plc_red.png",
         element::kBoxStoredNotFoundBack,
         kStyledOpen + p + "40px;line-height:40%;color:red;\"><b>Vehicle not found<br/></b></p>" + p +
             "20px;line-height:50%;color:white;\">Update the data<br/></p>" + kStyledClose},
        {"read_failed", screen::kBoxReadFailed, "en_US", "plc_red.png", element::kBoxReadFailedBack,
         kStyledOpen + p + "40px;line-height:40%;color:red;\"><b>Reading failed<br/></b></p>" + p +
             "20px;line-height:50%;color:white;\">Try again<br/></p>" + kStyledClose},
        // Chinese texts of this box have a single line; Russian ones of this box two.
        {"not_connected_chinese", screen::kBoxNotConnected, "zh_CN", "plc_red.png",
         element::kBoxNotConnectedBack,
         kStyledOpen + p + "40px;line-height:40%;color:red;\"><b>设备未连接<br/></b></p>" + kStyledClose},
        {"programming_failed_russian", screen::kBoxProgrammingFailed, "ru_RU", "sensor.png",
         element::kBoxProgrammingFailedBack,
         kStyledOpen + p + "40px;line-height:40%;color:white;\"><b>Ошибка<br/></b></p>" + p +
             "20px;line-height:50%;color:white;\">Повторите<br/></p>" + kStyledClose},
    };
}

class PlainBoxTest : public MessageBoxTest, public ::testing::WithParamInterface<PlainBoxCase> {};

TEST_P(PlainBoxTest, StyledTextPictureAndBackButton) {
    const PlainBoxCase& c = GetParam();
    std::string texts = EnglishTexts();
    // For zh_CN and ru_RU the table holds only the box text and the Back label. The Russian 0182
    // has two lines where the English one has one, which changes the message's shape.
    if (std::string(c.locale) == "zh_CN") texts = UiTextTable({{"0175", "设备未连接"}, {"0173", "返回"}});
    if (std::string(c.locale) == "ru_RU")
        texts = UiTextTable({{"0182", "Ошибка\nПовторите"}, {"0173", "Назад"}});
    Start(c.locale, texts).ShowMessageBox(c.visualId);
    const MessageBoxInfo box = LastBox();
    EXPECT_EQ(box.VisualId, c.visualId);
    EXPECT_EQ(box.Message, c.message);
    // An empty picture name means FilePath must be empty; otherwise it is the full path under
    // TPMS/Res/Picture.
    EXPECT_EQ(box.FilePath, c.picture[0] ? Picture(c.picture) : "");
    // A button of -1 means the box has no bottom buttons at all.
    if (c.button == -1) {
        EXPECT_TRUE(box.BottomButtons.empty());
    } else {
        ASSERT_EQ(box.BottomButtons.size(), 1u);
        EXPECT_EQ(box.BottomButtons.front().Id, c.button);
        EXPECT_TRUE(box.BottomButtons.front().Enable);
    }
}

// Each instance is named after its case, so a failure reports, for example,
// Boxes/PlainBoxTest.StyledTextPictureAndBackButton/read_failed.
INSTANTIATE_TEST_SUITE_P(Boxes, PlainBoxTest, ::testing::ValuesIn(PlainBoxCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageBoxTest, FavouriteQuestionShowsTheCurrentVehicle) {
    QLMDisplay& qlm = Start("en_US", EnglishTexts());
    // The vehicle is filled after Start, so the box reads CurrentVehicle at the moment it is
    // shown.
    CurrentVehicle().Brand = "Audi";
    CurrentVehicle().Model = "A4";
    CurrentVehicle().Year = "2015";
    qlm.ShowMessageBox(screen::kBoxFavourite);
    const MessageBoxInfo box = LastBox();
    EXPECT_EQ(box.VisualId, screen::kBoxFavourite);
    EXPECT_EQ(box.FilePath, "");
    // Brand, model and year each take a label from the table and a line break inside one 20 px
    // paragraph.
    EXPECT_EQ(box.Message,
              "<html><body>\t\t<div style=\"text-align:left;font-family:Microsoft YaHei;color:white\">\t\t"
              "<p style=\"font-size:46px;line-height:120%\"><b>Add to favourites?</b></p>\t\t"
              "<p style=\"font-size:20px;\">Brand: Audi<br/>Model: A4<br/>Year: "
              "2015<br/></p>\t\t</div></body></html>");
    ASSERT_EQ(box.BottomButtons.size(), 2u);
    EXPECT_EQ(box.BottomButtons.front().Id, element::kBoxFavouriteYes);
    EXPECT_EQ(box.BottomButtons.back().Id, element::kBoxFavouriteNo);
    EXPECT_EQ(box.BottomButtons.back().Label, "Cancel");
}

TEST_F(MessageBoxTest, IdConfirmationNeedsATwoLineText) {
    WriteTexts(dir.path(), "en_US", EnglishTexts());
    WriteTexts(dir.path(), "de_DE", UiTextTable({{"0181", "Nur eine Zeile"}}));
    // At scale 1.5 the font sizes appear as 30 px and 75 px in the expected message.
    setenv("QLM4800_SCREEN_SIZE", "3000x1215", 1);  // scale 1.5
    StartupInfo startup;
    startup.vehicleRoot = dir.path();
    startup.locale = "en_US";
    {
        // The display is built without a Vehicle, so LoadResources must run before any box. The
        // block destroys it before the German one is made.
        QLMDisplay qlm(startup, &device, &display);
        ASSERT_TRUE(qlm.LoadResources());
        // The first line of 0181 is followed by the base in brackets, the id follows in bold
        // orange, and the second line closes the box.
        qlm.ConfirmId("0001A2", "Hex");
        const MessageBoxInfo box = LastBox();
        EXPECT_EQ(box.VisualId, screen::kBoxConfirmId);
        EXPECT_EQ(box.FilePath, Picture("sensor.png"));
        EXPECT_EQ(
            box.Message,
            "<html><body>\t\t<div style=\"text-align:left\">\t\t<p style=\"font-family:Microsoft YaHei;"
            "font-size:30px;color:white;line-height:25%\">Program this ID(Hex)<br/></p>\t\t"
            "<p style=\"font-family:Microsoft YaHei;font-size:75px;color:#FF6600;line-height:35%\"><b>0001A2"
            "<br/></b></p>\t\t<p style=\"font-family:Microsoft YaHei;font-size:30px;color:white\">Press OK"
            "</p>\t\t</div></body></html>");
        ASSERT_EQ(box.BottomButtons.size(), 2u);
        EXPECT_EQ(box.BottomButtons.front().Id, element::kBoxConfirmIdYes);
        EXPECT_EQ(box.BottomButtons.back().Id, element::kBoxConfirmIdNo);
    }
    startup.locale = "de_DE";
    {
        QLMDisplay qlm(startup, &device, &display);
        ASSERT_TRUE(qlm.LoadResources());
        qlm.ConfirmId("418", "Dec");
        const MessageBoxInfo box = LastBox();
        // The German 0181 has only one line, so the message is left empty while both buttons are
        // still sent.
        EXPECT_EQ(box.Message, "");
        EXPECT_EQ(box.BottomButtons.size(), 2u);
    }
}

// The cases cover both ends of the accepted count for flag 0: 1 and 16 offer Program, while 0 and
// 17 offer only Back. Flag 1 gives an empty message for a count of 1.
TEST_F(MessageBoxTest, FoundSensorsByFlagAndCount) {
    QLMDisplay& qlm = Start("en_US", EnglishTexts());
    const struct {
        int flag;
        int count;
        const char* firstLine;  // "" for an empty message
        std::vector<int> buttons;
    } cases[] = {
        {0, 0, "No sensor found", {element::kBoxFoundBack}},
        {0, 1, "Found", {element::kBoxFoundProgram, element::kBoxFoundBack}},
        {0, 16, "Found", {element::kBoxFoundProgram, element::kBoxFoundBack}},
        {0, 17, "Too many sensors", {element::kBoxFoundBack}},
        {1, 0, "No sensor found", {element::kBoxFoundBack}},
        {1, 1, "", {element::kBoxFoundBack}},
        {1, 10, "Too many sensors", {element::kBoxFoundBack}},
    };
    for (const auto& c : cases) {
        qlm.ShowFoundSensors(c.flag, c.count);
        const MessageBoxInfo box = LastBox();
        EXPECT_EQ(box.VisualId, screen::kBoxFoundSensors);
        EXPECT_EQ(box.FilePath, Picture("program.png"));
        if (c.firstLine[0] == '\0') {
            EXPECT_EQ(box.Message, "");
        } else {
            // Only the bold first line is checked here, as "<b>" + line + "<br/>" somewhere in the
            // message.
            EXPECT_NE(box.Message.find(std::string("<b>") + c.firstLine + "<br/>"), std::string::npos)
                << c.flag << "/" << c.count << ": " << box.Message;
        }
        std::vector<int> ids;
        for (const UIButtonItem& button : box.BottomButtons) ids.push_back(button.Id);
        EXPECT_EQ(ids, c.buttons) << c.flag << "/" << c.count;
    }
    // The count stands between its two texts, each line in the box's styles.
    qlm.ShowFoundSensors(0, 3);
    EXPECT_EQ(LastBox().Message,
              std::string(kStyledOpen) +
                  "<p style=\"font-size:40px;line-height:40%;color:white;\"><b>Found<br/></b></p>"
                  "<p style=\"font-size:20px;line-height:50%;color:white;\">3 sensors found<br/></p>"
                  "<p style=\"font-size:20px;line-height:50%;color:white;\">Program them?<br/></p>" +
                  kStyledClose);
}

TEST_F(MessageBoxTest, BoxesThatNeedTheirDataAreNotShownWithout) {
    QLMDisplay& qlm = Start("en_US", EnglishTexts());
    // Shown by id alone, the found-sensors and confirm-id boxes and one further id lack the data
    // they need, so nothing reaches the display.
    qlm.ShowMessageBox(screen::kBoxFoundSensors);
    qlm.ShowMessageBox(screen::kBoxConfirmId);
    qlm.ShowMessageBox("0004000000000005");
    EXPECT_TRUE(display.screens.empty());
}

}  // namespace
