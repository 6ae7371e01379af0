/*
 * Reads a JSON scenario into a Scenario, starting from its defaults and overwriting only the
 * members that are present. A Reader serves each section: Object rejects unknown member names, and
 * the typed getters check type and range and write their output only on success. Every failure
 * marks the Reader as failed, but only the first message is kept. ParseScenario fills a local
 * Scenario and copies it to the caller only when no error occurred, so on failure the caller's
 * scenario is left unchanged. LoadScenario reads a whole file and hands the text to ParseScenario.
 */
#include "Scenario.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace sim {

// A disabled selection hits nothing, and an enabled one with an empty list hits every reply. With
// replies [1, 3], replies 1 and 3 are hit and reply 2 is not.
bool ReplySelection::Hits(int replyNumber) const {
    if (!enabled) return false;
    return replies.empty() || std::find(replies.begin(), replies.end(), replyNumber) != replies.end();
}

std::array<WheelEntry, kWheelCount> Scenario::DefaultWheels() {
    // Value-initialising the array applies WheelEntry's member defaults, so positions 4 to 6 stay
    // not valid with id 0 and the not-available readings.
    std::array<WheelEntry, kWheelCount> wheels{};
    wheels[0] = {0x1A2B3C01, true, 230, 24, 1};
    wheels[1] = {0x1A2B3C02, true, 232, 25, 1};
    wheels[2] = {0x1A2B3C03, true, 228, 25, 1};
    wheels[3] = {0x1A2B3C04, true, 231, 24, 1};
    return wheels;
}

bool ParseHexId(const std::string& text, uint32_t* id) {
    // At most 8 digits means the value always fits in 32 bits, so "FFFFFFFF" gives 4294967295. A
    // sign or an "0x" prefix fails the digit check.
    if (text.empty() || text.size() > 8) return false;
    uint32_t value = 0;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        // A letter maps through toupper, so 'c' and 'C' both give 'C' - 'A' + 10 = 12.
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    *id = value;
    return true;
}

bool ParseHexBytes(const std::string& text, std::vector<uint8_t>* bytes) {
    std::string digits;
    for (char c : text) {
        // Separators are skipped anywhere, even inside a byte: "0 0:53" becomes the digits "0053"
        // and then the bytes {0x00, 0x53}.
        if (c == ' ' || c == ',' || c == ':') continue;
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        digits += c;
    }
    // Any invalid or odd-length input returns before *bytes is touched, so the earlier contents
    // remain. Text with no digits returns true with no bytes.
    if (digits.size() % 2 != 0) return false;
    bytes->clear();
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        uint32_t value = 0;
        // The result of ParseHexId is ignored because every pair has already passed the
        // hexadecimal check.
        ParseHexId(digits.substr(i, 2), &value);
        bytes->push_back(static_cast<uint8_t>(value));
    }
    return true;
}

namespace {

using rapidjson::Value;

// Reads one JSON object, member by member, and remembers the first error.
class Reader {
public:
    explicit Reader(std::string* error) : error_(error) {}

    bool Failed() const { return failed_; }
    // Returns false so that callers can write return Fail(...); later failures still mark the
    // Reader but keep the first message.
    bool Fail(const std::string& where, const std::string& what) {
        if (!failed_) *error_ = where + ": " + what;
        failed_ = true;
        return false;
    }

    // Every member of `object` must be one of `known`.
    bool Object(const Value& object, const std::string& where, std::initializer_list<const char*> known) {
        // Only the member names are checked; an object with no members passes.
        if (!object.IsObject()) return Fail(where, "not an object");
        for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
            const std::string name = it->name.GetString();
            if (std::none_of(known.begin(), known.end(), [&](const char* k) { return name == k; })) {
                return Fail(where, "unknown member \"" + name + "\"");
            }
        }
        return true;
    }

    // Bounds are inclusive. A missing member leaves *out at its default, and a wrong type or an
    // out-of-range value records an error and also leaves *out unchanged.
    void Int(const Value& object, const char* name, const std::string& where, int low, int high, int* out) {
        if (!object.HasMember(name)) return;
        const Value& v = object[name];
        if (!v.IsInt() || v.GetInt() < low || v.GetInt() > high) {
            Fail(where + "." + name,
                 "expected an integer from " + std::to_string(low) + " to " + std::to_string(high));
            return;
        }
        *out = v.GetInt();
    }

    void Bool(const Value& object, const char* name, const std::string& where, bool* out) {
        if (!object.HasMember(name)) return;
        if (!object[name].IsBool()) {
            Fail(where + "." + name, "expected true or false");
            return;
        }
        *out = object[name].GetBool();
    }

    void Version(const Value& object, const char* name, const std::string& where, std::string* out) {
        if (!object.HasMember(name)) return;
        const Value& v = object[name];
        // GetStringLength counts bytes, so a version string with multi-byte characters may fail
        // the 9-character rule.
        if (!v.IsString() || v.GetStringLength() != kVersionLength) {
            Fail(where + "." + name, "expected a text of 9 characters");
            return;
        }
        *out = v.GetString();
    }

    // A status byte: a number, or the name of an OperationStatus.
    void Status(const Value& object, const char* name, const std::string& where, int* out) {
        static const struct {
            const char* name;
            OperationStatus status;
        } kNames[] = {
            {"working", kStatusWorking}, {"failed", kStatusFailed},
            {"done", kStatusDone},       {"tooManySensors", kStatusTooManySensors},
            {"aborted", kStatusAborted}, {"jobIncomplete", kStatusJobIncomplete},
        };
        if (!object.HasMember(name)) return;
        const Value& v = object[name];
        // Names are matched exactly and are case-sensitive. A status with no name, such as 5, can
        // still be given as a number.
        if (v.IsString()) {
            for (const auto& n : kNames) {
                if (std::string(v.GetString()) == n.name) {
                    *out = n.status;
                    return;
                }
            }
            Fail(where + "." + name,
                 "expected a number from 0 to 255 or working, failed, done, tooManySensors, aborted, "
                 "jobIncomplete");
            return;
        }
        Int(object, name, where, 0, 255, out);
    }

    // A raw number, or "NA" for the not-available value.
    void RawOrNa(const Value& object, const char* name, const std::string& where, int high, int na,
                 int* out) {
        if (!object.HasMember(name)) return;
        const Value& v = object[name];
        // Only the exact string "NA" is accepted; any other string fails inside Int because it is
        // not an integer.
        if (v.IsString() && std::string(v.GetString()) == "NA") {
            *out = na;
            return;
        }
        Int(object, name, where, 0, high, out);
    }

    void Replies(const Value& fault, const std::string& where, ReplySelection* selection) {
        // Simply having the fault object enables its selection, so a fault without "replies" hits
        // every reply. An empty array has the same effect, because Hits treats an empty list as
        // every reply.
        selection->enabled = true;
        if (!fault.HasMember("replies")) return;
        const Value& list = fault["replies"];
        if (!list.IsArray()) {
            Fail(where + ".replies", "expected an array of reply numbers");
            return;
        }
        for (const Value& n : list.GetArray()) {
            // Reply numbers start at 1, so 0 and negative numbers are rejected, while duplicates
            // are accepted.
            if (!n.IsInt() || n.GetInt() < 1) {
                Fail(where + ".replies", "reply numbers count from 1");
                return;
            }
            selection->replies.push_back(n.GetInt());
        }
    }

private:
    std::string* error_;
    bool failed_ = false;
};

void ReadDevice(Reader& r, const Value& v, Scenario* s) {
    if (!r.Object(v, "device",
                  {"bootVersion", "firmwareVersion", "firmwareVersionAfterUpdate", "modelName"})) {
        return;
    }
    r.Version(v, "bootVersion", "device", &s->bootVersion);
    r.Version(v, "firmwareVersion", "device", &s->firmwareVersion);
    r.Version(v, "firmwareVersionAfterUpdate", "device", &s->firmwareVersionAfterUpdate);
    if (v.HasMember("modelName")) {
        // The model name may be empty or up to 20 bytes long.
        if (!v["modelName"].IsString() || v["modelName"].GetStringLength() > 20) {
            r.Fail("device.modelName", "expected a text of at most 20 characters");
            return;
        }
        s->modelName = v["modelName"].GetString();
    }
}

void ReadWheels(Reader& r, const Value& list, Scenario* s) {
    if (!list.IsArray()) {
        r.Fail("wheels", "expected an array");
        return;
    }
    // Listing any wheels replaces all the defaults, so unlisted positions become not valid. For
    // example, [{"pos": 2}] leaves only position 2 valid, with id 0 and not-available readings.
    s->wheels = {};
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        const Value& w = list[i];
        const std::string where = "wheels[" + std::to_string(i) + "]";
        if (!r.Object(w, where, {"pos", "id", "valid", "pressure", "temperature", "battery"})) return;
        // The -1 sentinel catches a missing "pos". When "pos" is out of range, Int has already
        // failed and pos stays -1, so the second message is dropped under the first-error rule.
        int pos = -1;
        r.Int(w, "pos", where, 0, kWheelCount - 1, &pos);
        if (pos < 0) {
            r.Fail(where + ".pos", "a position from 0 to 6 is required");
            return;
        }
        WheelEntry entry;
        entry.valid = true;
        if (w.HasMember("id") && (!w["id"].IsString() || !ParseHexId(w["id"].GetString(), &entry.id))) {
            r.Fail(where + ".id", "expected 1 to 8 hexadecimal digits");
            return;
        }
        r.Bool(w, "valid", where, &entry.valid);
        // Ints let RawOrNa write through int*. The checked ranges guarantee that the narrowing
        // casts lose nothing, for example pressure 0 to 0xFFFF fits in uint16_t.
        int pressure = entry.pressure, temperature = entry.temperature, battery = entry.battery;
        r.RawOrNa(w, "pressure", where, 0xFFFF, 0xFFFF, &pressure);
        r.RawOrNa(w, "temperature", where, 0xFF, 0xFF, &temperature);
        r.RawOrNa(w, "battery", where, 0xFF, 0xFF, &battery);
        entry.pressure = static_cast<uint16_t>(pressure);
        entry.temperature = static_cast<uint8_t>(temperature);
        entry.battery = static_cast<uint8_t>(battery);
        // A position listed twice keeps the later entry.
        s->wheels[static_cast<std::size_t>(pos)] = entry;
    }
}

void ReadProgramming(Reader& r, const Value& v, Programming* p) {
    const std::string where = "programming";
    if (!r.Object(v, where,
                  {"firstStatus", "finalStatus", "progress", "intervalMs", "createdIds", "requireUpload"})) {
        return;
    }
    r.Status(v, "firstStatus", where, &p->firstStatus);
    r.Status(v, "finalStatus", where, &p->finalStatus);
    r.Int(v, "intervalMs", where, 0, 60000, &p->intervalMs);
    r.Bool(v, "requireUpload", where, &p->requireUpload);
    if (v.HasMember("progress")) {
        const Value& list = v["progress"];
        // An empty array leaves no progress steps; the clear happens even when the type check then
        // fails, which is harmless because the scenario is discarded.
        p->progress.clear();
        if (!list.IsArray()) {
            r.Fail(where + ".progress", "expected an array");
            return;
        }
        for (const Value& n : list.GetArray()) {
            if (!n.IsInt() || n.GetInt() < 0 || n.GetInt() > 100) {
                r.Fail(where + ".progress", "expected numbers from 0 to 100");
                return;
            }
            p->progress.push_back(n.GetInt());
        }
    }
    if (v.HasMember("createdIds")) {
        const Value& list = v["createdIds"];
        // The size check runs before clearing, so the default IDs are replaced only by a list of 1
        // to kMaxCreatedIds entries.
        if (!list.IsArray() || list.Size() < 1 || list.Size() > kMaxCreatedIds) {
            r.Fail(where + ".createdIds", "expected 1 to 32 IDs");
            return;
        }
        p->createdIds.clear();
        for (const Value& id : list.GetArray()) {
            uint32_t value = 0;
            if (!id.IsString() || !ParseHexId(id.GetString(), &value)) {
                r.Fail(where + ".createdIds", "expected 1 to 8 hexadecimal digits per ID");
                return;
            }
            p->createdIds.push_back(value);
        }
    }
}

void ReadLoader(Reader& r, const Value& v, Loader* l) {
    if (!r.Object(v, "loader", {"eraseFailures", "writeFailures", "restartDelayMs"})) return;
    r.Int(v, "eraseFailures", "loader", 0, 1000, &l->eraseFailures);
    r.Int(v, "writeFailures", "loader", 0, 1000, &l->writeFailures);
    r.Int(v, "restartDelayMs", "loader", 0, 10000, &l->restartDelayMs);
}

void ReadFaults(Reader& r, const Value& v, Faults* f) {
    if (!r.Object(v, "faults",
                  {"delay", "drop", "badChecksum", "wrongIndex", "staleFirst", "zeroLength", "noise",
                   "falseHeads", "split", "unplug", "unplugAfterPackets"})) {
        return;
    }
    struct Plain {
        const char* name;
        ReplySelection* selection;
    };
    // These fault kinds take nothing but "replies", so one loop handles them all. Each one present
    // becomes enabled unless its object fails the member check.
    for (const Plain& p :
         {Plain{"drop", &f->drop}, Plain{"badChecksum", &f->badChecksum}, Plain{"wrongIndex", &f->wrongIndex},
          Plain{"staleFirst", &f->staleFirst}, Plain{"zeroLength", &f->zeroLength}, Plain{"unplug", &f->unplug}}) {
        if (!v.HasMember(p.name)) continue;
        const std::string where = std::string("faults.") + p.name;
        if (r.Object(v[p.name], where, {"replies"})) r.Replies(v[p.name], where, p.selection);
    }
    if (v.HasMember("delay")) {
        const Value& d = v["delay"];
        if (r.Object(d, "faults.delay", {"ms", "replies"})) {
            r.Replies(d, "faults.delay", &f->delay);
            r.Int(d, "ms", "faults.delay", 0, 120000, &f->delayMs);
        }
    }
    if (v.HasMember("noise")) {
        const Value& n = v["noise"];
        if (r.Object(n, "faults.noise", {"bytes", "gapMs", "replies"})) {
            r.Replies(n, "faults.noise", &f->noise);
            r.Int(n, "gapMs", "faults.noise", 0, 10000, &f->noiseGapMs);
            // "bytes" is required: a missing, non-string, malformed or empty value fails, while a
            // single byte such as "00" is enough.
            if (!n.HasMember("bytes") || !n["bytes"].IsString() ||
                !ParseHexBytes(n["bytes"].GetString(), &f->noiseBytes) || f->noiseBytes.empty()) {
                r.Fail("faults.noise.bytes", "expected hexadecimal bytes such as \"00 53 FF\"");
            }
        }
    }
    if (v.HasMember("falseHeads")) {
        const Value& h = v["falseHeads"];
        const std::string where = "faults.falseHeads";
        if (r.Object(h, where, {"count", "maxLength", "gapMs", "seed", "replies"})) {
            r.Replies(h, where, &f->falseHeads);
            r.Int(h, "count", where, 1, 64, &f->falseHeadCount);
            r.Int(h, "maxLength", where, 0, 0xFFFF, &f->falseHeadMaxLength);
            r.Int(h, "gapMs", where, 0, 10000, &f->falseHeadGapMs);
            r.Int(h, "seed", where, 0, 0x7FFFFFFF, &f->falseHeadSeed);
        }
    }
    if (v.HasMember("split")) {
        const Value& s = v["split"];
        if (r.Object(s, "faults.split", {"pieces", "gapMs", "replies"})) {
            r.Replies(s, "faults.split", &f->split);
            r.Int(s, "pieces", "faults.split", 2, 64, &f->splitPieces);
            r.Int(s, "gapMs", "faults.split", 0, 10000, &f->splitGapMs);
        }
    }
    r.Int(v, "unplugAfterPackets", "faults", 0, 1000000, &f->unplugAfterPackets);
}

}  // namespace

// Parsing continues after a failed section, but only the first message reaches *error and the
// result is discarded.
bool ParseScenario(const std::string& json, Scenario* scenario, std::string* error) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError()) {
        *error = std::string("not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) +
                 " at offset " + std::to_string(doc.GetErrorOffset());
        return false;
    }
    Reader r(error);
    // A top-level value that is not an object, or that has an unknown section, stops parsing at
    // once.
    if (!r.Object(doc, "scenario", {"device", "wheels", "programming", "loader", "faults"})) return false;
    Scenario s;
    if (doc.HasMember("device")) ReadDevice(r, doc["device"], &s);
    if (doc.HasMember("wheels")) ReadWheels(r, doc["wheels"], &s);
    if (doc.HasMember("programming")) ReadProgramming(r, doc["programming"], &s.programming);
    if (doc.HasMember("loader")) ReadLoader(r, doc["loader"], &s.loader);
    if (doc.HasMember("faults")) ReadFaults(r, doc["faults"], &s.faults);
    if (r.Failed()) return false;
    *scenario = s;
    return true;
}

bool LoadScenario(const std::string& path, Scenario* scenario, std::string* error) {
    // Binary mode passes the file's bytes unchanged; an empty file then fails as "not JSON".
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScenario(text.str(), scenario, error);
}

}  // namespace sim
