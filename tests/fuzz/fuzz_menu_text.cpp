// Fuzzes the reading of the menu and text files and every lookup on what was read.
//
// The input is the plain JSON text: it is scrambled into a menu file and a
// text file, so the fuzzer explores JSON rather than key bytes, and read
// back through the module's own file reader. The same document serves as
// make tree, OE tree and text table; the lookups walk whatever ids and
// names it offers (a bounded number of each).
#include "LearnManager.h"
#include "MenuManager.h"
#include "Scramble.h"
#include "ScratchFolder.h"
#include "SelectionState.h"


#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Caps how many entries of each list a walk visits, so a document with long lists still costs
// bounded time; the levels multiply, so the make tree walk reaches at most 8 × 8 × 8 = 512 years.
constexpr std::size_t kMaxWalk = 8;

// Paths of the scratch folder and of the two files written into it for every input.
struct Files {
    std::string dir;
    std::string menu;
    std::string text;
};

// Built once through a static lambda, so the folder is made once and every later input overwrites
// the same two files.
const Files& ScratchFiles() {
    static const Files files = [] {
        const std::string& dir = ScratchFolder("fuzz-menu-text");
        return Files{dir, dir + "/UENMenu.cbf", dir + "/en_US.cbf"};
    }();
    return files;
}

// Copies the input so the fuzzer's bytes stay untouched, scrambles the copy with the given key and
// writes it whole; a failed open or write aborts rather than letting the loaders read a stale
// file, and empty input gives an empty file.
void WriteScrambled(const std::string& path, const uint8_t* data, std::size_t size,
                    const scramble::KeyTable& key) {
    std::vector<uint8_t> bytes(data, data + size);
    scramble::XorWithKey(bytes.data(), bytes.size(), key);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) std::abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
    std::fclose(file);
}

// Returns the smaller of the list's size and kMaxWalk: a list of 3 gives 3, a list of 20 gives 8.
template <typename List>
std::size_t Bounded(const List& list) {
    return list.size() < kMaxWalk ? list.size() : kMaxWalk;
}

// Sets the shared selection's make and model before the deeper lookups so the key helper sees the
// ids being walked; each year is found under both values of FindVehicle's flag, then again by
// names.
void WalkMakeTree(const MenuManager& menus, const LearnManager& texts) {
    SelectionState& selection = Selection();
    const MenuList makes = menus.ListMakes();
    for (std::size_t i = 0; i < Bounded(makes); ++i) {
        selection.makeId = makes[i].id;
        texts.GetText(makes[i].text);
        const MenuList models = menus.ListModels(makes[i].id);
        for (std::size_t j = 0; j < Bounded(models); ++j) {
            selection.modelId = models[j].id;
            const MenuList years = menus.ListYears(models[j].id);
            for (std::size_t k = 0; k < Bounded(years); ++k) {
                menus.FindVehicle(years[k].id, false);
                menus.FindVehicle(years[k].id, true);
                menus.FindIdsByNames(makes[i].text, models[j].text, years[k].text);
                // The record is read from CurrentVehicle after the lookups, so learn texts and
                // wheel layout come from whatever those calls left there.
                const VehicleRecord& vehicle = CurrentVehicle();
                texts.GetLearnText(vehicle.SelfLearn);
                texts.GetLearnText(vehicle.StaticLearn);
                WheelLayoutOf(vehicle);
                MakeTreeVehicleKey(selection);
            }
        }
    }
    // Ids no list entry is expected to carry, tried with either flag.
    menus.FindVehicle(0, true);
    menus.FindVehicle(-1, false);
}

void WalkOeTree(const MenuManager& menus) {
    SelectionState& selection = Selection();
    const MenuList oeMakes = menus.ListOeMakes();
    for (std::size_t i = 0; i < Bounded(oeMakes); ++i) {
        selection.oeMakeId = oeMakes[i].id;
        const MenuList parts = menus.ListOeParts(oeMakes[i].id);
        for (std::size_t j = 0; j < Bounded(parts); ++j) {
            selection.oePartId = parts[j].id;
            // Each part's vehicles are listed and then found under the same flag value, once for
            // each value.
            for (bool anywhere : {false, true}) {
                const MenuList vehicles = menus.ListPartVehicles(parts[j].id, anywhere);
                for (std::size_t k = 0; k < Bounded(vehicles); ++k) {
                    menus.FindOeVehicle(vehicles[k].id, anywhere);
                    selection.supportIndex = vehicles[k].id;
                    OeVehicleKey(selection);
                }
            }
        }
    }
    const MenuList allParts = menus.ListAllOeParts();
    // Every listed part, up to the bound, and then id 0 are looked up for their OE make.
    for (std::size_t i = 0; i < Bounded(allParts); ++i) menus.FindOeMakeOfPart(allParts[i].id);
    menus.FindOeMakeOfPart(0);
}

}  // namespace

// The same bytes go to both files under different keys, so one JSON document is read as menus and
// as texts; LoadMenus gets the one path twice, making it both make tree and OE tree.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Files& files = ScratchFiles();
    WriteScrambled(files.menu, data, size, scramble::kMenuKey);
    WriteScrambled(files.text, data, size, scramble::kTextKey);

    MenuManager* menus = MenuManager::Instance();
    LearnManager* texts = LearnManager::Instance();
    menus->LoadMenus(files.menu, files.menu);
    texts->LoadTexts(files.text);

    // Fixed ids, among them the empty string and all zeros, are looked up whatever the document
    // holds.
    for (const char* id : {"0145", "014D", "", "0", "00000000"}) texts->GetText(id);
    texts->GetLearnText("0080");
    WalkMakeTree(*menus, *texts);
    WalkOeTree(*menus);

    // Singletons are destroyed and the shared selection and vehicle reset so no state carries over
    // to the next input.
    LearnManager::Destroy();
    MenuManager::Destroy();
    Selection() = SelectionState{};
    CurrentVehicle() = VehicleRecord{};
    return 0;
}
