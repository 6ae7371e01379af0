/*
 * Shared helpers for the module tests write fixture files in the folder layout the managers read:
 * menus under TPMS/Res/Menu, texts under TPMS/Res/Text/<locale>.cbf, each scrambled with the key
 * its reader expects. A test typically writes an area and a text table into a TempDir, then builds
 * the code under test around a RecordingDisplay and an AbsentDevice. It then inspects the screens
 * and calls those fakes collected. ModuleTest resets the manager singletons, the global selection,
 * the current vehicle and the screen-size variable before each test, so fixture state does not
 * leak between tests.
 */
#include "ModuleTestSupport.h"

#include "LearnManager.h"
#include "MenuManager.h"
#include "SelectionState.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TempDir::TempDir() {
    // mkdtemp replaces the trailing XXXXXX in place, which is why the writable buffer of pattern
    // is passed and then kept as the path.
    std::string pattern = (fs::temp_directory_path() / "qlm-module-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code error;
    // The error_code overload keeps the destructor from throwing if removal fails.
    fs::remove_all(path_, error);
}

void WriteRaw(const std::string& path, const std::string& bytes) {
    // Parent folders are created first, because fixtures go several levels below the temp root.
    fs::create_directories(fs::path(path).parent_path());
    // Binary mode writes the scrambled bytes unchanged, and trunc replaces any earlier fixture at
    // the same path.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteScrambled(const std::string& path, const std::string& plain, const scramble::KeyTable& key) {
    std::string bytes = plain;
    // The key is applied to a copy, so the caller's plain text stays readable.
    scramble::XorWithKey(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size(), key);
    WriteRaw(path, bytes);
}

std::string MenuDir(const std::string& root) {
    // The trailing slash lets callers append a file name directly, as in MenuDir(root) +
    // "UENMenu.cbf".
    return root + "/TPMS/Res/Menu/";
}

std::string TextFile(const std::string& root, const std::string& locale) {
    return root + "/TPMS/Res/Text/" + locale + ".cbf";
}

void WriteArea(const std::string& root, char letter, const std::string& makeTree, const std::string& oeTree,
               const std::string& zhMakeTree, const std::string& zhOeTree) {
    // The letter prefixes each file name, so 'U' gives UENMenu (make tree), UEOMenu (OE tree),
    // UZNMenu and UZOMenu (the Chinese trees).
    const std::string dir = MenuDir(root) + letter;
    WriteScrambled(dir + "ENMenu.cbf", makeTree, scramble::kMenuKey);
    WriteScrambled(dir + "EOMenu.cbf", oeTree, scramble::kMenuKey);
    WriteScrambled(dir + "ZNMenu.cbf", zhMakeTree, scramble::kMenuKey);
    WriteScrambled(dir + "ZOMenu.cbf", zhOeTree, scramble::kMenuKey);
}

void WriteArea(const std::string& root, char letter) {
    WriteArea(root, letter, kMakeTreeJson, kOeTreeJson, kZhMakeTreeJson, kZhOeTreeJson);
}

// Each id gets eight leading zeros, the UI-text form GetText looks up; for example "0145" becomes
// "000000000145".
std::string UiTextTable(const std::vector<std::pair<std::string, std::string>>& texts) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    // The writer escapes newlines and quotes in the texts, so multi-line entries survive as JSON
    // strings.
    for (const auto& [id, text] : texts) {
        writer.StartObject();
        writer.Key("id");
        writer.String(("00000000" + id).c_str());
        writer.Key("text");
        writer.String(text.c_str());
        writer.EndObject();
    }
    writer.EndArray();
    // The buffer's text is copied into the returned std::string before the buffer is destroyed.
    return buffer.GetString();
}

void WriteTexts(const std::string& root, const std::string& locale, const std::string& tableJson) {
    WriteScrambled(TextFile(root, locale), tableJson, scramble::kTextKey);
}

// The tree has three levels: make, model and year. A year whose children is an object is the
// vehicle record. The fixture has year 100 under two makes, BMW models listed as 20 before 11, an
// array-children year 101, and an X3 record without Wheels or IDLen.
const char kMakeTreeJson[] = R"([
  {"id": 1, "text": "Audi", "children": [
    {"id": 10, "text": "A4", "children": [
      {"id": 100, "text": "2015", "children": {"Brand": "Audi", "Model": "A4", "Year": "2015",
        "LFSend": "0001", "RFRecv": "0002", "Firmware": "0012", "Wheels": "5 WHEEL", "IDLen": 8,
        "IDByte": 3, "Freq": "433MHz", "Maker": "Schrader", "OECode": "8K0907275", "PriCode": "None",
        "LearnType": "S", "SelfLearn": "0101", "StaticLearn": "0102", "OBDLearn": "None", "Torque": "4Nm"}},
      {"id": 101, "text": "2016", "children": [{"Brand": "Audi"}]}
    ]}
  ]},
  {"id": 2, "text": "BMW", "children": [
    {"id": 20, "text": "X5", "children": [
      {"id": 100, "text": "2018", "children": {"Brand": "BMW", "Model": "X5", "Year": "2018", "IDLen": 6}}
    ]},
    {"id": 11, "text": "X3", "children": [
      {"id": 110, "text": "2020", "children": {"Brand": "BMW", "Model": "X3", "Year": "2020"}}
    ]}
  ]}
])";

// The tree's levels are make, part number and vehicle. Vehicles have no text or a numeric one,
// part 501 and vehicle 7000 each appear under both makes, and part 502 has no vehicles.
const char kOeTreeJson[] = R"([
  {"id": 1, "text": "Schrader", "children": [
    {"id": 500, "text": "SCH-500", "children": [
      {"id": 7000, "children": {"Brand": "Ford", "Model": "Focus", "Year": "2012"}},
      {"id": 7001, "text": 5, "children": {"Brand": "Ford", "Model": "Kuga", "Year": "2014"}}
    ]},
    {"id": 501, "text": "SCH-501", "children": [{"id": 7100, "children": {"Brand": "Kia"}}]},
    {"id": 502, "text": "SCH-502", "children": []}
  ]},
  {"id": 2, "text": "Continental", "children": [
    {"id": 600, "text": "VDO-600", "children": [{"id": 7000, "children": {"Brand": "Opel"}}]},
    {"id": 501, "text": "VDO-501", "children": [{"id": 7200, "children": {"Brand": "Fiat"}}]}
  ]}
])";

// Each Chinese tree holds a single make, so a successful load of them is easy to tell from the
// English trees.
const char kZhMakeTreeJson[] = R"([{"id": 1, "text": "奥迪", "children": []}])";
const char kZhOeTreeJson[] = R"([{"id": 1, "text": "施拉德", "children": []}])";

// Multi-line texts separate their lines with newlines. 017D ends in a newline, and 017C starts
// with a space so that a count can be put directly in front of it.
std::string EnglishTexts() {
    return UiTextTable({
        {"0034", "Clear"},
        {"0035", "Keep"},
        {"00C6", "Stored results exist.\nUse them?"},
        {"014D", "United States"},
        {"014E", "Europe"},
        {"014F", "Australia"},
        {"0150", "Korea"},
        {"0151", "Japan"},
        {"0152", "China"},
        {"0161", "Make"},
        {"0163", "OE part"},
        {"0164", "Brand"},
        {"0165", "Model"},
        {"0166", "Year"},
        {"0167", "Part number"},
        {"0168", "Clear"},
        {"0169", "OK"},
        {"0171", "OK"},
        {"0172", "Cancel"},
        {"0173", "Back"},
        {"0174", "Preparation failed\nCheck the device"},
        {"0175", "Device not connected\nConnect the device"},
        {"0176", "Not supported\nNo sensor data"},
        {"0177", "Vehicle not found\nUpdate the data"},
        {"0178", "Preparing\nPlease wait"},
        {"017A", "Please wait\nTalking to the device\nDo not unplug"},
        {"017B", "No sensor found\nTry again"},
        {"017C", " sensors found\nProgram them?"},
        {"017D", "Found\n"},
        {"017E", "Too many sensors\nKeep one near the device"},
        {"0180", "No sensor ID\nRead the sensor first\nThen copy it"},
        {"0181", "Program this ID\nPress OK"},
        {"0182", "Programming failed"},
        {"0183", "Add to favourites?"},
        {"0190", "Reading failed\nTry again"},
    });
}

// This is the exact first screen expected with these fixtures and EnglishTexts. Labels come from
// 0161, 0163, 014D, 014E, 0164 to 0169, and the empty VIN section carries Id -1.
std::string FixtureFirstScreen() {
    return R"({"Data":{"UIType":"VehicleSelect","VisualId":"0001000000000000","Title":"",)"
           R"("TopButtons":[{"Id":101000000,"Label":"Make","Enable":true,"Focus":true},)"
           R"({"Id":103000000,"Label":"OE part","Enable":true,"Focus":false}],)"
           R"("SellArea":[{"Id":104000000,"Label":"United States"},{"Id":105000000,"Label":"Europe"}],)"
           R"("CurrentSellArea":"United States",)"
           R"("ManualSelect":{"Id":101000000,"Items":[)"
           R"({"Id":100000101,"Title":"Brand","Label":"","Enable":true},)"
           R"({"Id":100000102,"Title":"Model","Label":"","Enable":false},)"
           R"({"Id":100000103,"Title":"Year","Label":"","Enable":false}],)"
           R"("BottomButtons":[{"Id":100000104,"Label":"Clear","Enable":true},)"
           R"({"Id":100000105,"Label":"OK","Enable":false}]},)"
           R"("VINSelect":{"Id":-1,"Label":"","DefaultValue":"","InputLength":0,"MinValue":"","MaxValue":"",)"
           R"("Mask":"","BottomButtons":[]},)"
           R"("OESelect":{"Id":103000000,"Items":[)"
           R"({"Id":100000301,"Title":"Brand","Label":"","Enable":true},)"
           R"({"Id":100000302,"Title":"Part number","Label":"","Enable":true}],)"
           R"("BottomButtons":[{"Id":100000303,"Label":"Clear","Enable":true},)"
           R"({"Id":100000304,"Label":"OK","Enable":false}]}}})";
}

int32_t RecordingDisplay::UpdateData(const std::string& message) {
    // Every screen is logged twice: by name in calls, for order checks, and in full in screens,
    // for content checks.
    calls.push_back("UpdateData");
    screens.push_back(message);
    return 0;
}

int32_t RecordingDisplay::SetVehicleInfo(VEHICLE_TYPE type, const std::string& value) {
    // The vehicle-info type is logged as its number, followed by the value.
    calls.push_back("SetVehicleInfo " + std::to_string(type) + "=" + value);
    return 0;
}

int32_t RecordingDisplay::SetVehicleData(const std::string& key, const std::string& value) {
    // Only the key is logged; the value goes into store so that GetVehicleData can return it
    // later.
    calls.push_back("SetVehicleData " + key);
    store[key] = value;
    return 0;
}

std::string RecordingDisplay::GetVehicleData(const std::string& key) {
    calls.push_back("GetVehicleData " + key);
    const auto found = store.find(key);
    // An unknown key yields an empty string, not an error.
    return found == store.end() ? std::string() : found->second;
}

void RecordingDisplay::DeleteVehicleData(const std::string& key) {
    calls.push_back("DeleteVehicleData " + key);
    store.erase(key);
}

int32_t RecordingDisplay::LogData(const std::string& key, const std::string& value) {
    calls.push_back("LogData " + key + "=" + value);
    return 0;
}

void RecordingDisplay::SetVehicle(IVehicle* v) {
    calls.push_back("SetVehicle");
    // The pointer is only kept, not owned.
    vehicle = v;
}

bool AbsentDevice::SendReceive(const unsigned char*, const int32_t*, unsigned char*, int32_t* replyLength,
                               int32_t) {
    // Every exchange fails, reporting kDeviceNoPort through the length when the caller gave one;
    // the request bytes and the timeout are ignored.
    if (replyLength != nullptr) *replyLength = kDeviceNoPort;
    return false;
}

bool AbsentDevice::Receive(unsigned char*, int32_t* replyLength, int32_t) {
    if (replyLength != nullptr) *replyLength = kDeviceNoPort;
    return false;
}

rapidjson::Document ParseMessage(const std::string& message) {
    rapidjson::Document document;
    document.Parse(message.c_str(), message.size());
    // Failures are recorded, but the document is still returned, so callers must not assume it is
    // an object.
    EXPECT_FALSE(document.HasParseError()) << message;
    EXPECT_TRUE(document.IsObject() && document.HasMember("Data")) << message;
    return document;
}

std::string MemberText(const rapidjson::Document& message, const char* member) {
    // Each missing level returns its own marker in angle brackets, so a failed comparison shows
    // where the message broke off instead of crashing.
    if (!message.IsObject()) return "<no message>";
    const auto data = message.FindMember("Data");
    if (data == message.MemberEnd() || !data->value.IsObject()) return "<no Data>";
    const auto value = data->value.FindMember(member);
    if (value == data->value.MemberEnd() || !value->value.IsString())
        return "<no " + std::string(member) + ">";
    return value->value.GetString();
}

void ModuleTest::SetUp() {
    // The managers are destroyed so that each test loads its own menus and texts.
    LearnManager::Destroy();
    MenuManager::Destroy();
    Selection() = SelectionState{};
    CurrentVehicle() = VehicleRecord{};
    // The screen-size variable set by one test is removed so that it cannot change the scale of
    // the next test.
    unsetenv("QLM4800_SCREEN_SIZE");
}

void ModuleTest::TearDown() {
    // The variable is removed again after each test, so a size set by one test does not outlast
    // it.
    unsetenv("QLM4800_SCREEN_SIZE");
}
