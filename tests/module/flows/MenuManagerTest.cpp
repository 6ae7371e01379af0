// The menu lookups against the two fixture trees.
#include "MenuManager.h"
#include "ModuleTestSupport.h"
#include "SelectionState.h"

#include <utility>

namespace {

using Pairs = std::vector<std::pair<int, std::string>>;

// The entries are flattened to (id, text) pairs, so one comparison checks content and order
// together.
Pairs PairsOf(const MenuList& list) {
    Pairs pairs;
    for (const MenuEntry& entry : list) pairs.emplace_back(entry.id, entry.text);
    return pairs;
}

class MenuLookupTest : public ModuleTest {
protected:
    // ModuleTest::SetUp runs first to destroy the managers and reset the selection. The 'U'
    // fixture area is then written and loaded: UENMenu is the make tree and UEOMenu the OE tree.
    void SetUp() override {
        ModuleTest::SetUp();
        WriteArea(dir.path(), 'U');
        menus = MenuManager::Instance();
        ASSERT_TRUE(
            menus->LoadMenus(MenuDir(dir.path()) + "UENMenu.cbf", MenuDir(dir.path()) + "UEOMenu.cbf"));
    }

    TempDir dir;
    MenuManager* menus = nullptr;
};

TEST_F(MenuLookupTest, ListsTheMakeTreeLevelByLevelInFileOrder) {
    EXPECT_EQ(PairsOf(menus->ListMakes()), (Pairs{{1, "Audi"}, {2, "BMW"}}));
    // X5 (20) comes before X3 (11), so lists follow file order, not id order; an unknown make
    // gives an empty list.
    EXPECT_EQ(PairsOf(menus->ListModels(2)), (Pairs{{20, "X5"}, {11, "X3"}}));
    EXPECT_TRUE(menus->ListModels(3).empty());

    // ListYears reads the make from Selection().makeId; only the model id is passed.
    Selection().makeId = 1;
    EXPECT_EQ(PairsOf(menus->ListYears(10)), (Pairs{{100, "2015"}, {101, "2016"}}));
}

TEST_F(MenuLookupTest, ListYearsLooksOnlyUnderTheChosenMake) {
    // Model 11 exists, but under BMW; the chosen make is Audi.
    Selection().makeId = 1;
    EXPECT_TRUE(menus->ListYears(11).empty());
    Selection().makeId = 2;
    EXPECT_EQ(PairsOf(menus->ListYears(11)), (Pairs{{110, "2020"}}));
}

TEST_F(MenuLookupTest, FindVehicleUnderTheChosenModelCopiesTheWholeRecord) {
    Selection().makeId = 1;
    Selection().modelId = 10;
    // With false, the year is searched under Selection().makeId and modelId only. The year node's
    // children object is copied field by field into CurrentVehicle.
    ASSERT_TRUE(menus->FindVehicle(100, false));
    const VehicleRecord& v = CurrentVehicle();
    EXPECT_EQ(v.Brand, "Audi");
    EXPECT_EQ(v.Year, "2015");
    EXPECT_EQ(v.LFSend, "0001");
    EXPECT_EQ(v.Wheels, "5 WHEEL");
    EXPECT_EQ(v.IDLen, 8);
    EXPECT_EQ(v.IDByte, 3);
    EXPECT_EQ(v.LearnType, "S");
    EXPECT_EQ(v.Torque, "4Nm");
    // Not under this model.
    EXPECT_FALSE(menus->FindVehicle(110, false));
}

// Searching with true scans the whole tree and stops at the first year with that id. It also
// records the make, model and year names of the path it took.
TEST_F(MenuLookupTest, FindVehicleAnywhereTakesTheFirstPathAndNamesIt) {
    // Year id 100 exists under Audi A4 and under BMW X5; the first in file order wins.
    ASSERT_TRUE(menus->FindVehicle(100, true));
    EXPECT_EQ(CurrentVehicle().Brand, "Audi");
    EXPECT_EQ(Selection().treeMakeName, "Audi");
    EXPECT_EQ(Selection().treeModelName, "A4");
    EXPECT_EQ(Selection().treeYearName, "2015");

    ASSERT_TRUE(menus->FindVehicle(110, true));
    EXPECT_EQ(Selection().treeMakeName, "BMW");
    EXPECT_EQ(Selection().treeModelName, "X3");
    EXPECT_EQ(Selection().treeYearName, "2020");
}

// Year 101's children is an array, not an object, so both searches fail and the 2015 record from
// the first call stays current.
TEST_F(MenuLookupTest, LeafWithArrayChildrenIsNoVehicleAndLeavesTheCurrentOne) {
    ASSERT_TRUE(menus->FindVehicle(100, true));
    Selection().makeId = 1;
    Selection().modelId = 10;
    EXPECT_FALSE(menus->FindVehicle(101, false));
    EXPECT_FALSE(menus->FindVehicle(101, true));
    EXPECT_EQ(CurrentVehicle().Year, "2015");
}

// Only the keys present in the found record are written. X3 has no Wheels or IDLen, so the Audi
// values survive.
TEST_F(MenuLookupTest, RecordWithoutAKeyKeepsThePreviousValue) {
    ASSERT_TRUE(menus->FindVehicle(100, true));  // Audi: 5 WHEEL, IDLen 8
    ASSERT_TRUE(menus->FindVehicle(110, true));  // BMW X3: no Wheels, no IDLen
    EXPECT_EQ(CurrentVehicle().Brand, "BMW");
    EXPECT_EQ(CurrentVehicle().Wheels, "5 WHEEL");
    EXPECT_EQ(CurrentVehicle().IDLen, 8);
}

TEST_F(MenuLookupTest, FindIdsByNamesFollowsTheNamesDownTheTree) {
    // Each name is matched at its own level in turn, and all three ids are stored in the selection
    // only on a full match.
    ASSERT_TRUE(menus->FindIdsByNames("BMW", "X3", "2020"));
    EXPECT_EQ(Selection().makeId, 2);
    EXPECT_EQ(Selection().modelId, 11);
    EXPECT_EQ(Selection().yearId, 110);

    const struct {
        const char* make;
        const char* model;
        const char* year;
    } misses[] = {{"BMW", "A4", "2015"}, {"Audi", "A4", "2018"}, {"", "A4", "2015"}, {"Audi", "A4", ""}};
    for (const auto& miss : misses) {
        EXPECT_FALSE(menus->FindIdsByNames(miss.make, miss.model, miss.year)) << miss.make << miss.model;
        EXPECT_EQ(Selection().makeId, 2);
    }
}

TEST_F(MenuLookupTest, ListsTheOeTree) {
    EXPECT_EQ(PairsOf(menus->ListOeMakes()), (Pairs{{1, "Schrader"}, {2, "Continental"}}));
    EXPECT_EQ(PairsOf(menus->ListOeParts(2)), (Pairs{{600, "VDO-600"}, {501, "VDO-501"}}));
}

TEST_F(MenuLookupTest, ListAllOePartsConcatenatesAndNumbersFromZero) {
    // Parts of every OE make are appended in file order, so id 501 appears twice, once per make.
    const MenuList parts = menus->ListAllOeParts();
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(
        PairsOf(parts),
        (Pairs{{500, "SCH-500"}, {501, "SCH-501"}, {502, "SCH-502"}, {600, "VDO-600"}, {501, "VDO-501"}}));
}

TEST_F(MenuLookupTest, FindOeMakeOfPartTakesTheFirstMakeWithThePart) {
    // Part 501 exists under both makes; the first in file order wins and sets oeMakeId and
    // oeMakeName.
    EXPECT_EQ(menus->FindOeMakeOfPart(501), "Schrader");
    EXPECT_EQ(Selection().oeMakeId, 1);
    EXPECT_EQ(menus->FindOeMakeOfPart(600), "Continental");
    EXPECT_EQ(Selection().oeMakeId, 2);
    // A miss returns an empty name and leaves oeMakeId and oeMakeName from the previous hit.
    EXPECT_EQ(menus->FindOeMakeOfPart(999), "");
    EXPECT_EQ(Selection().oeMakeId, 2);
    EXPECT_EQ(Selection().oeMakeName, "Continental");
}

TEST_F(MenuLookupTest, PartVehiclesAreIdsOnlyUnderTheChosenOrTheFirstMake) {
    // Level-3 OE nodes are known by id alone; a non-string text does not matter.
    Selection().oeMakeId = 1;
    // Vehicles under a part have no usable text, so every pair carries an empty string.
    EXPECT_EQ(PairsOf(menus->ListPartVehicles(500, false)), (Pairs{{7000, ""}, {7001, ""}}));
    Selection().oeMakeId = 2;
    EXPECT_EQ(PairsOf(menus->ListPartVehicles(501, false)), (Pairs{{7200, ""}}));
    // With true, the part is taken from the first make that has it (Schrader's 501 gives 7100)
    // rather than from the chosen make 2.
    EXPECT_EQ(PairsOf(menus->ListPartVehicles(501, true)), (Pairs{{7100, ""}}));
    EXPECT_TRUE(menus->ListPartVehicles(502, true).empty());
    // Part 500 exists only under make 1, so with oeMakeId 2 and false nothing is found.
    EXPECT_TRUE(menus->ListPartVehicles(500, false).empty());
}

TEST_F(MenuLookupTest, FindOeVehicleUnderThePartOrAnywhere) {
    Selection().oeMakeId = 2;
    Selection().oePartId = 600;
    // With false, the search uses Selection().oeMakeId and oePartId: Continental VDO-600 gives
    // Opel. With true, the first 7000 in file order, under Schrader, gives Ford.
    ASSERT_TRUE(menus->FindOeVehicle(7000, false));
    EXPECT_EQ(CurrentVehicle().Brand, "Opel");
    ASSERT_TRUE(menus->FindOeVehicle(7000, true));
    EXPECT_EQ(CurrentVehicle().Brand, "Ford");
    ASSERT_TRUE(menus->FindOeVehicle(7001, true));
    EXPECT_EQ(CurrentVehicle().Model, "Kuga");
    // 7100 is not under part 600; the failed search keeps Kuga as the current vehicle.
    EXPECT_FALSE(menus->FindOeVehicle(7100, false));
    EXPECT_EQ(CurrentVehicle().Model, "Kuga");
}

// A load that fails changes neither tree, whichever file failed; a load that
// succeeds replaces both (the Chinese trees hold one make each).
TEST_F(MenuLookupTest, AFailedLoadKeepsBothTrees) {
    const std::string menu = MenuDir(dir.path());
    // "[{" cannot be parsed, so each broken.cbf case fails after the file is read.
    WriteScrambled(menu + "broken.cbf", "[{", scramble::kMenuKey);
    const struct {
        const char* makeTree;
        const char* oeTree;
    } failures[] = {
        {"missing.cbf", "UZOMenu.cbf"},
        {"broken.cbf", "UZOMenu.cbf"},
        {"UZNMenu.cbf", "missing.cbf"},
        {"UZNMenu.cbf", "broken.cbf"},
    };
    for (const auto& f : failures) {
        EXPECT_FALSE(menus->LoadMenus(menu + f.makeTree, menu + f.oeTree)) << f.makeTree << " " << f.oeTree;
        EXPECT_EQ(PairsOf(menus->ListMakes()), (Pairs{{1, "Audi"}, {2, "BMW"}}))
            << f.makeTree << " " << f.oeTree;
        EXPECT_EQ(menus->ListOeMakes().size(), 2u) << f.makeTree << " " << f.oeTree;
    }
    // Two empty paths return true and still keep the loaded trees.
    EXPECT_TRUE(menus->LoadMenus("", ""));
    EXPECT_EQ(menus->ListMakes().size(), 2u);

    ASSERT_TRUE(menus->LoadMenus(menu + "UZNMenu.cbf", menu + "UZOMenu.cbf"));
    EXPECT_EQ(PairsOf(menus->ListMakes()), (Pairs{{1, "奥迪"}}));
    EXPECT_EQ(PairsOf(menus->ListOeMakes()), (Pairs{{1, "施拉德"}}));
}

// Nodes of the wrong shape are skipped, never read with the wrong type.
TEST_F(ModuleTest, MistypedNodesAreSkipped) {
    // This test uses the base fixture directly and loads the same file as both the make tree and
    // the OE tree.
    TempDir dir;
    const std::string path = MenuDir(dir.path()) + "tree.cbf";
    WriteScrambled(path, R"([
        {"id": "1", "text": "string id", "children": []},
        {"id": 2.5, "text": "real id", "children": []},
        {"id": 3, "text": ["not", "a", "string"], "children": []},
        {"id": 4, "text": "no children"},
        {"id": 5, "text": "object children", "children": {"Brand": "x"}},
        {"id": 6, "text": "good", "children": [
          7, "x", null,
          {"id": 8, "text": "model", "children": [{"id": 9, "text": "2000", "children": 12}]}
        ]},
        "a string", 42, null
    ])",
                   scramble::kMenuKey);
    MenuManager* menus = MenuManager::Instance();
    ASSERT_TRUE(menus->LoadMenus(path, path));
    // Makes with a string id, a real id or a non-string text are dropped. Makes 4 and 5 stay even
    // though their children are missing or not an array.
    EXPECT_EQ(PairsOf(menus->ListMakes()), (Pairs{{4, "no children"}, {5, "object children"}, {6, "good"}}));
    EXPECT_TRUE(menus->ListModels(4).empty());
    EXPECT_TRUE(menus->ListModels(5).empty());
    // The number, string and null children of make 6 are skipped, leaving only model 8.
    EXPECT_EQ(PairsOf(menus->ListModels(6)), (Pairs{{8, "model"}}));
    Selection().makeId = 6;
    Selection().modelId = 8;
    // Year 9's children is a number, not a record, so neither search finds a vehicle.
    EXPECT_FALSE(menus->FindVehicle(9, false));
    EXPECT_FALSE(menus->FindVehicle(9, true));
    EXPECT_TRUE(menus->ListOeParts(4).empty());
    // Read as the OE tree, only make 6 has a part of the right shape (model 8), so the flat list
    // has one entry.
    EXPECT_EQ(menus->ListAllOeParts().size(), 1u);
}

}  // namespace
