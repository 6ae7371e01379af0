/*
 * Loads a sales area's VIN table from a scrambled JSON file and answers which make and model a VIN
 * names. Load unscrambles the file with the menu key and hands the document to Read. Read clears
 * the table, takes the two flags, and keeps only the manufacturer and descriptor entries whose
 * identifier and pattern pass IsWmi and IsPattern. FindManufacturer picks an entry by the VIN's
 * first three characters. DescribedModel then tries that entry's patterns, in file order, against
 * positions 4-8.
 */
#include "VinTable.h"

#include "JsonCodec.h"
#include "SalesArea.h"
#include "VinText.h"

namespace {

using jsoncodec::findMember;
using rapidjson::Value;

// The && makes a failed read give false whatever readBool left in value, so a missing or mistyped
// flag counts as off.
bool BoolMember(const Value& object, const char* name) {
    bool value = false;
    return jsoncodec::readBool(object, name, value) && value;
}

}  // namespace

bool VinTable::Load(const std::string& path) {
    // Cleared first so that a file that cannot be read leaves an empty, unloaded table rather than
    // an earlier area's entries.
    Clear();
    rapidjson::Document document;
    if (!ReadScrambledJson(path, scramble::kMenuKey, document)) return false;
    return Read(document);
}

bool VinTable::Read(const Value& root) {
    // Clearing here as well means a direct call on a parsed document replaces an earlier table
    // rather than adding to it.
    Clear();
    // loaded_ stays false here, so the area offers no VIN lookup.
    if (!root.IsObject()) return false;
    checkDigit_ = BoolMember(root, "checkDigit");
    yearByPosition7_ = BoolMember(root, "yearByPosition7");
    const Value* list = findMember(root, "manufacturers");
    // A missing or non-array list still gives a loaded table, one that simply matches no VIN.
    if (list != nullptr && list->IsArray()) {
        for (const Value& entry : list->GetArray()) {
            if (!entry.IsObject()) continue;
            VinManufacturer manufacturer;
            // An entry with a bad identifier is dropped whole, its descriptors included.
            if (!jsoncodec::readString(entry, "wmi", manufacturer.wmi) || !IsWmi(manufacturer.wmi)) continue;
            if (!jsoncodec::readInt(entry, "make", manufacturer.make)) continue;
            const Value* descriptors = findMember(entry, "descriptors");
            if (descriptors != nullptr && descriptors->IsArray()) {
                for (const Value& item : descriptors->GetArray()) {
                    if (!item.IsObject()) continue;
                    VinDescriptor descriptor;
                    if (!jsoncodec::readString(item, "pattern", descriptor.pattern) ||
                        !IsPattern(descriptor.pattern))
                        continue;
                    if (!jsoncodec::readInt(item, "model", descriptor.model)) continue;
                    // Kept in file order, which DescribedModel relies on: the first matching
                    // pattern wins.
                    manufacturer.descriptors.push_back(std::move(descriptor));
                }
            }
            // Kept even with no valid descriptors, so the make alone can still be found; duplicate
            // identifiers are all stored, and FindManufacturer's scan returns the first.
            manufacturers_.push_back(std::move(manufacturer));
        }
    }
    // Set only after a root object was read, whatever the entries held.
    loaded_ = true;
    return true;
}

void VinTable::Clear() {
    loaded_ = checkDigit_ = yearByPosition7_ = false;
    manufacturers_.clear();
}

const VinManufacturer* VinTable::FindManufacturer(const std::string& vin) const {
    // Also keeps substr inside the string for VINs of zero to two characters.
    if (vin.size() < vin::kManufacturerLength) return nullptr;
    // Example: "1HGCM82633A004352" gives "1HG".
    const std::string wmi = vin.substr(0, vin::kManufacturerLength);
    for (const VinManufacturer& manufacturer : manufacturers_) {
        if (manufacturer.wmi == wmi) return &manufacturer;
    }
    return nullptr;
}

int VinTable::DescribedModel(const VinManufacturer& manufacturer, const std::string& vin) {
    for (const VinDescriptor& descriptor : manufacturer.descriptors) {
        // Patterns may be shorter than five; a VIN too short for this pattern skips just this
        // pattern, e.g. a 4-character pattern needs at least 3 + 4 = 7 characters.
        if (vin.size() < vin::kDescriptorStart + descriptor.pattern.size()) continue;
        bool matches = true;
        for (std::size_t i = 0; i < descriptor.pattern.size() && matches; ++i) {
            const char p = descriptor.pattern[i];
            // Example: pattern "CM*2" against "1HGCM82633A004352" compares C=C, M=M, any '8', 2=2,
            // which is a match; position 8 ('6') is not looked at.
            matches = p == '*' || p == vin[vin::kDescriptorStart + i];
        }
        if (matches) return descriptor.model;
    }
    // 0 both when the manufacturer has no descriptors and when none matched.
    return 0;
}

bool VinTable::IsWmi(const std::string& text) {
    // Checked byte by byte, so a multi-byte UTF-8 letter fails either the length or the character
    // test.
    if (text.size() != vin::kManufacturerLength) return false;
    for (const char c : text) {
        if (!vin::IsVinCharacter(c)) return false;
    }
    return true;
}

bool VinTable::IsPattern(const std::string& text) {
    // An empty pattern would match every VIN, and more than five characters would reach past
    // position 8.
    if (text.empty() || text.size() > vin::kDescriptorLength) return false;
    for (const char c : text) {
        if (c != '*' && !vin::IsVinCharacter(c)) return false;
    }
    return true;
}

// The area's letter prefixes the file name, so the letter U gives "UVINTable.cbf" in the menu
// directory.
std::string VinTablePath(const std::string& vehicleRoot, int areaCode) {
    return MenuDirectory(vehicleRoot) + SalesAreaOf(areaCode).letter + "VINTable.cbf";
}
