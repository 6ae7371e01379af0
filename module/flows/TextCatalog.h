// Every text id the flows show, and the line styles of the styled ones.
//
// A styled text is rendered one paragraph per line, line i with style i, and
// its lines are authored to match: the number of styles is the number of
// lines the text must have in that language. The module renders with these
// tables; the data tool's lint checks every language file against them, so
// the two can never drift apart.
#pragma once

#include <cstddef>
#include <string>

namespace textcatalog {

// The UI languages that have text files, in the order they are tried.
constexpr const char* kLanguages[] = {"de_DE", "en_US", "es_ES", "fr_FR", "it_IT",
                                      "pl_PL", "pt_PT", "ru_RU", "zh_CN"};

struct LineStyle {
    int size;        // pixels at display scale 1
    int lineHeight;  // percent
    const char* colour;
    bool bold;
};

constexpr std::size_t kMaxStyles = 4;

struct StyleList {
    std::size_t count;
    LineStyle lines[kMaxStyles];
};

// Styles by UI language: "zh_CN", "ru_RU", and every other language.
struct StyledText {
    const char* textId;
    StyleList zh;
    StyleList ru;
    StyleList other;
};

constexpr LineStyle kWhiteTitle30x40{30, 40, "white", true};
constexpr LineStyle kWhiteTitle30x50{30, 50, "white", true};
constexpr LineStyle kWhiteTitle30x60{30, 60, "white", true};
constexpr LineStyle kRedTitle30x40{30, 40, "red", true};
constexpr LineStyle kWhite15x30{15, 30, "white", false};
constexpr LineStyle kWhite15x40{15, 40, "white", false};
constexpr LineStyle kWhite15x50{15, 50, "white", false};
constexpr LineStyle kWhite30x40Bold{30, 40, "white", true};
constexpr LineStyle kStepTitle{30, 50, "#FF6600", true};
constexpr LineStyle kStepBody{15, 50, "white", false};

// The guide steps of the activation screen: a title line and a body line.
constexpr StyleList kGuideStep{2, {kStepTitle, kStepBody}};

constexpr StyledText kStyledTexts[] = {
    // device preparation
    {"0178", {2, {kWhiteTitle30x60, kWhite15x50}}, {2, {kWhiteTitle30x60, kWhite15x50}},
     {2, {kWhiteTitle30x60, kWhite15x50}}},
    // waiting for the device
    {"017A", {3, {kWhiteTitle30x40, kWhite15x40, kWhite15x50}},
     {3, {kWhiteTitle30x40, kWhite15x40, kWhite15x50}},
     {3, {kWhiteTitle30x40, kWhite15x40, kWhite15x50}}},
    // found sensors: none / too many
    {"017B", {2, {kWhiteTitle30x40, kWhite15x50}}, {3, {kWhiteTitle30x50, kWhite15x50, kWhite15x50}},
     {2, {kWhiteTitle30x40, kWhite15x50}}},
    {"017E", {2, {kWhiteTitle30x40, kWhite15x50}}, {3, {kWhiteTitle30x50, kWhite15x50, kWhite15x50}},
     {2, {kWhiteTitle30x40, kWhite15x50}}},
    // programming progress
    {"0179", {1, {kWhiteTitle30x50}}, {2, {kWhiteTitle30x50, kWhite15x40}}, {1, {kWhiteTitle30x50}}},
    // no sensor ID to copy
    {"0180", {1, {kWhite30x40Bold}}, {3, {kWhite30x40Bold, kWhite30x40Bold, kWhite15x40}},
     {3, {kWhite30x40Bold, kWhite30x40Bold, kWhite15x40}}},
    // programming failed
    {"0182", {1, {kWhiteTitle30x40}}, {2, {kWhiteTitle30x40, kWhite15x50}}, {1, {kWhiteTitle30x40}}},
    // device preparation failed; device not connected
    {"0174", {1, {kRedTitle30x40}}, {2, {kRedTitle30x40, kWhite15x30}}, {2, {kRedTitle30x40, kWhite15x30}}},
    {"0175", {1, {kRedTitle30x40}}, {2, {kRedTitle30x40, kWhite15x30}}, {2, {kRedTitle30x40, kWhite15x30}}},
    // vehicle not supported; stored vehicle not found; reading failed
    {"0176", {2, {kRedTitle30x40, kWhite15x50}}, {2, {kRedTitle30x40, kWhite15x50}},
     {2, {kRedTitle30x40, kWhite15x50}}},
    {"0177", {2, {kRedTitle30x40, kWhite15x50}}, {2, {kRedTitle30x40, kWhite15x50}},
     {2, {kRedTitle30x40, kWhite15x50}}},
    {"0190", {2, {kRedTitle30x40, kWhite15x50}}, {2, {kRedTitle30x40, kWhite15x50}},
     {2, {kRedTitle30x40, kWhite15x50}}},
    // the VIN lookup's refusals: length, character, check digit, unknown manufacturer
    {"0195", {2, {kRedTitle30x40, kWhite15x50}}, {2, {kRedTitle30x40, kWhite15x50}},
     {2, {kRedTitle30x40, kWhite15x50}}},
    {"0196", {2, {kRedTitle30x40, kWhite15x50}}, {2, {kRedTitle30x40, kWhite15x50}},
     {2, {kRedTitle30x40, kWhite15x50}}},
    {"0197", {2, {kRedTitle30x40, kWhite15x50}}, {2, {kRedTitle30x40, kWhite15x50}},
     {2, {kRedTitle30x40, kWhite15x50}}},
    {"0198", {2, {kRedTitle30x40, kWhite15x50}}, {2, {kRedTitle30x40, kWhite15x50}},
     {2, {kRedTitle30x40, kWhite15x50}}},
    // activation guide steps
    {"0184", kGuideStep, kGuideStep, kGuideStep},
    {"0185", kGuideStep, kGuideStep, kGuideStep},
    {"0191", kGuideStep, kGuideStep, kGuideStep},
    {"0186", kGuideStep, kGuideStep, kGuideStep},
    {"0187", kGuideStep, kGuideStep, kGuideStep},
};

// The ID confirmation text is split into exactly two lines around the ID.
constexpr const char* kTwoLineTexts[] = {"0181"};

// Texts shown as they are (labels, titles, names, pieces of composed texts).
constexpr const char* kPlainTexts[] = {
    "0034", "0035", "00AE", "00AF", "00B0", "00B3", "00C6", "00E6", "00E7", "00E8", "00EA",
    "0145", "014D", "014E", "014F", "0150", "0151", "0152", "0161", "0163", "0164", "0165",
    "0166", "0167", "0168", "0169", "016A", "016B", "016C", "016D", "016E", "016F", "0171",
    "0172", "0173", "017C", "017D", "0183", "0188", "0189", "018A", "018B", "018C", "018D",
    "018E", "018F", "0192", "0193", "0194",
};

// Learn text shown for every vehicle in the relearn guide.
constexpr const char* kGeneralLearnText = "0080";

// The style list of a text for a UI language; null when the text is not styled.
inline const StyleList* StylesFor(const std::string& textId, const std::string& locale) {
    for (const StyledText& t : kStyledTexts) {
        if (textId == t.textId) {
            if (locale == "zh_CN") return &t.zh;
            if (locale == "ru_RU") return &t.ru;
            return &t.other;
        }
    }
    return nullptr;
}

}  // namespace textcatalog
