// The vehicle module's data files, as the data tool writes and checks them.
//
// Layout of a Vehicles tree (the module's resource root):
//
//   TPMS/Res/Menu/<R><L><T>Menu.cbf   menu trees, scrambled with kMenuKey
//       R  sales area letter: U (US), E (EU), A (AU), K (KR), J (JP), C (CN)
//       L  language letter: Z for the "zh_CN" user interface, E for every other language
//       T  N = make tree, O = OE tree
//       The module offers an area only when all four of its files exist.
//   TPMS/Res/Menu/<R>VINTable.cbf     optional VIN table of area R, scrambled with kMenuKey
//                                     (module/flows/VinTable.h); the area offers the VIN
//                                     lookup only with it
//   TPMS/Res/Text/<locale>.cbf        one text table per UI language, scrambled with kTextKey
//   TPMS/Res/Picture/<name>           the pictures the screens name (PNG, animated GIF)
//   TPMS/version.txt                  the data version text shown to the technician
//   TpmsLib/TpmsLib.kst               the TPMS library (module/engine/ReadTpmsFile.h): the
//                                     LF, RF and image entries the records name
//   TpmsLib/version.txt               the library version text
//
// Scrambling: byte i of a file is the plain byte XOR key[i mod 255]. The module
// reads the file whole, unscrambles it and takes the text up to the first zero
// byte: bytes after a zero byte are never read (the build writes none, the lint
// reports one, pack and unpack keep it as it is).
//
// Menu document (plain UTF-8 JSON): an array of level-1 nodes. A node is
//   {"id": <integer>, "text": <string>, "children": <array of nodes | record object>}
// in that key order. Make tree: make > model > model year, the model-year node's
// "children" is the vehicle record. OE tree: OE sensor make > OE part number >
// one node per vehicle using the part, whose "children" is that vehicle's record
// (the module finds these by id and never shows their "text"; the build writes the
// vehicle's names there for a human reader).
//
// Ids. The module finds a node by id among siblings, and also "anywhere": a model
// year by id over the whole make tree (restoring a stored vehicle), an OE part by
// id over all OE makes and an OE vehicle by id over the whole OE tree. So model-year
// ids are unique in their make tree, and OE part and OE vehicle ids are unique in
// their OE tree, not only among siblings.
//
// Vehicle record: the keys of kRecordKeys in that order; every value a string
// except "IDLen" (ID length in hex digits) and "IDByte", integers that the module
// keeps in one byte (0..255). "Wheels" is one of kWheelLayouts.
//
// Text table (plain UTF-8 JSON): an array of {"id": <string>, "text": <string>}.
// UI texts have the id "00000000" followed by the four-hex-digit text id; learn
// texts (relearn procedures) "03000000" followed by the learn text id that vehicle
// records name in "SelfLearn", "StaticLearn" and "OBDLearn". A text's lines are
// the non-empty pieces between "\n".
#pragma once

#include "SalesArea.h"
#include "TextCatalog.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace dataformat {

// The module's sales areas: the region code as the data sources name it and the
// first letter of the menu file names.
inline constexpr const auto& kAreas = kSalesAreas;

// Language letters of the menu files: Z for the "zh_CN" user interface, E otherwise.
constexpr char kLanguageLetters[] = {'E', 'Z'};
constexpr char kMakeTreeLetter = 'N';
constexpr char kOeTreeLetter = 'O';

// A menu file's name: area, language and tree letter, then "Menu.cbf" ("UENMenu.cbf").
inline std::string MenuFileName(char area, char language, char tree) {
    return std::string{area, language, tree} + "Menu.cbf";
}

// An area's VIN table: the area letter, then "VINTable.cbf" ("UVINTable.cbf").
constexpr const char* kVinTableSuffix = "VINTable.cbf";
inline std::string VinTableFileName(char area) {
    return std::string(1, area) + kVinTableSuffix;
}

// The user interface languages the module reads a text table for.
inline constexpr const auto& kLocales = textcatalog::kLanguages;
constexpr const char* kChineseLocale = "zh_CN";
constexpr const char* kFallbackLocale = "en_US";

constexpr const char* kUiTextPrefix = "00000000";
constexpr const char* kLearnTextPrefix = "03000000";

// A UI text id (after its prefix): four upper-case hexadecimal digits.
inline bool IsUiTextId(const std::string& id) {
    return id.size() == 4 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

// A learn text id (after its prefix): 1 to 16 letters, digits or underscores.
inline bool IsLearnTextId(const std::string& id) {
    return !id.empty() && id.size() <= 16 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
           });
}

constexpr const char* kMenuDir = "TPMS/Res/Menu";
constexpr const char* kTextDir = "TPMS/Res/Text";
constexpr const char* kPictureDir = "TPMS/Res/Picture";
constexpr const char* kVersionFile = "TPMS/version.txt";
constexpr const char* kLibraryFile = "TpmsLib/TpmsLib.kst";
constexpr const char* kLibraryVersionFile = "TpmsLib/version.txt";

enum class ValueType { String, Byte };

struct RecordKey {
    const char* name;
    ValueType type;
};

// Every key of a vehicle record, in the order the files carry them.
constexpr RecordKey kRecordKeys[] = {
    {"Brand", ValueType::String},     {"Model", ValueType::String},       {"Year", ValueType::String},
    {"LFSend", ValueType::String},    {"RFRecv", ValueType::String},      {"Firmware", ValueType::String},
    {"RFSend", ValueType::String},    {"Wheels", ValueType::String},      {"IDLen", ValueType::Byte},
    {"IDByte", ValueType::Byte},      {"Freq", ValueType::String},        {"Maker", ValueType::String},
    {"OECode", ValueType::String},    {"PriCode", ValueType::String},     {"LearnType", ValueType::String},
    {"SelfLearn", ValueType::String}, {"StaticLearn", ValueType::String}, {"OBDLearn", ValueType::String},
    {"Torque", ValueType::String},    {"ActiveFlag", ValueType::String},
};

// Record keys that name a learn text; "None" or "NONE" means no text.
constexpr const char* kLearnKeys[] = {"SelfLearn", "StaticLearn", "OBDLearn"};

// The wheel layouts the screens know: four wheels, four and a spare, six wheels.
constexpr const char* kWheelLayouts[] = {
    "4 wheel", "4 WHEEL", "5 wheel", "5 WHEEL", "6 wheel", "6 WHEEL",
};

// Every picture the screens name, relative to the picture directory.
constexpr const char* kPictures[] = {
    "plc_orange.png",     "plc_red.png",      "program.png",      "program_mult.png",     "sensor.png",
    "disconnect_usb.png", "connect_usb.png",  "tire_4wheels.png", "tire_5wheels.png",     "tire_6wheels.png",
    "activate.png",       "click_button.gif", "programming.gif",  "programming_mult.gif",
};

// The found-sensors box joins text "017D", the count and text "017C" and renders
// the result with the line styles of "017B".
constexpr const char* kFoundCountHead = "017D";
constexpr const char* kFoundCountTail = "017C";
constexpr const char* kFoundCountStyles = "017B";

}  // namespace dataformat
