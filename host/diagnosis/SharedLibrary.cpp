/*
 * Builds the vehicle module's library path under a data directory.
 */
#include "SharedLibrary.h"

std::string ModuleLibraryPath(const std::string& vehicleRoot) {
    return vehicleRoot + "/TPMS/QLMVehicle_Release" + SharedLibrary::Extension();
}
