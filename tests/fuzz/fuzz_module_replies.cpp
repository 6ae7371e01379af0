// Fuzzes the diagnosis flows with arbitrary replies and device-state changes,
// the way the host delivers them, while a device answers plausibly (or not)
// from the same input.
//
// A diagnosis runs on a small data set written once at start-up: two makes
// (a five-wheel vehicle, a six-wheel one, one without wheel sensors, one the
// library does not cover), an OE tree (a part with two vehicles, one without
// any), English texts with relearn texts, and a TPMS library with the entries
// the supported vehicles name.
//
// Input, read front to back (0 when used up):
//   byte 0        1 for a start from a stored vehicle, else a new diagnosis
//   then steps, each starting with byte s:
//     s >> 5 == 0   the device is reported plugged in (s & 1) or pulled out
//     otherwise     a reply: byte for the screen (one of the module's screens,
//                   or one it never sent), the action from s & 7, a byte
//                   choosing the id field, the id (from the ids the screens
//                   use, a small number, or four raw bytes), then input text,
//                   ID format and button text when the field byte asks
//   The device draws each of its answers from the same stream.
//
// Checked after every call: nothing crashes, every message is a UI message,
// and a call sends at most one screen besides the waiting box, which is
// always followed by the screen that replaces it.
//
// With QLM_FUZZ_TRACE set, the screens of each call are printed (to check
// that a seed walks where it should).
#include "DevicePacket.h"
#include "Scramble.h"
#include "ScratchFolder.h"
#include "ScreenIds.h"
#include "SelectionState.h"
#include "UIRecords.h"
#include "Vehicle.h"
#include "VehicleInterfaces.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace dp = devicepacket;

// Caps the steps per input; bytes left after 48 steps are ignored.
constexpr int kMaxSteps = 48;

// ---- the data set -------------------------------------------------------------------

const char kMakeTree[] = R"([
 {"id": 1, "text": "Alpha", "children": [{"id": 10, "text": "One", "children": [
  {"id": 100, "text": "2015", "children": {"Brand": "Alpha", "Model": "One", "Year": "2015",
   "LFSend": "0001", "RFRecv": "0002", "Firmware": "0012", "Wheels": "5 WHEEL", "IDLen": 8, "IDByte": 3,
   "Freq": "315MHz", "Maker": "Maker", "OECode": "P-1", "PriCode": "None", "LearnType": "S",
   "SelfLearn": "0101", "StaticLearn": "0102", "OBDLearn": "None", "Torque": "4 Nm"}},
  {"id": 101, "text": "2016", "children": {"Brand": "Alpha", "Model": "One", "Year": "2016",
   "LFSend": "0001", "RFRecv": "0002", "Firmware": "0012", "Wheels": "6 wheel", "IDLen": 6, "IDByte": 3,
   "Freq": "433MHz", "Maker": "Maker", "OECode": "P-2", "PriCode": "K-1", "LearnType": "A",
   "SelfLearn": "NONE", "StaticLearn": "0102", "OBDLearn": "None", "Torque": "4 Nm"}}]}]},
 {"id": 2, "text": "Beta", "children": [{"id": 20, "text": "Two", "children": [
  {"id": 200, "text": "2010", "children": {"Brand": "Beta", "Model": "Two", "Year": "2010",
   "LFSend": "None", "RFRecv": "None", "Firmware": "None", "Wheels": "4 wheel", "IDLen": 8,
   "Maker": "NA", "OECode": "None", "PriCode": "None", "LearnType": "A", "SelfLearn": "0101",
   "StaticLearn": "0102"}},
  {"id": 201, "text": "2011", "children": {"Brand": "Beta", "Model": "Two", "Year": "2011",
   "LFSend": "0001", "RFRecv": "0002", "Firmware": "None", "Wheels": "4 wheel", "IDLen": 7,
   "Maker": "Maker", "OECode": "P-3", "PriCode": "None", "SelfLearn": "0101", "StaticLearn": "None"}}]}]}
])";

// Part 500 has vehicles 7000 and 7001, part 501 an empty child list, and 7001 carries only brand,
// model, year and wheels.
const char kOeTree[] = R"([
 {"id": 1, "text": "Maker", "children": [
  {"id": 500, "text": "P-1", "children": [
   {"id": 7000, "children": {"Brand": "Alpha", "Model": "One", "Year": "2015", "LFSend": "0001",
    "RFRecv": "0002", "Firmware": "0012", "Wheels": "4 wheel", "IDLen": 8, "Maker": "Maker",
    "OECode": "P-1"}},
   {"id": 7001, "children": {"Brand": "Alpha", "Model": "One", "Year": "2016", "Wheels": "6 wheel"}}]},
  {"id": 501, "text": "P-9", "children": []}]}
])";

// UI texts ("00000000" + id) and relearn texts ("03000000" + id).
std::string Texts() {
    // Each pair is an id suffix and its text; "\\n" in the C++ literal puts a backslash and an n
    // into the JSON, which the JSON reader turns into a line feed.
    const char* ui[][2] = {
        {"0161", "Make"},
        {"0163", "OE"},
        {"0164", "Brand"},
        {"0165", "Model"},
        {"0166", "Year"},
        {"0167", "Part"},
        {"0168", "Clear"},
        {"0169", "OK"},
        {"0171", "OK"},
        {"0172", "Cancel"},
        {"0173", "Back"},
        {"014D", "USA"},
        {"0178", "Prep\\nWait"},
        {"017A", "Wait\\nBusy\\nKeep"},
        {"017B", "None\\nAgain"},
        {"017E", "Many\\nFewer"},
        {"017D", "Found\\n"},
        {"017C", " sensors"},
        {"0181", "ID\\nOK?"},
        {"0179", "Programming"},
        {"00C6", "Stored.\\nKeep?"},
        {"0184", "1\\nUnplug"},
        {"0185", "2\\nGo"},
        {"0191", "2\\nTrigger"},
        {"0186", "3\\nRead"},
        {"0187", "4\\nPlug"},
    };
    // Joined as plain strings with no escaping, so each text must already be valid inside a JSON
    // string; every UI entry ends in a comma and the three relearn entries close the array.
    std::string json = "[";
    for (const auto& t : ui)
        json += R"({"id":"00000000)" + std::string(t[0]) + R"(","text":")" + t[1] + "\"},";
    json += R"({"id":"030000000080","text":"General"},{"id":"030000000101","text":"Drive"},)";
    json += R"({"id":"030000000102","text":"Static"}])";
    return json;
}

// Creates missing parent folders first, since the data paths sit several folders deep; a failed
// open or write aborts, and an empty string gives an empty file.
void WriteFile(const std::string& path, std::string bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) std::abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
    std::fclose(file);
}

// Takes the text by value and scrambles that copy in place before writing it.
void WriteScrambled(const std::string& path, std::string plain, const scramble::KeyTable& key) {
    scramble::XorWithKey(reinterpret_cast<uint8_t*>(plain.data()), plain.size(), key);
    WriteFile(path, plain);
}

// Appends the low byte first: 3 becomes 03 00 00 00.
void PutU32LE(std::string& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Text entries carry filler bytes after each line feed: one (LF) or two (RF).
std::string WithFillers(const std::string& text, std::size_t fillers) {
    // With one filler "a\nb" becomes "a\n\nb"; with two it becomes "a\n\n\nb"; other characters
    // pass through as they are.
    std::string data;
    for (char c : text) {
        data += c;
        if (c == '\n') data.append(fillers, '\n');
    }
    return data;
}

// The library: header, directory, names, data, each byte scrambled by its position.
std::string Library() {
    // A 5634-byte image: bytes 0 to 2999 follow i × 7 cut to a byte, bytes 5600 to 5631 are 'i',
    // the last two hold 3000 high byte first, and the rest stay zero.
    std::string image(5634, '\0');
    for (std::size_t i = 0; i < 3000; ++i) image[i] = static_cast<char>(i * 7);
    image.replace(5600, 32, std::string(32, 'i'));
    image[5632] = static_cast<char>(3000 >> 8);
    image[5633] = static_cast<char>(3000 & 0xFF);
    // "\\" in each literal is one character, so the names are 18, 13 and 23 bytes long.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"LfSendCfg\\0001.cfg", WithFillers("ActivatArray = [1, 0, 1]\nPower = 90\n", 1)},
        {"RfRecCfg\\0002", WithFillers("BauRate = 9600\nCheckMode = XOR_CHECK\n", 2)},
        {"TpmsBin\\FXTH87\\0012.bin", image},
    };
    // A 16-byte header: a fixed 32-bit value, eight zero bytes, then the entry count.
    std::string plain;
    PutU32LE(plain, 0x5AB78987);
    plain += std::string(8, '\0');
    PutU32LE(plain, static_cast<uint32_t>(entries.size()));
    // Each directory record is four 32-bit fields, 16 bytes, so with three entries the names start
    // at 16 + 48 = 64; they total 18 + 13 + 23 = 54 bytes, so the data starts at 118.
    std::size_t name = 16 + 16 * entries.size();
    std::size_t data = name;
    for (const auto& e : entries) data += e.first.size();
    // Each record holds name offset, name length, data offset and data length, and both offsets
    // advance per entry, so the records follow the order in which names and data are appended
    // below.
    for (const auto& e : entries) {
        PutU32LE(plain, static_cast<uint32_t>(name));
        PutU32LE(plain, static_cast<uint32_t>(e.first.size()));
        PutU32LE(plain, static_cast<uint32_t>(data));
        PutU32LE(plain, static_cast<uint32_t>(e.second.size()));
        name += e.first.size();
        data += e.second.size();
    }
    for (const auto& e : entries) plain += e.first;
    for (const auto& e : entries) plain += e.second;
    // Every byte, header included, is scrambled by its position in the whole file, so this must
    // run only once the plain image is complete.
    for (std::size_t p = 0; p < plain.size(); ++p) {
        plain[p] = static_cast<char>(scramble::ScrambleLibraryByte(static_cast<uint8_t>(plain[p]), p));
    }
    return plain;
}

// Written once per run, removed at exit.
const std::string& DataRoot() {
    // The lambda runs once per process, writing every file before the first input; the make tree
    // and OE tree each go to two menu files whose names differ only in the two letters after the
    // U.
    static const std::string& root = []() -> const std::string& {
        const std::string& pattern = ScratchFolder("fuzz-module-replies");
        const std::string menus = pattern + "/TPMS/Res/Menu/U";
        WriteScrambled(menus + "ENMenu.cbf", kMakeTree, scramble::kMenuKey);
        WriteScrambled(menus + "EOMenu.cbf", kOeTree, scramble::kMenuKey);
        WriteScrambled(menus + "ZNMenu.cbf", kMakeTree, scramble::kMenuKey);
        WriteScrambled(menus + "ZOMenu.cbf", kOeTree, scramble::kMenuKey);
        WriteScrambled(pattern + "/TPMS/Res/Text/en_US.cbf", Texts(), scramble::kTextKey);
        WriteFile(pattern + "/TpmsLib/TpmsLib.kst", Library());
        return pattern;
    }();
    return root;
}

// ---- the input ---------------------------------------------------------------------

class Input {
public:
    // Hands out the fuzz input front to back; once it is used up every read yields 0, so a short
    // input still drives whole calls.
    Input(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Reads four bytes high byte first: 01 02 03 04 gives 0x01020304, and if only 01 02 remain the
    // missing bytes read as 0, giving 0x01020000.
    int32_t Int() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
        return static_cast<int32_t>(value);
    }
    // The length byte is taken modulo maxLength + 1, so Text(12) with a length byte of 200 asks
    // for 200 % 13 = 5 characters; the text ends early if the input does.
    std::string Text(std::size_t maxLength) {
        std::string text;
        const std::size_t length = Byte() % (maxLength + 1);
        for (std::size_t i = 0; i < length && !Empty(); ++i) text += static_cast<char>(Byte());
        return text;
    }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// ---- the device ---------------------------------------------------------------------

// Builds a reply packet to a command.
std::vector<uint8_t> Packet(uint8_t command, const std::vector<uint8_t>& payload) {
    // Nine header bytes carrying the request's command and the payload length low byte first; the
    // checksum is computed over all of them and the payload, then appended last.
    std::vector<uint8_t> p = {dp::kReplyMagic0,
                              dp::kReplyMagic1,
                              dp::kHeadByte2,
                              dp::kHeadByte3,
                              dp::kFirstPacketIndex,
                              command,
                              dp::kGroupDiagnosis,
                              static_cast<uint8_t>(payload.size() & 0xFF),
                              static_cast<uint8_t>(payload.size() >> 8)};
    p.insert(p.end(), payload.begin(), payload.end());
    p.push_back(dp::Checksum(p.data(), p.size()));
    return p;
}

// Mostly the answer the command expects; sometimes silence, a refusal or bytes
// of no particular shape.
class InputDevice : public IDevice {
public:
    explicit InputDevice(Input& input) : input_(input) {}

    bool SendReceive(const unsigned char* request, const int32_t* requestLength, unsigned char* reply,
                     int32_t* replyLength, int32_t) override {
        // A missing pointer returns false without writing a length; a request shorter than a
        // header has no command byte to read, so it gets silence.
        if (request == nullptr || requestLength == nullptr || replyLength == nullptr) return false;
        if (*requestLength < static_cast<int32_t>(dp::kHeadLength)) return Silence(replyLength);
        const uint8_t command = request[dp::kCommandOffset];
        std::vector<uint8_t> payload;
        // Values 0 to 2 give silence, a one-byte refusal or up to 79 random bytes; the other five
        // of eight give the expected answer, and every answer but silence goes out as a
        // well-formed packet for the request's command.
        switch (input_.Byte() % 8) {
            case 0:
                return Silence(replyLength);
            case 1:
                payload = {0};  // refused
                break;
            case 2:
                for (uint8_t n = input_.Byte() % 80; n > 0; --n) payload.push_back(input_.Byte());
                break;
            default:
                payload = Plausible(command);
                break;
        }
        return Give(Packet(command, payload), reply, replyLength);
    }

    // An unsolicited reply: 0 of 8 gives silence, 1 a read-sensors reply, 2 to 7 a
    // sensor-operation reply, each with a three-byte payload starting with 1.
    bool Receive(unsigned char* reply, int32_t* replyLength, int32_t) override {
        if (replyLength == nullptr) return false;
        const uint8_t choice = input_.Byte() % 8;
        if (choice == 0) return Silence(replyLength);
        const uint8_t command = choice == 1 ? dp::kReadSensors : dp::kSensorOperation;
        return Give(Packet(command, {1, static_cast<uint8_t>(input_.Byte() % 6), input_.Byte()}), reply,
                    replyLength);
    }

private:
    // Read sensors gets seven nine-byte entries, 63 bytes, entry w carrying w and bit w of one
    // input byte, so 0x05 marks entries 0 and 2; a sensor operation gets three bytes, a count
    // below 20 and that many four-byte records ending in their index; any other command gets the
    // single byte 1.
    std::vector<uint8_t> Plausible(uint8_t command) {
        if (command == dp::kReadSensors) {
            std::vector<uint8_t> table;
            const uint8_t valid = input_.Byte();
            for (int wheel = 0; wheel < 7; ++wheel) {
                const std::vector<uint8_t> entry = {0x1A,
                                                    0x2B,
                                                    0x3C,
                                                    static_cast<uint8_t>(wheel),
                                                    static_cast<uint8_t>((valid >> wheel) & 1),
                                                    0x00,
                                                    0xE6,
                                                    25,
                                                    static_cast<uint8_t>(wheel % 2)};
                table.insert(table.end(), entry.begin(), entry.end());
            }
            return table;
        }
        if (command == dp::kSensorOperation) {
            std::vector<uint8_t> payload = {1, static_cast<uint8_t>(input_.Byte() % 8), input_.Byte()};
            const uint8_t count = input_.Byte() % 20;
            payload.push_back(count);
            for (uint8_t i = 0; i < count; ++i) {
                for (uint8_t b : {uint8_t{0x0C}, uint8_t{0}, uint8_t{0}, i}) payload.push_back(b);
            }
            return payload;
        }
        return {1};
    }

    // Reports no reply through the length and returns false.
    static bool Silence(int32_t* replyLength) {
        *replyLength = kDeviceNoReply;
        return false;
    }

    // On entry *replyLength is the room the caller gave; a packet that does not fit becomes
    // silence, otherwise it is copied and the length set to its size.
    static bool Give(const std::vector<uint8_t>& packet, unsigned char* reply, int32_t* replyLength) {
        if (static_cast<int32_t>(packet.size()) > *replyLength) return Silence(replyLength);
        std::copy(packet.begin(), packet.end(), reply);
        *replyLength = static_cast<int32_t>(packet.size());
        return true;
    }

    Input& input_;
};

// ---- the host -------------------------------------------------------------------------

class CheckingDisplay : public IDisplay {
public:
    // Aborts unless the message is a JSON object whose Data member is an object with a string
    // VisualId; that id is recorded for the end-of-call check.
    int32_t UpdateData(const std::string& message) override {
        rapidjson::Document document;
        document.Parse(message.c_str(), message.size());
        if (document.HasParseError() || !document.IsObject() || !document.HasMember("Data")) std::abort();
        const rapidjson::Value& data = document["Data"];
        if (!data.IsObject() || !data.HasMember("VisualId") || !data["VisualId"].IsString()) std::abort();
        sent.push_back(data["VisualId"].GetString());
        return 0;
    }
    int32_t SetVehicleInfo(VEHICLE_TYPE, const std::string&) override { return 0; }
    // Vehicle data is kept in a map, so a missing key reads as an empty string and deleting one is
    // harmless.
    int32_t SetVehicleData(const std::string& key, const std::string& value) override {
        store[key] = value;
        return 0;
    }
    std::string GetVehicleData(const std::string& key) override {
        const auto found = store.find(key);
        return found == store.end() ? std::string() : found->second;
    }
    void DeleteVehicleData(const std::string& key) override { store.erase(key); }
    int32_t LogData(const std::string&, const std::string&) override { return 0; }
    void SetVehicle(IVehicle*) override {}

    // At most one screen per call; a waiting box only right before the screen that replaces it.
    void EndOfCall() {
        // A waiting box passes only at the second-to-last place: in {box, list} it sits at 0 and 0
        // + 2 is the size, while a box alone or last aborts; every other id counts as a screen,
        // the one after a box included.
        std::size_t screens = 0;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            if (sent[i] == screen::kBoxWaiting) {
                if (i + 2 != sent.size()) std::abort();
            } else {
                ++screens;
            }
        }
        if (screens > 1) std::abort();
        if (trace_) {
            std::string line;
            for (const std::string& id : sent) line += " " + id;
            std::fprintf(stderr, "call:%s\n", line.c_str());
        }
        // Clearing here limits the checks to a single call.
        sent.clear();
    }

    std::vector<std::string> sent;
    std::map<std::string, std::string> store;

private:
    // Read once when the display is built, and a display is built for each input.
    const bool trace_ = std::getenv("QLM_FUZZ_TRACE") != nullptr;
};

// A UI type and a visual id, both copied into each reply.
struct Pair {
    const char* uiType;
    const char* visualId;
};

// Each type is matched with a screen of that type except in the last two entries: kProgramming
// under the activation type as well as under its own, and a type and id that match no screen
// above.
constexpr Pair kPairs[] = {
    {uitype::kVehicleSelect, screen::kVehicleSelect},  {uitype::kBlockSelect, screen::kMakeList},
    {uitype::kBlockSelect, screen::kModelList},        {uitype::kBlockSelect, screen::kYearList},
    {uitype::kBlockSelect, screen::kOeMakeList},       {uitype::kBlockSelect, screen::kOePartList},
    {uitype::kInputBox, screen::kSensorIdEntry},       {uitype::kMessageBox, screen::kBoxWaiting},
    {uitype::kMessageBox, screen::kBoxFoundSensors},   {uitype::kMessageBox, screen::kBoxNoSensorId},
    {uitype::kMessageBox, screen::kBoxConfirmId},      {uitype::kMessageBox, screen::kBoxProgrammingFailed},
    {uitype::kMessageBox, screen::kBoxFavourite},      {uitype::kMessageBox, screen::kBoxPreparationFailed},
    {uitype::kMessageBox, screen::kBoxNotConnected},   {uitype::kMessageBox, screen::kBoxNotSupported},
    {uitype::kMessageBox, screen::kBoxStoredNotFound}, {uitype::kMessageBox, screen::kBoxReadFailed},
    {uitype::kMessageBox, screen::kBoxStoredResults},  {uitype::kProgress, screen::kPreparationProgress},
    {uitype::kProgress, screen::kProgrammingProgress}, {uitype::kActiveSensor, screen::kActivation},
    {uitype::kActiveSensor, screen::kOeActivation},    {uitype::kProgramSensor, screen::kProgramming},
    {uitype::kProgramSensor, screen::kOeProgramming},  {uitype::kStudyGuide, screen::kGuide},
    {uitype::kHelpMessage, screen::kLearnHelp},        {uitype::kSupportVehicle, screen::kSupportList},
    {uitype::kActiveSensor, screen::kProgramming},     {"Picture", "0000000000000000"},
};
// Used as the modulus when a byte picks a pair, so any byte lands inside the table.
constexpr std::size_t kPairCount = sizeof(kPairs) / sizeof(kPairs[0]);

// The ids the screens use, and the ids of the data set's lists.
constexpr int kIds[] = {
    element::kTabMakeTree,
    element::kTabOe,
    element::kItemMake,
    element::kItemModel,
    element::kItemYear,
    element::kButtonMakeTreeClear,
    element::kButtonMakeTreeConfirm,
    element::kItemOeMake,
    element::kItemOePart,
    element::kButtonOeClear,
    element::kButtonOeConfirm,
    element::kTabSupportList,
    element::kButtonSupportOpen,
    element::kButtonSupportBack,
    element::kButtonInputConfirm,
    element::kBoxFoundBack,
    element::kBoxFoundProgram,
    element::kBoxNoSensorIdBack,
    element::kBoxConfirmIdYes,
    element::kBoxConfirmIdNo,
    element::kBoxProgrammingFailedBack,
    element::kBoxFavouriteYes,
    element::kBoxFavouriteNo,
    element::kBoxPreparationFailedBack,
    element::kBoxNotConnectedBack,
    element::kBoxNotSupportedBack,
    element::kBoxStoredNotFoundBack,
    element::kBoxReadFailedBack,
    element::kBoxStoredResultsClear,
    element::kBoxStoredResultsKeep,
    element::kButtonProgressCancel,
    element::kTabActivation,
    element::kWheelLeftFront,
    element::kWheelRightFront,
    element::kWheelRightRear,
    element::kWheelLeftRear,
    element::kWheelRightRearOuter,
    element::kWheelLeftRearOuter,
    element::kWheelSpare,
    element::kButtonFavourite,
    element::kButtonReadResults,
    element::kButtonActivationBack,
    element::kTabOeActivation,
    element::kButtonOeReadResults,
    element::kButtonOeActivationBack,
    element::kTabProgramming,
    element::kSubManualId,
    element::kSubCopyId,
    element::kSubCreatedIds,
    element::kButtonProgramManual,
    element::kButtonProgramCopy,
    element::kButtonProgramCreated,
    element::kButtonProgrammingBack,
    element::kTabOeProgramming,
    element::kSubOeManualId,
    element::kSubOeCopyId,
    element::kSubOeCreatedIds,
    element::kButtonOeProgramManual,
    element::kButtonOeProgramCopy,
    element::kButtonOeProgramCreated,
    element::kButtonOeProgrammingBack,
    element::kTabGuide,
    element::kGuideGeneral,
    element::kGuideSelfLearn,
    element::kGuideStaticLearn,
    element::kButtonGuideBack,
    104000000,
    105000000,
    1,
    2,
    10,
    20,
    100,
    101,
    200,
    201,
    500,
    501,
    7000,
    7001,
    -1,
};
// Same role for the id table; its tail holds the data set's list ids, -1, and 104000000, which is
// also the SellArea of the stored-vehicle start.
constexpr std::size_t kIdCount = sizeof(kIds) / sizeof(kIds[0]);

// Indexed by step & 7, so a reply's action comes from the low bits of the same step byte that made
// it a reply; three of the eight entries are presses.
constexpr int kActions[] = {kActionPressed, kActionPressed,          kActionPressed, kActionProgressShown,
                            kActionBack,    kActionSelectionChanged, kActionNone,    3};

UIACKData NextReply(uint8_t step, Input& input) {
    // Reads the input in a fixed order: the pair byte, the field byte, the id bytes, then any
    // texts.
    UIACKData reply;
    const Pair& pair = kPairs[input.Byte() % kPairCount];
    reply.UIType = pair.uiType;
    reply.VisualId = pair.visualId;
    reply.Action = kActions[step & 7];
    const uint8_t field = input.Byte();
    int id = 0;
    // Bits 3 and 4 of the field byte choose the id's source: 0 or 1 the id table, 2 a number from
    // 0 to 7, 3 four raw bytes.
    switch ((field >> 3) & 3) {
        case 0:
        case 1:
            id = kIds[input.Byte() % kIdCount];
            break;
        case 2:
            id = input.Byte() % 8;
            break;
        default:
            id = input.Int();
            break;
    }
    // Bits 0 to 2 modulo 5 pick the one field that gets the id; 5 to 7 wrap to 0 to 2, so Buttons,
    // TopButtons and BottomButtons come up twice as often. With field 0xE9, bits 0 to 2 give 1,
    // TopButtons, and bits 3 and 4 give 1, the id table.
    int* fields[] = {&reply.Buttons, &reply.TopButtons, &reply.BottomButtons, &reply.SubButtons,
                     &reply.Items};
    *fields[(field & 7) % 5] = id;
    // Bit 5 adds up to 12 input characters, bit 6 sets the ID format, and bit 7 both makes that
    // format "Dec" and adds up to 8 characters of button text; 0xE9 has all three set.
    if (field & 0x20) reply.Inputs = input.Text(12);
    if (field & 0x40) reply.SensorIdFormat = (field & 0x80) ? "Dec" : "hex";
    if (field & 0x80) reply.BtnText = input.Text(8);
    return reply;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The data set is written before the first input; the shared selection and current vehicle are
    // reset so nothing from the last input carries into this one.
    const std::string& root = DataRoot();
    Input input(data, size);
    Selection() = SelectionState{};
    CurrentVehicle() = VehicleRecord{};

    // The device and the replies read one Input, so every device answer shifts the bytes later
    // steps see.
    InputDevice device(input);
    CheckingDisplay display;
    StartupInfo startup;
    startup.vehicleRoot = root;
    startup.locale = "en_US";
    Vehicle vehicle(startup, &device, &display);
    // A first byte of 1 starts from the stored Alpha One 2015 record; anything else, an empty
    // input's 0 among them, starts a new diagnosis, and the start call is checked like every step.
    if (input.Byte() == 1) {
        vehicle.StartHistoryDiagnosis(R"({"Data":{"Brand":"Alpha","Model":"One","Year":"2015",)"
                                      R"("SellArea":"104000000","VisualId":"1/10/100"}})");
    } else {
        vehicle.StartDiagnosis("");
    }
    display.EndOfCall();

    for (int steps = 0; steps < kMaxSteps && !input.Empty(); ++steps) {
        const uint8_t step = input.Byte();
        // Step bytes below 32 change the device state, with bit 0 meaning plugged in; 32 and above
        // make a reply whose action comes from the same byte.
        if ((step >> 5) == 0) {
            bool connected = (step & 1) != 0;
            vehicle.ReplyDeviceState(connected);
        } else {
            UIACKData reply = NextReply(step, input);
            vehicle.ReplyData(&reply);
        }
        display.EndOfCall();
    }
    // Ends the diagnosis while this input's device and display are still in scope.
    vehicle.Release();
    return 0;
}
