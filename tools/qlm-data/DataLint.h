// Checks the module's data files the way the module will read them, and reports
// every fault as one line: "<file>: <path>: <what is wrong>".
//
// Single documents are checked for shape (menu nodes, vehicle records, text
// entries) and, when their role is known, for content (every text the screens
// show, line counts fitting the line styles of the language). A whole Vehicles
// tree is then checked across files: learn texts named by vehicles exist in every
// language, OE vehicles are vehicles of the make tree, every picture exists.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <rapidjson/document.h>

#include "ScrambledFile.h"

class DataLint {
public:
    enum class Tree { Make, Oe, Unknown };

    // Menu file name "<R><L><T>Menu.cbf" to its tree; Unknown for any other name.
    static Tree TreeOfFileName(const std::string& fileName);

    // One menu file as it lies on disk, reported under fileName: the text the module
    // reads from it, as a document of the given tree.
    void CheckMenuBytes(const std::string& fileName, const std::string& bytes, Tree tree);

    // The area letter of a VIN table file name "<R>VINTable.cbf"; '\0' for any other name.
    static char AreaOfVinTableName(const std::string& fileName);

    // One VIN table as it lies on disk (module/flows/VinTable.h), against the plain
    // make tree of its area (empty when the area has none): the shape of every entry,
    // each manufacturer identifier once, every make and model id a node of the tree.
    void CheckVinTableBytes(const std::string& fileName, const std::string& bytes,
                            const std::string& makeTreeText);

    // One text file as it lies on disk. With an empty locale only the shape is checked;
    // with a locale also that every text the screens show is there with the lines its
    // styles need.
    void CheckTextBytes(const std::string& fileName, const std::string& locale, const std::string& bytes);

    // Checks between the documents checked so far: learn texts named by vehicles exist
    // in every text table; OE vehicles of a file are in the make tree of the same area
    // and language, with the same record.
    void CheckAcrossFiles();

    // The TPMS library as it lies on disk: its directory, and every entry as the module
    // reads it (each LF and RF line with a known key, image frames whole).
    void CheckLibraryBytes(const std::string& fileName, const std::string& bytes);

    // Every "LFSend", "RFRecv" and "Firmware" value the menus checked so far name has
    // its entry in the library file at path, and the module's own readers load it.
    void CheckLibraryUses(const std::string& fileName, const std::string& path);

    // A whole Vehicles tree: every menu and text file, then CheckAcrossFiles, the
    // TPMS library, the pictures and the version files. Files of the tree that are
    // not data are ignored.
    void CheckTree(const std::string& vehiclesDir);

    const std::vector<std::string>& Errors() const { return errors_; }

private:
    using Names = std::tuple<std::string, std::string, std::string>;  // make, model, year

    struct OeVehicle {
        std::string path;
        Names names;
        std::string record;  // compact JSON; empty when the record is faulty
    };

    struct MakeVehicle {
        std::string path;
        std::string record;
    };

    struct LibraryUse {
        std::string recordKey;  // "LFSend", "RFRecv" or "Firmware"
        std::string value;
        std::string path;
    };

    struct MenuFacts {
        Tree tree = Tree::Unknown;
        std::map<Names, MakeVehicle> vehicles;        // make tree, by node texts
        std::vector<OeVehicle> oeVehicles;            // OE tree
        std::map<std::string, std::string> learnIds;  // learn text id -> first naming path
        // TPMS library entries (lookup names) the records name, with the first naming record.
        std::map<std::string, LibraryUse> libraryEntries;
        // ("LFSend", "RFRecv") pairs the module loads together -> first naming path.
        std::map<std::pair<std::string, std::string>, std::string> settingPairs;
    };

    struct NodeContext;

    void Error(const std::string& file, const std::string& path, const std::string& message);
    void CheckMenuText(const std::string& fileName, const std::string& text, Tree tree);
    void CheckTextText(const std::string& fileName, const std::string& locale, const std::string& text);
    std::string UnscrambleChecked(const std::string& fileName, const std::string& bytes, ScrambledFile::Kind kind);
    void CheckLevel(const std::string& file, const rapidjson::Value& list, const std::string& path, int level,
                    NodeContext& context);
    void CheckNode(const std::string& file, const rapidjson::Value& node, const std::string& path, int level,
                   NodeContext& context);
    // Returns the compact record when it is complete and well typed, else the empty string.
    std::string CheckRecord(const std::string& file, const rapidjson::Value& record, const std::string& path,
                            NodeContext& context);
    void CheckCatalog(const std::string& file, const std::string& locale,
                      const std::map<std::string, std::string>& uiTexts,
                      const std::map<std::string, std::string>& learnTexts);
    void CheckPictures(const std::string& vehiclesDir);

    std::vector<std::string> errors_;
    std::map<std::string, MenuFacts> menus_;                         // by file name
    std::map<std::string, std::set<std::string>> learnTextsByFile_;  // text file -> learn ids it has
};
