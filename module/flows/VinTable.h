// The VIN table of a sales area: which makes and models of the area's make
// tree a VIN names, and which of the VIN's checks the area uses.
//
// File: vehicleRoot + "/TPMS/Res/Menu/" + the area letter + "VINTable.cbf"
// ("UVINTable.cbf"), scrambled like the menu files (ScrambledJson.h, menu
// key). An area without the file offers no VIN lookup. The same table serves
// both languages: it names make-tree nodes by id, and the ids of the Z and E
// make trees of an area are the same.
//
// Document (plain UTF-8 JSON), an object:
//   "checkDigit"       bool    position 9 is a check digit (VinText.h) and is checked
//   "yearByPosition7"  bool    position 7 tells the year cycle (digit 1980-2009,
//                              letter 2010-2039); otherwise the years of the
//                              make tree decide
//   "manufacturers"    array   of objects:
//       "wmi"          string  the world manufacturer identifier, positions 1-3:
//                              exactly three VIN characters
//       "make"         int     id of the level-1 node (make) of the make tree
//       "descriptors"  array   optional, of objects:
//           "pattern"  string  1 to 5 characters matched against positions 4-8
//                              from position 4 on: a VIN character matches
//                              itself, "*" matches any character
//           "model"    int     id of the level-2 node (model) under the make
// A missing or mistyped boolean is false. A manufacturer or descriptor
// entry that does not have this shape is skipped, so that one faulty line
// costs only itself; the data tool's lint reports it. Several manufacturer
// identifiers may name the same make; the first entry of an identifier wins.
#pragma once

#include "ScrambledJson.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

struct VinDescriptor {
    std::string pattern;
    int model = 0;
};

struct VinManufacturer {
    std::string wmi;
    int make = 0;
    std::vector<VinDescriptor> descriptors;
};

class VinTable {
public:
    // Reads the table file; false (and an empty table) when there is none or it is no table.
    bool Load(const std::string& path);
    // Takes the table from a parsed document; false when the root is not an object.
    bool Read(const rapidjson::Value& root);
    void Clear();

    // A table was read; the area offers the VIN lookup.
    bool Loaded() const { return loaded_; }
    bool UsesCheckDigit() const { return checkDigit_; }
    bool YearByPosition7() const { return yearByPosition7_; }
    const std::vector<VinManufacturer>& Manufacturers() const { return manufacturers_; }

    // The entry of the VIN's first three characters; null when the table has none.
    const VinManufacturer* FindManufacturer(const std::string& vin) const;
    // The model named by the first descriptor pattern that matches positions 4-8; 0 for none.
    static int DescribedModel(const VinManufacturer& manufacturer, const std::string& vin);

    static bool IsWmi(const std::string& text);
    static bool IsPattern(const std::string& text);

private:
    bool loaded_ = false;
    bool checkDigit_ = false;
    bool yearByPosition7_ = false;
    std::vector<VinManufacturer> manufacturers_;
};

// The table file of an area.
std::string VinTablePath(const std::string& vehicleRoot, int areaCode);
