// One stored vehicle: completeness, clearing between vehicles, the history text.
#include "CollectionInfo.h"
#include "StoredVehicle.h"

#include <gtest/gtest.h>

TEST(CollectionInfo, NewRecordIsStarredAndEmpty) {
    const CollectionInfo record;
    // A new record starts starred, with all fields empty, and counts as incomplete.
    EXPECT_TRUE(record.Statu());
    EXPECT_TRUE(record.IsIncomplete());
    EXPECT_TRUE(record.SellArea().isEmpty());
}

// Only id, make, model and year count toward completeness, so an empty area still gives a complete
// record.
TEST(CollectionInfo, IncompleteWhenAnIdentityFieldIsEmptyButNotTheArea) {
    const struct {
        CollectionInfo record;
        bool incomplete;
    } cases[] = {
        {Vehicle("1/2/3", "Audi", "A4", "2019", "104"), false},
        {Vehicle("1/2/3", "Audi", "A4", "2019", ""), false},
        {Vehicle("", "Audi", "A4", "2019", "104"), true},
        {Vehicle("1/2/3", "", "A4", "2019", "104"), true},
        {Vehicle("1/2/3", "Audi", "", "2019", "104"), true},
        {Vehicle("1/2/3", "Audi", "A4", "", "104"), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.record.IsIncomplete(), c.incomplete) << c.record.ToHistoryJson().toStdString();
    }
}

// ClearIdentity empties the four identity fields but keeps the area and the statu flag.
TEST(CollectionInfo, ClearIdentityKeepsTheAreaAndTheStar) {
    CollectionInfo record = Vehicle("1/2/3", "Audi", "A4", "2019", "104");
    record.SetStatu(false);
    record.ClearIdentity();
    EXPECT_TRUE(record.VisualId().isEmpty());
    EXPECT_TRUE(record.Brand().isEmpty());
    EXPECT_TRUE(record.Model().isEmpty());
    EXPECT_TRUE(record.Year().isEmpty());
    EXPECT_EQ(record.SellArea(), QStringLiteral("104"));
    EXPECT_FALSE(record.Statu());
}

TEST(CollectionInfo, HistoryJsonIsCompactInFixedMemberOrder) {
    const struct {
        CollectionInfo record;
        const char* json;
    } cases[] = {
        {Vehicle("104000000/105000012/106000031", "Audi", "A4", "2019", "104"),
         R"({"Data":{"Brand":"Audi","Model":"A4","Year":"2019","SellArea":"104","VisualId":"104000000/105000012/106000031"}})"},
        {Vehicle("1", "Citro\u00ebn", "Land \"Cruiser\" 'X'", "2019\\2020", ""),
         "{\"Data\":{\"Brand\":\"Citro\u00ebn\",\"Model\":\"Land \\\"Cruiser\\\" "
         "'X'\",\"Year\":\"2019\\\\2020\","
         "\"SellArea\":\"\",\"VisualId\":\"1\"}}"},
        {CollectionInfo(), R"({"Data":{"Brand":"","Model":"","Year":"","SellArea":"","VisualId":""}})"},
    };
    // Both sides are compared as UTF-8 bytes, so ë matches byte for byte.
    for (const auto& c : cases) EXPECT_EQ(c.record.ToHistoryJson().toUtf8().toStdString(), c.json);
}
