// The tolerant reader of the query answer: every member as the service writes
// it, and each way a member can be missing, mistyped or out of range keeping
// its default instead of turning into a wrong value.
#include "QuerySoftwareResponse.h"

#include <gtest/gtest.h>

namespace {

TEST(QuerySoftwareResponse, ReadsEveryMemberOfAnAcceptedAnswer) {
    QuerySoftwareResponse response;
    // soft_size 5368709120 needs more than 32 bits, and the second package's percent-encoded URL,
    // empty hash and size 0 must be read exactly as given.
    ASSERT_TRUE(response.FromJson(R"({"code": 1, "message": "OK", "data": [
        {"id": 7, "soft_id": "TPMSLIB", "soft_name": "TPMSLIB", "soft_type": "LIB", "version": "V1.10",
         "soft_url": "https://cdn.example.com/files/TpmsLib_V1.10.zip", "soft_size": 5368709120,
         "sha256": "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"},
        {"id": 8, "soft_id": "APP", "soft_name": "QLM4800", "soft_type": "APP", "version": "V2.0",
         "soft_url": "http://127.0.0.1:1/files/a%20b.exe", "soft_size": 0, "sha256": ""}]})"));
    EXPECT_EQ(response.getCode(), 1);
    EXPECT_EQ(response.getMessage(), QStringLiteral("OK"));
    ASSERT_EQ(response.getData().size(), 2);
    const SoftwareData& first = response.getData().at(0);
    EXPECT_EQ(first.getId(), 7);
    EXPECT_EQ(first.getSoft_id(), QStringLiteral("TPMSLIB"));
    EXPECT_EQ(first.getSoft_name(), QStringLiteral("TPMSLIB"));
    EXPECT_EQ(first.getSoft_type(), QStringLiteral("LIB"));
    EXPECT_EQ(first.getVersion(), QStringLiteral("V1.10"));
    EXPECT_EQ(first.getSoftUrl(), QStringLiteral("https://cdn.example.com/files/TpmsLib_V1.10.zip"));
    EXPECT_EQ(first.getSoft_size(), Q_INT64_C(5368709120));  // beyond 32 bits
    EXPECT_EQ(first.getSha256(), QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"));
    EXPECT_EQ(response.getData().at(1).getId(), 8);
    EXPECT_EQ(response.getData().at(1).getSoftUrl(), QStringLiteral("http://127.0.0.1:1/files/a%20b.exe"));
}

// The expected state after parsing json: code, message, package count, and the id, size and url of
// the first package, which are checked only when packages is above 0.
struct Mistyped {
    const char* name;
    const char* json;
    int code;
    const char* message;
    int packages;
    int id;          // of the first package
    qint64 size;     // of the first package
    const char* url;  // of the first package
};

class QuerySoftwareResponseMistyped : public ::testing::TestWithParam<Mistyped> {};

// Each text here is a JSON object, so FromJson succeeds and only the member that does not fit
// keeps its default.
TEST_P(QuerySoftwareResponseMistyped, KeepsTheDefaultOfWhatDoesNotFit) {
    const Mistyped& c = GetParam();
    QuerySoftwareResponse response;
    ASSERT_TRUE(response.FromJson(c.json));
    EXPECT_EQ(response.getCode(), c.code);
    EXPECT_EQ(response.getMessage(), QString::fromUtf8(c.message));
    ASSERT_EQ(response.getData().size(), c.packages);
    if (c.packages > 0) {
        EXPECT_EQ(response.getData().at(0).getId(), c.id);
        EXPECT_EQ(response.getData().at(0).getSoft_size(), c.size);
        EXPECT_EQ(response.getData().at(0).getSoftUrl(), QString::fromUtf8(c.url));
    }
}

// 4294967297 does not fit an int, so code stays 0 instead of becoming 1 by truncation to 32 bits,
// while -3 is kept. The four non-object elements of data are skipped, leaving {"id": 4} as the
// only package. id 3000000000 exceeds the int range, yet soft_size 12 in the same object is still
// read.
INSTANTIATE_TEST_SUITE_P(
    Members, QuerySoftwareResponseMistyped,
    ::testing::Values(
        Mistyped{"empty_object", "{}", 0, "", 0, 0, 0, ""},
        Mistyped{"code_as_text", R"({"code": "1", "message": "OK"})", 0, "OK", 0, 0, 0, ""},
        Mistyped{"code_fraction", R"({"code": 1.5})", 0, "", 0, 0, 0, ""},
        Mistyped{"code_too_large", R"({"code": 4294967297})", 0, "", 0, 0, 0, ""},
        Mistyped{"code_negative", R"({"code": -3})", -3, "", 0, 0, 0, ""},
        Mistyped{"message_as_number", R"({"code": 2, "message": 5})", 2, "", 0, 0, 0, ""},
        Mistyped{"data_as_object", R"({"code": 1, "data": {"id": 1}})", 1, "", 0, 0, 0, ""},
        Mistyped{"data_elements_not_objects", R"({"code": 1, "data": [1, "x", null, [], {"id": 4}]})", 1, "", 1, 4,
                 0, ""},
        Mistyped{"unknown_members", R"({"code": 1, "extra": {"a": [1]}, "data": [{"id": 2, "colour": "red"}]})", 1,
                 "", 1, 2, 0, ""},
        Mistyped{"size_as_text", R"({"data": [{"id": 1, "soft_size": "1000"}]})", 0, "", 1, 1, 0, ""},
        Mistyped{"size_negative", R"({"data": [{"id": 1, "soft_size": -1}]})", 0, "", 1, 1, 0, ""},
        Mistyped{"size_fraction", R"({"data": [{"id": 1, "soft_size": 10.5}]})", 0, "", 1, 1, 0, ""},
        Mistyped{"size_beyond_exact_integers", R"({"data": [{"id": 1, "soft_size": 1e300}]})", 0, "", 1, 1, 0, ""},
        Mistyped{"id_too_large", R"({"data": [{"id": 3000000000, "soft_size": 12}]})", 0, "", 1, 0, 12, ""},
        Mistyped{"url_as_number", R"({"data": [{"id": 1, "soft_url": 80}]})", 0, "", 1, 1, 0, ""},
        Mistyped{"nulls", R"({"code": null, "message": null, "data": [{"id": null, "soft_url": null}]})", 0, "", 1,
                 0, 0, ""}),
    [](const ::testing::TestParamInfo<Mistyped>& info) { return std::string(info.param.name); });

class QuerySoftwareResponseNotAnObject : public ::testing::TestWithParam<const char*> {};

// A good answer is read first, so the test can see that a failed parse resets code, message and
// data instead of keeping the earlier values.
TEST_P(QuerySoftwareResponseNotAnObject, FailsAndLeavesNothingOfAnEarlierAnswer) {
    QuerySoftwareResponse response;
    ASSERT_TRUE(response.FromJson(R"({"code": 1, "message": "OK", "data": [{"id": 1}]})"));
    EXPECT_FALSE(response.FromJson(GetParam()));
    EXPECT_EQ(response.getCode(), 0);
    EXPECT_TRUE(response.getMessage().isEmpty());
    EXPECT_TRUE(response.getData().isEmpty());
}

// Covers empty and blank text, top-level arrays and scalars, an object that is cut off, an HTML
// error page, and an object followed by extra text, which must also fail.
INSTANTIATE_TEST_SUITE_P(Texts, QuerySoftwareResponseNotAnObject,
                         ::testing::Values("", "   ", "[]", "[{\"code\": 1}]", "1", "\"text\"", "null",
                                           "{\"code\": 1, \"data\": [", "<html>Service unavailable</html>",
                                           "{\"code\": 1} trailing"));

}  // namespace
