// The language text table: every text the screens show, and the relearn texts.
//
// Text file (after unscrambling with the text key): a JSON array of entries
// {"id": string, "text": string}. Two families of ids share the table:
//   "00000000" + four hex digits   a UI text ("0145" is id "000000000145")
//   "03000000" + text id           a relearn procedure named by a vehicle record
// Texts may contain "\n"; the screens split them into lines there.
//
// Process-wide singleton, created on first use and destroyed at the end of a
// diagnosis. The file is read at most once while the loaded flag is set.
#pragma once

#include <rapidjson/document.h>

#include <string>

class LearnManager {
public:
    static LearnManager* Instance();
    static void Destroy();

    // True at once when already loaded; an empty path loads an empty table.
    bool LoadTexts(const std::string& path);
    // Forgets the table and clears the loaded flag.
    void Unload();
    bool IsLoaded() const { return loaded_; }

    // The UI text of a four-digit text id; empty when unknown.
    std::string GetText(const std::string& textId) const;
    // The relearn text named by a vehicle record field; empty when unknown.
    std::string GetLearnText(const std::string& textId) const;

    virtual ~LearnManager() = default;

private:
    LearnManager() = default;
    std::string Lookup(const char* prefix, const std::string& textId) const;

    rapidjson::Document texts_;
    bool loaded_ = false;
};
