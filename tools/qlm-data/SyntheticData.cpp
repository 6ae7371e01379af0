/*
 * Generates a complete synthetic data set for a vehicle count: make and OE menu trees in two
 * languages, text tables for two locales, placeholder pictures, the library archive and the
 * version files. MakeVehicle derives each vehicle's ids, names and record from its index alone, so
 * both trees describe the same vehicles and the same count always gives the same output. Menus and
 * texts go through MenuWriter and ScrambledFile, the library goes through syntheticlibrary and
 * KstArchive, and every file is written with an atomic write.
 */
#include "SyntheticData.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include "FileIO.h"
#include "KstArchive.h"
#include "MenuWriter.h"
#include "ScrambledFile.h"
#include "SyntheticLibrary.h"
#include "TextCatalog.h"

namespace {

// Vehicle numbers are grouped by make, then model, then year: 200 vehicles per make and 10 per
// model.
constexpr long kModelsPerMake = 20;
constexpr long kYearsPerModel = 10;
constexpr long kVehiclesPerMake = kModelsPerMake * kYearsPerModel;
// One vehicle in twenty is listed in the OE tree, ten to a part, spread over five OE makes.
constexpr long kOeEvery = 20;
constexpr long kVehiclesPerPart = 10;
constexpr long kOeMakes = 5;
constexpr int kFirstYear = 2000;

const char* const kLfNames[] = {"LF_125K_A", "LF_125K_B", "LF_125K_C", "LF_CW_A"};
const char* const kRfNames[] = {"RF_FSK_19K2_A", "RF_ASK_9K6_A", "RF_FSK_9K6_A", "RF_MAN_19K2_A"};
const char* const kFirmwareNames[] = {"FW_SENSOR_A", "FW_SENSOR_B", "FW_SENSOR_C"};
constexpr std::size_t kImageBytes = 2048;
const char* const kWheels[] = {"4 wheel", "4 wheel", "4 wheel", "5 wheel", "6 wheel"};

// A 1 x 1 transparent PNG and GIF: enough for a screen that names a picture.
const unsigned char kTinyPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
    0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00,
    0x01, 0xE9, 0xFA, 0xDC, 0xD8, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82,
};
const unsigned char kTinyGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
    0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B,
};

// snprintf truncates anything longer than 63 characters rather than writing past the buffer.
std::string Numbered(const char* format, long n) {
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

struct Vehicle {
    int makeId, modelId, yearId;
    std::string make, model, year;
    RecordValues record;
};

// Vehicle number n (0-based) in the language of the Z files or the E files.
Vehicle MakeVehicle(long n, bool chinese) {
    // Example: n = 1234 gives make 6, model 3 and year 4, so the ids are 7, 704 and 70405 and the
    // year text is "2004".
    const long make = n / kVehiclesPerMake;
    const long model = n % kVehiclesPerMake / kYearsPerModel;
    const long year = n % kYearsPerModel;
    Vehicle v;
    v.makeId = static_cast<int>(make + 1);
    v.modelId = v.makeId * 100 + static_cast<int>(model + 1);
    v.yearId = v.modelId * 100 + static_cast<int>(year + 1);
    v.make = Numbered(chinese ? "\xE5\x93\x81\xE7\x89\x8C%04ld" : "Make %04ld", make + 1);     // "品牌"
    v.model = Numbered(chinese ? "\xE8\xBD\xA6\xE5\x9E\x8B%02ld" : "Model %02ld", model + 1);  // "车型"
    v.year = std::to_string(kFirstYear + year);
    // The record's choices cycle with make + model, so all years of a model share them. For n =
    // 1234, pick is 9, which selects kLfNames[1], kRfNames[2], kFirmwareNames[0], "Maker5" and
    // "OE-00009", while model 3 selects kWheels[3] and "6".
    const long pick = make + model;
    v.record = RecordValues{v.make,
                            v.model,
                            v.year,
                            kLfNames[pick % 4],
                            kRfNames[(pick / 4) % 4],
                            kFirmwareNames[pick % 3],
                            "None",
                            kWheels[model % 5],
                            model % 7 == 3 ? "6" : "8",
                            std::to_string(pick % 4),
                            "315MHz",
                            "Maker" + std::to_string(pick % 5 + 1),
                            Numbered("OE-%05ld", pick % 997),
                            "None",
                            year % 3 == 0 ? "S" : "A",
                            "0101",
                            "0201",
                            "None",
                            "4.0 N\xC2\xB7m",
                            "1"};
    return v;
}

// Vehicles arrive ordered by make and then model, so each group is contiguous and tracking one
// open make and one open model is enough; 0 means nothing is open, since ids start at 1. A new
// make always brings a new model id, so the model node is closed before its make node.
std::string SyntheticMakeTree(long vehicles, bool chinese) {
    MenuWriter writer;
    int openMake = 0;
    int openModel = 0;
    for (long n = 0; n < vehicles; ++n) {
        const Vehicle v = MakeVehicle(n, chinese);
        if (v.modelId != openModel && openModel) writer.EndNode();
        if (v.makeId != openMake && openMake) writer.EndNode();
        if (v.makeId != openMake) writer.BeginNode(v.makeId, v.make);
        if (v.modelId != openModel) writer.BeginNode(v.modelId, v.model);
        openMake = v.makeId;
        openModel = v.modelId;
        writer.Leaf(v.yearId, v.year, v.record);
    }
    // Closes the last model and make; with no vehicles, both guards keep the root array empty.
    if (openModel) writer.EndNode();
    if (openMake) writer.EndNode();
    return writer.Finish();
}

std::string SyntheticOeTree(long vehicles, bool chinese) {
    // listed rounds up the vehicles taken one in twenty, and parts rounds up the groups of ten.
    // Example: 45 vehicles list indexes 0, 20 and 40, so listed is 3 and parts is 1; 1000 vehicles
    // give 50 listed in 5 parts.
    const long listed = (vehicles + kOeEvery - 1) / kOeEvery;
    const long parts = (listed + kVehiclesPerPart - 1) / kVehiclesPerPart;
    MenuWriter writer;
    // Stopping at parts keeps OE makes that would have no part out of the tree.
    for (long oeMake = 0; oeMake < kOeMakes && oeMake < parts; ++oeMake) {
        writer.BeginNode(static_cast<int>(oeMake + 1),
                         Numbered(chinese ? "\xE4\xBC\xA0\xE6\x84\x9F\xE5\x99\xA8%ld" : "Sensor Maker %ld",
                                  oeMake + 1));  // "传感器"
        // Part k belongs to OE make k mod 5, as its (k / 5 + 1)-th part.
        for (long part = oeMake; part < parts; part += kOeMakes) {
            // Example: part 7 goes to OE make 3 as its second part, so partId is 3002 and its
            // leaves are 300201 to 300210.
            const int partId = static_cast<int>((oeMake + 1) * 1000 + part / kOeMakes + 1);
            writer.BeginNode(partId, Numbered("SYN-%06ld", part + 1));
            for (long k = 0; k < kVehiclesPerPart; ++k) {
                const long index = part * kVehiclesPerPart + k;
                // The last part may hold fewer than ten vehicles.
                if (index >= listed) break;
                // index * 20 maps the listed position back to the vehicle number, so each OE leaf
                // carries the same record as that vehicle's leaf in the make tree.
                const Vehicle v = MakeVehicle(index * kOeEvery, chinese);
                writer.Leaf(partId * 100 + static_cast<int>(k + 1), v.make + " " + v.model + " " + v.year,
                            v.record);
            }
            writer.EndNode();
        }
        writer.EndNode();
    }
    return writer.Finish();
}

std::string SyntheticTexts(const std::string& locale) {
    const std::string label = locale == "zh_CN" ? "\xE6\x96\x87\xE6\x9C\xAC " : "Text ";  // "文本"
    std::vector<std::pair<std::string, std::string>> entries;
    // Each id gets a text of the given number of lines, joined by line feeds with none at the end,
    // stored under the id with eight zeros in front.
    auto add = [&](const std::string& id, std::size_t lines) {
        std::string text;
        for (std::size_t i = 0; i < lines; ++i)
            text += (i ? "\n" : "") + label + id + " line " + std::to_string(i + 1);
        entries.emplace_back(std::string("00000000") + id, text);
    };
    for (const auto& styled : textcatalog::kStyledTexts) {
        // Styled texts take their line count from the locale's style list, so the same id may get
        // a different count in each locale.
        add(styled.textId, textcatalog::StylesFor(styled.textId, locale)->count);
    }
    for (const char* id : textcatalog::kTwoLineTexts) add(id, 2);
    for (const char* id : textcatalog::kPlainTexts) add(id, 1);
    // The found-sensors message is "017D" + count + "017C" in the lines of "017B".
    const std::size_t foundLines = textcatalog::StylesFor("017B", locale)->count;
    for (auto& [id, text] : entries) {
        // The trailing space in "017D " and the leading space in " 017C" keep the inserted count
        // apart from the words around it.
        if (id == "00000000017D") text = label + "017D ";
        if (id == "00000000017C") {
            text = " " + label + "017C";
            for (std::size_t i = 1; i < foundLines; ++i)
                text += "\n" + label + "017C line " + std::to_string(i + 1);
        }
    }
    // Three more ids use the "03000000" prefix, each with two lines.
    for (const char* id : {"0080", "0101", "0201"}) {
        entries.emplace_back(std::string("03000000") + id, label + id + " step 1\n" + label + id + " step 2");
    }
    // WriteTextTable sorts by id, so the order of the additions above does not reach the file.
    return WriteTextTable(entries);
}

}  // namespace

bool SyntheticData::Write(const std::string& destDir, long vehicles, std::string& error) {
    // The count is checked before anything is written, so a bad count leaves destDir untouched.
    if (vehicles < 1 || vehicles > kMaxVehicles) {
        error = "vehicle count must be 1.." + std::to_string(kMaxVehicles);
        return false;
    }
    const std::string menuDir = destDir + "/" + dataformat::kMenuDir + "/";
    // Each language gets both trees, all under the first sales area only.
    for (bool chinese : {false, true}) {
        const char area = kSalesAreas[0].letter;
        const char language = dataformat::kLanguageLetters[chinese ? 1 : 0];
        // The || stops at the first failed write, with error set by that write; files written
        // earlier stay on disk, because each write is atomic only on its own.
        if (!ScrambledFile::Write(menuDir + dataformat::MenuFileName(area, language, dataformat::kMakeTreeLetter),
                                  ScrambledFile::Kind::Menu, SyntheticMakeTree(vehicles, chinese), error) ||
            !ScrambledFile::Write(menuDir + dataformat::MenuFileName(area, language, dataformat::kOeTreeLetter),
                                  ScrambledFile::Kind::Menu, SyntheticOeTree(vehicles, chinese), error)) {
            return false;
        }
    }
    for (const char* locale : {"en_US", "zh_CN"}) {
        if (!ScrambledFile::Write(destDir + "/TPMS/Res/Text/" + locale + ".cbf", ScrambledFile::Kind::Text,
                                  SyntheticTexts(locale), error)) {
            return false;
        }
    }
    const std::string png(reinterpret_cast<const char*>(kTinyPng), sizeof kTinyPng);
    const std::string gif(reinterpret_cast<const char*>(kTinyGif), sizeof kTinyGif);
    for (const char* name : dataformat::kPictures) {
        const std::string picture(name);
        // The extension alone picks the GIF bytes or the PNG bytes.
        const bool isGif = picture.compare(picture.size() - 4, 4, ".gif") == 0;
        if (!fileio::WriteFileAtomic(destDir + "/TPMS/Res/Picture/" + picture, isGif ? gif : png, error))
            return false;
    }
    // The library is built from the same name arrays that the vehicle records pick from.
    const std::vector<KstArchive::Entry> library = syntheticlibrary::Entries(
        {std::begin(kLfNames), std::end(kLfNames)}, {std::begin(kRfNames), std::end(kRfNames)},
        {std::begin(kFirmwareNames), std::end(kFirmwareNames)}, kImageBytes);
    // The && chain stops at the first failed write, leaving error as that write set it.
    return fileio::WriteFileAtomic(destDir + "/" + dataformat::kLibraryFile, KstArchive::Write(library),
                                   error) &&
           fileio::WriteFileAtomic(destDir + "/" + dataformat::kLibraryVersionFile, "Synthetic library\n",
                                   error) &&
           fileio::WriteFileAtomic(destDir + "/TPMS/version.txt",
                                   "Synthetic data, " + std::to_string(vehicles) + " vehicles\n", error);
}
