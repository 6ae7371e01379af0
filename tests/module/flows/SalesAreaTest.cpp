// Which menu and text files a diagnosis uses.
#include "ModuleTestSupport.h"
#include "QLMDisplay.h"
#include "SalesArea.h"
#include "SelectionState.h"

namespace {

// Area E gets all four menu files. Area U gets only its English make and OE pair, which is not
// enough, so "US" is false even though two of its files exist.
TEST_F(ModuleTest, RegionFilesExistNeedsAllFourFilesOfTheRegion) {
    TempDir dir;
    WriteArea(dir.path(), 'E');
    // Only the English pair of the US.
    WriteScrambled(MenuDir(dir.path()) + "UENMenu.cbf", "[]", scramble::kMenuKey);
    WriteScrambled(MenuDir(dir.path()) + "UEOMenu.cbf", "[]", scramble::kMenuKey);

    // The region name is accepted only in all upper or all lower case ("Eu" fails). One letter,
    // three letters and the empty name all fail, as does every region without its files.
    const struct {
        const char* region;
        bool exists;
    } cases[] = {{"EU", true},  {"eu", true}, {"Eu", false}, {"US", false}, {"us", false},
                 {"AU", false}, {"E", false}, {"", false},   {"EUR", false}};
    for (const auto& c : cases) EXPECT_EQ(RegionFilesExist(dir.path(), c.region), c.exists) << c.region;
}

// The file name is the area letter, then the language letter (Z for zh_CN only; zh_TW still gives
// E), then N for the make tree or O for the OE tree, then "Menu.cbf". For example, 105000000 with
// zh_CN gives "EZNMenu.cbf". Area 0 and the unknown 110000000 both fall back to the U files.
TEST(SalesArea, MenuPathsByAreaAndLanguage) {
    const struct {
        int area;
        const char* locale;
        const char* makeTree;
        const char* oeTree;
    } cases[] = {
        {104000000, "en_US", "UENMenu.cbf", "UEOMenu.cbf"},
        {105000000, "zh_CN", "EZNMenu.cbf", "EZOMenu.cbf"},
        {106000000, "zh_TW", "AENMenu.cbf", "AEOMenu.cbf"},
        {107000000, "de_DE", "KENMenu.cbf", "KEOMenu.cbf"},
        {108000000, "zh_CN", "JZNMenu.cbf", "JZOMenu.cbf"},
        {109000000, "ru_RU", "CENMenu.cbf", "CEOMenu.cbf"},
        {0, "en_US", "UENMenu.cbf", "UEOMenu.cbf"},
        {110000000, "zh_CN", "UZNMenu.cbf", "UZOMenu.cbf"},
    };
    for (const auto& c : cases) {
        const MenuPaths paths = MenuPathsFor("/root", c.area, c.locale);
        EXPECT_EQ(paths.makeTree, std::string("/root/TPMS/Res/Menu/") + c.makeTree) << c.area << c.locale;
        EXPECT_EQ(paths.oeTree, std::string("/root/TPMS/Res/Menu/") + c.oeTree) << c.area << c.locale;
    }
    // The area table also carries the text id of each area's displayed name. Area 0 and 109000000
    // are checked here by their ids alone.
    EXPECT_STREQ(SalesAreaOf(0).nameTextId, "014D");
    EXPECT_STREQ(SalesAreaOf(109000000).nameTextId, "0152");
}

// What the runtime chooses when it is built, by the files present and the language.
struct StartChoice {
    const char* name;
    // Each area listed gets its four menu files written by WriteArea, in any order; the order here
    // does not decide the choice.
    std::vector<char> areas;  // areas whose four menu files exist
    const char* locale;
    int salesArea;         // currentSalesArea afterwards (0: unchanged)
    const char* makeTree;  // file name, or "" for no menus
    // Whether TextPath is set. It depends on the locale string alone: en_GB, zh_TW and the
    // lower-case en_us get none, while pt_PT gets one even with no region.
    bool hasTextPath;
};

// Deriving from ModuleTest means each parameter starts from an unloaded module.
class StartChoiceTest : public ModuleTest, public ::testing::WithParamInterface<StartChoice> {};

// Constructing QLMDisplay alone picks the area, the menu paths, the text path and the library
// path, and it makes no call to the host.
TEST_P(StartChoiceTest, ChoosesTheFirstRegionWithAllFilesAndASupportedLanguage) {
    const StartChoice& c = GetParam();
    TempDir dir;
    for (char area : c.areas) WriteArea(dir.path(), area);
    StartupInfo startup;
    startup.vehicleRoot = dir.path();
    startup.locale = c.locale;
    AbsentDevice device;
    RecordingDisplay display;
    QLMDisplay qlm(startup, &device, &display);

    // The chosen area is left in the shared selection state, not in the QLMDisplay.
    EXPECT_EQ(Selection().currentSalesArea, c.salesArea);
    // An empty expected file name means no area qualified, so both menu paths stay empty.
    if (c.makeTree[0] == '\0') {
        EXPECT_EQ(qlm.MakeTreeMenuPath(), "");
        EXPECT_EQ(qlm.OeTreeMenuPath(), "");
    } else {
        EXPECT_EQ(qlm.MakeTreeMenuPath(), MenuDir(dir.path()) + c.makeTree);
        // The OE file differs from the make tree file only in its third letter. For example,
        // "UENMenu.cbf" becomes "UEOMenu.cbf".
        std::string oe = c.makeTree;
        oe[2] = 'O';
        EXPECT_EQ(qlm.OeTreeMenuPath(), MenuDir(dir.path()) + oe);
    }
    EXPECT_EQ(qlm.TextPath(), c.hasTextPath ? TextFile(dir.path(), c.locale) : "");
    EXPECT_EQ(qlm.LibraryPath(), dir.path() + "/TpmsLib/TpmsLib.kst");
    EXPECT_TRUE(display.calls.empty());
}

// The cases show a fixed preference that is not alphabetical: with C, E and U present, U wins, and
// with C and J present, J wins. The locale only picks the language letter, which is Z for zh_CN;
// it never rules an area out.
INSTANTIATE_TEST_SUITE_P(
    Files, StartChoiceTest,
    ::testing::Values(StartChoice{"only_eu", {'E'}, "en_US", 105000000, "EENMenu.cbf", true},
                      StartChoice{"only_eu_chinese", {'E'}, "zh_CN", 105000000, "EZNMenu.cbf", true},
                      StartChoice{"us_before_eu", {'C', 'E', 'U'}, "de_DE", 104000000, "UENMenu.cbf", true},
                      StartChoice{"japan_then_china", {'C', 'J'}, "ru_RU", 108000000, "JENMenu.cbf", true},
                      StartChoice{"english_uk", {'K'}, "en_GB", 107000000, "KENMenu.cbf", false},
                      StartChoice{"chinese_taiwan", {'A'}, "zh_TW", 106000000, "AENMenu.cbf", false},
                      StartChoice{"no_region", {}, "pt_PT", 0, "", true},
                      StartChoice{"lower_case_locale", {'U'}, "en_us", 104000000, "UENMenu.cbf", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The directory stays empty, yet each of these nine locales gets a text path. Support is decided
// by the locale name, not by a text file being present. The display may be null during
// construction.
TEST_F(ModuleTest, EveryLanguageWithATextFileIsSupported) {
    TempDir dir;
    for (const char* locale :
         {"de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "pl_PL", "pt_PT", "ru_RU", "zh_CN"}) {
        StartupInfo startup;
        startup.vehicleRoot = dir.path();
        startup.locale = locale;
        AbsentDevice device;
        QLMDisplay qlm(startup, &device, nullptr);
        EXPECT_EQ(qlm.TextPath(), TextFile(dir.path(), locale));
    }
}

// Either the root or the locale is empty. In both cases no path is set and the area stays 0, yet
// LoadResources still reports success.
TEST_F(ModuleTest, WithoutRootOrLocaleNoPathIsSet) {
    TempDir dir;
    WriteArea(dir.path(), 'U');
    for (const auto& [root, locale] : {std::pair<std::string, std::string>{dir.path(), ""}, {"", "en_US"}}) {
        StartupInfo startup;
        startup.vehicleRoot = root;
        startup.locale = locale;
        AbsentDevice device;
        QLMDisplay qlm(startup, &device, nullptr);
        EXPECT_EQ(qlm.TextPath(), "");
        EXPECT_EQ(qlm.MakeTreeMenuPath(), "");
        EXPECT_EQ(qlm.LibraryPath(), "");
        EXPECT_EQ(Selection().currentSalesArea, 0);
        EXPECT_TRUE(qlm.LoadResources());
    }
}

}  // namespace
