// The update packages of the vehicle data and the TPMS library, built from an
// application directory's Vehicles tree. Their layout is described once,
// beside the host's installer: host/update/InstallThread.h.
//
//   qlm-data package-vehicles VEHICLES VERSION OUT.zip
//       every file and folder of VEHICLES/TPMS/ under "TPMS/", with
//       "TPMS/version.txt" holding VERSION and a line end
//   qlm-data package-library VEHICLES VERSION OUT.zip
//       "TpmsLib.kst" from VEHICLES/TpmsLib/ and "version.txt" holding
//       VERSION and a line end, at the top level
//
// The same input gives the same bytes: entries sorted by name, every time
// stamp 1980-01-01 00:00, no extra fields, deflate at zlib's default level.
// Folders are entries of their own (name ending in "/", DOS directory
// attribute 0x10), so empty folders arrive too.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace updatepackage {

struct Entry {
    std::string name;   // "/" between components; a folder's ends in "/"
    std::string bytes;  // empty for a folder
};

// The entries of each package, sorted; false with a reason when a file
// cannot be read, VERSION is empty or holds a line end, or a name is one the
// installer keeps for itself (".staging", ".previous", ".manifest").
bool VehiclesEntries(const std::string& vehiclesDir, const std::string& version, std::vector<Entry>& entries,
                     std::string& error);
bool LibraryEntries(const std::string& vehiclesDir, const std::string& version, std::vector<Entry>& entries,
                    std::string& error);

// Writes the entries, in the order given, as a ZIP archive at path (through a
// temporary file beside it and a rename).
bool WriteArchive(const std::string& path, const std::vector<Entry>& entries, std::string& error);

// The package-vehicles and package-library subcommands on their arguments
// (those after the subcommand's name). Exit status: 0 written, 1 unreadable
// input or unwritable output (one line on err), 2 bad usage.
int PackageCommand(const std::string& command, const std::vector<std::string>& args, std::ostream& err);

}  // namespace updatepackage
