// The upgrade page against the real parts: the update service on 127.0.0.1,
// packages the data tool builds from the built application directory, the
// installer, the device emulator's boot loader, and the home window around
// the page. Every wait is bounded.
//
// Pictures: with QLM_UPGRADE_SCREENSHOTS=DIR the screen test saves the page in
// each state as DIR/upgrade-STATE.png (run it under Xvfb at 1920x1080 for the
// design size); without it the test still checks the layout of every state.
#include "DownloadFile.h"
#include "EmulatorProcess.h"
#include "HomeWindow.h"
#include "Loading.h"
#include "LocalDatabase.h"
#include "MenuButton.h"
#include "NavigationBar.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "ShellTestSupport.h"
#include "Skin.h"
#include "TempAppDir.h"
#include "Toast.h"
#include "UpdateServiceProcess.h"
#include "UpgradeDetailWidget.h"
#include "UpgradeFrame.h"
#include "UpgradeView.h"
#include "VehicleInfoTable.h"
#include "VersionFiles.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <ostream>

// Readable failure messages for the toolkit's strings (found by argument
// lookup, hence outside the unnamed namespace).
static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Bound for one query of the page.
constexpr int kQueryWaitMs = 30000;
// Bound for a whole run of downloads and installs.
constexpr int kRunWaitMs = 120000;
// Bound for a firmware run.
constexpr int kFirmwareWaitMs = 90000;
// Bound for each external program, and again for its end after a kill.
constexpr int kProcessMs = 60000;
// Bound for the queue of notices to run empty after each test.
constexpr int kToastsGoneMs = 20000;

const QString kInUpgrade = QString::fromLatin1(PreferenceKeys::kInUpgrade);
const QString kFirmwareVersion = QString::fromLatin1(PreferenceKeys::kFirmwareVersion);
// The data tool that builds the packages served in these tests.
const QString kDataTool = QStringLiteral(QLM_BIN_DIR "/qlm-data");
// The vehicle data of the built application, the source of every built package and copied whole
// into one test.
const QString kBuiltVehicles = QStringLiteral(QLM_APP_DIR "/Vehicles");

// The page's texts, compared exactly, so any change of wording on the page must be made here too.
const QString kUpToDate = QStringLiteral("All software is up to date");
const QString kDownloading = QStringLiteral("Download...");
const QString kInstalling = QStringLiteral("Install...");
const QString kInstalled = QStringLiteral("Installation completed");
const QString kDownloadFailed = QStringLiteral("Download Failed");
const QString kInstallFailed = QStringLiteral("Installation Failed");
const QString kUpgrade = QStringLiteral("Upgrade");
const QString kRetry = QStringLiteral("Retry");
const QString kConnectHint = QStringLiteral("Connect devices to QLM4800 via USB ....");

bool InUpgrade() {
    // The preference the page holds while a run goes on; unset counts as false.
    return GetPreferenceBool(kInUpgrade, false);
}

QByteArray Bytes(int count, char seed) {
    QByteArray bytes(count, '\0');
    // A fixed pattern that differs by seed. With seed 3, byte 0 is 3, byte 1 is 34, and byte 256
    // is 3 + 7936 + 1, which is 4 as a char. The i >> 8 term shifts the pattern every 256 bytes,
    // so it does not simply repeat.
    for (int i = 0; i < count; ++i) bytes[i] = static_cast<char>(seed + i * 31 + (i >> 8));
    return bytes;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives empty bytes, which the callers' emptiness checks catch.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a program to its end; its exit code, or -1 when it did not end normally.
int RunProgram(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess process;
    // Standard output and errors in one stream, so a failure message shows both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A program that overruns or crashes is killed and waited for, so none is left running, and
    // counts as -1.
    if (!process.waitForFinished(kProcessMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished(kProcessMs);
        return -1;
    }
    if (output != nullptr) *output = process.readAll();
    return process.exitCode();
}

bool CopyTree(const QString& from, const QString& to) {
    // Only files, hidden ones included, are walked; folders come about from the files' paths, so
    // empty folders are not copied.
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).absolutePath())) return false;
        // Removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(target);
        if (!QFile::copy(source, target)) return false;
    }
    return true;
}

// One package of the service's catalogue.
struct Offer {
    // Also the seed of the default content and the first part of the file name.
    int id;
    const char* softId;
    const char* name;
    const char* type;
    const char* version;
    // Used only when no content is given.
    int bytes = 1000;
};

QString FileNameOf(const Offer& offer) {
    // For example {31, ..., "TPMSLIB", ..., "V9.02.000"} gives "31_TPMSLIB_V9.02.000.bin". Neither
    // the soft id nor the type is part of the name.
    return QStringLiteral("%1_%2_%3.bin")
        .arg(offer.id)
        .arg(QLatin1String(offer.name), QLatin1String(offer.version));
}

// What this installation holds; nullptr: no version file (or preference).
struct Installed {
    const char* vehicleData = "V1.0";
    const char* tpmsLibrary = "V1.0";
    const char* application = "V1.0";
    // The firmware default is older than every firmware offered in these tests.
    const char* firmware = "V2.03.015";
};

// "name version" of each package, in the order given.
QStringList Describe(const QList<SoftwareData>& packages) {
    QStringList texts;
    for (const SoftwareData& package : packages)
        texts << package.getSoft_name() + QLatin1Char(' ') + package.getVersion();
    return texts;
}

QStringList DescribeShown(const UpgradeFrame* frame) {
    QStringList texts;
    for (const UpgradeDetailWidget* detail : frame->Details())
        texts << detail->NameText() + QLatin1Char(' ') + detail->VersionText();
    return texts;
}

// The page's progress bar and label, in the order they changed, with the
// run flag as it was at each label.
class RunRecorder {
public:
    explicit RunRecorder(UpgradeView* page) {
        QObject::connect(page, &UpgradeView::SigRefreshPrg, &context_, [this](int percent) {
            events_.append({QString(), percent, false});
        });
        // The run flag is read at the moment each label arrives, so the flags show whether the
        // preference stayed set through every step.
        QObject::connect(page, &UpgradeView::SigRefreshPrgLabel, &context_, [this](const QString& text) {
            events_.append({text, -1, InUpgrade()});
        });
    }

    QStringList Labels() const {
        QStringList labels;
        for (const Event& event : events_) {
            // A percent below 0 marks a label.
            if (event.percent < 0) labels << event.label;
        }
        return labels;
    }
    QList<bool> InUpgradeAtLabels() const {
        QList<bool> flags;
        for (const Event& event : events_) {
            if (event.percent < 0) flags << event.inUpgrade;
        }
        // A progress value is stored with an empty label; only its percent matters, and the run
        // flag is recorded only at labels.
        return flags;
    }
    // The progress values of each label's step. The bar is emptied just
    // before the label of a new step; that 0 starts the new step.
    QList<QList<int>> ProgressByLabel() const {
        // Each label opens a new list, and later values go into the newest list; values before the
        // first label are dropped. A trailing 0 of the previous list moves into the new one. For
        // example 60, 100, 0, "Install...", 40, 100 gives [..., 60, 100] and [0, 40, 100].
        QList<QList<int>> steps;
        for (const Event& event : events_) {
            if (event.percent < 0) {
                steps.append(QList<int>());
                if (steps.size() > 1 && !steps[steps.size() - 2].isEmpty() &&
                    steps[steps.size() - 2].last() == 0)
                    steps.last().append(steps[steps.size() - 2].takeLast());
            } else if (!steps.isEmpty()) {
                steps.last().append(event.percent);
            }
        }
        return steps;
    }

private:
    struct Event {
        QString label;
        int percent;  // -1: a label
        bool inUpgrade;
    };
    // The receiver of both connections, so they end when the recorder goes, even if the page lives
    // on.
    QObject context_;
    QList<Event> events_;
};

// A download or an installation: the bar starts at 0 (or its first value),
// never goes back and ends full.
void ExpectStepProgress(const QString& label, const QList<int>& values) {
    // A failed check ends only this void helper; the caller goes on to its next check.
    ASSERT_FALSE(values.isEmpty()) << label.toStdString();
    // Equal neighbours are allowed; only a step back fails.
    for (int i = 1; i < values.size(); ++i) EXPECT_LE(values[i - 1], values[i]) << label.toStdString();
    EXPECT_EQ(values.last(), 100) << label.toStdString();
}

class UpgradeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered before any page or home window is made.
        qRegisterMetaType<ModuleType>();
        // Without the local service no test of this fixture can run, so a failed start ends it
        // here.
        ASSERT_TRUE(service_.Start());
        // All three update preferences point at the local service process, so every query and
        // download of the page goes there and never to the built-in address.
        SetPreference(QString::fromLatin1(PreferenceKeys::kUpdateServiceUrl), service_.BaseUrl());
        // The prefix and key are taken from the service process, so the token the page builds
        // comes from that process's own prefix and key.
        SetPreference(QString::fromLatin1(PreferenceKeys::kUpdateTokenPrefix),
                      QString::fromLatin1(UpdateServiceProcess::kDefaultTokenPrefix));
        SetPreference(QString::fromLatin1(PreferenceKeys::kUpdatePublicKey), service_.PublicKeyPath());
    }

    void TearDown() override {
        // The widgets go first, so no page or window of this test is left while the queue of
        // notices runs empty.
        page_.reset();
        home_.reset();
        // The notices of this test are not shown over the next one.
        EXPECT_TRUE(shelltest::WaitFor([] { return Toast::instance()->Queued().isEmpty(); }, kToastsGoneMs));
    }

    void WriteInstalled(const Installed& installed) {
        // A null field writes nothing. The vehicle data and library versions are single-line files
        // under Vehicles, the application version is the VersionName entry of Version.txt, and the
        // firmware version is a preference, not a file.
        if (installed.vehicleData != nullptr)
            appDir_.Write(QStringLiteral("/Vehicles/TPMS/version.txt"),
                          QByteArray(installed.vehicleData) + '\n');
        if (installed.tpmsLibrary != nullptr)
            appDir_.Write(QStringLiteral("/Vehicles/TpmsLib/version.txt"),
                          QByteArray(installed.tpmsLibrary) + '\n');
        if (installed.application != nullptr)
            appDir_.Write(QStringLiteral("/Version.txt"),
                          QByteArray("[General]\nVersionName=") + installed.application + '\n');
        if (installed.firmware != nullptr)
            SetPreference(kFirmwareVersion, QString::fromLatin1(installed.firmware));
    }

    // Default content is a byte pattern of the offer's size, seeded with its id, so different
    // offers download different bytes.
    void AddOffer(const Offer& offer) { AddOffer(offer, Bytes(offer.bytes, static_cast<char>(offer.id))); }
    void AddOffer(const Offer& offer, const QByteArray& content) {
        // The service stores the content under FileNameOf, which later tests use to find the
        // downloaded file.
        service_.AddPackage(offer.id, QString::fromLatin1(offer.softId), QString::fromLatin1(offer.name),
                            QString::fromLatin1(offer.type), QString::fromLatin1(offer.version),
                            FileNameOf(offer), content);
    }

    // A package the data tool builds from the built application directory.
    QByteArray BuildPackage(const char* command, const QString& version) {
        // The zip goes into the test's work folder, named after the command and version, for
        // example "package-library-V9.02.000.zip".
        const QString out = work_.filePath(QStringLiteral("%1-%2.zip").arg(QLatin1String(command), version));
        QByteArray output;
        // EXPECT rather than ASSERT because this helper returns a value; after a failure the
        // caller gets whatever file is there, often empty, and its own emptiness check stops the
        // test.
        EXPECT_EQ(RunProgram(kDataTool, {QLatin1String(command), kBuiltVehicles, version, out}, &output), 0)
            << output.constData();
        return ReadFile(out);
    }

    // A page of its own (no home window), told whether the device is there,
    // shown (which queries) and waited for.
    UpgradeView* OpenPage(bool connected = true) {
        page_ = std::make_unique<UpgradeView>();
        // The device state is set before show, so the first query already knows it.
        page_->OnDeviceChanged(connected);
        page_->show();
        // The query must have started during show itself.
        EXPECT_TRUE(page_->IsQuerying());
        EXPECT_TRUE(WaitForQuery(page_.get()));
        return page_.get();
    }

    static bool WaitForQuery(UpgradeView* page) {
        return shelltest::WaitFor([page] { return !page->IsQuerying(); }, kQueryWaitMs);
    }

    static bool Refresh(UpgradeView* page) {
        // Returns false when the click starts no query, as while an update runs. Otherwise it
        // waits for the answer.
        page->RefreshButton()->click();
        return page->IsQuerying() && WaitForQuery(page);
    }

    // Clicks the button (Upgrade or Retry) and waits for the run to end.
    static bool RunToTheEnd(UpgradeView* page, int timeoutMs = kRunWaitMs) {
        page->UpgradeButton()->click();
        // A run must start within the click; if it did not, there is nothing to wait for.
        if (!page->IsRunning()) return false;
        return shelltest::WaitFor([page] { return !page->IsRunning(); }, timeoutMs);
    }

    // Built first and destroyed last of the members, so the files and preferences the page and the
    // service use outlast them.
    TempAppDir appDir_;
    QTemporaryDir work_;
    // Started in SetUp, not in its constructor, so a failed start is reported as a test failure.
    UpdateServiceProcess service_;
    std::unique_ptr<HomeWindow> home_;
    std::unique_ptr<UpgradeView> page_;
};

// ---- What the page offers after the first query ------------------------------

struct OfferCase {
    const char* name;
    Installed installed;
    QList<Offer> offers;
    QStringList taken;  // "name version", in working order
};

// Prints only the case name, in failure messages and in the list of parameters.
void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.name;
}

class OfferedPackages : public UpgradeViewTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferedPackages, ShowsWhatIsNewerThanInstalled) {
    const OfferCase& c = GetParam();
    WriteInstalled(c.installed);
    for (const Offer& offer : c.offers) AddOffer(offer);
    // Made before the page, so any notice the first query shows is caught.
    shelltest::ShownToasts toasts;

    UpgradeView* page = OpenPage();

    // Packages come in working order, not in the order of the catalogue.
    EXPECT_EQ(Describe(page->Packages()), c.taken);
    EXPECT_EQ(page->UpgradeButton()->isEnabled(), !c.taken.isEmpty());
    EXPECT_TRUE(page->RefreshButton()->isEnabled());
    // The empty text means an accepted answer with nothing newer; it stays hidden while there is a
    // list.
    EXPECT_EQ(page->Frame()->ShowsEmptyText(), c.taken.isEmpty());
    EXPECT_EQ(page->Frame()->Details().size(), c.taken.size());
    EXPECT_TRUE(page->IsQueried());
    // An accepted answer says nothing to the technician but the list.
    EXPECT_TRUE(Toast::instance()->Queued().isEmpty());
    EXPECT_TRUE(toasts.Texts().isEmpty());
}

// Kinds are told by type in any letter case; "DOC" and "DRIVER" are ignored even under the TPMS
// soft id. Versions compare part by part as numbers. V1.10 beats an installed V1.9 because 10 > 9.
// V1.3.10 beats V1.03.002 because 10 > 2. V1.3.2 equals V1.03.002 and is not offered. Of several
// offers of one kind only the highest version is taken. With nothing installed any version is
// newer.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, OfferedPackages,
    ::testing::Values(
        // Offered in the reverse of the working order, kinds named in other letter cases.
        OfferCase{"EachKindInWorkingOrder",
                  Installed{},
                  {{1, "QLM4800", "QLM4800", "app", "V1.1"},
                   {2, "FIRMWARE", "Firmware", "FIRMWARE", "V2.04.001"},
                   {3, "TPMSLIB", "TpmsLib", "LIB", "V1.1"},
                   {4, "TPMS", "TPMS", "Service", "V1.1"}},
                  {"TPMS V1.1", "TpmsLib V1.1", "Firmware V2.04.001", "QLM4800 V1.1"}},
        OfferCase{"VersionsCompareAsNumbers",
                  Installed{"V1.9", "V1.03.002"},
                  {{1, "TPMS", "TPMS", "SERVICE", "V1.10"}, {2, "TPMSLIB", "TPMSLIB", "LIB", "V1.3.10"}},
                  {"TPMS V1.10", "TPMSLIB V1.3.10"}},
        OfferCase{"OlderOrEqualIsNotOffered",
                  Installed{"V1.5", "V1.03.002", "V2.0", "V2.04.001"},
                  {{1, "TPMS", "TPMS", "SERVICE", "V1.5"},
                   {2, "TPMS", "TPMS", "SERVICE", "V1.4"},
                   {3, "TPMSLIB", "TPMSLIB", "LIB", "V1.3.2"},
                   {4, "QLM4800", "QLM4800", "APP", "V1.9"},
                   {5, "FIRMWARE", "FIRMWARE", "FIRMWARE", "V2.04.001"}},
                  {}},
        OfferCase{"NewestOfAKindOnly",
                  Installed{},
                  {{1, "TPMS", "TPMS", "SERVICE", "V1.2"},
                   {2, "TPMS", "TPMS", "SERVICE", "V1.3"},
                   {3, "TPMS", "TPMS", "SERVICE", "V1.1"}},
                  {"TPMS V1.3"}},
        OfferCase{
            "NothingInstalledTakesAnyVersion",
            Installed{nullptr, nullptr, nullptr, nullptr},
            {{1, "TPMS", "TPMS", "SERVICE", "V0.1"}, {2, "FIRMWARE", "FIRMWARE", "FIRMWARE", "V1.00.001"}},
            {"TPMS V0.1", "FIRMWARE V1.00.001"}},
        OfferCase{"OtherKindsAreIgnored",
                  Installed{},
                  {{1, "MANUAL", "Manual", "DOC", "V9.0"}, {2, "TPMS", "TPMS", "DRIVER", "V9.0"}},
                  {}},
        OfferCase{"AnEmptyCatalogue", Installed{}, {}, {}}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

// A listed package: its name, "Version: V..." and its size in the units the page uses.
TEST_F(UpgradeViewTest, ListedPackageShowsNameVersionAndSize) {
    WriteInstalled(Installed{});
    // 1536 bytes shown as 1.5KB means the page divides by 1024: 1536 / 1024 = 1.5.
    AddOffer({7, "TPMS", "TPMS", "SERVICE", "V1.10", 1536});

    UpgradeView* page = OpenPage();

    ASSERT_EQ(page->Frame()->Details().size(), 1);
    const UpgradeDetailWidget* detail = page->Frame()->Details().first();
    EXPECT_EQ(detail->NameText(), QStringLiteral("TPMS"));
    EXPECT_EQ(detail->VersionText(), QStringLiteral("Version: V1.10"));
    EXPECT_EQ(detail->SizeLabelText(), QStringLiteral("Size: 1.5KB"));
    EXPECT_EQ(DescribeShown(page->Frame()), QStringList{QStringLiteral("TPMS Version: V1.10")});
}

// ---- A first query that brings no list ------------------------------------------

struct FirstFailureCase {
    // Used as the test's name suffix, so it holds only letters and digits.
    const char* name;
    QJsonObject faults;   // installed before the page asks
    bool serviceStopped;  // nobody answers at the address
    // The one notice the technician must see.
    QString toast;
};

void PrintTo(const FirstFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstQueryFails : public UpgradeViewTest, public ::testing::WithParamInterface<FirstFailureCase> {};

// The technician hears why, and the page does not claim that all is up to date.
TEST_P(FirstQueryFails, SaysWhyAndListsNothing) {
    const FirstFailureCase& c = GetParam();
    WriteInstalled(Installed{});
    AddOffer({1, "TPMS", "TPMS", "SERVICE", "V1.1"});
    // Faults go in before the page exists, so its very first query meets them.
    if (!c.faults.isEmpty()) ASSERT_TRUE(service_.SetFaults(c.faults));
    if (c.serviceStopped) ASSERT_GE(service_.Stop(), 0);
    shelltest::ShownToasts toasts;

    UpgradeView* page = OpenPage();

    EXPECT_TRUE(page->Packages().isEmpty());
    EXPECT_TRUE(page->Frame()->Details().isEmpty());
    // Hidden empty text marks that no answer was accepted, as opposed to an answer with nothing
    // newer.
    EXPECT_FALSE(page->Frame()->ShowsEmptyText());
    EXPECT_FALSE(page->UpgradeButton()->isEnabled());
    // Refresh stays usable, so the technician can ask again.
    EXPECT_TRUE(page->RefreshButton()->isEnabled());
    // A notice may appear a little after the query ends, so the test waits for it before
    // comparing.
    ASSERT_TRUE(shelltest::WaitFor([&] { return !toasts.Texts().isEmpty(); }));
    // Exactly one notice, with the service's own message or, with nobody listening, the page's
    // fixed text plus the reason the connection gave.
    EXPECT_EQ(toasts.Texts(), QStringList{c.toast});
}

// The two fault objects are in the service process's own terms. One makes the query fail with a
// status and a message. The other makes it answer with a code and a message. The third case stops
// the service, so the address refuses connections.
INSTANTIATE_TEST_SUITE_P(
    Answers, FirstQueryFails,
    ::testing::Values(
        FirstFailureCase{"ServiceError",
                         QJsonObject{{"queryStatus", 503}, {"queryMessage", "Down for maintenance"}}, false,
                         QStringLiteral("Down for maintenance")},
        FirstFailureCase{"RequestRefused", QJsonObject{{"queryCode", 3}, {"queryMessage", "Token refused"}},
                         false, QStringLiteral("Token refused")},
        FirstFailureCase{"NoService", QJsonObject{}, true,
                         QStringLiteral("No connection to the update service. Check the PC's internet "
                                        "connection. (Connection refused)")}),
    [](const ::testing::TestParamInfo<FirstFailureCase>& info) { return std::string(info.param.name); });

// ---- "Refresh" after a list was shown ---------------------------------------------

enum class Change { ServiceError, Refused, CatalogueEmptied, InstalledMeanwhile };

struct RefreshCase {
    const char* name;
    Change change;
    QStringList taken;  // after the refresh
    QString toast;      // empty: none
};

void PrintTo(const RefreshCase& c, std::ostream* os) {
    *os << c.name;
}

class RefreshAfterList : public UpgradeViewTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(RefreshAfterList, KeepsOrReplacesTheList) {
    const RefreshCase& c = GetParam();
    WriteInstalled(Installed{});
    AddOffer({1, "TPMS", "TPMS", "SERVICE", "V1.1"});
    UpgradeView* page = OpenPage();
    ASSERT_EQ(Describe(page->Packages()), QStringList{QStringLiteral("TPMS V1.1")});

    // The first two make the refresh fail; an emptied catalogue is an accepted answer with nothing
    // in it. Writing V1.1 as installed leaves the same offer no longer newer.
    switch (c.change) {
        case Change::ServiceError:
            ASSERT_TRUE(service_.SetFaults({{"queryStatus", 503}, {"queryMessage", "Down for maintenance"}}));
            break;
        case Change::Refused:
            ASSERT_TRUE(service_.SetFaults({{"queryCode", 2}, {"queryMessage", "Unknown product"}}));
            break;
        case Change::CatalogueEmptied:
            service_.WriteCatalogue(QJsonArray());
            break;
        case Change::InstalledMeanwhile:
            appDir_.Write(QStringLiteral("/Vehicles/TPMS/version.txt"), "V1.1\n");
            break;
    }
    // Made after the change, so only notices of the refresh are caught.
    shelltest::ShownToasts toasts;
    ASSERT_TRUE(Refresh(page));

    // A failed refresh keeps the list shown before; an accepted answer replaces it, even with
    // nothing.
    EXPECT_EQ(Describe(page->Packages()), c.taken);
    EXPECT_EQ(page->Frame()->Details().size(), c.taken.size());
    EXPECT_EQ(page->Frame()->ShowsEmptyText(), c.taken.isEmpty());
    EXPECT_EQ(page->UpgradeButton()->isEnabled(), !c.taken.isEmpty());
    if (c.toast.isEmpty()) {
        // Queued at once when the answer is handled; the answer is handled.
        EXPECT_TRUE(Toast::instance()->Queued().isEmpty());
        EXPECT_TRUE(toasts.Texts().isEmpty());
    } else {
        ASSERT_TRUE(shelltest::WaitFor([&] { return !toasts.Texts().isEmpty(); }));
        EXPECT_EQ(toasts.Texts(), QStringList{c.toast});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RefreshAfterList,
    ::testing::Values(
        RefreshCase{"ServiceErrorKeepsTheList",
                    Change::ServiceError,
                    {"TPMS V1.1"},
                    QStringLiteral("Down for maintenance")},
        RefreshCase{"RefusalKeepsTheList", Change::Refused, {"TPMS V1.1"}, QStringLiteral("Unknown product")},
        RefreshCase{"AcceptedEmptyAnswerClearsTheList", Change::CatalogueEmptied, {}, QString()},
        RefreshCase{"NothingNewerAnyMore", Change::InstalledMeanwhile, {}, QString()}),
    [](const ::testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.name); });

// While an update runs elsewhere the page does not ask; once it is over it does.
TEST_F(UpgradeViewTest, NoQueryWhileAnUpdateRuns) {
    WriteInstalled(Installed{});
    AddOffer({1, "TPMS", "TPMS", "SERVICE", "V1.1"});
    // Set before the page exists, as if a run elsewhere held it.
    SetPreference(kInUpgrade, true);

    // OpenPage is not used, because it expects show to start a query.
    page_ = std::make_unique<UpgradeView>();
    page_->show();
    // Neither showing the page nor clicking Refresh asks the service while the flag is set.
    EXPECT_FALSE(page_->IsQuerying());
    page_->RefreshButton()->click();
    EXPECT_FALSE(page_->IsQuerying());
    EXPECT_TRUE(page_->Packages().isEmpty());

    // Clearing the preference alone is enough for Refresh to query again.
    SetPreference(kInUpgrade, false);
    ASSERT_TRUE(Refresh(page_.get()));
    EXPECT_EQ(Describe(page_->Packages()), QStringList{QStringLiteral("TPMS V1.1")});
    QStringList queries;
    // Each query is a POST line in the service's log. One line in all shows that neither the show
    // nor the first click reached the service.
    for (const QString& line : service_.LogLines()) {
        if (line.startsWith(QLatin1String("POST "))) queries << line;
    }
    EXPECT_EQ(queries.size(), 1) << queries.join(QLatin1Char('\n')).toStdString();
}

// SignalStop ends the wait: the overlay goes at once, and the answer that
// comes later (here: the connection closed) changes nothing and says nothing.
TEST_F(UpgradeViewTest, StoppedQueryIsDropped) {
    // Accepts connections but never answers, so the page's query stays open for as long as the
    // test needs.
    QTcpServer silent;
    // Port 0 lets the system pick a free port, which then goes into the service address.
    ASSERT_TRUE(silent.listen(QHostAddress(QHostAddress::LocalHost), 0));
    SetPreference(QString::fromLatin1(PreferenceKeys::kUpdateServiceUrl),
                  QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    page_ = std::make_unique<UpgradeView>();
    page_->show();
    ASSERT_TRUE(page_->IsQuerying());
    // A connection arriving shows the request went out before the stop.
    ASSERT_TRUE(shelltest::WaitFor([&] { return silent.hasPendingConnections(); }, kQueryWaitMs));
    QTcpSocket* connection = silent.nextPendingConnection();
    // The loading overlay is visible while the query waits.
    EXPECT_NE(shelltest::FindVisible<Loading>(), nullptr);

    // The stop is emitted from outside, as another part of the program would.
    emit page_->SignalStop();
    EXPECT_FALSE(page_->IsQuerying());
    EXPECT_EQ(shelltest::FindVisible<Loading>(), nullptr);

    // Made after the stop, so it catches only notices caused by the late ending of the request.
    shelltest::ShownToasts toasts;
    // The toolkit may try the request again on a new connection: no more answers.
    const auto refuse = [&] {
        while (silent.hasPendingConnections()) silent.nextPendingConnection()->abort();
    };
    // Any further connection is aborted as soon as it arrives.
    QObject::connect(&silent, &QTcpServer::newConnection, refuse);
    // Drains connections that are already waiting, which the new-connection signal will not report
    // again.
    refuse();
    // Aborting the first connection ends the page's request with an error, the late answer the
    // stop must ignore.
    connection->abort();
    // No longer listening, so any later attempt is refused outright.
    silent.close();
    // The checks below run once the page has enabled Refresh again.
    ASSERT_TRUE(shelltest::WaitFor([&] { return page_->RefreshButton()->isEnabled(); }, kQueryWaitMs));
    EXPECT_TRUE(Toast::instance()->Queued().isEmpty());
    EXPECT_TRUE(toasts.Texts().isEmpty());
    EXPECT_TRUE(page_->Packages().isEmpty());
    // As after a failed query: no list, and no claim that nothing is newer.
    EXPECT_FALSE(page_->Frame()->ShowsEmptyText());
}

// ---- Runs ---------------------------------------------------------------------------

// Vehicle data and TPMS library, built by the data tool, installed one after
// the other into a copy of the built application directory, with the page in
// the home window.
TEST_F(UpgradeViewTest, VehicleDataAndLibraryAreInstalledOneAfterTheOther) {
    // The real built vehicle data is copied in, so the packages built from the same folder replace
    // real files.
    ASSERT_TRUE(CopyTree(kBuiltVehicles, appDir_.FilePath(QStringLiteral("/Vehicles"))));
    // Versions as the page would read them from the copy, and so not empty.
    const QString vehicleBefore = ReadVehicleVersion().trimmed();
    const QString libraryBefore = ReadTpmsLibVersion().trimmed();
    ASSERT_FALSE(vehicleBefore.isEmpty());
    ASSERT_FALSE(libraryBefore.isEmpty());
    const QString vehicleNew = QStringLiteral("V9.01.000");
    const QString libraryNew = QStringLiteral("V9.02.000");
    // Built from the built folder, not from the copy the run changes.
    const QByteArray library = BuildPackage("package-library", libraryNew);
    const QByteArray vehicles = BuildPackage("package-vehicles", vehicleNew);
    ASSERT_FALSE(library.isEmpty());
    ASSERT_FALSE(vehicles.isEmpty());
    // Offered library first: the page still works on the vehicle data first.
    AddOffer({11, "TPMSLIB", "TPMSLIB", "LIB", "V9.02.000"}, library);
    AddOffer({12, "TPMS", "TPMS", "SERVICE", "V9.01.000"}, vehicles);
    {
        // A stored vehicle record under the vehicle connection, made so the check after the run
        // can see whether the vehicle data install cleared it.
        VehicleInfoTable table(QString::fromLatin1(LocalDatabase::kVehicleConnection));
        ASSERT_TRUE(table.CreateTable());
        table.SetData(QStringLiteral("N001002003"), QStringLiteral(R"({"sensors":[]})"));
        ASSERT_FALSE(table.GetData(QStringLiteral("N001002003")).isEmpty());
    }
    // Removed after the table object has gone out of scope, so the connection is no longer in use.
    LocalDatabase::RemoveConnection(QString::fromLatin1(LocalDatabase::kVehicleConnection));

    home_ = std::make_unique<HomeWindow>();
    home_->show();
    QTest::mouseClick(home_->Navigation()->Button(ModuleUpgrade), Qt::LeftButton);
    // The page the navigation click made, inside the home window.
    auto* page = qobject_cast<UpgradeView*>(home_->ModuleWindow(ModuleUpgrade));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitForQuery(page));
    // Vehicle data first, though the catalogue lists the library first.
    ASSERT_EQ(Describe(page->Packages()), QStringList({"TPMS V9.01.000", "TPMSLIB V9.02.000"}));

    // Attached after the query, so it records only the run.
    RunRecorder recorder(page);
    shelltest::ShownToasts toasts;
    QSignalSpy diagnosisStops(home_.get(), &HomeWindow::SignalStopDiagnosis);
    page->UpgradeButton()->click();
    ASSERT_TRUE(page->IsRunning());
    // The home window is told once, at the start of the run, to stop the diagnosis.
    EXPECT_EQ(diagnosisStops.size(), 1);
    // The flag is set as soon as the click starts the run.
    EXPECT_TRUE(InUpgrade());
    EXPECT_FALSE(page->UpgradeButton()->isEnabled());
    EXPECT_FALSE(page->RefreshButton()->isEnabled());

    // The diagnosis is refused while the run goes on.
    QTest::mouseClick(home_->Navigation()->Button(ModuleDiagnosis), Qt::LeftButton);
    // The click on the diagnosis button leaves the upgrade page current and never creates the
    // diagnosis window.
    EXPECT_EQ(home_->CurrentModule(), ModuleUpgrade);
    EXPECT_EQ(home_->CurrentPage(), page);
    EXPECT_EQ(home_->ModuleWindow(ModuleDiagnosis), nullptr);
    EXPECT_TRUE(page->IsRunning());

    ASSERT_TRUE(shelltest::WaitFor([page] { return !page->IsRunning(); }, kRunWaitMs));

    // Three labels for each package: download, install, done.
    EXPECT_EQ(recorder.Labels(),
              QStringList({kDownloading, kInstalling, kInstalled, kDownloading, kInstalling, kInstalled}));
    EXPECT_EQ(recorder.InUpgradeAtLabels(), QList<bool>({true, true, true, true, true, true}));
    const QList<QList<int>> steps = recorder.ProgressByLabel();
    ASSERT_EQ(steps.size(), 6);
    // Steps 0, 1, 3 and 4 are the downloads and installs. The two completion labels need carry no
    // progress and are not checked.
    for (int step : {0, 1, 3, 4}) ExpectStepProgress(recorder.Labels().at(step), steps.at(step));
    // The flag is cleared once the whole run has ended.
    EXPECT_FALSE(InUpgrade());

    EXPECT_EQ(ReadVehicleVersion().trimmed(), vehicleNew);
    EXPECT_EQ(ReadTpmsLibVersion().trimmed(), libraryNew);
    EXPECT_TRUE(page->Packages().isEmpty());
    // With both packages installed nothing is left, so the empty text shows beside the final
    // outcome.
    EXPECT_TRUE(page->Frame()->ShowsEmptyText());
    EXPECT_EQ(page->Frame()->Label()->text(), kInstalled);
    EXPECT_EQ(page->Frame()->ProgressBar()->value(), 100);
    EXPECT_EQ(page->UpgradeButton()->text(), kUpgrade);
    EXPECT_FALSE(page->UpgradeButton()->isEnabled());
    EXPECT_TRUE(page->RefreshButton()->isEnabled());
    {
        VehicleInfoTable table(QString::fromLatin1(LocalDatabase::kVehicleConnection));
        ASSERT_TRUE(table.CreateTable());
        // The stored vehicle record is gone after the vehicle data install.
        EXPECT_TRUE(table.GetData(QStringLiteral("N001002003")).isEmpty());
    }
    LocalDatabase::RemoveConnection(QString::fromLatin1(LocalDatabase::kVehicleConnection));

    ASSERT_TRUE(shelltest::WaitFor([&] { return !toasts.Texts().isEmpty(); }));
    // The only notice of the whole run is the one for the refused diagnosis click.
    EXPECT_EQ(toasts.Texts(), QStringList{QStringLiteral("Upgrading... You can't diagnosis")});
}

// Without the device the outcome of a run that does not need it stays on the
// label; the hint to connect the device comes back when the device goes again.
TEST_F(UpgradeViewTest, OutcomeStaysReadableWithoutTheDevice) {
    WriteInstalled(Installed{});
    // A library package, whose install does not need the device.
    AddOffer({21, "TPMSLIB", "TPMSLIB", "LIB", "V9.02.000"}, BuildPackage("package-library", "V9.02.000"));
    UpgradeView* page = OpenPage(false);
    // Without the device the label holds the hint, and the box reads unchecked.
    EXPECT_EQ(page->Frame()->Label()->text(), kConnectHint);
    EXPECT_FALSE(page->DeviceCheckBox()->isChecked());
    EXPECT_EQ(page->DeviceCheckBox()->text(), QStringLiteral("Disconnect"));

    // The run goes through with the device absent.
    ASSERT_TRUE(RunToTheEnd(page));
    EXPECT_EQ(page->Frame()->Label()->text(), kInstalled);
    EXPECT_EQ(ReadTpmsLibVersion().trimmed(), QStringLiteral("V9.02.000"));

    // The device arriving does not wipe the outcome.
    page->OnDeviceChanged(true);
    EXPECT_TRUE(page->DeviceCheckBox()->isChecked());
    EXPECT_EQ(page->DeviceCheckBox()->text(), QStringLiteral("Connected"));
    EXPECT_EQ(page->Frame()->Label()->text(), kInstalled);
    // The device leaving puts the hint in place of the outcome.
    page->OnDeviceChanged(false);
    EXPECT_EQ(page->Frame()->Label()->text(), kConnectHint);
    page->OnDeviceChanged(true);
    // When the device returns again the label is empty; the outcome replaced by the hint does not
    // come back.
    EXPECT_EQ(page->Frame()->Label()->text(), QString());
}

// ---- Runs that fail -------------------------------------------------------------------

enum class Fault { FileStatus500, Stall, DamagedArchive };

struct FailureCase {
    const char* name;
    Fault fault;
    QString label;            // where the run stops
    // Names the label of the retry. A damaged archive keeps failing because the service still has
    // the same bytes.
    QString labelAfterRetry;  // once the fault is gone (the damaged file stays)
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedRuns : public UpgradeViewTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedRuns, StopAtThePackageAndOfferRetry) {
    const FailureCase& c = GetParam();
    constexpr int kStallIntervalMs = 300;
    WriteInstalled(Installed{});
    const Offer offer{31, "TPMSLIB", "TPMSLIB", "LIB", "V9.02.000"};
    // Pattern bytes are no archive, so the download works and the install fails. The other faults
    // use a real library package.
    const QByteArray package = c.fault == Fault::DamagedArchive
                                   ? Bytes(5000, 3)
                                   : BuildPackage("package-library", QLatin1String(offer.version));
    AddOffer(offer, package);
    // Half the file arrives before the stall.
    const int kStallAt = package.size() / 2;
    UpgradeView* page = OpenPage();
    ASSERT_EQ(page->Packages().size(), 1);
    page->Downloader()->SetStallIntervalMs(kStallIntervalMs);
    // Faults go in after the query, so the list came normally and only the file download meets
    // them.
    if (c.fault == Fault::FileStatus500) ASSERT_TRUE(service_.SetFaults({{"fileStatus", 500}}));
    if (c.fault == Fault::Stall) ASSERT_TRUE(service_.SetFaults({{"stallAt", kStallAt}}));

    ASSERT_TRUE(RunToTheEnd(page));
    EXPECT_EQ(page->Frame()->Label()->text(), c.label);
    // The failed run turns the button into Retry and leaves it enabled.
    EXPECT_EQ(page->UpgradeButton()->text(), kRetry);
    EXPECT_TRUE(page->UpgradeButton()->isEnabled());
    EXPECT_TRUE(page->RefreshButton()->isEnabled());
    EXPECT_FALSE(InUpgrade());
    // The package stays listed and the installed library keeps the V1.0 written at the start.
    EXPECT_EQ(Describe(page->Packages()), QStringList{QStringLiteral("TPMSLIB V9.02.000")});
    EXPECT_EQ(ReadTpmsLibVersion().trimmed(), QStringLiteral("V1.0"));

    // The retry's bytes come paced, so that the bar moves in several steps.
    if (c.fault == Fault::Stall) {
        // Paced at the whole file per second, so the transfer takes about a second.
        ASSERT_TRUE(service_.SetFaults({{"bytesPerSecond", package.size()}}));
    } else {
        ASSERT_TRUE(service_.SetFaults({}));
    }
    QList<int> percents;
    // Gathers every value of the retry, including the 0 that empties the bar.
    QObject::connect(page, &UpgradeView::SigRefreshPrg, page, [&percents](int percent) { percents << percent; });
    ASSERT_TRUE(RunToTheEnd(page));
    EXPECT_EQ(page->Frame()->Label()->text(), c.labelAfterRetry);
    if (c.fault == Fault::Stall) {
        // The bar shows the whole file: the resumed transfer does not start it from 0.
        const int kept = kStallAt * 100 / package.size();
        // The first value above 0 skips the emptied bar before the transfer.
        const auto firstDownloadValue = std::find_if(percents.begin(), percents.end(), [](int p) { return p > 0; });
        ASSERT_NE(firstDownloadValue, percents.end());
        EXPECT_GE(*firstDownloadValue, kept);
    }
    EXPECT_FALSE(InUpgrade());
    EXPECT_TRUE(page->RefreshButton()->isEnabled());
    // A good retry installs and empties the list. The damaged archive fails again and keeps the
    // package and Retry.
    if (c.labelAfterRetry == kInstalled) {
        EXPECT_EQ(ReadTpmsLibVersion().trimmed(), QStringLiteral("V9.02.000"));
        EXPECT_TRUE(page->Packages().isEmpty());
        EXPECT_EQ(page->UpgradeButton()->text(), kUpgrade);
    } else {
        EXPECT_EQ(ReadTpmsLibVersion().trimmed(), QStringLiteral("V1.0"));
        EXPECT_EQ(page->Packages().size(), 1);
        EXPECT_EQ(page->UpgradeButton()->text(), kRetry);
    }
    if (c.fault == Fault::Stall) {
        // The retry went on from the bytes the stalled try had written.
        const QRegularExpression resumed(
            QStringLiteral("^GET /files/\\S+ range=bytes=%1- -> 206 ").arg(kStallAt));
        EXPECT_FALSE(service_.WaitForLogLine(resumed).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FailedRuns,
    ::testing::Values(FailureCase{"DownloadFails", Fault::FileStatus500, kDownloadFailed, kInstalled},
                      FailureCase{"DownloadStalls", Fault::Stall, kDownloadFailed, kInstalled},
                      FailureCase{"ArchiveDamaged", Fault::DamagedArchive, kInstallFailed, kInstallFailed}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// ---- The PC application --------------------------------------------------------------

// The new application is a program of its own: started detached from the
// application directory, after which this one quits. The quit ends the event
// loop the test runs, so the test runs one (and ends it itself at the latest
// when its time is up).
TEST_F(UpgradeViewTest, ApplicationIsStartedAndTheProgramQuits) {
    // The guard's exit code; the program's own quit gives 0, so the two can be told apart.
    constexpr int kNotQuit = 99;
    WriteInstalled(Installed{});
    // Writes its own path into started.txt in its working folder. The marker is looked for in the
    // application folder, so that is where the script must run.
    const QByteArray script = "#!/bin/sh\necho \"$0\" > started.txt\n";
    AddOffer({41, "QLM4800", "QLM4800", "APP", "V1.1"}, script);
    UpgradeView* page = OpenPage();
    ASSERT_EQ(Describe(page->Packages()), QStringList{QStringLiteral("QLM4800 V1.1")});
    const QString marker = appDir_.FilePath(QStringLiteral("/started.txt"));
    ASSERT_FALSE(QFile::exists(marker));

    bool aboutToQuit = false;
    // Receiver of the connection, so it ends with the test and a later quit cannot reach the flag.
    QObject context;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &context, [&] { aboutToQuit = true; });
    // Ends the loop with kNotQuit if the program has not quit in time, so the test cannot hang.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kNotQuit); });
    guard.start(kRunWaitMs);
    // The click is queued so it happens inside exec's loop. A quit before the loop runs would not
    // end the loop started afterwards, and only the guard would.
    QTimer::singleShot(0, page->UpgradeButton(), &QPushButton::click);
    // Returns the code the loop was ended with: 0 from the program's quit, or kNotQuit from the
    // guard.
    const int exitCode = QCoreApplication::exec();
    // Stopped so the guard cannot end a later loop.
    guard.stop();

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(aboutToQuit);
    EXPECT_FALSE(InUpgrade());
    // The soft id and type play no part in the file name, so empty strings do.
    const QString downloaded =
        DownloadsDir() + QLatin1Char('/') + FileNameOf({41, "", "QLM4800", "", "V1.1"});
    EXPECT_EQ(ReadFile(downloaded), script);
    // The downloaded program is made executable for its owner before it is started.
    EXPECT_TRUE(QFileInfo(downloaded).permissions().testFlag(QFileDevice::ExeOwner));
    // The detached program runs on its own, so the marker is waited for.
    ASSERT_TRUE(shelltest::WaitFor([&] { return QFileInfo(marker).size() > 0; }, kProcessMs));
    // The path the script wrote is the downloaded file, so that very file was started.
    EXPECT_EQ(ReadFile(marker).trimmed(), downloaded.toUtf8());
}

// ---- The device firmware -------------------------------------------------------------------

struct FirmwareCase {
    const char* name;
    const char* model;  // in the firmware file
    QString label;
    // True when the device should end up running the new firmware.
    bool updated;
};

void PrintTo(const FirmwareCase& c, std::ostream* os) {
    *os << c.name;
}

class FirmwareRuns : public UpgradeViewTest, public ::testing::WithParamInterface<FirmwareCase> {};

TEST_P(FirmwareRuns, WritesTheFirmwareIntoTheDevice) {
    const FirmwareCase& c = GetParam();
    const QString newVersion = QStringLiteral("V2.04.001");
    EmulatorProcess emulator;
    // The emulator reports the new version once an update is done, and its loader restarts after a
    // short delay.
    ASSERT_TRUE(emulator.StartAsPort(QStringLiteral(
        R"({"device": {"firmwareVersionAfterUpdate": "V2.04.001"}, "loader": {"restartDelayMs": 300}})")));
    // A 6000-byte image that the data tool packs, with version, model and check value, into the
    // file offered.
    const QString image = work_.filePath(QStringLiteral("image.bin"));
    const QString firmware = work_.filePath(QStringLiteral("firmware.bin"));
    {
        QFile file(image);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes(6000, 5));
    }
    QByteArray output;
    ASSERT_EQ(RunProgram(kDataTool,
                         {QStringLiteral("pack-firmware"), image, QStringLiteral("--version"), newVersion,
                          QStringLiteral("--model"), QLatin1String(c.model), QStringLiteral("--check"),
                          QStringLiteral("0xCAFEF00D"), firmware},
                         &output),
              0)
        << output.constData();
    // Default installed versions, with firmware V2.03.015, older than the offer.
    WriteInstalled(Installed{});
    AddOffer({51, "FIRMWARE", "FIRMWARE", "FIRMWARE", "V2.04.001"}, ReadFile(firmware));
    UpgradeView* page = OpenPage();
    ASSERT_EQ(Describe(page->Packages()), QStringList{QStringLiteral("FIRMWARE V2.04.001")});

    RunRecorder recorder(page);
    // Firmware gets its own, shorter bound.
    ASSERT_TRUE(RunToTheEnd(page, kFirmwareWaitMs));

    // Download, the warning that writing starts, then the outcome; there is no separate install
    // step.
    EXPECT_EQ(recorder.Labels(),
              QStringList({kDownloading,
                           QStringLiteral("Start to update firmware, Please do not plug out the device!"),
                           c.label}));
    EXPECT_EQ(recorder.InUpgradeAtLabels(), QList<bool>({true, true, true}));
    EXPECT_EQ(page->Frame()->Label()->text(), c.label);
    EXPECT_FALSE(InUpgrade());
    EXPECT_TRUE(page->RefreshButton()->isEnabled());
    const QJsonObject state = emulator.Status().value(QStringLiteral("firmware")).toObject();
    if (c.updated) {
        // The progress under the warning label is the writing into the device.
        ExpectStepProgress(QStringLiteral("firmware"), recorder.ProgressByLabel().at(1));
        // The stored firmware version follows the device only after a good update.
        EXPECT_EQ(GetPreferenceString(kFirmwareVersion, QString()), newVersion);
        EXPECT_TRUE(page->Packages().isEmpty());
        EXPECT_EQ(page->UpgradeButton()->text(), kUpgrade);
        EXPECT_EQ(state.value(QStringLiteral("updatesFinished")).toInt(), 1);
        // 6000 written is the size of the image, not of the packed file.
        EXPECT_EQ(state.value(QStringLiteral("written")).toInt(), 6000);
    } else {
        // A file for another model is refused: the version stays and the package stays on offer
        // with Retry.
        EXPECT_EQ(GetPreferenceString(kFirmwareVersion, QString()), QStringLiteral("V2.03.015"));
        EXPECT_EQ(page->Packages().size(), 1);
        EXPECT_EQ(page->UpgradeButton()->text(), kRetry);
        EXPECT_TRUE(page->UpgradeButton()->isEnabled());
        EXPECT_EQ(state.value(QStringLiteral("updatesFinished")).toInt(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, FirmwareRuns,
    ::testing::Values(FirmwareCase{"DeviceRunsTheNewFirmware", "QLM4800",
                                   QStringLiteral("Firmware updated successfully!"), true},
                      FirmwareCase{"FirmwareOfAnotherModel", "QLM4900",
                                   QStringLiteral("Please plug in the device"), false}),
    [](const ::testing::TestParamInfo<FirmwareCase>& info) { return std::string(info.param.name); });

// ---- The look of every state ------------------------------------------------------------

// Texts that do not fit their widgets, widgets outside their parents, package
// boxes on top of each other: one line for each.
// Whether the picture holds anything but its most common colour, give or
// take a little: a text drawn in the colour of its background does not.
bool ShowsSomething(const QImage& picture) {
    // Counts of each colour over the whole picture.
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
    }
    QRgb background = 0;
    int most = -1;
    // The most frequent colour is taken as the background. With two equally frequent, hash order
    // picks one, and an empty picture leaves 0 and no counts.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    constexpr int kContrast = 96;  // of 255, in the brightest channel difference
    // Any colour this far from the background in one channel counts as drawn. White behind grey
    // 200,200,200 gives 55, below 96, so that text is not seen.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QRgb c = it.key();
        const int difference =
            qMax(qMax(qAbs(qRed(c) - qRed(background)), qAbs(qGreen(c) - qGreen(background))),
                 qAbs(qBlue(c) - qBlue(background)));
        if (difference >= kContrast) return true;
    }
    return false;
}

QStringList LayoutFaults(QWidget* page) {
    // One picture of the whole page is taken, and each widget's part of it is checked.
    QStringList faults;
    const QImage picture = page->grab().toImage();
    const auto describe = [](const QWidget* widget, const QString& text) {
        return QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget->metaObject()->className()), text);
    };
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        // Hidden widgets and separate windows are skipped; every other widget has a parent whose
        // rectangle holds its geometry.
        if (!widget->isVisibleTo(page) || widget->isWindow()) continue;
        const QRect inParent = widget->parentWidget()->rect();
        if (!inParent.contains(widget->geometry()))
            faults << describe(widget, widget->objectName()) + QStringLiteral(" reaches outside its parent");
        // The widget's own font, so a style sheet's sizes are part of the measure.
        const QFontMetrics metrics(widget->font());
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        const auto* text = qobject_cast<QLabel*>(widget);
        // A disabled button is dimmed on purpose.
        if ((button != nullptr && button->isEnabled() && !button->text().isEmpty()) ||
            (text != nullptr && !text->text().isEmpty())) {
            // The widget's area in page coordinates, since the picture is of the page.
            const QRect area(widget->mapTo(page, QPoint(0, 0)), widget->size());
            if (!ShowsSomething(picture.copy(area)))
                faults << describe(widget, button != nullptr ? button->text() : text->text()) +
                              QStringLiteral(" cannot be seen");
        }
        // Only labels that show text, not a picture or a movie, are measured.
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->text().isEmpty() &&
                                                         label->pixmap(Qt::ReturnByValue).isNull() &&
                                                         label->movie() == nullptr) {
            const QRect area = label->contentsRect();
            // A wrapping label needs the height it asks for at its width. Otherwise the whole text
            // on one line must fit within the contents rectangle, which leaves out frame and
            // margins.
            const bool fits = label->wordWrap() ? label->heightForWidth(area.width()) <= area.height()
                                                : metrics.horizontalAdvance(label->text()) <= area.width() &&
                                                      metrics.height() <= area.height();
            if (!fits) faults << describe(label, label->text()) + QStringLiteral(" is clipped");
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                   button != nullptr && !button->text().isEmpty()) {
            // A button smaller than its size hint in either direction cuts its text.
            const QSize hint = button->sizeHint();
            if (hint.width() > button->width() || hint.height() > button->height())
                faults << describe(button, button->text()) + QStringLiteral(" is clipped");
        }
    }
    if (auto* view = qobject_cast<UpgradeView*>(page)) {
        const QList<UpgradeDetailWidget*> details = view->Frame()->Details();
        // Each pair of package boxes is compared once.
        for (int i = 0; i < details.size(); ++i) {
            for (int j = i + 1; j < details.size(); ++j) {
                if (details[i]->geometry().intersects(details[j]->geometry()))
                    faults << details[i]->NameText() + QStringLiteral(" overlaps ") + details[j]->NameText();
            }
        }
        // The frame and the buttons around it are compared in the page's coordinates.
        const QRect frame(view->Frame()->mapTo(view, QPoint(0, 0)), view->Frame()->size());
        const QList<QWidget*> around{view->UpgradeButton(), view->RefreshButton(), view->DeviceCheckBox()};
        for (QWidget* widget : around) {
            if (QRect(widget->mapTo(view, QPoint(0, 0)), widget->size()).intersects(frame))
                faults << describe(widget, widget->objectName()) + QStringLiteral(" overlaps the frame");
        }
    }
    return faults;
}

class ScreenShots {
public:
    // An empty variable turns pictures off; otherwise the folder is made if missing.
    ScreenShots() : folder_(qEnvironmentVariable("QLM_UPGRADE_SCREENSHOTS")) {
        if (!folder_.isEmpty()) QDir().mkpath(folder_);
    }
    void Take(QWidget* window, const char* state) const {
        if (folder_.isEmpty()) return;
        const QString path = QStringLiteral("%1/upgrade-%2.png").arg(folder_, QLatin1String(state));
        // A picture of the whole window, named after the state.
        EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
    }

private:
    const QString folder_;
};

// The style sheet of the program while the object lives.
class ProgramStyle {
public:
    ProgramStyle() {
        RestoreBuiltInResources();
        // The program's own sheet, so the checks see the real fonts and sizes.
        qApp->setStyleSheet(ReadStyleSheet());
    }
    // Cleared again so later tests run without it.
    ~ProgramStyle() { qApp->setStyleSheet(QString()); }
};

TEST_F(UpgradeViewTest, EveryStateIsLaidOutCleanly) {
    ProgramStyle style;
    // With no sheet the checks would measure unstyled widgets.
    ASSERT_FALSE(qApp->styleSheet().isEmpty());
    const ScreenShots shots;
    WriteInstalled(Installed{});
    home_ = std::make_unique<HomeWindow>();
    home_->show();
    QTest::mouseClick(home_->Navigation()->Button(ModuleUpgrade), Qt::LeftButton);
    auto* page = qobject_cast<UpgradeView*>(home_->ModuleWindow(ModuleUpgrade));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitForQuery(page));
    // Gives the layouts and the repaint time to finish before a picture is grabbed.
    const auto settle = [] { QTest::qWait(50); };  // the layouts and the repaint after the last change

    // Nothing newer.
    settle();
    // The first state: nothing on offer, so the empty text shows.
    EXPECT_TRUE(page->Frame()->ShowsEmptyText());
    EXPECT_EQ(LayoutFaults(page), QStringList()) << "empty";
    shots.Take(home_.get(), "empty");

    // No device.
    page->OnDeviceChanged(false);
    settle();
    EXPECT_EQ(page->Frame()->Label()->text(), kConnectHint);
    EXPECT_EQ(LayoutFaults(page), QStringList()) << "no device";
    shots.Take(home_.get(), "no-device");
    // Device back, so the rest runs with it.
    page->OnDeviceChanged(true);

    // One package of each kind, long names included.
    const QByteArray vehicles = BuildPackage("package-vehicles", QStringLiteral("V9.01.000"));
    const QByteArray library = BuildPackage("package-library", QStringLiteral("V9.02.000"));
    // A long name, to check that the package box fits it.
    AddOffer({61, "TPMS", "TPMS Vehicle Data Europe and North America", "SERVICE", "V9.01.000"}, vehicles);
    AddOffer({62, "TPMSLIB", "TPMSLIB", "LIB", "V9.02.000"}, library);
    AddOffer({63, "FIRMWARE", "FIRMWARE", "FIRMWARE", "V2.04.001", 300000});
    AddOffer({64, "QLM4800", "QLM4800", "APP", "V1.10.005", 52428800 / 64});
    // The refresh brings all four kinds into the list.
    ASSERT_TRUE(Refresh(page));
    settle();
    EXPECT_EQ(page->Frame()->Details().size(), 4);
    EXPECT_EQ(LayoutFaults(page), QStringList()) << "offered";
    shots.Take(home_.get(), "offered");

    // The two data packages only, and downloads refused.
    service_.WriteCatalogue(QJsonArray());
    AddOffer({61, "TPMS", "TPMS", "SERVICE", "V9.01.000"}, vehicles);
    AddOffer({62, "TPMSLIB", "TPMSLIB", "LIB", "V9.02.000"}, library);
    ASSERT_TRUE(Refresh(page));
    ASSERT_EQ(page->Packages().size(), 2);
    // Download refused with status 500, so the run stops at the first package.
    ASSERT_TRUE(service_.SetFaults({{"fileStatus", 500}}));
    ASSERT_TRUE(RunToTheEnd(page));
    settle();
    EXPECT_EQ(page->Frame()->Label()->text(), kDownloadFailed);
    EXPECT_EQ(page->UpgradeButton()->text(), kRetry);
    EXPECT_EQ(LayoutFaults(page), QStringList()) << "failed";
    shots.Take(home_.get(), "failed");

    // Downloading, paced so that the bar can be seen half-way.
    ASSERT_TRUE(service_.SetFaults({{"bytesPerSecond", qMax(vehicles.size() / 3, 1)}}));
    page->UpgradeButton()->click();
    ASSERT_TRUE(page->IsRunning());
    ASSERT_TRUE(shelltest::WaitFor(
        [page] {
            const int value = page->Frame()->ProgressBar()->value();
            return page->Frame()->Label()->text() == kDownloading && value >= 30 && value <= 80;
        },
        kRunWaitMs));
    // Checked while the run goes on.
    EXPECT_EQ(LayoutFaults(page), QStringList()) << "downloading";
    shots.Take(home_.get(), "downloading");

    // Done.
    ASSERT_TRUE(shelltest::WaitFor([page] { return !page->IsRunning(); }, kRunWaitMs));
    settle();
    EXPECT_EQ(page->Frame()->Label()->text(), kInstalled);
    EXPECT_TRUE(page->Frame()->ShowsEmptyText());
    EXPECT_EQ(LayoutFaults(page), QStringList()) << "done";
    shots.Take(home_.get(), "done");
}

}  // namespace
