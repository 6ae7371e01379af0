// The module bridge end to end on its two threads: the real module library
// loaded by VehicleCommon, screens and replies through the queued chain.
#include "BridgeFixture.h"

#include "CollectionInfo.h"
#include "Display.h"
#include "InstallThread.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "ScopedEnvironment.h"
#include "UIRecords.h"
#include "UpdateStaging.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <optional>

namespace {

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// The first screen of a normal start, with its first step button.
int FirstStepId(const QString& screen) {
    VehicleSelectInfo record;
    record.FromJson(Utf8(screen));
    return record.ManualSelect.Items.empty() ? -1 : record.ManualSelect.Items.front().Id;
}

}  // namespace

using Bridge = BridgeFixture;

TEST_F(Bridge, NormalStartShowsVehicleSelectionAndFillsTheStartRecord) {
    DiagController controller;
    Watch(controller);
    controller.Start(DiagController::ModulePath(), QString());
    ASSERT_TRUE(WaitForScreens(1)) << failures.join('\n').toStdString();

    UIBaseData first;
    ASSERT_TRUE(first.FromJson(Utf8(screens.front())));
    EXPECT_EQ(first.UIType, "VehicleSelect");
    EXPECT_EQ(first.VisualId, "0001000000000000");

    const StartupInfo startup = StartRecord(controller);
    EXPECT_EQ(startup.mode, 0);
    EXPECT_EQ(startup.reservedFlag, 1);
    EXPECT_EQ(startup.locale, "en_US");
    EXPECT_EQ(startup.vehicleRoot, QFile::encodeName(app.FilePath("/Vehicles")).toStdString());
    EXPECT_TRUE(startup.historyData.empty());
    EXPECT_TRUE(startup.reserved1.empty() && startup.mode1Data.empty() && startup.mode3Data.empty());
    EXPECT_TRUE(failures.isEmpty());
    controller.Close();
    Settle(controller);
}

// The program publishes the screen size once, before any diagnosis thread;
// a start leaves the environment alone, as the module may be reading it.
TEST_F(Bridge, TheScreenSizeIsPublishedOnceAndAStartLeavesItAlone) {
    const ScopedEnvironment size(DiagController::kScreenSizeVariable);
    DiagController::PublishScreenSize();
    // The offscreen platform's primary screen.
    EXPECT_EQ(qgetenv(DiagController::kScreenSizeVariable), QByteArray("800x600"));

    qputenv(DiagController::kScreenSizeVariable, "1280x1024");
    DiagController controller;
    Watch(controller);
    controller.Start(DiagController::ModulePath(), QString());
    ASSERT_TRUE(WaitForScreens(1)) << failures.join('\n').toStdString();
    EXPECT_EQ(qgetenv(DiagController::kScreenSizeVariable), QByteArray("1280x1024"));
    controller.Close();
    Settle(controller);
}

// A shop's PC may keep the program under any folder name: the path reaches
// the loader in the platform's own form, not through a code page.
TEST_F(Bridge, AModuleUnderAFolderNamedInAnyAlphabetLoads) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QStringLiteral("/Werkstätten Łódź 诊断");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString module = folder + QStringLiteral("/QLMVehicle_Release.so");
    ASSERT_TRUE(QFile::copy(DiagController::ModulePath(), module));
    DiagController controller;
    Watch(controller);
    controller.Start(module, QString());
    EXPECT_TRUE(WaitForScreens(1)) << failures.join('\n').toStdString();
    EXPECT_TRUE(failures.isEmpty());
    controller.Close();
    Settle(controller);
}

TEST_F(Bridge, HistoryTextStartsInModeTwoWithTheTextAsIs) {
    CollectionInfo stored;
    stored.SetBrand(QStringLiteral("Zoë"));
    stored.SetModel(QStringLiteral("M"));
    stored.SetYear(QStringLiteral("2020"));
    stored.SetSellArea(QStringLiteral("1"));
    stored.SetVisualId(QStringLiteral("1/2/3"));
    const QString history = stored.ToHistoryJson();

    DiagController controller;
    Watch(controller);
    controller.Start(DiagController::ModulePath(), history);
    Settle(controller);
    const StartupInfo startup = StartRecord(controller);
    EXPECT_EQ(startup.mode, 2);
    EXPECT_EQ(startup.historyData, Utf8(history));

    // The next start without history is a normal one again.
    controller.Close();
    controller.Start(DiagController::ModulePath(), QString());
    Settle(controller);
    EXPECT_EQ(StartRecord(controller).mode, 0);
    EXPECT_TRUE(StartRecord(controller).historyData.empty());
    controller.Close();
    Settle(controller);
}

struct LocaleCase {
    int language;  // 0: preference not set
    int country;
    const char* locale;
};

class BridgeLocale : public BridgeFixture, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(BridgeLocale, LocaleComesFromTheLanguageAndCountryPreferences) {
    const LocaleCase& c = GetParam();
    if (c.language != 0) {
        SetPreference(PreferenceKeys::kCurrentLanguageType, c.language);
        SetPreference(PreferenceKeys::kCurrentCountryType, c.country);
    }
    DiagController controller;
    Watch(controller);
    controller.Start(DiagController::ModulePath(), QString());
    Settle(controller);
    EXPECT_EQ(StartRecord(controller).locale, c.locale);
    controller.Close();
    Settle(controller);
}

INSTANTIATE_TEST_SUITE_P(Preferences, BridgeLocale,
                         ::testing::Values(LocaleCase{0, 0, "en_US"}, LocaleCase{25, 44, "zh_CN"},
                                           LocaleCase{42, 82, "de_DE"}, LocaleCase{31, 224, "en_GB"}));

TEST_F(Bridge, RepliesReachTheModuleAndUnparsableOnesAreIgnored) {
    DiagController controller;
    Watch(controller);
    controller.Start(DiagController::ModulePath(), QString());
    ASSERT_TRUE(WaitForScreens(1));
    const int step = FirstStepId(screens.front());
    ASSERT_NE(step, -1);

    controller.OnReplyData(QStringLiteral("{not json"));
    controller.OnReplyData(QString());
    Settle(controller);
    EXPECT_EQ(screens.size(), 1);

    UIACKData reply;
    reply.UIType = "VehicleSelect";
    reply.VisualId = "0001000000000000";
    reply.Action = kActionPressed;
    reply.Buttons = step;
    controller.OnReplyData(QString::fromStdString(reply.ToJson()));
    ASSERT_TRUE(WaitForScreens(2));
    UIBaseData next;
    ASSERT_TRUE(next.FromJson(Utf8(screens.at(1))));
    EXPECT_EQ(next.UIType, "BlockSelect");
    controller.Close();
    Settle(controller);
}

TEST_F(Bridge, CloseUnloadsAndDestroysAndTheNextStartLoadsAgain) {
    DiagController controller;
    Watch(controller);
    for (int run = 1; run <= 3; ++run) {
        controller.Start(DiagController::ModulePath(), QString());
        ASSERT_TRUE(WaitForScreens(run)) << "run " << run;
        controller.WaitForWorker();
        EXPECT_TRUE(controller.Common()->IsModuleLoaded());
        EXPECT_NE(controller.Common()->CurrentDisplay(), nullptr);
        EXPECT_NE(controller.Common()->CurrentDevice(), nullptr);
        controller.Close();
        controller.WaitForWorker();
        EXPECT_FALSE(controller.Common()->IsModuleLoaded());
        EXPECT_EQ(controller.Common()->CurrentDisplay(), nullptr);
        EXPECT_EQ(controller.Common()->CurrentDevice(), nullptr);
    }
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(Bridge, DestroyingTheControllerWithAModuleLoadedStopsCleanly) {
    auto controller = std::make_unique<DiagController>();
    Watch(*controller);
    controller->Start(DiagController::ModulePath(), QString());
    ASSERT_TRUE(WaitForScreens(1));
    controller.reset();  // no close: the library goes without its unload call
}

struct FailureCase {
    const char* name;
    const char* reasonPart;
};

class BridgeFailure : public BridgeFixture, public ::testing::WithParamInterface<FailureCase> {};

// Each failure ends like a closed diagnosis (the module unloaded, Display and
// Device gone), so the next start, without a close, loads the module afresh.
TEST_P(BridgeFailure, FailedStartIsReportedOnceAndTheNextStartWorks) {
    const std::string name = GetParam().name;
    QString path;
    std::optional<TempAppDir> bare(std::in_place);  // the application directory until it is reset
    if (name == "missing library") {
        path = bare->FilePath("/Vehicles/TPMS/QLMVehicle_Release.so");
    } else if (name == "no entry point") {
        path = QStringLiteral("libz.so.1");
    } else {  // no texts or menus: the module alone, without its Res folder
        QDir().mkpath(bare->FilePath("/Vehicles/TPMS"));
        ASSERT_TRUE(QFile::link(QStringLiteral(QLM_APP_DIR "/Vehicles/TPMS/QLMVehicle_Release.so"),
                                bare->FilePath("/Vehicles/TPMS/QLMVehicle_Release.so")));
        path = DiagController::ModulePath();
    }
    {
        DiagController controller;
        Watch(controller);
        controller.Start(path, QString());
        Settle(controller);
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures.front().contains(QLatin1String(GetParam().reasonPart))) << Utf8(failures.front());
        EXPECT_TRUE(screens.isEmpty());
        EXPECT_FALSE(controller.Common()->IsModuleLoaded());
        EXPECT_EQ(controller.Common()->CurrentDisplay(), nullptr);
        EXPECT_EQ(controller.Common()->CurrentDevice(), nullptr);

        bare.reset();  // back to the fixture's application directory
        failures.clear();
        controller.Start(DiagController::ModulePath(), QString());
        EXPECT_TRUE(WaitForScreens(1)) << failures.join('\n').toStdString();
        EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
        controller.Close();
        Settle(controller);
    }
}

INSTANTIATE_TEST_SUITE_P(Causes, BridgeFailure,
                         ::testing::Values(FailureCase{"missing library", "cannot load"},
                                           FailureCase{"no entry point", "has no QLMMain"},
                                           FailureCase{"no texts", "sent no screen"}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& c : n) if (c == ' ') c = '_';
                             return n;
                         });

// ---- after an update ---------------------------------------------------------------------------

// An application directory with a copy of the built vehicle data (an update
// changes it), and an update of it swapped in as the installer leaves it.
class BridgeAfterUpdate : public ::testing::Test {
protected:
    static constexpr int kStartTimeoutMs = 20000;

    void SetUp() override {
        std::error_code error;
        std::filesystem::copy(QLM_APP_DIR "/Vehicles", app.FilePath("/Vehicles").toStdString(),
                              std::filesystem::copy_options::recursive, error);
        ASSERT_FALSE(error) << error.message();
    }

    // Swaps in an update that carries these files (paths below Vehicles/).
    void Update(const QList<QPair<QString, QByteArray>>& files) {
        const QString root = InstallThread::VehicleDataRoot();
        ASSERT_TRUE(UpdateStaging::PrepareStaging(root));
        for (const auto& [path, content] : files) {
            const QString staged = UpdateStaging::StagingDir(root) + QLatin1Char('/') + path;
            QDir().mkpath(QFileInfo(staged).absolutePath());
            QFile file(staged);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        ASSERT_TRUE(UpdateStaging::Commit(root, QStringLiteral("V9.9")));
        ASSERT_TRUE(UpdateStaging::IsPending(root));
    }

    // Starts a diagnosis; the first screen, or empty when none came.
    QString Start(DiagController& controller) {
        QObject::connect(&controller, &DiagController::SignalUpdateData, &controller,
                         [this](const QString& data) { screens << data; });
        QObject::connect(&controller, &DiagController::SignalStartFailed, &controller,
                         [this](const QString& reason) { failures << reason; });
        QObject::connect(&controller, &DiagController::SignalUpdateRolledBack, &controller,
                         [this] { ++rollBacks; });
        controller.Start(DiagController::ModulePath(), QString());
        QDeadlineTimer deadline(kStartTimeoutMs);
        while (screens.isEmpty() && failures.isEmpty() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        controller.WaitForWorker();
        QCoreApplication::processEvents();
        return screens.value(0);
    }

    TempAppDir app;
    QStringList screens;
    QStringList failures;
    int rollBacks = 0;
};

// A module that does not load puts the version before it back, and the
// diagnosis starts with that one; the technician is told.
TEST_F(BridgeAfterUpdate, AModuleThatDoesNotLoadIsRolledBackAndTheOldOneStarts) {
    const QString module = QStringLiteral("/Vehicles/TPMS/QLMVehicle_Release.so");
    const QByteArray working = app.Read(module);
    ASSERT_FALSE(working.isEmpty());
    Update({{QStringLiteral("TPMS/QLMVehicle_Release.so"), QByteArrayLiteral("not a library")},
            {QStringLiteral("TPMS/version.txt"), QByteArrayLiteral("V9.9\n")}});

    DiagController controller;
    EXPECT_FALSE(Start(controller).isEmpty()) << failures.join('\n').toStdString();
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_EQ(rollBacks, 1);
    EXPECT_FALSE(UpdateStaging::IsPending(InstallThread::VehicleDataRoot()));
    EXPECT_EQ(app.Read(module), working);
    EXPECT_NE(app.Read(QStringLiteral("/Vehicles/TPMS/version.txt")), QByteArrayLiteral("V9.9\n"));
    controller.Close();
    controller.WaitForWorker();
}

// An update that starts is kept: no longer pending, nothing put back.
TEST_F(BridgeAfterUpdate, AnUpdateThatStartsIsKept) {
    Update({{QStringLiteral("TPMS/version.txt"), QByteArrayLiteral("V9.9\n")}});

    DiagController controller;
    EXPECT_FALSE(Start(controller).isEmpty()) << failures.join('\n').toStdString();
    EXPECT_EQ(rollBacks, 0);
    EXPECT_FALSE(UpdateStaging::IsPending(InstallThread::VehicleDataRoot()));
    EXPECT_EQ(app.Read(QStringLiteral("/Vehicles/TPMS/version.txt")), QByteArrayLiteral("V9.9\n"));
    controller.Close();
    controller.WaitForWorker();
}
