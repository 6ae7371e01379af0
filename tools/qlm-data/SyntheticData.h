// A synthetic Vehicles tree of any size, for measuring the module's start-up.
//
// Area US only, with its four menu files (E and Z, make tree and OE tree), the
// en_US and zh_CN text tables (every text the screens show, with the lines their
// styles need), one-pixel pictures, a version file and a TPMS library with the
// entries the records name (SyntheticLibrary.h). Makes hold 20 models of 10
// model years each (the last make fewer); every 20th vehicle is also listed in the
// OE tree, 10 vehicles to a part number, the parts spread over 5 OE makes. Ids follow
// the rule of the real data (VehicleBuilder.h). Same count, same bytes.
#pragma once

#include <string>

class SyntheticData {
public:
    static constexpr long kMaxVehicles = 500000;

    // Writes the tree for the given number of make-tree vehicles (1..kMaxVehicles).
    static bool Write(const std::string& destDir, long vehicles, std::string& error);
};
