// Reading a vehicle record from its menu leaf.
#include "ModuleTestSupport.h"
#include "VehicleRecord.h"

namespace {

// Parses the text into a document. A parse error fails the test but still returns the document.
rapidjson::Document Leaf(const char* json) {
    rapidjson::Document document;
    document.Parse(json);
    EXPECT_FALSE(document.HasParseError()) << json;
    return document;
}

// Only members whose JSON type matches the field are copied. Model as a number and IDLen as a
// string are skipped, and the old values stay. IDByte keeps only the low byte, so 300 & 0xFF = 44.
// Unknown members are ignored.
TEST(VehicleRecord, PresentMembersOfTheRightTypeOverwriteTheOthersStay) {
    VehicleRecord record;
    record.Brand = "old brand";
    record.Model = "old model";
    record.IDLen = 6;
    record.IDByte = 9;
    const rapidjson::Document leaf =
        Leaf(R"({"Brand": "Audi", "Model": 7, "IDLen": "8", "IDByte": 300, "Freq": "315MHz", "Unknown": 1})");
    ASSERT_TRUE(ApplyVehicleJson(leaf, record));
    EXPECT_EQ(record.Brand, "Audi");
    EXPECT_EQ(record.Model, "old model");
    EXPECT_EQ(record.IDLen, 6);
    EXPECT_EQ(record.IDByte, 300 & 0xFF);
    EXPECT_EQ(record.Freq, "315MHz");
}

// Each non-object root returns false and leaves the record as it was.
TEST(VehicleRecord, OnlyAnObjectIsARecord) {
    VehicleRecord record;
    record.Brand = "kept";
    for (const char* json : {"[]", "\"Audi\"", "null", "3"}) {
        EXPECT_FALSE(ApplyVehicleJson(Leaf(json), record)) << json;
    }
    EXPECT_EQ(record.Brand, "kept");
}

// Only the exact all-lower or all-upper spellings count. "6 wheel" gives six wheels, and "5 wheel"
// gives four plus a spare. Mixed case, such as "5 Wheel", falls back to four wheels, as does any
// other text, including the empty one.
TEST(VehicleRecord, WheelLayoutFromTheWheelsText) {
    const struct {
        const char* wheels;
        WheelLayout layout;
    } cases[] = {
        {"6 wheel", WheelLayout::kSix},
        {"6 WHEEL", WheelLayout::kSix},
        {"5 wheel", WheelLayout::kFourAndSpare},
        {"5 WHEEL", WheelLayout::kFourAndSpare},
        {"5 Wheel", WheelLayout::kFour},
        {"4 wheel", WheelLayout::kFour},
        {"", WheelLayout::kFour},
    };
    for (const auto& c : cases) {
        VehicleRecord record;
        record.Wheels = c.wheels;
        EXPECT_EQ(WheelLayoutOf(record), c.layout) << c.wheels;
    }
}

}  // namespace
