// Pinyin initials of vehicle names: ASCII letters and digits kept, CJK
// ideographs by the first letter of their reading, everything else dropped.
#include "PinyinInitials.h"

#include <gtest/gtest.h>

namespace {

struct InitialsCase {
    const char* name;
    const char* utf8;
    const char* initials;
};

class PinyinInitialsTest : public ::testing::TestWithParam<InitialsCase> {};

TEST_P(PinyinInitialsTest, Initials) {
    const InitialsCase& c = GetParam();
    EXPECT_EQ(PinyinInitials::instance()->initials(c.utf8), std::string(c.initials));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PinyinInitialsTest,
    ::testing::Values(
        InitialsCase{"AsciiKeepsLettersAndDigits", "Audi A4", "AudiA4"},
        InitialsCase{"PunctuationAndSpacesOnly", " -,.()/ ", ""},
        InitialsCase{"IdeographThenDigit", "\xE4\xB8\x80" "3", "Y3"},
        InitialsCase{"FirstSixOfTheBlock", "一丁丂七丄丅", "YDYQSX"},
        InitialsCase{"MixedName", "奥迪A4L", "ADA4L"},
        InitialsCase{"LastOfTheBlock", "\xE9\xBE\xA5", "Y"},
        InitialsCase{"JustPastTheBlockIsDropped", "\xE9\xBE\xA6" "B", "B"},
        InitialsCase{"ExtensionABlockIsDropped", "\xE3\x90\x80" "C", "C"},
        InitialsCase{"FullWidthLettersAreDropped", "\xEF\xBC\xA1" "1", "1"},
        InitialsCase{"FourByteCharacterIsDropped", "\xF0\x9F\x9A\x97" "X5", "X5"},
        InitialsCase{"CutSequenceEndsTheText", "BMW\xE4\xB8", "BMW"},
        // The lead byte says three bytes; the third is taken as it comes: U+4E02.
        InitialsCase{"ShortSequenceTakesTheNextByteAsItsLast", "A\xE4\xB8" "B", "AY"},
        InitialsCase{"StrayContinuationByteIsDropped", "\x80" "Z", "Z"},
        InitialsCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<InitialsCase>& info) { return std::string(info.param.name); });

TEST(PinyinInitialsTableTest, EveryCodePointOfTheBlockHasAnUpperCaseLetter) {
    int letters = 0;
    for (char32_t c = PinyinInitials::kFirstCodePoint; c <= PinyinInitials::kLastCodePoint; ++c) {
        const char letter = PinyinInitials::TableLetter(c);
        if (letter >= 'A' && letter <= 'Z') ++letters;
    }
    EXPECT_EQ(letters, 20902);
    EXPECT_EQ(PinyinInitials::TableLetter(PinyinInitials::kFirstCodePoint - 1), 0);
    EXPECT_EQ(PinyinInitials::TableLetter(PinyinInitials::kLastCodePoint + 1), 0);
}

TEST(PinyinInitialsTableTest, CommonVehicleMakesReadAsExpected) {
    // 丰田 Toyota, 本田 Honda, 日产 Nissan, 大众 Volkswagen, 宝马 BMW, 别克 Buick.
    EXPECT_EQ(PinyinInitials::instance()->initials("丰田本田日产大众宝马别克"), "FTBTRCDZBMBK");
}

TEST(PinyinInitialsTest, FirstInitialIsTheFirstByte) {
    EXPECT_EQ(PinyinInitials::instance()->firstInitial("奥迪"), 'A');
    EXPECT_EQ(PinyinInitials::instance()->firstInitial("  bmw"), 'b');
}

}  // namespace
