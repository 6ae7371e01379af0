// qlm-data: builds, packs, unpacks and checks the vehicle module's data files.
//
//   qlm-data pack-menu IN.json OUT.cbf      plain menu JSON -> scrambled menu file, bytes unchanged
//   qlm-data unpack-menu IN.cbf OUT.json    scrambled menu file -> plain JSON, bytes unchanged
//                                           (a VIN table "<R>VINTable.cbf" is scrambled like a menu file)
//   qlm-data pack-text IN.json OUT.cbf      plain text table -> scrambled text file, bytes unchanged
//   qlm-data unpack-text IN.cbf OUT.json    scrambled text file -> plain JSON, bytes unchanged
//   qlm-data pack-kst MANIFEST.json OUT.kst TPMS library sources -> library file
//   qlm-data unpack-kst IN.kst DIR          library file -> sources (DIR/manifest.json)
//   qlm-data build-vehicles SRC DEST        product data sources -> Vehicles tree
//   qlm-data lint DIR                       checks a Vehicles tree
//   qlm-data synth --vehicles N DEST        synthetic Vehicles tree of N vehicles
//   qlm-data pack-firmware IMAGE --version TEXT --model NAME --check N OUT.bin   image -> firmware file
//   qlm-data package-vehicles VEHICLES VERSION OUT.zip   Vehicles tree -> vehicle data update package
//   qlm-data package-library VEHICLES VERSION OUT.zip    Vehicles tree -> TPMS library update package
//
// Exit status: 0 done (lint: no fault), 1 faulty input (one line per fault), 2 bad usage.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "DataLint.h"
#include "FileIO.h"
#include "FirmwareFile.h"
#include "KstArchive.h"
#include "ScrambledFile.h"
#include "SyntheticData.h"
#include "TpmsLibrarySource.h"
#include "UpdatePackage.h"
#include "VehicleBuilder.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFault = 1;
constexpr int kExitUsage = 2;

int Usage() {
    std::cerr << "usage: qlm-data pack-menu IN.json OUT.cbf\n"
                 "       qlm-data unpack-menu IN.cbf OUT.json\n"
                 "       qlm-data pack-text IN.json OUT.cbf\n"
                 "       qlm-data unpack-text IN.cbf OUT.json\n"
                 "       qlm-data pack-kst MANIFEST.json OUT.kst\n"
                 "       qlm-data unpack-kst IN.kst DIR\n"
                 "       qlm-data build-vehicles SRC DEST\n"
                 "       qlm-data lint DIR\n"
                 "       qlm-data synth --vehicles N DEST\n"
                 "       qlm-data pack-firmware IMAGE --version TEXT --model NAME --check N OUT.bin\n"
                 "       qlm-data package-vehicles VEHICLES VERSION OUT.zip\n"
                 "       qlm-data package-library VEHICLES VERSION OUT.zip\n";
    return kExitUsage;
}

int PrintFaults(const std::vector<std::string>& faults, std::ostream& out) {
    for (const std::string& fault : faults) out << fault << '\n';
    return faults.empty() ? kExitOk : kExitFault;
}

std::string BaseName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// pack-* and unpack-* keep every byte (white space, a final line feed, a zero byte and what
// follows it), so that unpacking a file and packing it again gives back the same file. They
// refuse only what the module cannot read at all; what the document says is the lint's.
int Pack(ScrambledFile::Kind kind, const std::string& in, const std::string& out) {
    std::string plain;
    std::string error;
    if (!fileio::ReadFile(in, plain, error)) return PrintFaults({error}, std::cerr);
    if (!ScrambledFile::ModuleReads(plain, error))
        return PrintFaults({BaseName(in) + ": " + error}, std::cerr);
    if (!ScrambledFile::Write(out, kind, plain, error)) return PrintFaults({out + ": " + error}, std::cerr);
    return kExitOk;
}

int Unpack(ScrambledFile::Kind kind, const std::string& in, const std::string& out) {
    std::string plain;
    std::string error;
    if (!ScrambledFile::Read(in, kind, plain, error))
        return PrintFaults({BaseName(in) + ": " + error}, std::cerr);
    if (!ScrambledFile::ModuleReads(plain, error)) {
        const char* hint = kind == ScrambledFile::Kind::Menu ? " (not a menu file?)" : " (not a text file?)";
        return PrintFaults({BaseName(in) + ": " + error + hint}, std::cerr);
    }
    if (!fileio::WriteFileAtomic(out, plain, error)) return PrintFaults({out + ": " + error}, std::cerr);
    return kExitOk;
}

int PackKst(const std::string& manifest, const std::string& out) {
    TpmsLibrarySource source;
    if (!source.Load(manifest)) return PrintFaults(source.Errors(), std::cerr);
    const std::string bytes = KstArchive::Write(source.Entries());
    DataLint lint;
    lint.CheckLibraryBytes(BaseName(out), bytes);
    if (!lint.Errors().empty()) return PrintFaults(lint.Errors(), std::cerr);
    std::string error;
    if (!fileio::WriteFileAtomic(out, bytes, error)) return PrintFaults({out + ": " + error}, std::cerr);
    return kExitOk;
}

int UnpackKst(const std::string& in, const std::string& dir) {
    std::string bytes;
    std::string error;
    if (!fileio::ReadFile(in, bytes, error)) return PrintFaults({error}, std::cerr);
    std::vector<std::string> errors;
    TpmsLibrarySource::Unpack(bytes, dir, errors);
    for (std::string& fault : errors) fault = BaseName(in) + ": " + fault;
    return PrintFaults(errors, std::cerr);
}

int BuildVehicles(const std::string& source, const std::string& dest) {
    VehicleBuilder builder;
    if (!builder.Load(source)) return PrintFaults(builder.Errors(), std::cerr);
    builder.Write(dest);
    return PrintFaults(builder.Errors(), std::cerr);
}

int Lint(const std::string& dir) {
    DataLint lint;
    lint.CheckTree(dir);
    const int status = PrintFaults(lint.Errors(), std::cout);
    if (status != kExitOk) std::cerr << "qlm-data lint: " << lint.Errors().size() << " faults\n";
    return status;
}

int Synth(const std::vector<std::string>& args) {
    if (args.size() != 3 || args[0] != "--vehicles") return Usage();
    errno = 0;
    char* end = nullptr;
    const long count = std::strtol(args[1].c_str(), &end, 10);
    if (errno != 0 || end == args[1].c_str() || *end != '\0') return Usage();
    std::string error;
    if (!SyntheticData::Write(args[2], count, error)) return PrintFaults({"synth: " + error}, std::cerr);
    return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "synth") return Synth(args);
    if (command == "lint") return args.size() == 1 ? Lint(args[0]) : Usage();
    if (command == "pack-firmware") return firmwarefile::PackCommand(args, std::cerr);
    if (command == "package-vehicles" || command == "package-library")
        return updatepackage::PackageCommand(command, args, std::cerr);
    if (args.size() != 2) return Usage();
    if (command == "pack-menu") return Pack(ScrambledFile::Kind::Menu, args[0], args[1]);
    if (command == "unpack-menu") return Unpack(ScrambledFile::Kind::Menu, args[0], args[1]);
    if (command == "pack-text") return Pack(ScrambledFile::Kind::Text, args[0], args[1]);
    if (command == "unpack-text") return Unpack(ScrambledFile::Kind::Text, args[0], args[1]);
    if (command == "pack-kst") return PackKst(args[0], args[1]);
    if (command == "unpack-kst") return UnpackKst(args[0], args[1]);
    if (command == "build-vehicles") return BuildVehicles(args[0], args[1]);
    return Usage();
}
