/*
 * Maps sales-area codes to their table entries and builds the names of their menu files.
 * RegionFilesExist decides whether an area can be offered by checking all four of its files.
 * MenuPathsFor then picks the make-tree and OE files of one language for the chosen area.
 */
#include "SalesArea.h"

#include "SystemPath.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

// The three letters are area, language and tree, e.g. ('U','E','N') gives "UENMenu.cbf".
std::string MenuFileName(char area, char language, char tree) {
    return std::string{area, language, tree} + "Menu.cbf";
}

bool RegionMatches(const SalesArea& area, const std::string& code) {
    // Only the region exactly as stored or fully lower-cased matches: "us" passes, "Us" fails.
    if (code.size() != 2) return false;
    const std::string upper = area.region;
    const std::string lower{static_cast<char>(std::tolower(static_cast<unsigned char>(upper[0]))),
                            static_cast<char>(std::tolower(static_cast<unsigned char>(upper[1])))};
    return code == upper || code == lower;
}

bool IsFile(const std::string& path) {
    // The error_code overload turns a missing folder or an access error into false instead of an
    // exception.
    std::error_code error;
    return std::filesystem::is_regular_file(PathFromSystemCodePage(path), error);
}

}  // namespace

const SalesArea& SalesAreaOf(int code) {
    for (const SalesArea& area : kSalesAreas) {
        if (area.code == code) return area;
    }
    // Any unknown code falls back to the first entry, US.
    return kSalesAreas[0];
}

std::string MenuDirectory(const std::string& vehicleRoot) {
    return vehicleRoot + "/TPMS/Res/Menu/";
}

bool RegionFilesExist(const std::string& vehicleRoot, const std::string& regionCode) {
    for (const SalesArea& area : kSalesAreas) {
        if (!RegionMatches(area, regionCode)) continue;
        const std::string dir = MenuDirectory(vehicleRoot);
        // All four files, both languages and both trees, are required, although only one language
        // is ever loaded.
        for (const char* pair : {"ZN", "EN", "ZO", "EO"}) {
            if (!IsFile(dir + MenuFileName(area.letter, pair[0], pair[1]))) return false;
        }
        return true;
    }
    return false;
}

MenuPaths MenuPathsFor(const std::string& vehicleRoot, int areaCode, const std::string& locale) {
    const char area = SalesAreaOf(areaCode).letter;
    // Only exactly "zh_CN" picks Z; "zh_TW" or "zh" get the English files.
    const char language = locale == "zh_CN" ? 'Z' : 'E';
    const std::string dir = MenuDirectory(vehicleRoot);
    return {dir + MenuFileName(area, language, 'N'), dir + MenuFileName(area, language, 'O')};
}
