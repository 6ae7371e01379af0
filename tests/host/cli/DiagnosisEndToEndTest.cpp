// Whole diagnoses through qlm4800-cli: the real module, the real bridge and
// database, the device emulator on a pseudo-terminal behind QLM4800_PORT,
// and its USB detection.
#include "CliProcess.h"
#include "device/EmulatorProcess.h"

#include "CollectionInfo.h"
#include "TempAppDir.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr char kActivation[] = "ActiveSensor 0007000000000000";

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::link(QStringLiteral(QLM_APP_DIR "/Vehicles"), app.FilePath("/Vehicles")));
    }

    bool StartEmulator(const QString& scenario = QString()) { return emulator.Start(scenario); }

    bool StartRunner(const QStringList& arguments = {}) {
        return cli.Start(app.Path(), emulator.Link(), arguments);
    }

    // Make, model and year on the selection screen, then Confirm.
    void ChooseVehicle(const char* make, const char* model, const char* year) {
        ASSERT_FALSE(cli.WaitForScreen(QStringLiteral("VehicleSelect")).isEmpty()) << Errors();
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
        cli.Type(QStringLiteral("Confirm"));
    }

    QStringList Rows(const QString& sql) {
        QStringList rows;
        {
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
    EXPECT_TRUE(prepared.value(QStringLiteral("lf")).isObject());
    EXPECT_TRUE(prepared.value(QStringLiteral("rf")).isObject());
    EXPECT_EQ(prepared.value(QStringLiteral("rejected")).toInt(), 0);

    // The technician takes the device round the car and plugs it in again.
    ASSERT_TRUE(emulator.Unplug());
    ASSERT_FALSE(cli.WaitForScreen(QLatin1String("ActiveSensor")).isEmpty() &&
                 !cli.Output().contains(QLatin1String("-- device unplugged --")));
    ASSERT_TRUE(emulator.Plug());
    QString results;
    for (int i = 0; i < 10 && !results.contains(QLatin1String("1A2B3C01")); ++i) {
        results = cli.WaitForScreen(QLatin1String("ActiveSensor"), 20000);
        if (results.isEmpty()) break;
    }
    EXPECT_TRUE(results.contains(QLatin1String("1A2B3C01"))) << cli.Output().right(3000).toStdString();
    EXPECT_TRUE(cli.Output().contains(QLatin1String("-- device plugged in --")));

    // Starred as a favourite, then back to the selection.
    cli.Type(QStringLiteral("Favourite"));
    cli.Type(QStringLiteral("Back"));
    EXPECT_FALSE(cli.WaitForScreen(QStringLiteral("VehicleSelect")).isEmpty()) << Errors();
    EXPECT_EQ(Rows(QStringLiteral("SELECT id FROM vehicle_info")).size(), 1);
    EXPECT_EQ(cli.Quit(), 0);
}

TEST_F(EndToEnd, ADroppedReplyDuringPreparationEndsInAMessageAndTheNextTryWorks) {
    ASSERT_TRUE(StartEmulator(QStringLiteral(R"({"faults": {"drop": {"replies": [2]}}})")));
    ASSERT_TRUE(StartRunner());
    ChooseVehicle("Arden", "Ridgeline 1500", "2012");
    const QString message = cli.WaitForScreen(QStringLiteral("MessageBox 0004000000000010"));
    ASSERT_FALSE(message.isEmpty()) << cli.Output().right(2000).toStdString() << Errors();
    cli.Type(QStringLiteral("1"));
    ASSERT_FALSE(cli.WaitForScreen(QStringLiteral("VehicleSelect")).isEmpty()) << Errors();
    cli.Type(QStringLiteral("Confirm"));
    EXPECT_FALSE(cli.WaitForScreen(QLatin1String(kActivation)).isEmpty()) << Errors();
    EXPECT_EQ(cli.Quit(), 0);
}

// Enabled once the module stores the favourite (SetVehicleInfo 11 on "Favourite").
TEST_F(EndToEnd, DISABLED_RestartFromAStoredVehicleGoesStraightToItsActivation) {
    ASSERT_TRUE(StartEmulator());
    ASSERT_TRUE(StartRunner());
    ChooseVehicle("Arden", "Ridgeline 1500", "2012");
    ASSERT_FALSE(cli.WaitForScreen(QLatin1String(kActivation)).isEmpty()) << Errors();
    cli.Type(QStringLiteral("Favourite"));
    ASSERT_EQ(cli.Quit(), 0) << cli.Output().right(1500).toStdString() << Errors();

    // The favourites window's restart: the stored row as history JSON.
    const QStringList row = Rows(QStringLiteral(
        "SELECT id || '|' || model || '|' || submodel || '|' || year || '|' || area FROM collection_info_table"))
                                .value(0)
                                .split('|');
    ASSERT_EQ(row.size(), 5);
    CollectionInfo stored;
    stored.SetVisualId(row[0]);
    stored.SetBrand(row[1]);
    stored.SetModel(row[2]);
    stored.SetYear(row[3]);
    stored.SetSellArea(row[4]);
    CliProcess restarted;
    ASSERT_TRUE(restarted.Start(app.Path(), emulator.Link(), {QStringLiteral("--history"), stored.ToHistoryJson()}));
    const QString guide = restarted.WaitForScreen(QLatin1String(kActivation));
    EXPECT_TRUE(guide.contains(QLatin1String("Title: Arden>Ridgeline 1500>2012")))
        << restarted.Output().right(2000).toStdString();
    EXPECT_EQ(restarted.Quit(), 0);
}

TEST_F(EndToEnd, AModuleThatCannotStartEndsTheRunWithItsReason) {
    TempAppDir empty;
    ASSERT_TRUE(cli.Start(empty.Path(), QString()));
    EXPECT_EQ(cli.WaitForExit(), 1);
    EXPECT_TRUE(cli.Errors().contains(QLatin1String("cannot load the vehicle module"))) << Errors();
}
