/*
 * Builds the two update packages as ZIP archives whose bytes depend only on their input.
 * VehiclesEntries and LibraryEntries collect the entries in memory, add a version file made from
 * the given text, refuse names the installer reserves and sort by name. WriteArchive stores the
 * entries through minizip with fixed time stamps into a temporary file, then renames it into
 * place. PackageCommand checks the arguments, runs one collector and the writer, and maps the
 * outcome to an exit status.
 */
#include "UpdatePackage.h"

#include "FileIO.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <system_error>

#include <minizip/zip.h>

namespace fs = std::filesystem;

namespace updatepackage {

namespace {

constexpr const char* kVehiclesCommand = "package-vehicles";
constexpr const char* kLibraryCommand = "package-library";
constexpr const char* kModuleFolder = "TPMS";
constexpr const char* kLibraryFolder = "TpmsLib";
constexpr const char* kLibraryFile = "TpmsLib.kst";
constexpr const char* kVersionFile = "version.txt";

// The oldest time a ZIP header can hold: fixed, so that a rebuild gives the same bytes.
constexpr unsigned kFixedYear = 1980;
constexpr unsigned long kDosDirectory = 0x10;

bool CheckVersion(const std::string& version, std::string& error) {
    // The version is written as one line plus "\n", so an empty text or any CR or LF inside it is
    // refused.
    if (version.empty() || version.find_first_of("\r\n") != std::string::npos) {
        error = "the version text must be one non-empty line";
        return false;
    }
    return true;
}

std::string Lower(std::string text) {
    // The unsigned char cast keeps tolower defined for bytes above 0x7F.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The installer's bookkeeping names (host/update/UpdateStaging.h): it refuses
// a package that carries them.
bool IsInstallerName(const std::string& name) {
    std::size_t start = 0;
    // The loop runs through name.size() inclusive, so every '/'-separated component is tested,
    // including an empty one after a trailing '/'. Matching ignores case, so "TPMS/.Staging/x" is
    // refused.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string component = Lower(name.substr(start, end - start));
        if (component == ".staging" || component == ".previous" || component == ".manifest") return true;
        start = end + 1;
    }
    return false;
}

std::string VersionBytes(const std::string& version) {
    return version + "\n";
}

void SortByName(std::vector<Entry>& entries) {
    // Plain byte-order comparison makes the result independent of the order in which the file
    // system lists files. A folder entry such as "TPMS/" sorts before everything inside it.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
}

}  // namespace

bool VehiclesEntries(const std::string& vehiclesDir, const std::string& version, std::vector<Entry>& entries,
                     std::string& error) {
    if (!CheckVersion(version, error)) return false;
    const fs::path moduleDir = fs::path(vehiclesDir) / kModuleFolder;
    std::error_code code;
    // The error_code overloads turn a missing or unreadable folder into a message instead of an
    // exception.
    if (!fs::is_directory(moduleDir, code)) {
        error = moduleDir.string() + ": no such folder";
        return false;
    }
    const std::string versionName = std::string(kModuleFolder) + "/" + kVersionFile;
    entries.clear();
    // The walk below starts inside TPMS, so the top folder entry and the version file must be
    // added here or neither would appear.
    entries.push_back({std::string(kModuleFolder) + "/", std::string()});
    entries.push_back({versionName, VersionBytes(version)});
    fs::recursive_directory_iterator it(moduleDir, code);
    // Any iteration error, including one set by is_directory, ends the loop and is reported after
    // it.
    for (; !code && it != fs::recursive_directory_iterator(); it.increment(code)) {
        const fs::path relative = it->path().lexically_relative(moduleDir);
        // generic_string puts '/' between components on every platform, as the entry names
        // require.
        const std::string name = std::string(kModuleFolder) + "/" + relative.generic_string();
        // Folders are checked too, so a reserved folder name is refused even when the folder is
        // empty.
        if (IsInstallerName(name)) {
            error = it->path().string() + ": a name the installer keeps for itself";
            return false;
        }
        if (it->is_directory(code)) {
            entries.push_back({name + "/", std::string()});
        } else if (name != versionName) {
            Entry entry{name, std::string()};
            if (!fileio::ReadFile(it->path().string(), entry.bytes, error)) return false;
            entries.push_back(std::move(entry));
        }
    }
    if (code) {
        error = moduleDir.string() + ": " + code.message();
        return false;
    }
    // Sorting moves the two hand-added entries into place among the collected ones.
    SortByName(entries);
    return true;
}

bool LibraryEntries(const std::string& vehiclesDir, const std::string& version, std::vector<Entry>& entries,
                    std::string& error) {
    if (!CheckVersion(version, error)) return false;
    Entry library{kLibraryFile, std::string()};
    const fs::path libraryPath = fs::path(vehiclesDir) / kLibraryFolder / kLibraryFile;
    if (!fileio::ReadFile(libraryPath.string(), library.bytes, error)) return false;
    // After sorting, "TpmsLib.kst" comes before "version.txt" because capitals precede lower-case
    // letters in byte order.
    entries = {std::move(library), {kVersionFile, VersionBytes(version)}};
    SortByName(entries);
    return true;
}

bool WriteArchive(const std::string& path, const std::vector<Entry>& entries, std::string& error) {
    std::error_code code;
    const fs::path target(path);
    // A failure to create the folder is not reported here; zipOpen then fails and reports the
    // temporary path.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), code);
    // Writing to a ".part" file beside the target means path never holds a half-written archive.
    const std::string temporary = path + ".part";
    zipFile zip = zipOpen(temporary.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) {
        error = temporary + ": cannot create";
        return false;
    }
    bool written = true;
    for (const Entry& entry : entries) {
        zip_fileinfo info{};
        info.tmz_date.tm_year = kFixedYear;  // January 1st, midnight: the other fields stay 0
        const bool folder = !entry.name.empty() && entry.name.back() == '/';
        // Folders get the DOS directory attribute and are stored uncompressed with no data; files
        // are deflated at zlib's default level.
        info.external_fa = folder ? kDosDirectory : 0;
        // The three calls short-circuit at the first failure. An empty file skips the write call
        // and is closed with no data.
        if (zipOpenNewFileInZip(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                folder ? 0 : Z_DEFLATED, folder ? 0 : Z_DEFAULT_COMPRESSION) != ZIP_OK ||
            (!entry.bytes.empty() &&
             zipWriteInFileInZip(zip, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size())) !=
                 ZIP_OK) ||
            zipCloseFileInZip(zip) != ZIP_OK) {
            error = temporary + ": cannot write " + entry.name;
            written = false;
            break;
        }
    }
    // The archive is closed even after a failed entry so that the handle is released. A close
    // failure replaces the message only when nothing failed before it.
    if (zipClose(zip, nullptr) != ZIP_OK && written) {
        error = temporary + ": cannot finish the archive";
        written = false;
    }
    if (written) {
        // rename replaces an existing file at the target.
        fs::rename(temporary, target, code);
        if (code) {
            error = path + ": " + code.message();
            written = false;
        }
    }
    // On any failure the temporary file is removed and no rename has replaced path, so an earlier
    // archive there stays as it was.
    if (!written) fs::remove(temporary, code);
    return written;
}

int PackageCommand(const std::string& command, const std::vector<std::string>& args, std::ostream& err) {
    const bool vehicles = command == kVehiclesCommand;
    // An unknown subcommand and a wrong argument count both print the usage and return 2.
    if ((!vehicles && command != kLibraryCommand) || args.size() != 3) {
        err << "usage: qlm-data " << command << " VEHICLES VERSION OUT.zip\n";
        return 2;
    }
    std::vector<Entry> entries;
    std::string error;
    // args hold VEHICLES, VERSION and OUT.zip in that order.
    const bool collected = vehicles ? VehiclesEntries(args[0], args[1], entries, error)
                                    : LibraryEntries(args[0], args[1], entries, error);
    // A collection or write failure prints the subcommand and the one error message, then returns
    // 1.
    if (!collected || !WriteArchive(args[2], entries, error)) {
        err << command << ": " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace updatepackage
