/*
 * Turns the hand-edited vehicle source tree into the module's data files. Load reads the make
 * files, then oe.json, an optional vin.json, the text tables and the TPMS library sources,
 * checking each value and recording every problem with its file and JSON path rather than
 * stopping. Makes become a tree of models and years whose per-area records are built by layering
 * make, model, area and year values. OE parts then point into that tree, and VIN tables refer to
 * it by id. Write, run after Load, emits per-area menu files in each language, VIN tables, text
 * tables, pictures, version files and the packed library, and deletes menu and VIN files it no
 * longer produces.
 */
#include "VehicleBuilder.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "DataLint.h"
#include "FileIO.h"
#include "JsonText.h"
#include "KstArchive.h"
#include "ScrambledFile.h"
#include "TpmsLibrarySource.h"
#include "VinTable.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

// Each limit keeps an index inside the decimal digits its id reserves. Make 12's second model is
// 1202 and that model's third year is 120203; OE make 3's first part is 3001 and its second
// vehicle 300102. At these maxima the largest year id, 99999999, still fits an int.
constexpr int kMaxMakeId = 9999;
constexpr int kMaxOeMakeId = 99;
constexpr int kModelsPerMake = 99;
constexpr int kYearsPerModel = 99;
constexpr int kPartsPerOeMake = 999;
constexpr int kVehiclesPerPart = 99;

// Named fills record indexes 0, 1 and 2, and LoadModel's value check starts after these, so these
// three must stay the first record keys in this order. Source files may not set them.
const char* const kNameKeys[] = {"Brand", "Model", "Year"};
// Looked up once. The OE vehicle check and FitsPart both compare the value at this index with a
// part number.
const std::size_t kOeCodeIndex = RecordKeyIndex("OECode");

bool IsKnownArea(const std::string& region) {
    for (const auto& area : dataformat::kAreas) {
        if (region == area.region) return true;
    }
    return false;
}

// Called only with regions from areas_ or vinTables_, which hold known areas, so '?' does not
// reach a file name here.
char AreaLetter(const std::string& region) {
    for (const auto& area : dataformat::kAreas) {
        if (region == area.region) return area.letter;
    }
    return '?';
}

// Builds error paths: Index("models[2]", "years", 0) gives "models[2].years[0]", and Member("",
// "make") gives "make".
std::string Index(const std::string& path, const char* key, rapidjson::SizeType i) {
    return path + (path.empty() ? "" : ".") + key + "[" + std::to_string(i) + "]";
}

std::string Member(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

// Checks that an object has only the given keys.
template <std::size_t N>
std::vector<std::string> UnknownKeys(const rapidjson::Value& object, const char* const (&known)[N]) {
    // Returns the unexpected keys in object order. Callers report each one and keep reading, so a
    // misspelt key does not hide other errors.
    std::vector<std::string> unknown;
    for (auto m = object.MemberBegin(); m != object.MemberEnd(); ++m) {
        const std::string key(m->name.GetString(), m->name.GetStringLength());
        if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return key == k; })) {
            unknown.push_back(key);
        }
    }
    return unknown;
}

}  // namespace

void VehicleBuilder::Error(const std::string& file, const std::string& path, const std::string& message) {
    // Messages read "file: path: message", with the path part left out when it is empty.
    errors_.push_back(file + ": " + (path.empty() ? "" : path + ": ") + message);
}

bool VehicleBuilder::ReadJson(const std::string& path, const std::string& shownName,
                              rapidjson::Document& doc) {
    std::string text;
    std::string error;
    // Read, parse and root-type failures are each reported under the shown name, not the full
    // path.
    if (!fileio::ReadFile(path, text, error)) {
        Error(shownName, "", error);
        return false;
    }
    if (!jsontext::Parse(text, doc, error)) {
        Error(shownName, "", error);
        return false;
    }
    if (!doc.IsObject()) {
        Error(shownName, "", "expected an object at the root");
        return false;
    }
    return true;
}

bool VehicleBuilder::ApplyRecord(const std::string& file, const rapidjson::Value& source,
                                 const std::string& path, Draft& draft) {
    // Values are laid onto draft key by key. A bad key is reported and skipped while the others
    // still apply; false only signals that at least one failed.
    if (!source.IsObject()) {
        Error(file, path, std::string("expected a record object, found ") + jsontext::TypeName(source));
        return false;
    }
    bool ok = true;
    for (auto m = source.MemberBegin(); m != source.MemberEnd(); ++m) {
        const std::string key(m->name.GetString(), m->name.GetStringLength());
        const std::string keyPath = Member(path, key);
        // RecordKeyIndex gives kRecordKeyCount for a name that is not a record key.
        const std::size_t index = RecordKeyIndex(key);
        if (index == kRecordKeyCount) {
            Error(file, keyPath, "unknown record key");
            ok = false;
            continue;
        }
        // Brand, Model and Year come from the tree's names through Named, so a record may not set
        // them.
        if (std::any_of(std::begin(kNameKeys), std::end(kNameKeys),
                        [&](const char* k) { return key == k; })) {
            Error(file, keyPath, "set by the build from the make, model and year names");
            ok = false;
            continue;
        }
        const rapidjson::Value& value = m->value;
        // Byte keys take a JSON integer 0..255 and store its decimal text, so 36 becomes "36".
        // Every other key takes a non-empty string, stored as written.
        if (dataformat::kRecordKeys[index].type == dataformat::ValueType::Byte) {
            if (!value.IsInt() || value.GetInt() < 0 || value.GetInt() > 255) {
                Error(file, keyPath, "expected an integer 0..255");
                ok = false;
                continue;
            }
            draft[index] = std::to_string(value.GetInt());
        } else {
            if (!value.IsString() || value.GetStringLength() == 0) {
                Error(file, keyPath, "expected a non-empty string (\"None\" for no value)");
                ok = false;
                continue;
            }
            draft[index] = std::string(value.GetString(), value.GetStringLength());
        }
    }
    return ok;
}

bool VehicleBuilder::Load(const std::string& sourceDir) {
    // The loaded collections are cleared, so Load can be repeated on the same builder.
    sourceDir_ = sourceDir;
    errors_.clear();
    makes_.clear();
    oeMakes_.clear();
    textFiles_.clear();
    vinTables_.clear();
    areas_.clear();

    const std::string vehicleDir = sourceDir + "/vehicles";
    for (const std::string& name : fileio::ListFiles(vehicleDir)) {
        // Only names ending in ".json" with at least one character before it are make files; other
        // files in the folder are ignored.
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) {
            LoadMake(vehicleDir + "/" + name, "vehicles/" + name);
        }
    }
    // Reported only when nothing else failed, so a folder of unreadable make files is not also
    // called empty.
    if (makes_.empty() && errors_.empty()) Error("vehicles", "", "no make files");
    // Sorting by name orders the make tree alphabetically and puts equal names side by side, so
    // the duplicate-name check compares neighbours only; ids are compared against every earlier
    // make. This sort must come before LoadOe, whose vehicles keep pointers into makes_.
    std::sort(makes_.begin(), makes_.end(), [](const Make& a, const Make& b) { return a.name < b.name; });
    for (std::size_t i = 1; i < makes_.size(); ++i) {
        if (makes_[i].name == makes_[i - 1].name) {
            Error(makes_[i].file, "make",
                  "\"" + makes_[i].name + "\" is also the make of " + makes_[i - 1].file);
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (makes_[i].id == makes_[j].id) {
                Error(makes_[i].file, "id",
                      std::to_string(makes_[i].id) + " is also the id of " + makes_[j].file);
            }
        }
    }

    // The areas used are those in which some year has a record, in the order of
    // dataformat::kAreas. Write makes menu files only for them, and LoadVin accepts tables only
    // for them.
    std::set<std::string> sold;
    for (const Make& make : makes_) {
        for (const Model& model : make.models) {
            for (const Year& year : model.years) {
                for (const auto& entry : year.records) sold.insert(entry.first);
            }
        }
    }
    for (const auto& area : dataformat::kAreas) {
        if (sold.count(area.region)) areas_.push_back(area.region);
    }

    // OE and VIN data look makes, models and years up by name, so they are read after the makes.
    // oe.json is required; vin.json is optional.
    LoadOe(sourceDir + "/oe.json");
    if (fileio::IsRegularFile(sourceDir + "/vin.json")) LoadVin(sourceDir + "/vin.json");
    LoadTexts(sourceDir + "/texts");
    LoadLibrary(sourceDir + "/tpmslib");

    // Only the file's presence is checked here; Write copies its content.
    if (!fileio::IsRegularFile(sourceDir + "/version.txt")) Error("version.txt", "", "missing");
    return errors_.empty();
}

void VehicleBuilder::LoadLibrary(const std::string& dir) {
    TpmsLibrarySource source;
    // Library errors keep the library's own file names, prefixed with "tpmslib/". On success the
    // entries are packed into libraryFile_ for Write.
    if (!source.Load(dir + "/manifest.json")) {
        for (const std::string& error : source.Errors()) errors_.push_back("tpmslib/" + error);
        return;
    }
    libraryFile_ = KstArchive::Write(source.Entries());
    if (!fileio::IsRegularFile(dir + "/version.txt")) Error("tpmslib/version.txt", "", "missing");
}

void VehicleBuilder::LoadMake(const std::string& path, const std::string& file) {
    rapidjson::Document doc;
    if (!ReadJson(path, file, doc)) return;
    static const char* const kKeys[] = {"make", "makeZh", "id", "record", "models"};
    // Unknown keys are reported but do not stop the make from loading.
    for (const std::string& key : UnknownKeys(doc, kKeys)) Error(file, key, "unknown key");

    Make make;
    make.file = file;
    auto name = doc.FindMember("make");
    // A make without a usable name or id is dropped whole; the recorded error still makes Load
    // fail.
    if (name == doc.MemberEnd() || !name->value.IsString() || name->value.GetStringLength() == 0) {
        Error(file, "make", "expected the make name (a non-empty string)");
        return;
    }
    make.name = name->value.GetString();
    // The Chinese name defaults to the English one. An empty or non-string makeZh is reported, and
    // the default is kept.
    make.nameZh = make.name;
    auto nameZh = doc.FindMember("makeZh");
    if (nameZh != doc.MemberEnd()) {
        if (nameZh->value.IsString() && nameZh->value.GetStringLength() > 0) {
            make.nameZh = nameZh->value.GetString();
        } else {
            Error(file, "makeZh", "expected a non-empty string");
        }
    }
    auto id = doc.FindMember("id");
    if (id == doc.MemberEnd() || !id->value.IsInt() || id->value.GetInt() < 1 ||
        id->value.GetInt() > kMaxMakeId) {
        Error(file, "id", "expected the make id, an integer 1.." + std::to_string(kMaxMakeId));
        return;
    }
    make.id = id->value.GetInt();

    // Values from the make's "record" are the base from which each model's draft starts.
    Draft makeDraft;
    auto record = doc.FindMember("record");
    if (record != doc.MemberEnd()) ApplyRecord(file, record->value, "record", makeDraft);

    auto models = doc.FindMember("models");
    if (models == doc.MemberEnd() || !models->value.IsArray() || models->value.Empty()) {
        Error(file, "models", "expected a non-empty array of models");
        return;
    }
    // The cap keeps the model index within the two digits it gets in the model id.
    if (models->value.Size() > kModelsPerMake) {
        Error(file, "models", "more than " + std::to_string(kModelsPerMake) + " models");
        return;
    }
    std::set<std::string> modelNames;
    for (rapidjson::SizeType i = 0; i < models->value.Size(); ++i) {
        Model model;
        // Ids follow the array position and are assigned before loading, so a model that fails
        // keeps its number and later models do not shift.
        model.id = make.id * 100 + static_cast<int>(i) + 1;
        LoadModel(file, models->value[i], Index("", "models", i), makeDraft, model);
        // A model that failed before its name was read has an empty name and is left out of the
        // duplicate check. It is still kept, possibly with no years; MakeTree shows a model only
        // when one of its years has a record in the area.
        if (!model.name.empty() && !modelNames.insert(model.name).second) {
            Error(file, Index("", "models", i), "model \"" + model.name + "\" appears twice");
        }
        make.models.push_back(std::move(model));
    }
    makes_.push_back(std::move(make));
}

void VehicleBuilder::LoadModel(const std::string& file, const rapidjson::Value& source,
                               const std::string& path, const Draft& makeDraft, Model& model) {
    if (!source.IsObject()) {
        Error(file, path, "expected a model object");
        return;
    }
    static const char* const kKeys[] = {"model", "modelZh", "record", "areas", "years"};
    for (const std::string& key : UnknownKeys(source, kKeys)) Error(file, Member(path, key), "unknown key");

    auto name = source.FindMember("model");
    if (name == source.MemberEnd() || !name->value.IsString() || name->value.GetStringLength() == 0) {
        Error(file, Member(path, "model"), "expected the model name (a non-empty string)");
        return;
    }
    model.name = name->value.GetString();
    model.nameZh = model.name;
    auto nameZh = source.FindMember("modelZh");
    if (nameZh != source.MemberEnd()) {
        if (nameZh->value.IsString() && nameZh->value.GetStringLength() > 0) {
            model.nameZh = nameZh->value.GetString();
        } else {
            Error(file, Member(path, "modelZh"), "expected a non-empty string");
        }
    }

    // Drafts layer in this order: make record, model record, the model's area values, the year's
    // record, then the year's own area values. Each later layer overrides keys set earlier.
    Draft modelDraft = makeDraft;
    auto record = source.FindMember("record");
    if (record != source.MemberEnd()) ApplyRecord(file, record->value, Member(path, "record"), modelDraft);

    // Sales areas of the model, each with the record values that differ there.
    std::map<std::string, Draft> areaDrafts;
    auto areas = source.FindMember("areas");
    // A model must name at least one sales area; without one it keeps only its names and no years.
    if (areas == source.MemberEnd() || !areas->value.IsObject() || areas->value.MemberCount() == 0) {
        Error(file, Member(path, "areas"), "expected an object naming the sales areas (\"US\", \"EU\", ...)");
        return;
    }
    for (auto a = areas->value.MemberBegin(); a != areas->value.MemberEnd(); ++a) {
        const std::string region(a->name.GetString(), a->name.GetStringLength());
        const std::string areaPath = Member(Member(path, "areas"), region);
        if (!IsKnownArea(region)) {
            Error(file, areaPath, "unknown sales area");
            continue;
        }
        // Each known area gets its own copy of the model draft plus that area's values. areaDrafts
        // is a std::map, so the areas are later visited in region order.
        Draft draft = modelDraft;
        ApplyRecord(file, a->value, areaPath, draft);
        areaDrafts[region] = draft;
    }

    // A year is a name, or an object with "year" (one) or "years" (several sharing the
    // same overrides), "record" and "areas". Ids count the years one by one.
    struct YearSource {
        std::string name;
        std::string path;
        // These point into the make's JSON document, which outlives every use in this call; each
        // is null when the year object lacks that member.
        const rapidjson::Value* record = nullptr;
        const rapidjson::Value* areas = nullptr;
    };
    std::vector<YearSource> yearSources;
    auto years = source.FindMember("years");
    if (years == source.MemberEnd() || !years->value.IsArray() || years->value.Empty()) {
        Error(file, Member(path, "years"), "expected a non-empty array of years");
        return;
    }
    for (rapidjson::SizeType i = 0; i < years->value.Size(); ++i) {
        const std::string entryPath = Index(path, "years", i);
        const rapidjson::Value& y = years->value[i];
        // A plain string is a year with no overrides of its own.
        if (y.IsString() && y.GetStringLength() > 0) {
            yearSources.push_back({y.GetString(), entryPath});
            continue;
        }
        if (!y.IsObject()) {
            Error(file, entryPath, "expected a year name or a year object");
            continue;
        }
        static const char* const kYearKeys[] = {"year", "years", "record", "areas"};
        for (const std::string& key : UnknownKeys(y, kYearKeys))
            Error(file, Member(entryPath, key), "unknown key");
        YearSource shared;
        shared.path = entryPath;
        auto r = y.FindMember("record");
        if (r != y.MemberEnd()) shared.record = &r->value;
        auto a = y.FindMember("areas");
        // A non-object "areas" is reported and left null, so the year falls back to all of the
        // model's areas.
        if (a != y.MemberEnd()) {
            if (a->value.IsObject()) {
                shared.areas = &a->value;
            } else {
                Error(file, Member(entryPath, "areas"), "expected an object");
            }
        }
        auto one = y.FindMember("year");
        auto several = y.FindMember("years");
        // Exactly one of "year" and "years" must be present; having both or neither is an error.
        if (one != y.MemberEnd() && several == y.MemberEnd() && one->value.IsString() &&
            one->value.GetStringLength() > 0) {
            shared.name = one->value.GetString();
            yearSources.push_back(shared);
        } else if (several != y.MemberEnd() && one == y.MemberEnd() && several->value.IsArray() &&
                   !several->value.Empty()) {
            // Each name in "years" becomes its own source sharing the same record and areas
            // pointers. So {"years": ["Y1", "Y2"], "record": {...}} yields two years with
            // identical overrides.
            for (rapidjson::SizeType k = 0; k < several->value.Size(); ++k) {
                if (!several->value[k].IsString() || several->value[k].GetStringLength() == 0) {
                    Error(file, Index(entryPath, "years", k), "expected a year name");
                    continue;
                }
                YearSource each = shared;
                each.name = several->value[k].GetString();
                yearSources.push_back(each);
            }
        } else {
            Error(file, entryPath, "expected \"year\" (a name) or \"years\" (an array of names)");
        }
    }
    // The limit counts names after expansion, since each expanded name takes its own id.
    if (yearSources.size() > kYearsPerModel) {
        Error(file, Member(path, "years"), "more than " + std::to_string(kYearsPerModel) + " years");
        return;
    }

    std::set<std::string> yearNames;
    for (std::size_t i = 0; i < yearSources.size(); ++i) {
        const YearSource& ys = yearSources[i];
        Year year;
        // Ids count positions in the expanded list. A repeated name is skipped below but keeps its
        // number, which leaves a gap.
        year.id = model.id * 100 + static_cast<int>(i) + 1;
        year.name = ys.name;
        // Year names must be unique within a model, because OE and VIN references find years by
        // name.
        if (!yearNames.insert(year.name).second) {
            Error(file, ys.path, "year \"" + year.name + "\" appears twice");
            continue;
        }
        // The year's areas: its own "areas" when given (a subset of the model's), else the model's.
        std::vector<std::pair<std::string, const rapidjson::Value*>> sold;
        // A year's own areas must be areas of the model, and each brings an override object
        // applied after the year's record.
        if (ys.areas) {
            for (auto a = ys.areas->MemberBegin(); a != ys.areas->MemberEnd(); ++a) {
                const std::string region(a->name.GetString(), a->name.GetStringLength());
                // An area the model does not list is reported and skipped; the year's other areas
                // still load.
                if (!areaDrafts.count(region)) {
                    Error(file, Member(Member(ys.path, "areas"), region), "not an area of the model");
                    continue;
                }
                sold.emplace_back(region, &a->value);
            }
        } else {
            // Without its own areas, the year is sold wherever the model is, with no extra
            // overrides.
            for (const auto& entry : areaDrafts) sold.emplace_back(entry.first, nullptr);
        }
        for (const auto& [region, overrides] : sold) {
            // Every region in sold is in areaDrafts, because the loop above kept only those.
            Draft draft = areaDrafts[region];
            if (ys.record) ApplyRecord(file, *ys.record, Member(ys.path, "record"), draft);
            if (overrides) ApplyRecord(file, *overrides, Member(Member(ys.path, "areas"), region), draft);
            RecordValues values;
            std::string lacking;
            // Every key after the three name keys must have a value by now. The missing ones are
            // listed by name, for example "the US record of Y1 lacks ...", and that area's record
            // is dropped.
            for (std::size_t k = std::size(kNameKeys); k < kRecordKeyCount; ++k) {
                if (draft[k]) {
                    values[k] = *draft[k];
                } else {
                    lacking += std::string(lacking.empty() ? "" : ", ") + dataformat::kRecordKeys[k].name;
                }
            }
            if (!lacking.empty()) {
                Error(file, ys.path, "the " + region + " record of " + year.name + " lacks " + lacking);
                continue;
            }
            year.records[region] = values;
        }
        // The year is kept even when none of its areas produced a record; it then appears in no
        // tree.
        model.years.push_back(std::move(year));
    }
}

void VehicleBuilder::LoadOe(const std::string& path) {
    const std::string file = "oe.json";
    rapidjson::Document doc;
    if (!ReadJson(path, file, doc)) return;
    static const char* const kKeys[] = {"makes"};
    for (const std::string& key : UnknownKeys(doc, kKeys)) Error(file, key, "unknown key");
    auto makes = doc.FindMember("makes");
    if (makes == doc.MemberEnd() || !makes->value.IsArray()) {
        Error(file, "makes", "expected an array of OE sensor makes");
        return;
    }
    // OE make ids must be unique within the file and part numbers unique across all OE makes.
    // Repeats are reported but still loaded.
    std::set<int> ids;
    std::set<std::string> partNames;
    for (rapidjson::SizeType m = 0; m < makes->value.Size(); ++m) {
        const std::string makePath = Index("", "makes", m);
        const rapidjson::Value& source = makes->value[m];
        if (!source.IsObject()) {
            Error(file, makePath, "expected an OE make object");
            continue;
        }
        static const char* const kMakeKeys[] = {"name", "nameZh", "id", "parts"};
        for (const std::string& key : UnknownKeys(source, kMakeKeys))
            Error(file, Member(makePath, key), "unknown key");
        OeMake oeMake;
        auto name = source.FindMember("name");
        auto nameZh = source.FindMember("nameZh");
        auto id = source.FindMember("id");
        auto parts = source.FindMember("parts");
        if (name == source.MemberEnd() || !name->value.IsString() || name->value.GetStringLength() == 0) {
            Error(file, Member(makePath, "name"), "expected the OE make name");
            continue;
        }
        oeMake.name = name->value.GetString();
        oeMake.nameZh = oeMake.name;
        if (nameZh != source.MemberEnd()) {
            if (nameZh->value.IsString() && nameZh->value.GetStringLength() > 0) {
                oeMake.nameZh = nameZh->value.GetString();
            } else {
                Error(file, Member(makePath, "nameZh"), "expected a non-empty string");
            }
        }
        // An OE make with a missing or out-of-range id is dropped, since its id heads every one of
        // its part ids.
        if (id == source.MemberEnd() || !id->value.IsInt() || id->value.GetInt() < 1 ||
            id->value.GetInt() > kMaxOeMakeId) {
            Error(file, Member(makePath, "id"),
                  "expected the OE make id, an integer 1.." + std::to_string(kMaxOeMakeId));
            continue;
        }
        oeMake.id = id->value.GetInt();
        if (!ids.insert(oeMake.id).second)
            Error(file, Member(makePath, "id"), "repeats another OE make's id");
        // An OE make with no parts, or more than 999, is dropped; a larger part index would
        // overflow the three digits it gets in the part id.
        if (parts == source.MemberEnd() || !parts->value.IsArray() || parts->value.Empty() ||
            parts->value.Size() > kPartsPerOeMake) {
            Error(file, Member(makePath, "parts"),
                  "expected an array of 1.." + std::to_string(kPartsPerOeMake) + " part numbers");
            continue;
        }
        for (rapidjson::SizeType p = 0; p < parts->value.Size(); ++p) {
            const std::string partPath = Index(makePath, "parts", p);
            const rapidjson::Value& ps = parts->value[p];
            OePart part;
            // Part ids follow the array position even when a part is skipped, so later parts keep
            // their numbers.
            part.id = oeMake.id * 1000 + static_cast<int>(p) + 1;
            if (!ps.IsObject()) {
                Error(file, partPath, "expected a part object");
                continue;
            }
            static const char* const kPartKeys[] = {"part", "vehicles"};
            for (const std::string& key : UnknownKeys(ps, kPartKeys))
                Error(file, Member(partPath, key), "unknown key");
            auto partName = ps.FindMember("part");
            auto vehicles = ps.FindMember("vehicles");
            if (partName == ps.MemberEnd() || !partName->value.IsString() ||
                partName->value.GetStringLength() == 0) {
                Error(file, Member(partPath, "part"), "expected the part number");
                continue;
            }
            part.name = partName->value.GetString();
            if (!partNames.insert(part.name).second)
                Error(file, Member(partPath, "part"), "part number repeats");
            // A part with no vehicles is dropped and never reaches the OE tree.
            if (vehicles == ps.MemberEnd() || !vehicles->value.IsArray() || vehicles->value.Empty()) {
                Error(file, Member(partPath, "vehicles"), "expected a non-empty array of vehicles");
                continue;
            }
            // Years already listed for this part are tracked by address, so a year named again,
            // even through another reference, is reported and skipped each time.
            std::set<const Year*> seen;
            for (rapidjson::SizeType v = 0; v < vehicles->value.Size(); ++v) {
                const std::string vPath = Index(partPath, "vehicles", v);
                const rapidjson::Value& ref = vehicles->value[v];
                static const char* const kRefKeys[] = {"make", "model", "years"};
                if (!ref.IsObject()) {
                    Error(file, vPath, "expected {\"make\", \"model\", \"years\"}");
                    continue;
                }
                for (const std::string& key : UnknownKeys(ref, kRefKeys))
                    Error(file, Member(vPath, key), "unknown key");
                auto rm = ref.FindMember("make");
                auto rmodel = ref.FindMember("model");
                auto ry = ref.FindMember("years");
                if (rm == ref.MemberEnd() || !rm->value.IsString() || rmodel == ref.MemberEnd() ||
                    !rmodel->value.IsString() || ry == ref.MemberEnd() || !ry->value.IsArray() ||
                    ry->value.Empty()) {
                    Error(file, vPath,
                          "expected {\"make\": string, \"model\": string, \"years\": [strings]}");
                    continue;
                }
                const std::string makeName = rm->value.GetString();
                const std::string modelName = rmodel->value.GetString();
                // Makes and models are matched by English name, and the first match wins.
                auto mk = std::find_if(makes_.begin(), makes_.end(),
                                       [&](const Make& x) { return x.name == makeName; });
                if (mk == makes_.end()) {
                    Error(file, Member(vPath, "make"), "no make \"" + makeName + "\"");
                    continue;
                }
                auto md = std::find_if(mk->models.begin(), mk->models.end(),
                                       [&](const Model& x) { return x.name == modelName; });
                if (md == mk->models.end()) {
                    Error(file, Member(vPath, "model"), "no model \"" + modelName + "\" of " + makeName);
                    continue;
                }
                for (rapidjson::SizeType y = 0; y < ry->value.Size(); ++y) {
                    const std::string yPath = Index(vPath, "years", y);
                    if (!ry->value[y].IsString()) {
                        Error(file, yPath, "expected a year name");
                        continue;
                    }
                    const std::string yearName = ry->value[y].GetString();
                    auto yr = std::find_if(md->years.begin(), md->years.end(),
                                           [&](const Year& x) { return x.name == yearName; });
                    if (yr == md->years.end()) {
                        Error(file, yPath, "no year \"" + yearName + "\" of " + makeName + " " + modelName);
                        continue;
                    }
                    if (!seen.insert(&*yr).second) {
                        Error(file, yPath, "vehicle listed twice for this part");
                        continue;
                    }
                    // A listed year must carry this part number as its OECode in at least one
                    // area. FitsPart later narrows each area's tree to the areas where it does.
                    const bool fitted =
                        std::any_of(yr->records.begin(), yr->records.end(),
                                    [&](const auto& r) { return r.second[kOeCodeIndex] == part.name; });
                    if (!fitted) {
                        Error(file, yPath,
                              makeName + " " + modelName + " " + yearName +
                                  " has this part as \"OECode\" in no area");
                        continue;
                    }
                    OeVehicle vehicle;
                    // These pointers into makes_ stay valid because makes_ is not changed after
                    // the makes are sorted.
                    vehicle.make = &*mk;
                    vehicle.model = &*md;
                    vehicle.year = &*yr;
                    part.vehicles.push_back(vehicle);
                }
            }
            // A part with more than 99 accepted vehicles is dropped, since a vehicle index gets
            // only two digits under its part id.
            if (part.vehicles.size() > kVehiclesPerPart) {
                Error(file, Member(partPath, "vehicles"),
                      "more than " + std::to_string(kVehiclesPerPart) + " vehicles for one part");
                continue;
            }
            // Vehicle ids count accepted vehicles only, so they run without gaps: part 3001's
            // vehicles are 300101, 300102, and so on.
            for (std::size_t v = 0; v < part.vehicles.size(); ++v) {
                part.vehicles[v].id = part.id * 100 + static_cast<int>(v) + 1;
            }
            oeMake.parts.push_back(std::move(part));
        }
        // The OE make is kept even when all its parts failed; OeTree shows it only if some part
        // fits the area.
        oeMakes_.push_back(std::move(oeMake));
    }
}

void VehicleBuilder::LoadVin(const std::string& path) {
    const std::string file = "vin.json";
    rapidjson::Document doc;
    if (!ReadJson(path, file, doc)) return;
    static const char* const kKeys[] = {"note", "areas"};
    for (const std::string& key : UnknownKeys(doc, kKeys)) Error(file, key, "unknown key");
    const auto areas = doc.FindMember("areas");
    if (areas == doc.MemberEnd() || !areas->value.IsObject()) {
        Error(file, "areas", "expected an object of VIN tables by sales area");
        return;
    }
    for (auto a = areas->value.MemberBegin(); a != areas->value.MemberEnd(); ++a) {
        const std::string area(a->name.GetString(), a->name.GetStringLength());
        const std::string areaPath = Member("areas", area);
        const rapidjson::Value& source = a->value;
        // A table is accepted only for an area in which some year has a record, as collected by
        // Load.
        if (std::find(areas_.begin(), areas_.end(), area) == areas_.end()) {
            Error(file, areaPath, "no vehicle is sold in this area");
            continue;
        }
        if (!source.IsObject()) {
            Error(file, areaPath, "expected a VIN table object");
            continue;
        }
        static const char* const kTableKeys[] = {"checkDigit", "yearByPosition7", "manufacturers"};
        for (const std::string& key : UnknownKeys(source, kTableKeys)) Error(file, Member(areaPath, key), "unknown key");
        // A model is in an area when one of its years is sold there.
        auto soldIn = [&area](const Model& model) {
            return std::any_of(model.years.begin(), model.years.end(),
                               [&area](const Year& year) { return year.records.count(area) > 0; });
        };
        // Each table is rewritten as compact JSON that refers to makes and models by id instead of
        // by name.
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> out(buffer);
        out.StartObject();
        // A missing or non-boolean flag is reported and written as false, so the output always has
        // both keys.
        for (const char* flag : {"checkDigit", "yearByPosition7"}) {
            const auto member = source.FindMember(flag);
            if (member == source.MemberEnd() || !member->value.IsBool()) {
                Error(file, Member(areaPath, flag), "expected true or false");
            }
            out.Key(flag);
            out.Bool(member != source.MemberEnd() && member->value.IsBool() && member->value.GetBool());
        }
        out.Key("manufacturers");
        out.StartArray();
        const auto list = source.FindMember("manufacturers");
        // Without a manufacturers array the table is still written, with an empty list and the
        // error recorded.
        if (list == source.MemberEnd() || !list->value.IsArray()) {
            Error(file, Member(areaPath, "manufacturers"), "expected an array of manufacturers");
        } else {
            std::set<std::string> wmis;
            for (rapidjson::SizeType i = 0; i < list->value.Size(); ++i) {
                const std::string path = Index(areaPath, "manufacturers", i);
                const rapidjson::Value& entry = list->value[i];
                static const char* const kEntryKeys[] = {"wmi", "make", "descriptors"};
                if (!entry.IsObject()) {
                    Error(file, path, "expected a manufacturer object");
                    continue;
                }
                for (const std::string& key : UnknownKeys(entry, kEntryKeys)) Error(file, Member(path, key), "unknown key");
                const auto wmi = entry.FindMember("wmi");
                const auto makeName = entry.FindMember("make");
                const std::string wmiText =
                    wmi != entry.MemberEnd() && wmi->value.IsString() ? wmi->value.GetString() : "";
                // An entry whose WMI is invalid, or already listed in this area, is skipped.
                if (!VinTable::IsWmi(wmiText)) {
                    Error(file, Member(path, "wmi"), "expected three VIN characters (digits, capitals without I, O, Q)");
                    continue;
                }
                if (!wmis.insert(wmiText).second) {
                    Error(file, Member(path, "wmi"), "\"" + wmiText + "\" is listed twice");
                    continue;
                }
                const std::string name =
                    makeName != entry.MemberEnd() && makeName->value.IsString() ? makeName->value.GetString() : "";
                // The make must have a model sold in this area, so a table cannot point at a make
                // that the area's tree leaves out.
                const auto make = std::find_if(makes_.begin(), makes_.end(), [&](const Make& m) {
                    return m.name == name && std::any_of(m.models.begin(), m.models.end(), soldIn);
                });
                if (make == makes_.end()) {
                    Error(file, Member(path, "make"), "\"" + name + "\" is no make sold in " + area);
                    continue;
                }
                out.StartObject();
                out.Key("wmi");
                out.String(wmiText.c_str());
                out.Key("make");
                out.Int(make->id);
                out.Key("descriptors");
                out.StartArray();
                const auto descriptors = entry.FindMember("descriptors");
                // "descriptors" is optional; without it the manufacturer is written with an empty
                // list.
                if (descriptors != entry.MemberEnd() && !descriptors->value.IsArray()) {
                    Error(file, Member(path, "descriptors"), "expected an array of descriptor patterns");
                } else if (descriptors != entry.MemberEnd()) {
                    for (rapidjson::SizeType d = 0; d < descriptors->value.Size(); ++d) {
                        const std::string itemPath = Index(path, "descriptors", d);
                        const rapidjson::Value& item = descriptors->value[d];
                        static const char* const kItemKeys[] = {"pattern", "model"};
                        if (!item.IsObject()) {
                            Error(file, itemPath, "expected a descriptor object");
                            continue;
                        }
                        for (const std::string& key : UnknownKeys(item, kItemKeys)) {
                            Error(file, Member(itemPath, key), "unknown key");
                        }
                        const auto pattern = item.FindMember("pattern");
                        const auto modelName = item.FindMember("model");
                        const std::string patternText =
                            pattern != item.MemberEnd() && pattern->value.IsString() ? pattern->value.GetString() : "";
                        if (!VinTable::IsPattern(patternText)) {
                            Error(file, Member(itemPath, "pattern"), "expected 1 to 5 VIN characters or \"*\"");
                            continue;
                        }
                        const std::string modelText =
                            modelName != item.MemberEnd() && modelName->value.IsString() ? modelName->value.GetString() : "";
                        // The model must belong to the matched make and have a year sold in this
                        // area; its id, not its name, is written.
                        const auto model = std::find_if(make->models.begin(), make->models.end(), [&](const Model& m) {
                            return m.name == modelText && soldIn(m);
                        });
                        if (model == make->models.end()) {
                            Error(file, Member(itemPath, "model"),
                                  "\"" + modelText + "\" is no model of " + make->name + " sold in " + area);
                            continue;
                        }
                        out.StartObject();
                        out.Key("pattern");
                        out.String(patternText.c_str());
                        out.Key("model");
                        out.Int(model->id);
                        out.EndObject();
                    }
                }
                out.EndArray();
                out.EndObject();
            }
        }
        out.EndArray();
        out.EndObject();
        // The table is stored even if some of its entries failed; those failures still make Load
        // return false.
        vinTables_[area] = buffer.GetString();
    }
}

void VehicleBuilder::LoadTexts(const std::string& dir) {
    std::map<std::string, std::map<std::string, std::string>> byLocale;  // locale -> full id -> text
    std::set<std::string> known(std::begin(dataformat::kLocales), std::end(dataformat::kLocales));
    for (const std::string& name : fileio::ListFiles(dir)) {
        const std::string file = "texts/" + name;
        // The file name without ".json" must be one of dataformat::kLocales; any other file in the
        // folder is an error.
        const std::string locale = name.size() > 5 ? name.substr(0, name.size() - 5) : std::string();
        if (name.size() <= 5 || name.compare(name.size() - 5, 5, ".json") != 0 || !known.count(locale)) {
            Error(file, "", "not a text file of a supported language (<locale>.json)");
            continue;
        }
        rapidjson::Document doc;
        if (!ReadJson(dir + "/" + name, file, doc)) continue;
        static const char* const kKeys[] = {"ui", "learn"};
        for (const std::string& key : UnknownKeys(doc, kKeys)) Error(file, key, "unknown key");
        // The locale's map is created here, so a file that is present counts for the fallback
        // check below even if all its texts were rejected.
        auto& texts = byLocale[locale];
        for (const char* family : kKeys) {
            const bool ui = std::string(family) == "ui";
            auto group = doc.FindMember(family);
            if (group == doc.MemberEnd()) continue;
            if (!group->value.IsObject()) {
                Error(file, family, "expected an object of texts by id");
                continue;
            }
            for (auto m = group->value.MemberBegin(); m != group->value.MemberEnd(); ++m) {
                const std::string id(m->name.GetString(), m->name.GetStringLength());
                const std::string path = std::string(family) + "." + id;
                // UI ids and learn ids follow different rules, both checked by dataformat.
                const bool idOk = ui ? dataformat::IsUiTextId(id) : dataformat::IsLearnTextId(id);
                if (!idOk) {
                    Error(file, path,
                          ui ? "a UI text id is four upper-case hex digits"
                             : "a learn text id is 1 to 16 letters or digits");
                    continue;
                }
                // A text is a string, or an array of its lines.
                std::string text;
                if (m->value.IsString()) {
                    text = m->value.GetString();
                } else if (m->value.IsArray() && !m->value.Empty() &&
                           std::all_of(m->value.Begin(), m->value.End(),
                                       [](const auto& v) { return v.IsString(); })) {
                    for (rapidjson::SizeType i = 0; i < m->value.Size(); ++i) {
                        // Lines are joined with "\n", so ["A", "B"] becomes "A\nB". An empty
                        // array, or one containing a non-string, is rejected.
                        text += (i ? "\n" : "") + std::string(m->value[i].GetString());
                    }
                } else {
                    Error(file, path, "expected a string or an array of lines");
                    continue;
                }
                // This catches "" and [""]. ["", ""] joins to a single line feed and is kept.
                if (text.empty()) {
                    Error(file, path, "empty");
                    continue;
                }
                // The family prefix keeps UI and learn ids apart in one table, so both families
                // may use the same id.
                texts[(ui ? dataformat::kUiTextPrefix : dataformat::kLearnTextPrefix) + id] = text;
            }
        }
    }
    // Without the fallback file, no text table is written at all.
    if (!byLocale.count(dataformat::kFallbackLocale)) {
        Error("texts", "", std::string(dataformat::kFallbackLocale) + ".json missing");
        return;
    }
    // Every language has every text; a text not yet translated shows in English.
    const auto& fallback = byLocale[dataformat::kFallbackLocale];
    for (const char* locale : dataformat::kLocales) {
        // Each locale starts from a full copy of the fallback texts and replaces the ones it has.
        // A supported locale with no file gets the fallback table unchanged.
        std::map<std::string, std::string> texts = fallback;
        if (byLocale.count(locale)) {
            for (const auto& [id, text] : byLocale[locale]) texts[id] = text;
        }
        // The map is already sorted by full id, so the table's entries come in id order.
        textFiles_[locale] = WriteTextTable({texts.begin(), texts.end()});
    }
}

RecordValues VehicleBuilder::Named(const RecordValues& record, const std::string& brand,
                                   const std::string& model, const std::string& year) {
    // Fills the three name keys with the names of the tree being written, so the records in a
    // Chinese tree carry Chinese names.
    RecordValues named = record;
    named[0] = brand;
    named[1] = model;
    named[2] = year;
    return named;
}

std::string VehicleBuilder::MakeTree(const std::string& area, bool chinese) const {
    MenuWriter writer;
    for (const Make& make : makes_) {
        // A make appears only when at least one of its years has a record in this area. Models are
        // filtered the same way, and years by their own record.
        bool makeSold = false;
        for (const Model& model : make.models) {
            for (const Year& year : model.years) makeSold = makeSold || year.records.count(area);
        }
        if (!makeSold) continue;
        // Makes keep the order of makes_, which is sorted by English name, in both languages;
        // models and years keep their source order.
        const std::string& makeName = chinese ? make.nameZh : make.name;
        // Node ids are the make, model and year ids assigned at load, the same in every area and
        // language.
        writer.BeginNode(make.id, makeName);
        for (const Model& model : make.models) {
            const bool modelSold = std::any_of(model.years.begin(), model.years.end(),
                                               [&](const Year& y) { return y.records.count(area) > 0; });
            if (!modelSold) continue;
            const std::string& modelName = chinese ? model.nameZh : model.name;
            writer.BeginNode(model.id, modelName);
            for (const Year& year : model.years) {
                auto record = year.records.find(area);
                if (record == year.records.end()) continue;
                writer.Leaf(year.id, year.name, Named(record->second, makeName, modelName, year.name));
            }
            writer.EndNode();
        }
        writer.EndNode();
    }
    return writer.Finish();
}

std::string VehicleBuilder::OeTree(const std::string& area, bool chinese) const {
    MenuWriter writer;
    for (const OeMake& oeMake : oeMakes_) {
        // A part appears only if some listed vehicle fits it in this area, and an OE make only if
        // some part does. OE makes and parts keep the order of oe.json.
        auto partSold = [&](const OePart& part) {
            return std::any_of(part.vehicles.begin(), part.vehicles.end(),
                               [&](const OeVehicle& v) { return FitsPart(v, part, area); });
        };
        if (std::none_of(oeMake.parts.begin(), oeMake.parts.end(), partSold)) continue;
        writer.BeginNode(oeMake.id, chinese ? oeMake.nameZh : oeMake.name);
        for (const OePart& part : oeMake.parts) {
            if (!partSold(part)) continue;
            writer.BeginNode(part.id, part.name);
            for (const OeVehicle& vehicle : part.vehicles) {
                if (!FitsPart(vehicle, part, area)) continue;
                // at() finds the record here, since FitsPart has just found this area's record.
                const RecordValues& record = vehicle.year->records.at(area);
                const std::string& makeName = chinese ? vehicle.make->nameZh : vehicle.make->name;
                const std::string& modelName = chinese ? vehicle.model->nameZh : vehicle.model->name;
                // The module finds these nodes by id; the text only helps a reader of the file.
                writer.Leaf(vehicle.id, makeName + " " + modelName + " " + vehicle.year->name,
                            Named(record, makeName, modelName, vehicle.year->name));
            }
            writer.EndNode();
        }
        writer.EndNode();
    }
    return writer.Finish();
}

// A vehicle fits a part in an area when its year is sold there and that area's record names the
// part as its OECode. A year whose OECode differs between areas is listed only where it matches.
bool VehicleBuilder::FitsPart(const OeVehicle& vehicle, const OePart& part, const std::string& area) {
    auto record = vehicle.year->records.find(area);
    return record != vehicle.year->records.end() && record->second[kOeCodeIndex] == part.name;
}

bool VehicleBuilder::Write(const std::string& destDir) {
    std::string error;
    const std::string menuDir = destDir + "/" + dataformat::kMenuDir;
    std::set<std::string> written;
    for (const std::string& area : areas_) {
        // Each sold area gets one make-tree and one OE-tree menu file per language letter; 'Z'
        // selects the Chinese names.
        for (char language : dataformat::kLanguageLetters) {
            const bool chinese = language == 'Z';
            const std::pair<char, std::string> trees[] = {
                {dataformat::kMakeTreeLetter, MakeTree(area, chinese)},
                {dataformat::kOeTreeLetter, OeTree(area, chinese)},
            };
            for (const auto& [letter, text] : trees) {
                const std::string name = dataformat::MenuFileName(AreaLetter(area), language, letter);
                if (!ScrambledFile::Write(menuDir + "/" + name, ScrambledFile::Kind::Menu, text, error)) {
                    Error(name, "", error);
                }
                // Names are recorded even when the write failed, so the cleanup below leaves an
                // older file of that name in place.
                written.insert(name);
            }
        }
    }
    // Menu files of an area the data no longer sells would still offer that area.
    for (const std::string& name : fileio::ListFiles(menuDir)) {
        // Any menu-tree file in the folder that this run did not produce is deleted; removal
        // failures are ignored.
        if (DataLint::TreeOfFileName(name) != DataLint::Tree::Unknown && !written.count(name)) {
            std::error_code ec;
            std::filesystem::remove(menuDir + "/" + name, ec);
        }
    }

    // The VIN tables; one of an area that has none now would still offer the lookup.
    std::set<std::string> vinWritten;
    for (const auto& [area, text] : vinTables_) {
        const std::string name = dataformat::VinTableFileName(AreaLetter(area));
        if (!ScrambledFile::Write(menuDir + "/" + name, ScrambledFile::Kind::Menu, text, error)) Error(name, "", error);
        vinWritten.insert(name);
    }
    for (const std::string& name : fileio::ListFiles(menuDir)) {
        // The same cleanup for VIN tables: an area with no table this time loses its old one.
        if (DataLint::AreaOfVinTableName(name) != '\0' && !vinWritten.count(name)) {
            std::error_code ec;
            std::filesystem::remove(menuDir + "/" + name, ec);
        }
    }

    const std::string textDir = destDir + "/" + dataformat::kTextDir;
    for (const auto& [locale, text] : textFiles_) {
        // One table per supported locale, named by the locale with ".cbf", including locales that
        // had no source file.
        const std::string name = locale + ".cbf";
        if (!ScrambledFile::Write(textDir + "/" + name, ScrambledFile::Kind::Text, text, error)) {
            Error(name, "", error);
        }
    }

    const std::string pictureDir = destDir + "/" + dataformat::kPictureDir;
    // Pictures are copied byte for byte, not scrambled.
    for (const std::string& name : fileio::ListFiles(sourceDir_ + "/pictures")) {
        std::string bytes;
        if (!fileio::ReadFile(sourceDir_ + "/pictures/" + name, bytes, error) ||
            !fileio::WriteFileAtomic(pictureDir + "/" + name, bytes, error)) {
            Error("pictures/" + name, "", error);
        }
    }

    std::string version;
    // The version text is copied as it is; Load only checked that the file exists.
    if (!fileio::ReadFile(sourceDir_ + "/version.txt", version, error) ||
        !fileio::WriteFileAtomic(destDir + "/" + dataformat::kVersionFile, version, error)) {
        Error("version.txt", "", error);
    }

    // libraryFile_ holds the archive packed by LoadLibrary.
    if (!fileio::WriteFileAtomic(destDir + "/" + dataformat::kLibraryFile, libraryFile_, error)) {
        Error(dataformat::kLibraryFile, "", error);
    }
    std::string libraryVersion;
    if (!fileio::ReadFile(sourceDir_ + "/tpmslib/version.txt", libraryVersion, error) ||
        !fileio::WriteFileAtomic(destDir + "/" + dataformat::kLibraryVersionFile, libraryVersion, error)) {
        Error("tpmslib/version.txt", "", error);
    }
    // errors_ is not cleared here, so an error left over from Load also makes Write return false.
    return errors_.empty();
}
