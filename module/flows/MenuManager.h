// The two menu trees of the current sales area and their lookups.
//
// Menu file (after unscrambling with the menu key): a JSON array of level-1
// nodes. A node is an object
//   "id"        integer            unique among its siblings
//   "text"      string             the name shown (make, model, year, OE make, part number)
//   "children"  array of nodes     the next level, or at level 3
//               object             the vehicle record (VehicleRecord.h)
// Make tree ("..N" file): make > model > model year > vehicle record.
// OE tree ("..O" file): OE sensor make > part number > one node per vehicle
// using the part (identified by "id" alone) > vehicle record.
//
// Every lookup checks the JSON types first: a node whose "id" is not an
// integer, whose "text" is not a string (where the text is used) or whose
// "children" has the wrong type for what the lookup needs is skipped. Lists
// keep file order and are numbered from 0. Lookups fail quietly: an empty
// list, false or an empty string.
//
// Process-wide singleton, created on first use and destroyed at the end of a
// diagnosis.
#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

struct MenuEntry {
    int id = 0;
    std::string text;
};
using MenuList = std::vector<MenuEntry>;

class MenuManager {
public:
    static MenuManager* Instance();
    static void Destroy();

    // Reads the make tree and the OE tree from the non-empty paths (a tree
    // whose path is empty stays as it is). When either file cannot be read,
    // neither tree changes and the result is false. True when both paths are empty.
    bool LoadMenus(const std::string& makeTreePath, const std::string& oeTreePath);
    // Forgets both trees.
    void Unload();

    MenuList ListMakes() const;
    MenuList ListModels(int makeId) const;
    // Looks only under the make Selection().makeId.
    MenuList ListYears(int modelId) const;
    // The years of a model under a given make (whatever the selection holds).
    MenuList ListYearsOf(int makeId, int modelId) const;
    // Makes the leaf of the year the current vehicle. With anywhere, takes
    // the first year with that id in the whole tree and records the names on
    // its path (treeMakeName, treeModelName, treeYearName).
    bool FindVehicle(int yearId, bool anywhere) const;
    // Sets makeId, modelId and yearId from the first nodes with these names.
    bool FindIdsByNames(const std::string& makeName, const std::string& modelName,
                        const std::string& yearName) const;

    MenuList ListOeMakes() const;
    MenuList ListOeParts(int oeMakeId) const;
    MenuList ListAllOeParts() const;
    // Sets oeMakeId and oeMakeName from the OE make of the first part with
    // that id and returns the name; empty when there is none.
    std::string FindOeMakeOfPart(int partId) const;
    // The ids of the vehicles using the part (texts empty): under OE make
    // Selection().oeMakeId, or with anywhere under the first make having the part.
    MenuList ListPartVehicles(int partId, bool anywhere) const;
    bool FindOeVehicle(int vehicleId, bool anywhere) const;

    virtual ~MenuManager() = default;

private:
    MenuManager() = default;

    rapidjson::Document makeTree_;
    rapidjson::Document oeTree_;
};
