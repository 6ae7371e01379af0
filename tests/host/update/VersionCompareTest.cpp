// The order of version texts that decides which packages are offered.
#include "VersionCompare.h"

#include <gtest/gtest.h>

namespace {

struct OrderCase {
    const char* older;
    const char* newer;
};

TEST(VersionCompare, NewerVersionsCompareAboveOlderOnes) {
    const OrderCase cases[] = {
        {"V1.9", "V1.10"},  // numbers, not text: V1.10 sorts before V1.9 as text
        {"V1.99", "V2"},
        {"V1.2", "V1.2.1"},
        {"V1.03.002", "V1.03.010"},
        {"V1.00.000\n", "V1.00.001"},
        {"v1.9", "V1.10"},
        {"1.9", "V1.10"},
        {"V9.9.9", "V10"},
        {"V1.99999999999999999999", "V1.100000000000000000000"},  // beyond 64 bits
        {"", "V0.0.1"},  // a missing version file gives an empty text
        {"N/A", "V0"},
        {"V", "V0"},
        {"V1.2", "V1.2-beta"},  // a suffix only after equal numbers, as text
        {"V1.2-alpha", "V1.2-beta"},
        {"V1.2-beta", "V1.3-alpha"},
        {"V1.2.", "V1.2.3"},
        {"abc", "abd"},  // two texts without numbers, as text
    };
    for (const OrderCase& c : cases) {
        const QString older = QString::fromUtf8(c.older);
        const QString newer = QString::fromUtf8(c.newer);
        EXPECT_LT(CompareVersions(older, newer), 0) << c.older << " < " << c.newer;
        EXPECT_GT(CompareVersions(newer, older), 0) << c.newer << " > " << c.older;
    }
}

TEST(VersionCompare, TheSameVersionWrittenDifferentlyIsEqual) {
    const OrderCase cases[] = {
        {"V1.10", "V1.10\n"},  // version.txt ends with a line end
        {"V1.10", " V1.10\r\n"}, {"V1.2", "V1.2.0"}, {"V1.2", "V1.2.0.0"}, {"V1.02", "V1.2"},
        {"v1.2", "V1.2"},        {"1.2", "V1.2"},    {"V007", "V7"},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(CompareVersions(QString::fromUtf8(c.older), QString::fromUtf8(c.newer)), 0)
            << c.older << " == " << c.newer;
        EXPECT_EQ(CompareVersions(QString::fromUtf8(c.newer), QString::fromUtf8(c.older)), 0)
            << c.newer << " == " << c.older;
    }
    EXPECT_EQ(CompareVersions(QString(), QString()), 0);
    EXPECT_EQ(CompareVersions(QStringLiteral("\n"), QString()), 0);
}

}  // namespace
