// IDevice as the vehicle module sees it, against the device emulator: module
// requests go out and replies come back whole; the device being pulled out
// and plugged in again reaches the port through OnReplayDeviceState.
#include "Device.h"
#include "EmulatorProcess.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QThread>

#include <array>
#include <thread>

using namespace testsupport;
namespace dp = devicepacket;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void StartDevice(const QString& scenario = QString()) {
        ASSERT_TRUE(emulator.StartAsPort(scenario)) << "emulator did not start";
    }

    bool Send(const Bytes& request, int32_t timeoutMs = 1000) {
        const int32_t length = static_cast<int32_t>(request.size());
        replyLength = static_cast<int32_t>(reply.size());
        return device.SendReceive(request.data(), &length, reply.data(), &replyLength, timeoutMs);
    }

    EmulatorProcess emulator;
    Device device;
    std::array<uint8_t, 256> reply{};
    int32_t replyLength = 0;
};

// readSensors as the module sends it: LF 0x0001, RF 0x0002, four wheels, index 0xF6.
Bytes ReadSensorsRequest(uint8_t index = 0xF6) {
    return Request(index, dp::kReadSensors, dp::kGroupDiagnosis, {0x00, 0x01, 0x00, 0x02, 0x04});
}

TEST_F(DeviceTest, CarriesAModuleRequestAndItsWholeReply) {
    StartDevice(QStringLiteral(R"({"wheels": [{"pos": 0, "id": "1A2B3C4D", "pressure": 230,
                                                "temperature": 25, "battery": 1}]})"));
    ASSERT_TRUE(Send(ReadSensorsRequest()));
    ASSERT_EQ(replyLength, 63 + 10);
    EXPECT_EQ(reply[0], 0x53);
    EXPECT_EQ(reply[1], 0x4B);
    EXPECT_EQ(reply[dp::kIndexOffset], 0xF6);
    EXPECT_EQ(reply[dp::kCommandOffset], dp::kReadSensors);
    EXPECT_EQ(reply[dp::kGroupOffset], dp::kGroupDiagnosis);
    EXPECT_EQ(reply[72], dp::Checksum(reply.data(), 72));
    const Bytes firstWheel(reply.begin() + 9, reply.begin() + 18);
    EXPECT_EQ(Hex(firstWheel), QStringLiteral("1a 2b 3c 4d 01 00 e6 19 01"));
}

TEST_F(DeviceTest, StaleIndexReplyGivesFalseWithLengthZero) {
    StartDevice(QStringLiteral(R"({"faults": {"wrongIndex": {"replies": [1]}}})"));
    EXPECT_FALSE(Send(ReadSensorsRequest(), 300));
    EXPECT_EQ(replyLength, 0);
    EXPECT_TRUE(Send(ReadSensorsRequest()));
}

TEST_F(DeviceTest, MissingLengthPointers) {
    StartDevice();
    const Bytes request = ReadSensorsRequest();
    int32_t length = static_cast<int32_t>(request.size());
    EXPECT_FALSE(device.SendReceive(request.data(), &length, reply.data(), nullptr, 100));
    replyLength = 256;
    EXPECT_FALSE(device.SendReceive(request.data(), nullptr, reply.data(), &replyLength, 100));
    EXPECT_EQ(replyLength, kDeviceBadArgument);
    EXPECT_FALSE(device.Receive(reply.data(), nullptr, 100));
    EXPECT_EQ(length, static_cast<int32_t>(request.size())) << "the request length is never written";
}

TEST_F(DeviceTest, UnpluggedDeviceGivesMinusThreeUntilPluggedAgain) {
    StartDevice();
    ASSERT_TRUE(Send(ReadSensorsRequest()));

    ASSERT_TRUE(emulator.Unplug());
    device.OnReplayDeviceState(false);
    TraceCapture trace;
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(Send(ReadSensorsRequest()));
        EXPECT_EQ(replyLength, kDeviceNoPort);
    }
    EXPECT_EQ(trace.Count(QStringLiteral("UARTAdapter::Open end time: ")), 2);

    ASSERT_TRUE(emulator.Plug());
    device.OnReplayDeviceState(true);
    EXPECT_TRUE(Send(ReadSensorsRequest()));
    EXPECT_EQ(replyLength, 73);
}

// Out and back within one settle period of the USB watcher: only the plug-in
// is reported, and the handle opened before the removal is dead.
TEST_F(DeviceTest, PlugInReportAfterAnUnreportedRemovalOpensTheDeviceAfresh) {
    StartDevice();
    ASSERT_TRUE(Send(ReadSensorsRequest()));
    ASSERT_TRUE(emulator.Unplug());
    ASSERT_TRUE(emulator.Plug());

    TraceCapture trace;
    device.OnReplayDeviceState(true);
    EXPECT_TRUE(Send(ReadSensorsRequest()));
    EXPECT_EQ(replyLength, 73);
    EXPECT_EQ(trace.Count(QStringLiteral("UARTAdapter::Open OK time: ")), 1);
}

TEST_F(DeviceTest, ClosedPortReopensOnTheNextRequest) {
    StartDevice();
    ASSERT_TRUE(Send(ReadSensorsRequest()));
    device.Close();
    EXPECT_EQ(device.Adapter()->GetState(), UARTAdapter::kStateClosed);
    EXPECT_TRUE(Send(ReadSensorsRequest()));
}

// The port has one user in the program at a time. The module's request waits
// for another user (a version query) to hand the port back and then goes out;
// the Device keeps the port until it closes it; a request that cannot have
// the port within the wait sends nothing and reads as "port not usable".
TEST_F(DeviceTest, ARequestWaitsForAnotherUserOfThePort) {
    StartDevice();
    deviceport::PortLease other;
    ASSERT_TRUE(other.Acquire(0));
    std::thread handBack([&other] {
        QThread::msleep(200);
        other.Release();
    });
    EXPECT_TRUE(Send(ReadSensorsRequest()));
    handBack.join();
    EXPECT_EQ(replyLength, 73);

    EXPECT_FALSE(other.Acquire(50)) << "the Device holds the port while it is open";
    device.Close();
    ASSERT_TRUE(other.Acquire(0));
    const int packets = emulator.Status().value(QStringLiteral("packets")).toInt();
    EXPECT_FALSE(Send(ReadSensorsRequest()));
    EXPECT_EQ(replyLength, kDeviceNoPort);
    EXPECT_EQ(emulator.Status().value(QStringLiteral("packets")).toInt(), packets);
    other.Release();
    EXPECT_TRUE(Send(ReadSensorsRequest()));
}

}  // namespace
