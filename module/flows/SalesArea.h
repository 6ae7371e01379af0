// Sales areas and the names of their menu files.
//
// A sales area has a nine-digit code, a region code, a file letter and the
// text id of its name. Its menu files live in vehicleRoot + "/TPMS/Res/Menu/"
// and are named by three letters and "Menu.cbf": the area letter, the
// language letter (Z for exactly "zh_CN", E otherwise) and the tree letter
// (N make tree, O OE tree), for example "UENMenu.cbf".
#pragma once

#include <string>

struct SalesArea {
    int code;
    const char* region;      // "US"; the lower-case form "us" is accepted too
    char letter;             // file letter
    const char* nameTextId;  // text of the area's name
};

// In the order areas are tried at start and offered to the technician.
constexpr SalesArea kSalesAreas[] = {
    {104000000, "US", 'U', "014D"}, {105000000, "EU", 'E', "014E"}, {106000000, "AU", 'A', "014F"},
    {107000000, "KR", 'K', "0150"}, {108000000, "JP", 'J', "0151"}, {109000000, "CN", 'C', "0152"},
};

// The area of a code; any code that is not one of the areas counts as US.
const SalesArea& SalesAreaOf(int code);

std::string MenuDirectory(const std::string& vehicleRoot);

// True when all four menu files of the region ("US" or "us", ...) exist;
// false for any other region code.
bool RegionFilesExist(const std::string& vehicleRoot, const std::string& regionCode);

struct MenuPaths {
    std::string makeTree;
    std::string oeTree;
};

MenuPaths MenuPathsFor(const std::string& vehicleRoot, int areaCode, const std::string& locale);
