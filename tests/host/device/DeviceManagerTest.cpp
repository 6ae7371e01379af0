// USB arrival and removal: the settle period, the scan, and the backends that
// can run here (the emulator's port link, udev without a device).
#include "DeviceManager.h"
#include "DeviceManagerBackendEmulator.h"
#include "DeviceManagerBackendUdev.h"
#include "EmulatorProcess.h"
#include "ScopedEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Trace lines of DeviceManager, collected while a test runs.
QStringList g_lines;

void Collect(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains(QLatin1String("\tDeviceManager::")))
        g_lines << message.section(QLatin1Char('\t'), 2);
}

int Count(const QString& message) {
    return g_lines.count(message);
}

constexpr int kEventTimeoutMs = 5000;

// Until the spy holds `count` signals or the time is up.
bool WaitForSignals(QSignalSpy& spy, int count, int timeoutMs = kEventTimeoutMs) {
    return QTest::qWaitFor([&] { return spy.count() >= count; }, timeoutMs);
}

bool LastState(const QSignalSpy& spy) {
    return spy.last().at(0).toBool();
}

}  // namespace

class DeviceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_lines.clear();
        previousHandler_ = qInstallMessageHandler(Collect);
        port_ = dir_.path() + QStringLiteral("/qlm4800");
    }
    void TearDown() override { qInstallMessageHandler(previousHandler_); }

    // The emulated device's pseudo-terminal stands in as any existing file.
    void Plug() {
        QFile file(target_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QFile::link(target_, port_));
    }
    void Unplug() { ASSERT_TRUE(QFile::remove(port_)); }

    std::unique_ptr<DeviceManager> Manager() {
        return std::make_unique<DeviceManager>(std::make_unique<DeviceManagerBackendEmulator>(port_));
    }

    QTemporaryDir dir_;
    QString port_;
    QString target_ = dir_.path() + QStringLiteral("/pts");
    QtMessageHandler previousHandler_ = nullptr;
};

TEST(DeviceIdentification, VendorAndProductAnywhereInAnyCase) {
    const struct {
        const char* path;
        bool matches;
    } cases[] = {
        {R"(\\?\usb#vid_28e9&pid_018a#5&2c6f9a1&0&2#{a5dcbf10-6530-11d2-901f-00c04fb951ed})", true},
        {"USB\\VID_28E9&PID_018A\\0001", true},
        {"/sys/devices/usb1/1-2 VID_28e9&PID_018A", true},
        {"vid_28e9&pid_0189", false},
        {"vid_1a86&pid_018a", false},
        {"vid_1a86&pid_7523", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsQLM4800DevicePath(QString::fromLatin1(c.path)), c.matches) << c.path;
}

TEST_F(DeviceManagerTest, ScanReportsWhetherThePortLinkLeadsSomewhere) {
    auto manager = Manager();
    QSignalSpy spy(manager.get(), &DeviceManager::SignalDeviceChanged);
    manager->Scan();
    Plug();
    manager->Scan();
    ASSERT_TRUE(QFile::remove(target_));  // the link now dangles
    manager->Scan();
    ASSERT_EQ(spy.count(), 3);
    EXPECT_FALSE(spy.at(0).at(0).toBool());
    EXPECT_TRUE(spy.at(1).at(0).toBool());
    EXPECT_FALSE(spy.at(2).at(0).toBool());
}

TEST_F(DeviceManagerTest, ABurstOfNotificationsGivesOneScan) {
    Plug();
    auto manager = Manager();
    QSignalSpy spy(manager.get(), &DeviceManager::SignalDeviceChanged);
    for (const int delayMs : {0, 100, 200}) {
        QTimer::singleShot(delayMs, manager.get(), &DeviceManager::OnDeviceNotification);
    }
    ASSERT_TRUE(WaitForSignals(spy, 1));
    // Long enough for a wrongly extended or repeated period to show up.
    QTest::qWait(DeviceManager::kSettleTimeMs + 300);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(LastState(spy));
    EXPECT_EQ(Count("time out start"), 1);
    EXPECT_EQ(Count("time out return"), 2);
    EXPECT_EQ(Count("time out fin"), 1);
    EXPECT_EQ(g_lines, (QStringList{"time out start", "time out return", "time out return", "time out fin"}));
}

TEST_F(DeviceManagerTest, ANotificationAfterAScanStartsANewPeriod) {
    auto manager = Manager();
    QSignalSpy spy(manager.get(), &DeviceManager::SignalDeviceChanged);
    manager->OnDeviceNotification();
    ASSERT_TRUE(WaitForSignals(spy, 1));
    EXPECT_FALSE(LastState(spy));
    Plug();  // the port's poll notices it and notifies once
    ASSERT_TRUE(WaitForSignals(spy, 2));
    EXPECT_TRUE(LastState(spy));
    EXPECT_EQ(Count("time out start"), 2);
    EXPECT_EQ(Count("time out return"), 0);
}

TEST_F(DeviceManagerTest, UnplugAndPlugOfThePortAreReportedOnce) {
    Plug();
    auto manager = Manager();
    QSignalSpy spy(manager.get(), &DeviceManager::SignalDeviceChanged);
    Unplug();
    ASSERT_TRUE(WaitForSignals(spy, 1));
    EXPECT_FALSE(LastState(spy));
    ASSERT_TRUE(QFile::link(target_, port_));
    ASSERT_TRUE(WaitForSignals(spy, 2));
    EXPECT_TRUE(LastState(spy));
    QTest::qWait(2 * DeviceManagerBackendEmulator::kPollIntervalMs);
    EXPECT_EQ(spy.count(), 2) << "no change, no scan";
}

TEST_F(DeviceManagerTest, NativeMessagesAreNeverConsumedAndCountOnlyOnWindows) {
    auto manager = Manager();
    long result = 0;
    int message = 0x0219;
    EXPECT_FALSE(manager->nativeEventFilter("xcb_generic_event_t", &message, &result));
    EXPECT_FALSE(manager->nativeEventFilter("windows_generic_MSG", nullptr, &result));
    EXPECT_EQ(Count("time out start"), 0);
}

TEST_F(DeviceManagerTest, EnvironmentChoosesTheEmulatorBackend) {
    const ScopedEnvironment port("QLM4800_PORT", port_.toLocal8Bit());
    auto emulator = CreateDeviceManagerBackend();
    const ScopedEnvironment noPort("QLM4800_PORT");
    auto system = CreateDeviceManagerBackend();
    EXPECT_NE(dynamic_cast<DeviceManagerBackendEmulator*>(emulator.get()), nullptr);
    EXPECT_NE(dynamic_cast<DeviceManagerBackendUdev*>(system.get()), nullptr);
}

// No QLM4800 is attached to a build machine, and this machine has udev's
// library and a netlink socket but no USB bus: the walk completes and finds
// nothing, the monitor starts (once however often it is started) and stops,
// and the manager reports the device absent exactly once.
TEST(DeviceManagerBackendUdevTest, ScanFindsNoDeviceAndTheMonitorStartsAndStops) {
    DeviceManagerBackendUdev backend;
    EXPECT_EQ(backend.Scan(), DeviceManagerBackend::ScanResult::Absent);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(backend.Start()) << "round " << round;
        EXPECT_TRUE(backend.IsMonitoring());
        EXPECT_TRUE(backend.Start()) << "a second start changes nothing";
        EXPECT_TRUE(backend.IsMonitoring());
        QCoreApplication::processEvents();
        backend.Stop();
        EXPECT_FALSE(backend.IsMonitoring());
    }
    DeviceManager manager(std::make_unique<DeviceManagerBackendUdev>());
    QSignalSpy spy(&manager, &DeviceManager::SignalDeviceChanged);
    manager.Scan();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(LastState(spy));
}

// The device emulator's own unplug and plug commands, with the backend chosen
// from QLM4800_PORT as the program does.
TEST_F(DeviceManagerTest, EmulatorUnplugAndPlugReachTheSignal) {
    EmulatorProcess emulator;
    ASSERT_TRUE(emulator.StartAsPort());
    DeviceManager manager;
    QSignalSpy spy(&manager, &DeviceManager::SignalDeviceChanged);
    manager.Scan();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(LastState(spy));

    ASSERT_TRUE(emulator.Unplug());
    ASSERT_TRUE(WaitForSignals(spy, 2));
    EXPECT_FALSE(LastState(spy));

    ASSERT_TRUE(emulator.Plug());
    ASSERT_TRUE(WaitForSignals(spy, 3));
    EXPECT_TRUE(LastState(spy));
    EXPECT_EQ(Count("time out start"), 2);
}
