// Builds the module's Vehicles tree from the readable product data sources.
//
// Sources (see data/README.md for the full description):
//   vehicles/<make>.json  one make: its models, their years, the vehicle records and
//                         the sales areas that sell each model
//   oe.json               OE sensor makes -> part numbers -> make-tree vehicles
//   vin.json              optional VIN tables by sales area: manufacturer identifiers
//                         naming makes, descriptor patterns naming models, and the
//                         area's check-digit and year-cycle rules (module/flows/VinTable.h)
//   texts/<locale>.json   UI texts and learn texts of one language
//   pictures/*            the pictures of the screens
//   version.txt           the data version text
//   tpmslib/manifest.json the TPMS library's entries and their sources
//                         (TpmsLibrarySource.h), tpmslib/version.txt its version text
//
// Node ids are given by position, so that appending a model or a year keeps every
// existing id (and the technician's stored vehicles) valid:
//   make id       authored in the make file ("id", 1..9999)
//   model id      make id * 100 + position of the model in the make file (1..99)
//   year id       model id * 100 + position of the year in the model (1..99)
//   OE make id    authored in oe.json ("id", 1..99)
//   part id       OE make id * 1000 + position of the part (1..999)
//   OE vehicle id part id * 100 + position of the vehicle in the part's list (1..99)
// Makes are ordered by name; models, years, OE makes, parts and vehicles keep the
// source order. A vehicle listed under an OE part appears there in the areas whose
// record names that part as its "OECode" (a 315 MHz part is not the part of the
// same model's 433 MHz edition). The Z (Chinese) files carry the Chinese make and model names, in
// the node texts and in the records alike.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "MenuWriter.h"

class VehicleBuilder {
public:
    // Reads and checks every source under sourceDir; false when any is faulty.
    bool Load(const std::string& sourceDir);

    // Writes the tree under destDir (menus, texts, pictures, version file, TPMS library
    // and its version file). Touches no other file, except that menu files of areas the
    // data no longer has are removed.
    bool Write(const std::string& destDir);

    const std::vector<std::string>& Errors() const { return errors_; }

private:
    using Draft = std::array<std::optional<std::string>, kRecordKeyCount>;

    struct Year {
        int id = 0;
        std::string name;
        std::map<std::string, RecordValues> records;  // by area ("US", "EU", ...)
    };
    struct Model {
        int id = 0;
        std::string name;
        std::string nameZh;
        std::vector<Year> years;
    };
    struct Make {
        int id = 0;
        std::string name;
        std::string nameZh;
        std::string file;
        std::vector<Model> models;
    };
    struct OeVehicle {
        int id = 0;
        const Make* make = nullptr;
        const Model* model = nullptr;
        const Year* year = nullptr;
    };
    struct OePart {
        int id = 0;
        std::string name;
        std::vector<OeVehicle> vehicles;
    };
    struct OeMake {
        int id = 0;
        std::string name;
        std::string nameZh;
        std::vector<OePart> parts;
    };

    void Error(const std::string& file, const std::string& path, const std::string& message);
    bool ReadJson(const std::string& path, const std::string& shownName, rapidjson::Document& doc);
    void LoadMake(const std::string& path, const std::string& shownName);
    void LoadModel(const std::string& file, const rapidjson::Value& source, const std::string& path,
                   const Draft& makeDraft, Model& model);
    void LoadOe(const std::string& path);
    void LoadTexts(const std::string& dir);
    // The VIN tables of vin.json, written with ids in place of the names; no file, no tables.
    void LoadVin(const std::string& path);
    void LoadLibrary(const std::string& dir);
    // Applies a source record object on top of draft; false after reporting a fault.
    bool ApplyRecord(const std::string& file, const rapidjson::Value& source, const std::string& path,
                     Draft& draft);
    std::string MakeTree(const std::string& area, bool chinese) const;
    std::string OeTree(const std::string& area, bool chinese) const;
    // An OE vehicle is listed under its part in an area whose record names the part as "OECode".
    static bool FitsPart(const OeVehicle& vehicle, const OePart& part, const std::string& area);
    static RecordValues Named(const RecordValues& record, const std::string& brand, const std::string& model,
                              const std::string& year);

    std::vector<std::string> errors_;
    std::string sourceDir_;
    std::vector<Make> makes_;
    std::vector<OeMake> oeMakes_;
    std::vector<std::string> areas_;  // areas that sell at least one vehicle, in the order of kAreas
    std::map<std::string, std::string> textFiles_;  // locale -> plain text table
    std::map<std::string, std::string> vinTables_;  // area -> plain VIN table
    std::string libraryFile_;                       // the packed TPMS library
};
