/*
 * Walks two JSON menu trees, the make tree (make, model, year, then a vehicle object) and the OE
 * tree (OE make, part, then vehicle nodes), listing one level at a time and copying a found
 * vehicle object into the current vehicle record. Lookups descend level by level through
 * FindBranch, taking the parent ids from the shared selection state or from arguments, while the
 * "anywhere" variants scan every branch in tree order and the first match wins. Found ids and
 * names are written back into that selection state. A node takes part only with an integer id and,
 * except for OE vehicles, a string text.
 */
#include "MenuManager.h"

#include "JsonCodec.h"
#include "ScrambledJson.h"
#include "SelectionState.h"

namespace {

using rapidjson::Value;

// Created by the first Instance call; Destroy deletes it and clears the pointer, so the next
// Instance builds a manager with empty trees.
MenuManager* g_instance = nullptr;

using jsoncodec::findMember;
using jsoncodec::toString;

// Only a JSON integer counts as an id; a string or fractional number makes the node unusable.
bool IdOf(const Value& node, int& id) {
    const Value* member = findMember(node, "id");
    if (member == nullptr || !member->IsInt()) return false;
    id = member->GetInt();
    return true;
}

const Value* TextOf(const Value& node) {
    const Value* member = findMember(node, "text");
    return member != nullptr && member->IsString() ? member : nullptr;
}

// Branches need an array of children and a vehicle leaf needs an object; children of the other
// kind count as absent.
const Value* ChildrenOf(const Value& node, bool wantArray) {
    const Value* member = findMember(node, "children");
    if (member == nullptr) return nullptr;
    const bool fits = wantArray ? member->IsArray() : member->IsObject();
    return fits ? member : nullptr;
}

// A node that can be listed: an object with an integer id and a string text.
bool AsEntry(const Value& node, MenuEntry& entry) {
    int id = 0;
    if (!IdOf(node, id)) return false;
    const Value* text = TextOf(node);
    if (text == nullptr) return false;
    entry.id = id;
    entry.text = toString(*text);
    return true;
}

// The children array of the first named node with this id in list; null when none.
const Value* FindBranch(const Value* list, int id) {
    // A null or non-array list, such as a tree never loaded, gives null, so nested FindBranch
    // calls simply end in null.
    if (list == nullptr || !list->IsArray()) return nullptr;
    for (const Value& node : list->GetArray()) {
        int nodeId = 0;
        // A node with the right id but no text or no children array is skipped, and the search
        // goes on to later nodes with the same id.
        if (!IdOf(node, nodeId) || nodeId != id || TextOf(node) == nullptr) continue;
        if (const Value* children = ChildrenOf(node, true)) return children;
    }
    return nullptr;
}

// The vehicle object of the first node with this id in list whose children
// is an object; needText for make-tree years, whose names are used.
const Value* FindLeaf(const Value* list, int id, bool needText) {
    if (list == nullptr || !list->IsArray()) return nullptr;
    for (const Value& node : list->GetArray()) {
        int nodeId = 0;
        if (!IdOf(node, nodeId) || nodeId != id) continue;
        if (needText && TextOf(node) == nullptr) continue;
        if (const Value* leaf = ChildrenOf(node, false)) return leaf;
    }
    return nullptr;
}

// Nodes that fail AsEntry are dropped without notice, so the list can be shorter than the JSON
// array.
MenuList ListOf(const Value* list) {
    MenuList entries;
    if (list == nullptr || !list->IsArray()) return entries;
    entries.reserve(list->Size());
    for (const Value& node : list->GetArray()) {
        MenuEntry entry;
        if (AsEntry(node, entry)) entries.push_back(std::move(entry));
    }
    return entries;
}

// Writes into the shared current vehicle record and returns whatever ApplyVehicleJson reports.
bool TakeVehicle(const Value* leaf) {
    if (leaf == nullptr) return false;
    return ApplyVehicleJson(*leaf, CurrentVehicle());
}

}  // namespace

MenuManager* MenuManager::Instance() {
    if (g_instance == nullptr) g_instance = new MenuManager();
    return g_instance;
}

void MenuManager::Destroy() {
    delete g_instance;
    g_instance = nullptr;
}

// Both files are read before either tree is replaced, so that the menus in
// use never end up as one tree of each sales area, or half gone.
bool MenuManager::LoadMenus(const std::string& makeTreePath, const std::string& oeTreePath) {
    rapidjson::Document makeTree;
    rapidjson::Document oeTree;
    // An empty path leaves that tree as it is; a failed read returns before either swap, so both
    // old trees stay.
    if (!makeTreePath.empty() && !ReadScrambledJson(makeTreePath, scramble::kMenuKey, makeTree)) return false;
    if (!oeTreePath.empty() && !ReadScrambledJson(oeTreePath, scramble::kMenuKey, oeTree)) return false;
    // The old tree ends up in the local document and is freed when it goes out of scope.
    if (!makeTreePath.empty()) makeTree_.Swap(makeTree);
    if (!oeTreePath.empty()) oeTree_.Swap(oeTree);
    return true;
}

void MenuManager::Unload() {
    rapidjson::Document emptyMakeTree;
    rapidjson::Document emptyOeTree;
    makeTree_.Swap(emptyMakeTree);
    oeTree_.Swap(emptyOeTree);
}

MenuList MenuManager::ListMakes() const {
    return ListOf(&makeTree_);
}

MenuList MenuManager::ListModels(int makeId) const {
    return ListOf(FindBranch(&makeTree_, makeId));
}

MenuList MenuManager::ListYears(int modelId) const {
    // The make comes from the selection here, while ListYearsOf takes it as an argument.
    return ListOf(FindBranch(FindBranch(&makeTree_, Selection().makeId), modelId));
}

MenuList MenuManager::ListYearsOf(int makeId, int modelId) const {
    return ListOf(FindBranch(FindBranch(&makeTree_, makeId), modelId));
}

bool MenuManager::FindVehicle(int yearId, bool anywhere) const {
    SelectionState& selection = Selection();
    if (!anywhere) {
        // Only the years under the selected make and model are searched.
        const Value* years = FindBranch(FindBranch(&makeTree_, selection.makeId), selection.modelId);
        return TakeVehicle(FindLeaf(years, yearId, true));
    }
    if (!makeTree_.IsArray()) return false;
    for (const Value& make : makeTree_.GetArray()) {
        MenuEntry makeEntry;
        const Value* models = AsEntry(make, makeEntry) ? ChildrenOf(make, true) : nullptr;
        if (models == nullptr) continue;
        for (const Value& model : models->GetArray()) {
            MenuEntry modelEntry;
            const Value* years = AsEntry(model, modelEntry) ? ChildrenOf(model, true) : nullptr;
            if (years == nullptr) continue;
            for (const Value& year : years->GetArray()) {
                MenuEntry yearEntry;
                // A year id may occur under several models; the first in tree order wins.
                if (!AsEntry(year, yearEntry) || yearEntry.id != yearId) continue;
                const Value* leaf = ChildrenOf(year, false);
                if (leaf == nullptr) continue;
                // The tree names are set once a leaf is found, even if ApplyVehicleJson then
                // fails.
                selection.treeMakeName = makeEntry.text;
                selection.treeModelName = modelEntry.text;
                selection.treeYearName = yearEntry.text;
                return TakeVehicle(leaf);
            }
        }
    }
    return false;
}

bool MenuManager::FindIdsByNames(const std::string& makeName, const std::string& modelName,
                                 const std::string& yearName) const {
    // Any empty name returns false and leaves the selection untouched.
    if (makeName.empty() || modelName.empty() || yearName.empty()) return false;
    // The first node of a list whose text is name, and its id.
    auto firstNamed = [](const Value* list, const std::string& name, int& id) -> const Value* {
        if (list == nullptr || !list->IsArray()) return nullptr;
        for (const Value& node : list->GetArray()) {
            MenuEntry entry;
            if (AsEntry(node, entry) && entry.text == name) {
                id = entry.id;
                return &node;
            }
        }
        return nullptr;
    };
    int makeId = 0;
    int modelId = 0;
    int yearId = 0;
    const Value* make = firstNamed(&makeTree_, makeName, makeId);
    const Value* model = make ? firstNamed(ChildrenOf(*make, true), modelName, modelId) : nullptr;
    const Value* year = model ? firstNamed(ChildrenOf(*model, true), yearName, yearId) : nullptr;
    // The three ids are stored only when make, model and year all match by name; for example, a
    // known make with an unknown model returns false and keeps the old ids.
    if (year == nullptr) return false;
    SelectionState& selection = Selection();
    selection.makeId = makeId;
    selection.modelId = modelId;
    selection.yearId = yearId;
    return true;
}

MenuList MenuManager::ListOeMakes() const {
    return ListOf(&oeTree_);
}

MenuList MenuManager::ListOeParts(int oeMakeId) const {
    return ListOf(FindBranch(&oeTree_, oeMakeId));
}

// Parts of every make are joined in tree order; a part listed under two makes appears twice.
MenuList MenuManager::ListAllOeParts() const {
    MenuList parts;
    if (!oeTree_.IsArray()) return parts;
    for (const Value& make : oeTree_.GetArray()) {
        MenuEntry makeEntry;
        if (!AsEntry(make, makeEntry)) continue;
        MenuList some = ListOf(ChildrenOf(make, true));
        parts.insert(parts.end(), some.begin(), some.end());
    }
    return parts;
}

// The first make holding the part becomes the selected OE make as a side effect; an empty result
// means no make holds it, or its text is empty.
std::string MenuManager::FindOeMakeOfPart(int partId) const {
    if (!oeTree_.IsArray()) return {};
    for (const Value& make : oeTree_.GetArray()) {
        MenuEntry makeEntry;
        const Value* parts = AsEntry(make, makeEntry) ? ChildrenOf(make, true) : nullptr;
        if (parts == nullptr) continue;
        for (const Value& part : parts->GetArray()) {
            MenuEntry partEntry;
            if (!AsEntry(part, partEntry) || partEntry.id != partId) continue;
            SelectionState& selection = Selection();
            selection.oeMakeId = makeEntry.id;
            selection.oeMakeName = makeEntry.text;
            return selection.oeMakeName;
        }
    }
    return {};
}

MenuList MenuManager::ListPartVehicles(int partId, bool anywhere) const {
    const Value* vehicles = nullptr;
    if (!anywhere) {
        // Only the part under the selected OE make is searched.
        vehicles = FindBranch(FindBranch(&oeTree_, Selection().oeMakeId), partId);
    } else if (oeTree_.IsArray()) {
        for (const Value& make : oeTree_.GetArray()) {
            MenuEntry makeEntry;
            if (!AsEntry(make, makeEntry)) continue;
            // The first make whose part of this id has an array of children wins; makes where the
            // part lacks such children are passed over.
            vehicles = FindBranch(ChildrenOf(make, true), partId);
            if (vehicles != nullptr) break;
        }
    }
    MenuList ids;
    if (vehicles == nullptr) return ids;
    for (const Value& vehicle : vehicles->GetArray()) {
        MenuEntry entry;
        // Vehicle nodes need only an integer id, so each entry's text stays empty.
        if (IdOf(vehicle, entry.id)) ids.push_back(std::move(entry));
    }
    return ids;
}

bool MenuManager::FindOeVehicle(int vehicleId, bool anywhere) const {
    const SelectionState& selection = Selection();
    if (!anywhere) {
        const Value* vehicles = FindBranch(FindBranch(&oeTree_, selection.oeMakeId), selection.oePartId);
        // OE vehicle nodes need no text, only an id and an object of children.
        return TakeVehicle(FindLeaf(vehicles, vehicleId, false));
    }
    if (!oeTree_.IsArray()) return false;
    for (const Value& make : oeTree_.GetArray()) {
        MenuEntry makeEntry;
        const Value* parts = AsEntry(make, makeEntry) ? ChildrenOf(make, true) : nullptr;
        if (parts == nullptr) continue;
        for (const Value& part : parts->GetArray()) {
            MenuEntry partEntry;
            const Value* vehicles = AsEntry(part, partEntry) ? ChildrenOf(part, true) : nullptr;
            // The first vehicle with this id ends the search, and its ApplyVehicleJson result is
            // returned even when it is false.
            if (const Value* leaf = FindLeaf(vehicles, vehicleId, false)) return TakeVehicle(leaf);
        }
    }
    return false;
}
