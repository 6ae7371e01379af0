// Whole diagnoses through qlm4800-cli: the real module, the real bridge and
// database, the device emulator on a pseudo-terminal behind QLM4800_PORT,
// and its USB detection.
#include "ArdenFragments.h"
#include "CliProcess.h"
#include "device/EmulatorProcess.h"

#include "CollectionInfo.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "TempAppDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// The screen name and number of the activation screen, in the form that WaitForScreen and the
// transcripts below match; tests wait on it to know the device preparation has finished.
constexpr char kActivation[] = "ActiveSensor 0007000000000000";

// Each test gets a fresh temporary app dir, an emulator and a runner process. Members are
// destroyed in reverse order of declaration, so cli goes first, then emulator, then app.
class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // Links the build's vehicle menus into the temporary app dir. A failed ASSERT here ends
        // the test before its body runs. AModuleThatCannotStart uses a second TempAppDir precisely
        // because it lacks this link.
        ASSERT_TRUE(QFile::link(QStringLiteral(QLM_APP_DIR "/Vehicles"), app.FilePath("/Vehicles")));
    }

    // An empty scenario starts the emulator with its defaults; tests pass JSON here to inject
    // faults.
    bool StartEmulator(const QString& scenario = QString()) { return emulator.Start(scenario); }

    bool StartRunner(const QStringList& arguments = {}) {
        // The runner reaches the emulator through its pseudo-terminal link, given as the port, so
        // StartEmulator must have succeeded first.
        return cli.Start(app.Path(), emulator.Link(), arguments);
    }

    // Make, model and year on the selection screen, then Confirm.
    void ChooseVehicle(const char* make, const char* model, const char* year) {
        // Each ASSERT in this helper only ends the helper. The caller goes on to its own waits,
        // which then fail with the collected error output.
        ASSERT_FALSE(cli.WaitForScreen(QStringLiteral("VehicleSelect")).isEmpty()) << Errors();
        // Each item id is typed to open a list, BlockSelect, and the choice typed next returns to
        // VehicleSelect. The three ids pair in order with make, model and year.
        const struct {
            const char* item;
            const char* choice;
        } steps[] = {{"100000101", make}, {"100000102", model}, {"100000103", year}};
        for (const auto& step : steps) {
            cli.Type(QLatin1String(step.item));
            ASSERT_FALSE(cli.WaitForScreen(QStringLiteral("BlockSelect")).isEmpty()) << step.item << Errors();
            cli.Type(QString::fromUtf8(step.choice));
            ASSERT_FALSE(cli.WaitForScreen(QStringLiteral("VehicleSelect")).isEmpty()) << step.choice << Errors();
        }
        // Only typed here; the caller waits for what Confirm leads to, which is either the
        // activation screen or an error message box.
        cli.Type(QStringLiteral("Confirm"));
    }

    // Returns column 0 of every result row as text, or an empty list if the database cannot be
    // opened. Statements that return nothing, such as the UPDATE below, are also run through here.
    QStringList Rows(const QString& sql) {
        QStringList rows;
        {
            // The inner scope destroys the query and the connection handle before removeDatabase.
            // Qt requires this, or the named connection stays in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e2e"));
            db.setDatabaseName(app.FilePath("/Data/vevurudiziz.db"));
            if (db.open()) {
                QSqlQuery query(db);
                query.exec(sql);
                while (query.next()) rows << query.value(0).toString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("e2e"));
        return rows;
    }

    // Keeps only the last 3000 characters of the runner's standard error, enough to explain a
    // failed assertion without flooding the log.
    std::string Errors() const { return cli.Errors().right(3000).toStdString(); }

    TempAppDir app;
    EmulatorProcess emulator;
    CliProcess cli;
};

}  // namespace

TEST_F(EndToEnd, MakeTreePreparesTheDeviceReadsTheSensorsAndStoresTheVehicle) {
    ASSERT_TRUE(StartEmulator());
    ASSERT_TRUE(StartRunner());
    ChooseVehicle("Arden", "Ridgeline 1500", "2012");
    const QString guide = cli.WaitForScreen(QLatin1String(kActivation));
    ASSERT_FALSE(guide.isEmpty()) << Errors();
    EXPECT_TRUE(guide.contains(QLatin1String("Title: Arden>Ridgeline 1500>2012")));

    // The preparation left its settings in the device.
    const QJsonObject prepared = emulator.Status();
    // The emulator's status must hold an object under lf and under rf, and a rejected count of
    // zero, after the preparation.
    EXPECT_TRUE(prepared.value(QStringLiteral("lf")).isObject());
    EXPECT_TRUE(prepared.value(QStringLiteral("rf")).isObject());
    EXPECT_EQ(prepared.value(QStringLiteral("rejected")).toInt(), 0);

    // The technician takes the device round the car and plugs it in again.
    ASSERT_TRUE(emulator.Unplug());
    // WaitForNextLine looks for the plain notice the runner prints when the USB detection sees the
    // device leave, rather than for a screen.
    ASSERT_FALSE(cli.WaitForNextLine(QStringLiteral("-- device unplugged --")).isEmpty()) << Errors();
    ASSERT_TRUE(emulator.Plug());
    ASSERT_FALSE(cli.WaitForNextLine(QStringLiteral("-- device plugged in --")).isEmpty()) << Errors();
    const QString results = cli.WaitForScreen(QLatin1String(kActivation));
    // This sensor id can only come from the emulator's readings after the device was plugged back
    // in.
    EXPECT_TRUE(results.contains(QLatin1String("1A2B3C01"))) << cli.Output().right(3000).toStdString();
    EXPECT_TRUE(cli.Output().contains(QLatin1String("-- device plugged in --")));

    // Starred as a favourite, then back to the selection.
    cli.Type(QStringLiteral("Favourite"));
    ASSERT_FALSE(cli.WaitForScreen(QStringLiteral("MessageBox 0004000000000009")).isEmpty()) << Errors();
    cli.Type(QStringLiteral("OK"));
    ASSERT_FALSE(cli.WaitForScreen(QLatin1String(kActivation)).isEmpty()) << Errors();
    cli.Type(QStringLiteral("Back"));
    EXPECT_FALSE(cli.WaitForScreen(QStringLiteral("VehicleSelect")).isEmpty()) << Errors();
    // Exactly one vehicle row after one diagnosis of one vehicle.
    EXPECT_EQ(Rows(QStringLiteral("SELECT id FROM vehicle_info")).size(), 1);
    // The column named model holds the make here. The restart test below reads it into SetBrand in
    // the same way.
    EXPECT_EQ(Rows(QStringLiteral("SELECT model FROM collection_info_table")), QStringList{QStringLiteral("Arden")});
    EXPECT_EQ(cli.Quit(), 0);
}

// A VIN typed at the prompt: the tab, "input VIN", the lookup button; the
// selection comes back filled, and Confirm prepares the device as usual.
TEST_F(EndToEnd, AVinTypedOnTheVinTabChoosesTheVehicle) {
    ASSERT_TRUE(StartEmulator());
    ASSERT_TRUE(StartRunner());
    const QString first = cli.WaitForScreen(QStringLiteral("VehicleSelect"));
    ASSERT_FALSE(first.isEmpty()) << Errors();
    // The VIN tab must be offered on the first selection screen before it is typed.
    EXPECT_TRUE(first.contains(QLatin1String("By VIN [102000000]"))) << first.toStdString();
    cli.Type(QStringLiteral("By VIN"));
    ASSERT_FALSE(cli.WaitForScreen(QStringLiteral("VehicleSelect")).isEmpty()) << Errors();
    // The VIN is typed in lower case with a dash. The filled screen shows it upper-cased with the
    // dash removed, so the runner's input is normalised before the lookup.
    cli.Type(QStringLiteral("input 5adr15ab-3cp000123"));
    cli.Type(QStringLiteral("Look up"));
    const QString filled = cli.WaitForScreen(QStringLiteral("VehicleSelect"));
    ASSERT_FALSE(filled.isEmpty()) << Errors();
    EXPECT_TRUE(filled.contains(QLatin1String("Make: Arden"))) << filled.toStdString();
    EXPECT_TRUE(filled.contains(QLatin1String("Model: Ridgeline 1500"))) << filled.toStdString();
    EXPECT_TRUE(filled.contains(QLatin1String("Year: 2012"))) << filled.toStdString();
    EXPECT_TRUE(filled.contains(QLatin1String("VIN: 5ADR15AB3CP000123"))) << filled.toStdString();
    cli.Type(QStringLiteral("Confirm"));
    const QString guide = cli.WaitForScreen(QLatin1String(kActivation));
    ASSERT_FALSE(guide.isEmpty()) << Errors();
    EXPECT_TRUE(guide.contains(QLatin1String("Title: Arden>Ridgeline 1500>2012")));
    EXPECT_EQ(cli.Quit(), 0);
}

TEST_F(EndToEnd, ADroppedReplyDuringPreparationEndsInAMessageAndTheNextTryWorks) {
    // The scenario tells the emulator to drop the reply listed as 2, so the preparation started by
    // Confirm fails partway.
    ASSERT_TRUE(StartEmulator(QStringLiteral(R"({"faults": {"drop": {"replies": [2]}}})")));
    ASSERT_TRUE(StartRunner());
    ChooseVehicle("Arden", "Ridgeline 1500", "2012");
    const QString message = cli.WaitForScreen(QStringLiteral("MessageBox 0004000000000010"));
    ASSERT_FALSE(message.isEmpty()) << cli.Output().right(2000).toStdString() << Errors();
    // Answering the message box returns to VehicleSelect with the vehicle still chosen, so a bare
    // Confirm retries the preparation.
    cli.Type(QStringLiteral("1"));
    ASSERT_FALSE(cli.WaitForScreen(QStringLiteral("VehicleSelect")).isEmpty()) << Errors();
    cli.Type(QStringLiteral("Confirm"));
    EXPECT_FALSE(cli.WaitForScreen(QLatin1String(kActivation)).isEmpty()) << Errors();
    EXPECT_EQ(cli.Quit(), 0);
}

TEST_F(EndToEnd, RestartFromAStoredVehicleGoesStraightToItsActivation) {
    ASSERT_TRUE(StartEmulator());
    ASSERT_TRUE(StartRunner());
    ChooseVehicle("Arden", "Ridgeline 1500", "2012");
    ASSERT_FALSE(cli.WaitForScreen(QLatin1String(kActivation)).isEmpty()) << Errors();
    cli.Type(QStringLiteral("Favourite"));
    ASSERT_FALSE(cli.WaitForScreen(QStringLiteral("MessageBox 0004000000000009")).isEmpty()) << Errors();
    cli.Type(QStringLiteral("OK"));
    ASSERT_FALSE(cli.WaitForScreen(QLatin1String(kActivation)).isEmpty()) << Errors();
    // The first runner must exit before the database is read, so the favourite is stored when Rows
    // runs.
    ASSERT_EQ(cli.Quit(), 0) << cli.Output().right(1500).toStdString() << Errors();

    // The favourites window's restart: the stored row as history JSON.
    const QStringList row = Rows(QStringLiteral(
        "SELECT id || '|' || model || '|' || submodel || '|' || year || '|' || area FROM collection_info_table"))
                                .value(0)
                                .split('|');
    // If the table is empty, value(0) gives an empty string, which splits into one part. This
    // assertion then fails instead of indexing past the end.
    ASSERT_EQ(row.size(), 5);
    CollectionInfo stored;
    stored.SetVisualId(row[0]);
    stored.SetBrand(row[1]);
    stored.SetModel(row[2]);
    stored.SetYear(row[3]);
    stored.SetSellArea(row[4]);
    CliProcess restarted;
    // The same app dir and database, with the stored row passed as history JSON. The restarted
    // runner must skip the selection screens and open the activation screen.
    ASSERT_TRUE(restarted.Start(app.Path(), emulator.Link(), {QStringLiteral("--history"), stored.ToHistoryJson()}));
    const QString guide = restarted.WaitForScreen(QLatin1String(kActivation));
    EXPECT_TRUE(guide.contains(QLatin1String("Title: Arden>Ridgeline 1500>2012")))
        << restarted.Output().right(2000).toStdString();
    EXPECT_EQ(restarted.Quit(), 0);
}

TEST_F(EndToEnd, AStoredVehicleWhoseIdsWereRenumberedIsFoundByNameAndItsRowRewritten) {
    // A favourite stored under an older edition of the menus: the names are
    // Arden's, the ids now belong to another vehicle.
    ASSERT_TRUE(StartEmulator());
    ASSERT_TRUE(StartRunner());
    ChooseVehicle("Arden", "Ridgeline 1500", "2012");
    ASSERT_FALSE(cli.WaitForScreen(QLatin1String(kActivation)).isEmpty()) << Errors();
    cli.Type(QStringLiteral("Favourite"));
    ASSERT_FALSE(cli.WaitForScreen(QStringLiteral("MessageBox 0004000000000009")).isEmpty()) << Errors();
    cli.Type(QStringLiteral("OK"));
    ASSERT_FALSE(cli.WaitForScreen(QLatin1String(kActivation)).isEmpty()) << Errors();
    ASSERT_EQ(cli.Quit(), 0) << Errors();
    // Rewrites the stored ids to ones that now belong to another vehicle, while the names stay
    // Arden's; the assertion after it confirms the change took.
    Rows(QStringLiteral("UPDATE collection_info_table SET id = '12/1201/120101'"));
    ASSERT_EQ(Rows(QStringLiteral("SELECT id FROM collection_info_table")),
              QStringList{QStringLiteral("12/1201/120101")});

    CollectionInfo stored;
    stored.SetBrand(QStringLiteral("Arden"));
    stored.SetModel(QStringLiteral("Ridgeline 1500"));
    stored.SetYear(QStringLiteral("2012"));
    stored.SetSellArea(QStringLiteral("104000000"));
    // The ids are the stale ones, so only the names can lead the module to the right vehicle.
    stored.SetVisualId(QStringLiteral("12/1201/120101"));
    CliProcess restarted;
    ASSERT_TRUE(restarted.Start(app.Path(), emulator.Link(), {QStringLiteral("--history"), stored.ToHistoryJson()}));
    const QString guide = restarted.WaitForScreen(QLatin1String(kActivation));
    ASSERT_FALSE(guide.isEmpty()) << restarted.Output().right(2000).toStdString();
    EXPECT_TRUE(guide.contains(QLatin1String("Title: Arden>Ridgeline 1500>2012")));
    EXPECT_EQ(restarted.Quit(), 0);
    // The module rewrote the stored vehicle with the ids of this edition: still one row.
    EXPECT_EQ(Rows(QStringLiteral("SELECT id FROM collection_info_table")),
              QStringList{QStringLiteral("10/1001/100101")});
}

TEST_F(EndToEnd, AModuleThatCannotStartEndsTheRunWithItsReason) {
    TempAppDir empty;
    // The empty app dir has no Vehicles link, and no port is given.
    ASSERT_TRUE(cli.Start(empty.Path(), QString()));
    EXPECT_EQ(cli.WaitForExit(), 1);
    EXPECT_TRUE(cli.Errors().contains(QLatin1String("cannot load the vehicle module"))) << Errors();
}

// Script mode: a transcript in, the transcript it ran and a verdict out.
namespace {

// The selection of the usual vehicle and its preparation, as a transcript.
const std::string kChooseAndPrepare = arden::kChoose + arden::ConfirmAndPrepare() + R"(screen ActiveSensor 0007000000000000
  title "Arden>Ridgeline 1500>2012"
)";

// One transcript run by the runner in script mode. The name becomes the test name, so it must be
// letters and digits only. Exit codes as used here: 0 passed, 2 usage error, 3 failed step, 4
// time-out.
struct ScriptCase {
    const char* name;
    const char* scenario;  // written beside the transcript; nullptr: none
    const char* steps;     // after kChooseAndPrepare (nullptr: the whole transcript)
    int exitCode;
    const char* printed;   // on standard output; "" for no screen at all
    const char* reason;    // on standard error; "" for no error of the runner
};

// The expected failure line counts the scenario line and every line of kChooseAndPrepare. Editing
// those fragments shifts it.
const ScriptCase kScriptCases[] = {
    {"ReadsTheScenarioWheelsAfterUnplugAndPlug",
     R"({"wheels": [{"pos": 0, "id": "0BADCAFE", "pressure": 180, "temperature": 20, "battery": 0}]})",
     "unplug\nplug\nscreen ActiveSensor 0007000000000000\n  field Items.0.ActivateId \"0BADCAFE\"\n"
     "  field Items.0.SensorBs \"Low\"\npress bottom \"Back\"\nscreen VehicleSelect 0001000000000000\n",
     0, "| press bottom \"Back\"", ""},
    {"AScreenThatDiffersFailsAtItsLine", "{}",
     "press bottom \"Back\"\nscreen BlockSelect 0002000100010000\n", 3, "Transcript FAILED at line 27",
     "line 27: expected screen BlockSelect 0002000100010000, got VehicleSelect"},
    {"AFailedCheckNamesTheScreenAndTheCheck", "{}",
     "unplug\nplug\nscreen ActiveSensor 0007000000000000\n  field Items.0.ActivateId \"FFFFFFFF\"\n", 3,
     "Transcript FAILED", "ActivateId"},
    {"AButtonTheScreenDoesNotHaveFails", "{}", "press bottom \"Teleport\"\n", 3, "Transcript FAILED",
     "no bottom button \"Teleport\""},
    {"AScreenThatNeverComesEndsAtTheTimeOut", "{}",
     "screen ActiveSensor 0007000000000000\n", 4, "Transcript FAILED", "none came"},
    {"ABrokenTranscriptIsAUsageError", nullptr, "screen\n", 2, "", "line 1"},
    {"ATranscriptForAnotherLocaleIsAUsageError", nullptr, "locale de_DE\nscreen VehicleSelect 0001000000000000\n",
     2, "", "written for locale de_DE, the diagnosis runs in en_US"},
    {"ATranscriptForTheRunnersLocaleRuns", "{}", "locale en_US\n", 0, "Transcript passed.", ""},
};

// Inherits the fixture for its app dir, runner and Vehicles link. These cases never start the
// fixture's emulator.
class ScriptMode : public EndToEnd, public ::testing::WithParamInterface<ScriptCase> {};

}  // namespace

TEST_P(ScriptMode, RunsTheTranscriptAndPrintsIt) {
    const ScriptCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string text;
    if (c.scenario != nullptr) {
        QFile scenario(dir.filePath(QStringLiteral("scenario.json")));
        ASSERT_TRUE(scenario.open(QIODevice::WriteOnly));
        scenario.write(c.scenario);
        // Only transcripts with a scenario get the scenario line and the standard selection. A
        // nullptr scenario means steps is the whole transcript, as for the usage-error cases.
        text = std::string("scenario scenario.json") + kChooseAndPrepare + c.steps;
    } else {
        text = c.steps;
    }
    const QString path = dir.filePath(QStringLiteral("run.transcript"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.c_str());
    }
    // No port is given. The three-second time-out keeps the case for the screen that never comes
    // short, and that case depends on it.
    ASSERT_TRUE(cli.Start(app.Path(), QString(),
                          {QStringLiteral("--timeout"), QStringLiteral("3"), QStringLiteral("--script"), path}));
    EXPECT_EQ(cli.WaitForExit(120000), c.exitCode) << cli.Output().right(3000).toStdString() << Errors();
    // An empty printed string asserts the opposite: no screen header starting with "== " appeared.
    if (*c.printed != '\0') {
        EXPECT_TRUE(cli.Output().contains(QString::fromUtf8(c.printed))) << cli.Output().right(3000).toStdString();
    } else {
        // Refused before the diagnosis started: no screen.
        EXPECT_FALSE(cli.Output().contains(QLatin1String("\n== "))) << cli.Output().right(3000).toStdString();
    }
    if (*c.reason != '\0') {
        EXPECT_TRUE(cli.Errors().contains(QString::fromUtf8(c.reason))) << Errors();
    } else {
        // With no reason expected, no line of the runner's own error prefix may appear.
        EXPECT_FALSE(cli.Errors().contains(QLatin1String("qlm4800-cli: "))) << Errors();
    }
    // Both passing cases include kChooseAndPrepare, so its echoed steps and the activation screen
    // must appear in the output.
    if (c.exitCode == 0) {
        // The transcript it ran, line by line, and the screens between.
        EXPECT_TRUE(cli.Output().contains(QLatin1String("| press item \"Make\"")));
        EXPECT_TRUE(cli.Output().contains(QLatin1String("== ActiveSensor 0007000000000000")));
        EXPECT_TRUE(cli.Output().contains(QLatin1String("Transcript passed.")));
    }
}

// The locale a transcript must name is the one the preferences give, not en_US alone.
TEST_F(EndToEnd, ATranscriptWithoutALocaleIsRefusedWhereThePreferencesGiveAnother) {
    SetPreference(QString::fromLatin1(PreferenceKeys::kCurrentLanguageType), 25);  // Chinese
    SetPreference(QString::fromLatin1(PreferenceKeys::kCurrentCountryType), 44);   // China
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("run.transcript"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("screen VehicleSelect 0001000000000000\n");
    }
    // The transcript names no locale, so it counts as en_US. With the preferences set above, the
    // runner expects zh_CN and refuses with exit 2 before showing any screen.
    ASSERT_TRUE(cli.Start(app.Path(), QString(), {QStringLiteral("--script"), path}));
    EXPECT_EQ(cli.WaitForExit(120000), 2) << cli.Output().right(3000).toStdString() << Errors();
    EXPECT_TRUE(cli.Errors().contains(QLatin1String("written for locale en_US, the diagnosis runs in zh_CN")))
        << Errors();
    EXPECT_FALSE(cli.Output().contains(QLatin1String("== VehicleSelect"))) << cli.Output().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Transcripts, ScriptMode, ::testing::ValuesIn(kScriptCases),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// The module's transcripts (make tree, OE part, programming by copy, by hand
// and by created IDs, the relearn guide, stored vehicles, reading and device
// faults) and the headless demo's, each run whole by qlm4800-cli through the
// bridge, the database and the USB detection. A transcript without a scenario
// of its own runs against the test's emulator.
namespace {

// Parameterised by a transcript path relative to the source dir.
class TranscriptRun : public EndToEnd, public ::testing::WithParamInterface<std::string> {};

// Every transcript of the module's tests (a new one is run here too), then the demo's.
std::vector<std::string> TranscriptFiles() {
    std::vector<std::string> files;
    const QDir dir(QStringLiteral(QLM_SOURCE_DIR "/tests/module/transcripts"));
    for (const QString& name : dir.entryList({QStringLiteral("*.transcript")}, QDir::Files, QDir::Name)) {
        files.push_back("tests/module/transcripts/" + name.toStdString());
    }
    files.push_back("scripts/demo-headless.transcript");
    return files;
}

std::string TranscriptName(const ::testing::TestParamInfo<std::string>& info) {
    // completeBaseName drops only the last suffix, so "make-tree.v2.transcript" becomes
    // "make-tree.v2", and then "make_tree_v2" below. That satisfies the characters gtest allows in
    // names.
    std::string name = QFileInfo(QString::fromStdString(info.param)).completeBaseName().toStdString();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

}  // namespace

TEST_P(TranscriptRun, PassesThroughTheRunner) {
    // The fixture's emulator serves transcripts that have no scenario of their own.
    ASSERT_TRUE(StartEmulator());
    ASSERT_TRUE(StartRunner({QStringLiteral("--timeout"), QStringLiteral("20"), QStringLiteral("--script"),
                             QStringLiteral(QLM_SOURCE_DIR "/") + QString::fromStdString(GetParam())}));
    // Each transcript may take up to four minutes here, while each of its screen waits is limited
    // to 20 seconds.
    EXPECT_EQ(cli.WaitForExit(240000), 0) << cli.Output().right(3000).toStdString() << Errors();
    EXPECT_TRUE(cli.Output().contains(QLatin1String("Transcript passed.")));
}

INSTANTIATE_TEST_SUITE_P(Files, TranscriptRun, ::testing::ValuesIn(TranscriptFiles()), TranscriptName);

