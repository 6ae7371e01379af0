/*
 * Holds the one language text table, read from a scrambled JSON file, and answers each lookup by
 * putting the family prefix before the id and scanning the entries in order.
 */
#include "LearnManager.h"

#include "JsonCodec.h"
#include "ScrambledJson.h"

#include <cstring>

namespace {

LearnManager* g_instance = nullptr;

constexpr char kUiTextPrefix[] = "00000000";
constexpr char kLearnTextPrefix[] = "03000000";

}  // namespace

LearnManager* LearnManager::Instance() {
    if (g_instance == nullptr) g_instance = new LearnManager();
    return g_instance;
}

void LearnManager::Destroy() {
    delete g_instance;
    g_instance = nullptr;
}

bool LearnManager::LoadTexts(const std::string& path) {
    // A later call never rereads, even with another path; a failed read leaves the flag clear, so
    // the next call tries again.
    if (loaded_) return true;
    if (path.empty()) {
        // A null table is not an array, so every lookup on it gives an empty text.
        texts_.SetNull();
        loaded_ = true;
        return true;
    }
    loaded_ = ReadScrambledJson(path, scramble::kTextKey, texts_);
    return loaded_;
}

void LearnManager::Unload() {
    rapidjson::Document empty;
    texts_.Swap(empty);  // the old table and its memory go with `empty`
    loaded_ = false;
}

std::string LearnManager::GetText(const std::string& textId) const {
    return Lookup(kUiTextPrefix, textId);
}

std::string LearnManager::GetLearnText(const std::string& textId) const {
    return Lookup(kLearnTextPrefix, textId);
}

std::string LearnManager::Lookup(const char* prefix, const std::string& textId) const {
    // An empty id gives empty text at once, so a bare prefix is never searched.
    if (textId.empty() || !texts_.IsArray()) return {};
    const std::string wanted = prefix + textId;
    for (const rapidjson::Value& entry : texts_.GetArray()) {
        const rapidjson::Value* id = jsoncodec::findMember(entry, "id");
        if (id == nullptr || !id->IsString()) continue;
        // The match uses exact length and bytes, so "0145" never matches a longer id such as
        // "01450".
        if (id->GetStringLength() != wanted.size() ||
            std::memcmp(id->GetString(), wanted.data(), wanted.size()) != 0) {
            continue;
        }
        const rapidjson::Value* text = jsoncodec::findMember(entry, "text");
        // An entry with the right id but no string text is passed over, and a later entry with the
        // same id can still answer.
        if (text == nullptr || !text->IsString()) continue;
        return jsoncodec::toString(*text);
    }
    return {};
}
