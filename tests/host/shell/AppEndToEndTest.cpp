// The QLM4800 program end to end, on its own X server at 1920x1080 and against
// the device emulator: it starts on the device-check page with the device
// unplugged, shows the home window with the diagnosis chosen and the device's
// versions stored once the device is plugged in, and empties the versions
// when it is pulled out again (without going back to the device-check page).
#include "EmulatorProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

constexpr int kStartTimeoutMs = 20000;
constexpr int kStepTimeoutMs = 15000;

// An X server of its own on a display it picks itself (-displayfd).
class XServer {
public:
    XServer() {
        process_.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        QDeadlineTimer deadline(10000);
        while (!process_.canReadLine()) {
            if (deadline.hasExpired() || !process_.waitForReadyRead(100)) {
                if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) return;
            }
        }
        display_ = QStringLiteral(":") + QString::fromLatin1(process_.readLine()).trimmed();
    }
    ~XServer() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    QString Display() const { return display_; }

private:
    QProcess process_;
    QString display_;
};

class Program {
public:
    Program(const QString& appDir, const QString& display, const QString& port) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QLM4800_PORT"), port);
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(appDir + QStringLiteral("/QLM4800"), QStringList());
    }
    ~Program() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    // Waits until the program's trace holds the text; false after the time-out.
    bool WaitFor(const QString& text, int timeoutMs) {
        QDeadlineTimer deadline(timeoutMs);
        while (!output_.contains(text)) {
            if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) return false;
            process_.waitForReadyRead(100);
            output_ += QString::fromUtf8(process_.readAll());
        }
        return true;
    }
    QString Output() {
        output_ += QString::fromUtf8(process_.readAll());
        return output_;
    }
    QProcess& Process() { return process_; }

private:
    QProcess process_;
    QString output_;
};

QString Preference(const QString& appDir, const QString& key) {
    QSettings settings(appDir + QStringLiteral("/Data/Preference.ini"), QSettings::IniFormat);
    return settings.value(key, QStringLiteral("<absent>")).toString();
}

bool WaitForPreference(const QString& appDir, const QString& key, const QString& value, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (Preference(appDir, key) != value) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(100);
    }
    return true;
}

// The top-level windows of the display as xwininfo lists them.
QString WindowTree(const QString& display) {
    QProcess xwininfo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    xwininfo.setProcessEnvironment(environment);
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    xwininfo.waitForFinished(10000);
    return QString::fromUtf8(xwininfo.readAllStandardOutput());
}

TEST(AppEndToEndTest, DeviceCheckPageThenHomeWindowWithTheVersionsOfTheDevice) {
    XServer x;
    ASSERT_FALSE(x.Display().isEmpty()) << "no X server";

    EmulatorProcess emulator;
    ASSERT_TRUE(emulator.Start(QStringLiteral(
        R"({"device": {"bootVersion": "V1.00.002", "firmwareVersion": "V2.03.015"}})")));
    ASSERT_TRUE(emulator.Unplug());

    // An installed application directory of its own: the program and its translations.
    QTemporaryDir appDir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(QLM_APP_DIR "/QLM4800"), appDir.filePath(QStringLiteral("QLM4800"))));
    QFile::setPermissions(appDir.filePath(QStringLiteral("QLM4800")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(appDir.filePath(QStringLiteral("translations")));
    for (const QFileInfo& qm : QDir(QStringLiteral(QLM_APP_DIR "/translations")).entryInfoList({"*.qm"})) {
        QFile::copy(qm.filePath(), appDir.filePath(QStringLiteral("translations/") + qm.fileName()));
    }

    Program program(appDir.path(), x.Display(), emulator.Link());
    ASSERT_TRUE(program.WaitFor(QStringLiteral("main window shown"), kStartTimeoutMs)) << program.Output().toStdString();
    ASSERT_TRUE(program.WaitFor(QStringLiteral("waiting for the device"), kStepTimeoutMs));
    EXPECT_FALSE(program.Output().contains(QStringLiteral("home window shown")));
    // The frameless main window of the design size on a 1920x1080 screen.
    const QString tree = WindowTree(x.Display());
    EXPECT_TRUE(tree.contains(QStringLiteral("\"QLM4800\"")) && tree.contains(QStringLiteral("1200x800")))
        << tree.toStdString();

    ASSERT_TRUE(emulator.Plug());
    ASSERT_TRUE(program.WaitFor(QStringLiteral("home window shown"), kStepTimeoutMs)) << program.Output().toStdString();
    EXPECT_TRUE(program.WaitFor(QStringLiteral("moduleType=2"), kStepTimeoutMs));
    // The versions are read beside the window, not before it is shown.
    EXPECT_TRUE(WaitForPreference(appDir.path(), QStringLiteral("about/firmware_version"),
                                  QStringLiteral("V2.03.015"), kStepTimeoutMs))
        << program.Output().toStdString();
    EXPECT_EQ(Preference(appDir.path(), QStringLiteral("about/boot_version")), QStringLiteral("V1.00.002"));
    EXPECT_EQ(Preference(appDir.path(), QStringLiteral("dianosis/in_dianosis")), QStringLiteral("false"));

    ASSERT_TRUE(emulator.Unplug());
    // The firmware version is cleared after the boot version: once it is empty, both are.
    EXPECT_TRUE(WaitForPreference(appDir.path(), QStringLiteral("about/firmware_version"), QString(), kStepTimeoutMs))
        << program.Output().toStdString();
    EXPECT_EQ(Preference(appDir.path(), QStringLiteral("about/boot_version")), QString());
    EXPECT_EQ(program.Output().count(QStringLiteral("waiting for the device")), 1);
    EXPECT_EQ(program.Process().state(), QProcess::Running);
}

}  // namespace
