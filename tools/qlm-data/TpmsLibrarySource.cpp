/*
 * Converts between a TPMS library's stored entries and a folder of editable sources listed in a
 * manifest. Load reads the manifest and resolves each file inside the manifest's folder. It then
 * turns the file into stored bytes by family: LF and RF text gains filler bytes, image hex dumps
 * become framed images, and other or raw entries are kept verbatim. Unpack goes the other way and
 * picks a readable form only when converting it back gives identical bytes, so loading its
 * manifest yields the archive's entries in the same order. Both collect every problem as a message
 * instead of stopping at the first.
 */
#include "TpmsLibrarySource.h"

#include <filesystem>
#include <set>

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "FileIO.h"
#include "JsonText.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kManifestName = "manifest.json";

// Only letters, digits, '.', '_' and '-' pass; SourcePathOf replaces every other character of an
// entry name before it reaches a file name.
bool IsSafeNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

// A relative path under the unpack folder for an entry name: "\" separates
// folders, other unusual characters become "_", and no part is empty, "." or "..".
std::string SourcePathOf(const std::string& name) {
    // Example: "TpmsBin\FXTH87\FW A.bin" becomes "TpmsBin/FXTH87/FW_A.bin".
    std::string path;
    std::string part;
    auto flush = [&]() {
        // The prefixed underscore turns empty, "." and ".." parts into ordinary names. So "..\x"
        // maps to "_../x", and a doubled separator yields a "_" folder.
        if (part.empty() || part == "." || part == "..") part = "_" + part;
        path += (path.empty() ? "" : "/") + part;
        part.clear();
    };
    for (const char c : name) {
        if (c == '\\' || c == '/') {
            flush();
        } else {
            part.push_back(IsSafeNameChar(c) ? c : '_');
        }
    }
    // The last part is flushed too, so a trailing separator adds a final "_" part.
    flush();
    return path;
}

bool IsPrintableAscii(const std::string& text) {
    for (const char c : text) {
        // Bytes 0x80 and above are rejected whether char is signed (they are negative) or unsigned
        // (they exceed 0x7E).
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

bool IsInside(const std::string& relative) {
    const fs::path path(relative);
    // Empty, absolute and root-named paths are refused here and ".." parts below, so the joined
    // path stays lexically under the manifest's folder.
    if (relative.empty() || path.is_absolute() || path.has_root_name()) return false;
    for (const fs::path& part : path) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

void TpmsLibrarySource::Error(const std::string& file, const std::string& message) {
    // Messages read "file: message"; Load passes either the manifest's file name or a source path
    // as file.
    errors_.push_back(file + ": " + message);
}

bool TpmsLibrarySource::Load(const std::string& manifestPath) {
    // Both lists start empty on every call. After a false return, entries_ still holds each entry
    // that did load.
    entries_.clear();
    errors_.clear();
    // Messages name the manifest by its file name only, while sources are resolved against its
    // folder.
    const std::string shown = fs::path(manifestPath).filename().string();
    const fs::path folder = fs::path(manifestPath).parent_path();
    std::string text;
    std::string error;
    rapidjson::Document doc;
    // One error variable carries whichever step failed. A read or parse failure ends Load with
    // that single message.
    if (!fileio::ReadFile(manifestPath, text, error) || !jsontext::Parse(text, doc, error)) {
        Error(shown, error);
        return false;
    }
    // FindMember needs an object, so the lookup is guarded; the check after it rejects a
    // non-object root first.
    const auto list = doc.IsObject() ? doc.FindMember("entries") : doc.MemberEnd();
    if (!doc.IsObject() || list == doc.MemberEnd() || !list->value.IsArray()) {
        Error(shown, "expected an object with an array \"entries\"");
        return false;
    }
    // Each bad entry is reported with its index, such as "manifest.json: entries[3]", and skipped,
    // so one mistake does not hide the rest.
    for (rapidjson::SizeType i = 0; i < list->value.Size(); ++i) {
        const rapidjson::Value& item = list->value[i];
        const std::string where = shown + ": entries[" + std::to_string(i) + "]";
        const auto name = item.IsObject() ? item.FindMember("name") : item.MemberEnd();
        const auto file = item.IsObject() ? item.FindMember("file") : item.MemberEnd();
        if (!item.IsObject() || name == item.MemberEnd() || !name->value.IsString() ||
            name->value.GetStringLength() == 0 || file == item.MemberEnd() || !file->value.IsString()) {
            errors_.push_back(where + ": expected {\"name\": non-empty string, \"file\": string}");
            continue;
        }
        // A "raw" member must be a boolean when present; false behaves exactly like an absent key.
        const auto raw = item.FindMember("raw");
        if (raw != item.MemberEnd() && !raw->value.IsBool()) {
            errors_.push_back(where + ".raw: expected true or false");
            continue;
        }
        KstArchive::Entry entry;
        entry.name.assign(name->value.GetString(), name->value.GetStringLength());
        const std::string source(file->value.GetString(), file->value.GetStringLength());
        // The path is tested as text before any read, so a source leaving the folder is never
        // joined or opened.
        if (!IsInside(source)) {
            errors_.push_back(where + ".file: expected a path inside the manifest's folder");
            continue;
        }
        std::string bytes;
        if (!fileio::ReadFile((folder / source).string(), bytes, error)) {
            // Read failures are reported under the source path as written in the manifest.
            Error(source, error);
            continue;
        }

        // The family comes from the stored entry name, not from the source file's name or
        // extension.
        const KstArchive::Family family = KstArchive::FamilyOf(entry.name);
        if (raw != item.MemberEnd() && raw->value.GetBool()) {
            entry.data = bytes;
        } else if (family == KstArchive::Family::LfText || family == KstArchive::Family::RfText) {
            // LF and RF text must end in a line feed. Unpack writes text only when this holds, so
            // the filler step reproduces the stored bytes.
            if (bytes.empty() || bytes.back() != '\n') {
                Error(source, "expected lines of text, each ending in a line feed");
                continue;
            }
            entry.data = KstArchive::AddFillers(bytes, KstArchive::FillerBytes(family));
        } else if (family == KstArchive::Family::Image) {
            std::string image;
            std::string info;
            // ReadImageSource parses the hex dump into the image and its information block;
            // ImageFrame then builds the stored frame from both.
            if (!KstArchive::ReadImageSource(bytes, image, info, error)) {
                Error(source, error);
                continue;
            }
            entry.data = KstArchive::ImageFrame(image, info);
        } else {
            entry.data = bytes;
        }
        entries_.push_back(std::move(entry));
    }
    // True only when no entry failed.
    return errors_.empty();
}

bool TpmsLibrarySource::Unpack(const std::string& fileBytes, const std::string& dir,
                               std::vector<std::string>& errors) {
    std::vector<KstArchive::Entry> entries;
    std::string error;
    // An unreadable archive ends Unpack with KstArchive's message and writes nothing.
    if (!KstArchive::Read(fileBytes, entries, error)) {
        errors.push_back(error);
        return false;
    }

    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    // Two-space pretty output keeps the manifest readable and identical from one unpack to the
    // next.
    writer.SetIndent(' ', 2);
    writer.StartObject();
    writer.Key("entries");
    writer.StartArray();
    // The manifest's own name is reserved in advance, so no entry file can overwrite it.
    std::set<std::string> used = {kManifestName};
    for (const KstArchive::Entry& entry : entries) {
        // Entries whose names are not printable ASCII are skipped with an error. The message shows
        // the sanitised path so that it stays printable too.
        if (!IsPrintableAscii(entry.name)) {
            errors.push_back("entry name \"" + SourcePathOf(entry.name) + "\" is not printable ASCII");
            continue;
        }
        // Each entry is written in its readable form when that packs back to the same bytes.
        const KstArchive::Family family = KstArchive::FamilyOf(entry.name);
        std::string source = entry.data;
        std::string suffix;
        bool raw = true;
        // Text is written readable only when stripping the fillers, checking the trailing line
        // feed and adding the fillers back returns the stored bytes. These are the same conditions
        // Load applies when packing it again.
        if (family == KstArchive::Family::LfText || family == KstArchive::Family::RfText) {
            std::string text;
            const std::size_t fillers = KstArchive::FillerBytes(family);
            if (KstArchive::RemoveFillers(entry.data, fillers, text) && !text.empty() &&
                text.back() == '\n' && KstArchive::AddFillers(text, fillers) == entry.data) {
                source = text;
                raw = false;
            }
        } else if (family == KstArchive::Family::Image) {
            std::string image;
            std::string info;
            // An image whose frame splits and rebuilds to the same bytes is written as a hex dump
            // with ".hex" appended, for example "TpmsBin/FXTH87/FW_A.bin.hex".
            if (KstArchive::SplitImageFrame(entry.data, image, info, error) &&
                KstArchive::ImageFrame(image, info) == entry.data) {
                source = KstArchive::WriteImageSource(image, info, entry.name);
                suffix = ".hex";
                raw = false;
            }
        } else {
            raw = false;  // stored as it is anyway
        }

        std::string path = SourcePathOf(entry.name) + suffix;
        // Names that sanitise to the same path get "~2", "~3", ... before the suffix. "A\b" and
        // "A/b" both map to "A/b", so the second is written as "A/b~2".
        for (int n = 2; used.count(path); ++n)
            path = SourcePathOf(entry.name) + "~" + std::to_string(n) + suffix;
        // The path stays claimed even if the write below fails.
        used.insert(path);
        // A failed write is reported, and that entry is left out of the manifest.
        if (!fileio::WriteFileAtomic((fs::path(dir) / path).string(), source, error)) {
            errors.push_back(error);
            continue;
        }
        writer.StartObject();
        writer.Key("name");
        writer.String(entry.name.c_str(), static_cast<rapidjson::SizeType>(entry.name.size()));
        writer.Key("file");
        writer.String(path.c_str(), static_cast<rapidjson::SizeType>(path.size()));
        // Only entries kept verbatim despite a readable family carry "raw": true, which tells Load
        // not to add fillers or rebuild a frame.
        if (raw) {
            writer.Key("raw");
            writer.Bool(true);
        }
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    // The manifest is written last, after every entry file, with a trailing newline; a failure
    // there is reported like any other.
    std::string manifest(buffer.GetString(), buffer.GetSize());
    manifest += '\n';
    if (!fileio::WriteFileAtomic((fs::path(dir) / kManifestName).string(), manifest, error)) {
        errors.push_back(error);
    }
    // True only when every entry and the manifest were written.
    return errors.empty();
}
