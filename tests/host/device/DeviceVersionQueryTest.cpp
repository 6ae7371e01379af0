// The device's versions asked for on connection, against the device emulator:
// a failed attempt is tried again, the first answer ends the attempts, and a
// borrowed link stays open for its owner.
#include "DeviceVersionQuery.h"
#include "EmulatorProcess.h"
#include "UARTAdapter.h"

#include <gtest/gtest.h>

namespace {

constexpr char kVersions[] = R"("device": {"bootVersion": "V1.00.007", "firmwareVersion": "V2.03.019"})";

struct QueryCase {
    const char* name;
    const char* faults;  // the scenario's "faults" member
    int attempts;
    const char* text;    // the answer
    int packets;         // queries the device received
};

class DeviceVersionQueryTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(DeviceVersionQueryTest, AsksUntilTheFirstAnswer) {
    const QueryCase& c = GetParam();
    EmulatorProcess emulator;
    ASSERT_TRUE(emulator.StartAsPort(QStringLiteral("{%1, \"faults\": %2}")
                                         .arg(QLatin1String(kVersions), QLatin1String(c.faults))));
    EXPECT_EQ(deviceversions::Query(c.attempts).toStdString(), c.text);
    EXPECT_EQ(emulator.Status().value(QStringLiteral("packets")).toInt(), c.packets);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DeviceVersionQueryTest,
    ::testing::Values(QueryCase{"FirstAnswerEndsTheAttempts", "{}", 3, "V1.00.007V2.03.019", 1},
                      QueryCase{"ALostAnswerIsAskedAgain", R"({"drop": {"replies": [1]}})", 3,
                                "V1.00.007V2.03.019", 2},
                      QueryCase{"ASilentDeviceIsAskedEveryTime", R"({"drop": {}})", 3, "", 3}),
    [](const ::testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

TEST(DeviceVersionQueryLinkTest, ABorrowedLinkStaysOpen) {
    EmulatorProcess emulator;
    ASSERT_TRUE(emulator.StartAsPort(QStringLiteral("{%1}").arg(QLatin1String(kVersions))));
    UARTAdapter link;
    EXPECT_EQ(deviceversions::Query(1, &link), QStringLiteral("V1.00.007V2.03.019"));
    EXPECT_EQ(link.GetState(), UARTAdapter::kStateOpen);
}

}  // namespace
