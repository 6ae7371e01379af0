// The emulator as a program: how it ends, what it refuses to start with, its
// control commands, and the unplug fault as the host sees it.
#include "Device.h"
#include "EmulatorProcess.h"
#include "ScopedEnvironment.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <array>
#include <csignal>

using namespace testsupport;
namespace dp = devicepacket;

namespace {

// lstat does not follow the link, so a link whose target is gone still counts as present.
bool LinkExists(const QString& link) {
    struct stat info;
    return lstat(link.toLocal8Bit().constData(), &info) == 0;
}

TEST(Emulator, EndsCleanlyAndRemovesItsLink) {
    const struct {
        const char* name;
        void (*stop)(QProcess&);
    } cases[] = {
        {"quit", [](QProcess& p) { p.write("quit\n"); }},
        {"end of input", [](QProcess& p) { p.closeWriteChannel(); }},
        {"SIGTERM", [](QProcess& p) { p.terminate(); }},
        {"SIGINT", [](QProcess& p) { ::kill(static_cast<pid_t>(p.processId()), SIGINT); }},
    };
    // Each case gets a fresh emulator. After it has exited, its destructor finds it not running
    // and does nothing.
    for (const auto& c : cases) {
        EmulatorProcess emulator;
        ASSERT_TRUE(emulator.Start()) << c.name;
        ASSERT_TRUE(LinkExists(emulator.Link())) << c.name;
        c.stop(emulator.Process());
        // Every way of stopping must end with exit code 0 within 5 s and the link removed.
        ASSERT_TRUE(emulator.Process().waitForFinished(5000)) << c.name;
        EXPECT_EQ(emulator.Process().exitStatus(), QProcess::NormalExit) << c.name;
        EXPECT_EQ(emulator.Process().exitCode(), 0) << c.name;
        EXPECT_FALSE(LinkExists(emulator.Link())) << c.name;
    }
}

TEST(Emulator, RefusesABadScenarioWithItsReason) {
    const struct {
        const char* scenario;
        const char* reason;
    } cases[] = {
        {"{\"fualts\": {}}", "scenario: unknown member \"fualts\""},
        {"{\"device\": {\"bootVersion\": \"V1.0\"}}", "device.bootVersion: expected a text of 9 characters"},
        {"{\"wheels\": [{\"pos\": 7}]}", "wheels[0].pos"},
        {"{\"wheels\": [{\"pos\": 1, \"id\": \"XYZ\"}]}", "wheels[0].id"},
        {"{\"programming\": {\"createdIds\": []}}", "programming.createdIds: expected 1 to 32 IDs"},
        {"{\"faults\": {\"noise\": {\"bytes\": \"GG\"}}}", "faults.noise.bytes"},
        {"{\"faults\": {\"split\": {\"pieces\": 1}}}", "faults.split.pieces"},
        {"{\"faults\": {\"falseHeads\": {\"count\": 0}}}", "faults.falseHeads.count"},
        {"{\"faults\": {\"falseHeads\": {\"maxLength\": 65536}}}", "faults.falseHeads.maxLength"},
        {"{\"faults\": {\"falseHeads\": {\"length\": 5}}}", "faults.falseHeads: unknown member \"length\""},
        {"{\"programming\": {\"firstStatus\": \"noSensor\"}}", "programming.firstStatus"},
        {"{\"programming\": {\"finalStatus\": 256}}", "programming.finalStatus"},
        {"{\"faults\": {\"drop\": {\"replies\": [0]}}}", "faults.drop.replies"},
        {"{\"wheels\": ", "not JSON"},
    };
    // One folder serves every case. Truncate overwrites the previous case's bad.json.
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("bad.json"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.scenario);
        file.close();
        QProcess process;
        // The process is launched directly rather than through EmulatorProcess, because Start
        // would wait for a "ready " line that a refused scenario never prints.
        process.start(QStringLiteral(QLM_BIN_DIR "/qlm4800-sim"),
                      {QStringLiteral("--link"), dir.filePath(QStringLiteral("link")),
                       QStringLiteral("--scenario"), path});
        ASSERT_TRUE(process.waitForFinished(5000)) << c.scenario;
        // Exit code 2 plus the reason on standard error is the expected refusal. The link at the
        // --link path must never appear.
        EXPECT_EQ(process.exitCode(), 2) << c.scenario;
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(QLatin1String(c.reason)))
            << c.scenario;
        EXPECT_FALSE(LinkExists(dir.filePath(QStringLiteral("link"))));
    }
}

TEST(Emulator, ControlCommandsAnswerOneLineEach) {
    EmulatorProcess emulator;
    ASSERT_TRUE(emulator.Start());
    const struct {
        const char* command;
        const char* answerStart;
    } cases[] = {
        {"set-wheel 7 1 1 1 1", "error usage: set-wheel"},
        {"set-wheel 1 1A2B 230 25", "error usage: set-wheel"},
        {"set-wheel 1 1A2B 70000 25 1", "error usage: set-wheel"},
        {"set-wheel 1 1A2B 230 25 1", "ok"},
        {"send 53 4G", "error usage: send"},
        {"fly", "error unknown command \"fly\""},
        {"plug", "ready "},
    };
    for (const auto& c : cases) {
        // Command reads exactly one line, so any extra line would shift every later answer by one
        // case. "plug" while already plugged still answers "ready ".
        EXPECT_TRUE(emulator.Command(QLatin1String(c.command)).startsWith(QLatin1String(c.answerStart)))
            << c.command;
    }
    // The accepted "set-wheel 1 1A2B 230 25 1" shows up at index 1 of "wheels", with its id
    // widened to eight hex digits, "00001A2B".
    const QJsonObject status = emulator.Status();
    EXPECT_EQ(status.value(QStringLiteral("running")).toString(), QStringLiteral("application"));
    EXPECT_EQ(status.value(QStringLiteral("plugged")).toBool(), true);
    EXPECT_EQ(status.value(QStringLiteral("firmware")).toObject().value(QStringLiteral("model")).toString(),
              QStringLiteral("QLM4800"));
    EXPECT_EQ(status.value(QStringLiteral("wheels")).toArray().at(1).toObject().value(QStringLiteral("id")),
              QStringLiteral("00001A2B"));
}

// The model query through the device link; the reply length or the link's result.
int32_t SendModelQuery(Device& device, uint8_t index) {
    // replyLength goes in as the buffer's capacity (256). The value SendReceive leaves in it is
    // returned.
    std::array<uint8_t, 256> reply{};
    const Bytes request = ModelQuery(index);
    const int32_t length = static_cast<int32_t>(request.size());
    int32_t replyLength = static_cast<int32_t>(reply.size());
    device.SendReceive(request.data(), &length, reply.data(), &replyLength, 1000);
    return replyLength;
}

TEST(Emulator, UnplugFaultLooksLikeAPulledCable) {
    EmulatorProcess emulator;
    // With unplugAfterPackets 2, queries 1 and 2 are answered with 19 bytes. The emulator then
    // prints "unplugged " and removes its link.
    ASSERT_TRUE(emulator.StartAsPort(QStringLiteral(R"({"faults": {"unplugAfterPackets": 2}})")));
    Device device;
    const auto send = [&](uint8_t index) { return SendModelQuery(device, index); };
    EXPECT_EQ(send(1), 19);
    EXPECT_EQ(send(2), 19);
    EXPECT_FALSE(emulator.WaitForLine(QStringLiteral("unplugged ")).isEmpty());
    EXPECT_FALSE(LinkExists(emulator.Link()));
    // Once the device is reported gone, query 3 gives kDeviceNoPort without reaching the emulator.
    // That is why packets is 3 (queries 1, 2 and 4), not 4.
    device.OnReplayDeviceState(false);
    EXPECT_EQ(send(3), kDeviceNoPort);

    ASSERT_TRUE(emulator.Plug());
    device.OnReplayDeviceState(true);
    EXPECT_EQ(send(4), 19);
    EXPECT_EQ(emulator.Status().value(QStringLiteral("packets")).toInt(), 3);
}

// Pulled out in the middle of a command: the request arrives, its reply never
// does, and the port is gone when the host looks again.
TEST(Emulator, UnplugAtAReplyCutsTheCommand) {
    EmulatorProcess emulator;
    // Reply 2 is where the unplug hits: request 2 is counted, but its reply never comes.
    ASSERT_TRUE(emulator.StartAsPort(QStringLiteral(R"({"faults": {"unplug": {"replies": [2]}}})")));
    Device device;
    const auto send = [&](uint8_t index) { return SendModelQuery(device, index); };
    EXPECT_EQ(send(1), 19);
    EXPECT_LE(send(2), 0);  // nothing came
    EXPECT_FALSE(emulator.WaitForLine(QStringLiteral("unplugged ")).isEmpty());
    EXPECT_FALSE(LinkExists(emulator.Link()));

    ASSERT_TRUE(emulator.Plug());
    // The Device is given a removal and then an arrival, in that order, before query 3. The count
    // of 3 covers requests 1, 2 and 3.
    device.OnReplayDeviceState(false);
    device.OnReplayDeviceState(true);
    EXPECT_EQ(send(3), 19);
    EXPECT_EQ(emulator.Status().value(QStringLiteral("packets")).toInt(), 3);
}

// QLM4800_PORT names the link while the helper lives; afterwards the value
// from before is back, and a variable that was not set is gone again.
TEST(Emulator, AsThePortItLeavesTheVariableAsItFoundIt) {
    // The outer value is known, so the check after the inner scope shows it was restored, not
    // merely left set.
    const ScopedEnvironment before("QLM4800_PORT", QByteArrayLiteral("/previous/qlm4800"));
    {
        EmulatorProcess emulator;
        ASSERT_TRUE(emulator.StartAsPort());
        EXPECT_EQ(qgetenv("QLM4800_PORT"), emulator.Link().toLocal8Bit());
    }
    EXPECT_EQ(qgetenv("QLM4800_PORT"), QByteArrayLiteral("/previous/qlm4800"));
    {
        // Given only a name, ScopedEnvironment leaves the variable unset for its scope. The nested
        // scope then sets it, and afterwards it is unset again, not empty.
        const ScopedEnvironment none("QLM4800_PORT");
        EXPECT_FALSE(qEnvironmentVariableIsSet("QLM4800_PORT"));
        {
            const ScopedEnvironment port("QLM4800_PORT", QByteArrayLiteral("/other/qlm4800"));
            EXPECT_EQ(qgetenv("QLM4800_PORT"), QByteArrayLiteral("/other/qlm4800"));
        }
        EXPECT_FALSE(qEnvironmentVariableIsSet("QLM4800_PORT"));
    }
    EXPECT_EQ(qgetenv("QLM4800_PORT"), QByteArrayLiteral("/previous/qlm4800"));
}

}  // namespace
