// The service report's model: the diagnosis log fed with screens the module
// sent (recorded from the transcripts, fixtures/*.jsonl, one message a line),
// the stored activation records the module wrote into its database, the
// record keys, the file names and BuildReport's units.
#include "ReportWriters.h"
#include "ServiceReport.h"

#include "PreferenceKeys.h"
#include "Preferences.h"
#include "TempAppDir.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fixture folder comes from a compile definition; the trailing slash lets file names be
// appended directly.
const QString kFixtures = QStringLiteral(QLM_SOURCE_DIR "/tests/host/report/fixtures/");

// One message per line, kept untrimmed; blank lines are skipped. An unreadable file adds a
// non-fatal failure and returns an empty list, so the test goes on and fails on its own
// expectations.
std::vector<std::string> Screens(const QString& name) {
    std::vector<std::string> screens;
    QFile file(kFixtures + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << name.toStdString();
        return screens;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.trimmed().isEmpty()) screens.push_back(line.toStdString());
    }
    return screens;
}

// The whole file, trimmed. An unreadable file gives an empty string, which ReadStoredRecord
// refuses (see the empty-text case below).
QString Fixture(const QString& name) {
    QFile file(kFixtures + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// Feeds every screen to a fresh log in file order. Order matters because a later screen can add a
// reading or start the log anew.
report::DiagnosisLog LogOf(const QString& name) {
    report::DiagnosisLog log;
    for (const std::string& screen : Screens(name)) log.OnScreen(screen);
    return log;
}

// Lists the IDs in wheel order, so a whole reading can be compared in one expectation.
QStringList Ids(const report::Reading& reading) {
    QStringList ids;
    for (const report::WheelReading& wheel : reading.wheels) ids << wheel.sensorId;
    return ids;
}

std::vector<int> Positions(const report::Reading& reading) {
    std::vector<int> positions;
    for (const report::WheelReading& wheel : reading.wheels) positions.push_back(wheel.position);
    return positions;
}

using Method = report::ProgramMethod;

}  // namespace

// ---- the log from the module's screens ------------------------------------

TEST(DiagnosisLog, FourWheelsReadTwiceGiveBeforeAndAfterAndRepeatsAreOneReading) {
    // The recorded diagnosis: selection, guide, results, the same results
    // after the favourite question and again, then one wheel changed on the
    // device and read again (also sent twice).
    const report::DiagnosisLog log = LogOf(QStringLiteral("reading_four_wheels.jsonl"));
    EXPECT_EQ(log.Vehicle().make, QStringLiteral("Arden"));
    EXPECT_EQ(log.Vehicle().model, QStringLiteral("Ridgeline 1500"));
    EXPECT_EQ(log.Vehicle().year, QStringLiteral("2012"));
    EXPECT_EQ(log.Vehicle().salesArea, QStringLiteral("USA"));
    EXPECT_FALSE(log.Vehicle().oe);
    EXPECT_EQ(log.WheelType(), 0);
    // Repeated identical results count once; the changed wheel makes a second reading, so index 0
    // is before and index 1 is after.
    ASSERT_EQ(log.Readings().size(), 2u);
    EXPECT_EQ(Ids(log.Readings()[0]), (QStringList{"1A2B3C01", "1A2B3C02", "1A2B3C03", "1A2B3C04"}));
    EXPECT_EQ(Ids(log.Readings()[1]), (QStringList{"1A2B3C01", "00ABCDEF", "1A2B3C03", "1A2B3C04"}));

    // The changed wheel: no temperature, pressure and battery flagged.
    const report::WheelReading& rf = log.Readings()[1].wheels[1];
    EXPECT_EQ(rf.position, 1);
    EXPECT_TRUE(rf.answered);
    EXPECT_EQ(rf.pressure, QStringLiteral("150"));
    // The module's "NA" is kept as text here; BuildReport later turns it into an empty cell.
    EXPECT_EQ(rf.temperature, QStringLiteral("NA"));
    EXPECT_EQ(rf.battery, QStringLiteral("Low"));
    EXPECT_EQ(rf.frequency, QStringLiteral("315MHz"));
    EXPECT_TRUE(rf.pressureAlarm);
    EXPECT_TRUE(rf.batteryLow);
    EXPECT_FALSE(log.Readings()[1].wheels[0].pressureAlarm);
    // Reading sensors programs nothing, so the programmed list stays empty.
    EXPECT_TRUE(log.Programmed().empty());
}

TEST(DiagnosisLog, SixWheelsKeepTheLayoutOrderAndOeVehiclesTheirPart) {
    const report::DiagnosisLog six = LogOf(QStringLiteral("reading_six_wheels.jsonl"));
    EXPECT_EQ(six.WheelType(), 2);
    EXPECT_EQ(six.Vehicle().model, QStringLiteral("Ridgeline 3500 DRW"));
    ASSERT_EQ(six.Readings().size(), 1u);
    // Position 4 is absent in this layout, so list index and position differ from the fifth wheel
    // on.
    EXPECT_EQ(Positions(six.Readings()[0]), (std::vector<int>{0, 1, 2, 3, 5, 6}));
    // Index 4 holds position 5, not position 4.
    EXPECT_EQ(six.Readings()[0].wheels[4].sensorId, QStringLiteral("1A2B3C05"));

    // By OE part: the OE make and the part number of the selection; the two
    // outer rear rows of the screen were not read.
    const report::DiagnosisLog oe = LogOf(QStringLiteral("reading_oe_part.jsonl"));
    EXPECT_TRUE(oe.Vehicle().oe);
    EXPECT_EQ(oe.Vehicle().make, QStringLiteral("Aurion"));
    EXPECT_FALSE(oe.Vehicle().oePart.isEmpty());
    EXPECT_EQ(oe.WheelType(), 4);
    ASSERT_EQ(oe.Readings().size(), 1u);
    const report::Reading& reading = oe.Readings()[0];
    // Rows the module showed but did not read still take a slot: answered is false and the ID is
    // empty.
    ASSERT_EQ(reading.wheels.size(), 6u);
    EXPECT_FALSE(reading.wheels[4].answered);
    EXPECT_TRUE(reading.wheels[4].sensorId.isEmpty());
}

TEST(DiagnosisLog, ProgrammedSensorsAreWhatChangedInThisDiagnosis) {
    // Typed by hand: one ID into LF, then the same ID into RF.
    const report::DiagnosisLog typed = LogOf(QStringLiteral("programming_typed.jsonl"));
    // Writing the same ID into two wheels gives two entries; entries at different positions are
    // not merged.
    EXPECT_EQ(typed.Programmed(), (std::vector<report::ProgrammedSensor>{{0, "0001A2", Method::Typed},
                                                                         {1, "0001A2", Method::Typed}}));

    // Copied: RF and LF of the first vehicle; then an OE vehicle starts the log
    // anew, where LR is copied.
    const report::DiagnosisLog copied = LogOf(QStringLiteral("programming_copied.jsonl"));
    EXPECT_EQ(copied.Vehicle().make, QStringLiteral("Aurion"));
    // The first vehicle's copies are gone because the OE vehicle's screens reset the log; only
    // position 3 remains.
    EXPECT_EQ(copied.Programmed(), (std::vector<report::ProgrammedSensor>{{3, "1A2B3C04", Method::Copied}}));
    EXPECT_EQ(copied.Readings().size(), 1u);

    // Created: sixteen IDs, listed once although the list is shown again.
    const report::DiagnosisLog created = LogOf(QStringLiteral("programming_created.jsonl"));
    ASSERT_EQ(created.Programmed().size(), 16u);
    // Created IDs carry position -1 because they belong to no wheel.
    EXPECT_EQ(created.Programmed().front(), (report::ProgrammedSensor{-1, "0A000001", Method::Created}));
    EXPECT_EQ(created.Programmed().back(), (report::ProgrammedSensor{-1, "0A000010", Method::Created}));
}

TEST(DiagnosisLog, IdsTheModuleKeptFromBeforeAreNotProgrammedHere) {
    // The first screen of each field shows what the module restored; a
    // screen showing the same again programs nothing.
    std::vector<std::string> screens = Screens(QStringLiteral("programming_copied.jsonl"));
    std::string restored;
    for (const std::string& screen : screens) {
        // Keeps the last screen that is a ProgramSensor screen and shows this ID as an ActivateId.
        if (screen.find("\"1A2B3C01\",\"ActivateId\"") != std::string::npos &&
            screen.find("ProgramSensor") != std::string::npos) {
            restored = screen;
        }
    }
    ASSERT_FALSE(restored.empty());
    report::DiagnosisLog log;
    // The first showing of a field is taken as what the module restored; the identical second
    // screen shows no change, so nothing counts as programmed.
    log.OnScreen(restored);
    log.OnScreen(restored);
    EXPECT_TRUE(log.Programmed().empty());
}

TEST(DiagnosisLog, AnotherVehiclesActivationStartsAnewAndForeignInputIsIgnored) {
    report::DiagnosisLog log = LogOf(QStringLiteral("reading_four_wheels.jsonl"));
    ASSERT_EQ(log.Readings().size(), 2u);
    // An empty string, non-JSON text, a Data that is not an object and Items that are not an array
    // must each leave the readings and the vehicle untouched.
    for (const std::string& junk :
         {std::string(), std::string("not json"), std::string("{\"Data\":7}"),
          std::string("{\"Data\":{\"UIType\":\"ActiveSensor\",\"Items\":\"x\"}}")}) {
        log.OnScreen(junk);
    }
    EXPECT_EQ(log.Readings().size(), 2u);
    EXPECT_EQ(log.Vehicle().make, QStringLiteral("Arden"));

    // A different vehicle's activation replaces both the vehicle and the readings, so the count
    // falls from 2 to 1.
    for (const std::string& screen : Screens(QStringLiteral("reading_six_wheels.jsonl")))
        log.OnScreen(screen);
    EXPECT_EQ(log.Vehicle().model, QStringLiteral("Ridgeline 3500 DRW"));
    EXPECT_EQ(log.Readings().size(), 1u);
}

TEST(DiagnosisLog, AStoredVehicleNamesTheVehicleUntilItsActivation) {
    report::DiagnosisLog log;
    // The stored vehicle's SellArea code is passed through SalesAreaName, which gives the name
    // expected on the next lines.
    log.SetStoredVehicle(R"({"Data":{"Brand":"Arden","Model":"Ridgeline 1500","Year":"2012",)"
                         R"("SellArea":"109000000","VisualId":"10/1001/100101"}})");
    EXPECT_EQ(log.Vehicle().make, QStringLiteral("Arden"));
    EXPECT_EQ(log.Vehicle().salesArea, QStringLiteral("China"));
    // These programming screens do not replace the stored vehicle, so year and sales area stay as
    // stored.
    for (const std::string& screen : Screens(QStringLiteral("programming_created.jsonl")))
        log.OnScreen(screen);
    EXPECT_EQ(log.Vehicle().year, QStringLiteral("2012"));
    EXPECT_EQ(log.Vehicle().salesArea, QStringLiteral("China")) << "the stored vehicle is the one titled";
}

// ---- the stored activation record -----------------------------------------

TEST(StoredRecord, RecordsTheModuleWroteGiveTheirWheelsAndProgrammedIds) {
    // Each case gives the positions, IDs and programmed entries expected from one record file.
    const struct {
        const char* file;
        std::vector<int> positions;
        QStringList ids;
        std::vector<report::ProgrammedSensor> programmed;
    } cases[] = {
        {"record_four_wheels.json", {0, 1, 2, 3}, {"1A2B3C01", "00ABCDEF", "1A2B3C03", "1A2B3C04"}, {}},
        {"record_six_wheels.json",
         {0, 1, 2, 3, 4, 5, 6},
         {"1A2B3C01", "1A2B3C02", "1A2B3C03", "1A2B3C04", "1A2B3C07", "1A2B3C05", "1A2B3C06"},
         {}},
        {"record_copied.json",
         {0, 1, 2, 3},
         {"1A2B3C01", "1A2B3C02", "1A2B3C03", "1A2B3C04"},
         {{0, "1A2B3C01", Method::Copied}, {1, "1A2B3C02", Method::Copied}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        report::Reading reading;
        std::vector<report::ProgrammedSensor> programmed;
        // Fixture trims the text before it is parsed.
        ASSERT_TRUE(report::ReadStoredRecord(Fixture(QString::fromLatin1(c.file)), &reading, &programmed));
        EXPECT_EQ(Positions(reading), c.positions);
        EXPECT_EQ(Ids(reading), c.ids);
        EXPECT_EQ(programmed, c.programmed);
    }
    report::Reading reading;
    ASSERT_TRUE(
        report::ReadStoredRecord(Fixture(QStringLiteral("record_four_wheels.json")), &reading, nullptr));
    // NA temperature and the low-battery flag are kept, as in the log.
    EXPECT_EQ(reading.wheels[1].temperature, QStringLiteral("NA"));
    EXPECT_TRUE(reading.wheels[1].batteryLow);
    EXPECT_EQ(reading.wheels[0].frequency, QStringLiteral("315MHz"));
}

TEST(StoredRecord, ToleratesOddMembersAndRefusesWhatIsNoRecord) {
    report::Reading reading;
    // Starts with one entry, so a refused text can be shown to leave the output untouched.
    std::vector<report::ProgrammedSensor> programmed{{0, "X", Method::Typed}};
    for (const char* text :
         {"", "[]", "{\"Activated\":true}", "{\"ActivateResult\":{}}", "{\"ActivateResult\":[", "null"}) {
        EXPECT_FALSE(report::ReadStoredRecord(QString::fromLatin1(text), &reading, &programmed)) << text;
    }
    EXPECT_EQ(programmed.size(), 1u) << "nothing filled for a text that is no record";

    // Elements without a position, of a position out of range, of the wrong
    // types; a number where a text belongs.
    ASSERT_TRUE(report::ReadStoredRecord(
        QStringLiteral(
            R"({"Activated":true,"ActivateResult":[7,{"Pos":9,"ActivateId":"FF"},{"ActivateId":"EE"},)"
            R"({"Pos":2,"ActivateId":"0C0C0C0C","SensorPress":240,"Battery":false,"PressureType":"1"},)"
            R"({"Pos":5,"ActivateId":""}]})"),
        &reading, &programmed));
    // A non-object element, Pos 9, a missing Pos and Pos 5 are all dropped. Positions 0 to 3 are
    // still present, and only the Pos 2 element fills its slot.
    EXPECT_EQ(Positions(reading), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Ids(reading), (QStringList{"", "", "0C0C0C0C", ""}));
    // A numeric SensorPress is turned into text.
    EXPECT_EQ(reading.wheels[2].pressure, QStringLiteral("240"));
    // A boolean Battery gives no text, and the string "1" in PressureType does not raise the
    // pressure alarm.
    EXPECT_TRUE(reading.wheels[2].battery.isEmpty());
    EXPECT_FALSE(reading.wheels[2].pressureAlarm);
    // On success the output replaces the entry set up earlier instead of adding to it.
    EXPECT_TRUE(programmed.empty());
}

TEST(StoredRecord, TheKeyOfAFavouriteFindsTheRecordInARealDatabase) {
    // Key rule shown by the cases: "N" followed by the three slash-separated parts. Surrounding
    // spaces are trimmed. Two or four parts, an empty part, a letter or a minus sign give an empty
    // key.
    const struct {
        const char* visualId;
        const char* key;
    } cases[] = {
        {"12/3/45", "N12345"}, {"10/1001/100101", "N101001100101"},
        {" 1/2/3 ", "N123"},   {"12/3", ""},
        {"12/3/45/6", ""},     {"12/x/45", ""},
        {"12//45", ""},        {"", ""},
        {"-1/2/3", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(report::StoredRecordKey(QString::fromLatin1(c.visualId)), QString::fromLatin1(c.key))
            << c.visualId;
    }

    // The module's table in a SQLite file: the key finds the row written for the favourite.
    QTemporaryDir dir;
    {
        // A named connection keeps this test apart from the default connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("report-key"));
        db.setDatabaseName(dir.filePath(QStringLiteral("vehicles.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // The table has the two text columns the lookup needs: the key and the record JSON.
        ASSERT_TRUE(
            query.exec(QStringLiteral("CREATE TABLE vehicle_info (id TEXT NOT NULL, data TEXT NOT NULL)")));
        query.prepare(QStringLiteral("INSERT INTO vehicle_info VALUES (?, ?)"));
        query.addBindValue(QStringLiteral("N101001100101"));
        query.addBindValue(Fixture(QStringLiteral("record_four_wheels.json")));
        ASSERT_TRUE(query.exec());
        query.prepare(QStringLiteral("SELECT data FROM vehicle_info WHERE id = ?"));
        // The key is computed, not written out, so the test proves that StoredRecordKey's format
        // matches the stored id.
        query.addBindValue(report::StoredRecordKey(QStringLiteral("10/1001/100101")));
        ASSERT_TRUE(query.exec());
        ASSERT_TRUE(query.next());
        report::Reading reading;
        EXPECT_TRUE(report::ReadStoredRecord(query.value(0).toString(), &reading, nullptr));
        EXPECT_EQ(reading.wheels.size(), 4u);
    }
    // Called after the block, once db and query are destroyed; Qt warns when a connection is
    // removed while still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("report-key"));
}

// ---- names ----------------------------------------------------------------

TEST(ReportNames, FileNamesNeverLeaveTheFolder) {
    // A fixed timestamp makes every expected name exact. Each name starts with the date digits, a
    // dash and the time digits with leading zeros.
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    const struct {
        const char* make;
        const char* model;
        const char* year;
        const char* name;
    } cases[] = {
        {"Arden", "Ridgeline 1500", "2012", "20260304-050607 Arden Ridgeline 1500 2012"},
        {"../x", "", "", "20260304-050607 _x"},
        {"a/b", "c\\d", "", "20260304-050607 a_b c_d"},
        {":*?", "\"<>|", "", "20260304-050607 ___ ____"},
        {"..", ".", "", "20260304-050607"},
        {"tab\there", "new\nline", "", "20260304-050607 tab_here new_line"},
        {"", "", "", "20260304-050607"},
        {"\xE5\xB1\xB1\xE6\xB2\xB3", "X7", "2020", "20260304-050607 \xE5\xB1\xB1\xE6\xB2\xB3 X7 2020"},
    };
    // The cases show that slashes, backslashes, the characters : * ? " < > |, tabs and newlines
    // become '_'. Parts that are only dots, and empty parts, disappear with their space. Other
    // characters are kept.
    for (const auto& c : cases) {
        report::VehicleIdentity vehicle;
        vehicle.make = QString::fromUtf8(c.make);
        vehicle.model = QString::fromUtf8(c.model);
        vehicle.year = QString::fromUtf8(c.year);
        EXPECT_EQ(report::ReportBaseName(when, vehicle), QString::fromUtf8(c.name)) << c.make;
    }
    report::VehicleIdentity longName;
    longName.make = QString(300, QLatin1Char('M'));
    const QString name = report::ReportBaseName(when, longName);
    // A 300-character make is cut so the whole name fits in 100 characters, and the timestamp
    // prefix is kept.
    EXPECT_LE(name.size(), 100);
    EXPECT_TRUE(name.startsWith(QStringLiteral("20260304-050607 MMM")));

    report::VehicleIdentity oe;
    oe.oe = true;
    oe.make = QStringLiteral("Aurion");
    oe.oePart = QStringLiteral("AR-315/1110");
    // OE vehicles are named by make and part number instead of model and year; the slash in the
    // part becomes '_'.
    EXPECT_EQ(report::ReportBaseName(when, oe), QStringLiteral("20260304-050607 Aurion AR-315_1110"));

    EXPECT_EQ(report::SalesAreaName(QStringLiteral("104000000")), QStringLiteral("USA"));
    EXPECT_EQ(report::SalesAreaName(QStringLiteral("109000000")), QStringLiteral("China"));
    // A code without a known name is returned unchanged.
    EXPECT_EQ(report::SalesAreaName(QStringLiteral("123")), QStringLiteral("123"));
}

// ---- the report -------------------------------------------------------------

TEST(BuildReport, ValuesInEveryUnitOfTheSettings) {
    // A single reading makes the wheel's values appear in rows[0].after.
    report::WheelReading wheel;
    wheel.position = 0;
    wheel.answered = true;
    wheel.sensorId = QStringLiteral("1A2B3C4D");
    wheel.pressure = QStringLiteral("235");
    wheel.temperature = QStringLiteral("25");
    wheel.battery = QStringLiteral("OK");
    wheel.frequency = QStringLiteral("433");
    report::ReportRequest request;
    request.readings = {report::Reading{{wheel}}};
    // Programmed into position 0, so the row also shows a programmed ID in the chosen ID format.
    request.programmed = {{0, "FFFFFFFF", Method::Typed}};

    // The units are idFormat, pressureUnit and temperatureUnit. ID format 1 keeps hex; 0 gives
    // decimal, so 1A2B3C4D becomes 439041101 and FFFFFFFF becomes 4294967295. Pressure unit 2
    // gives 235 → 2.35, and temperature unit 1 gives 25 → 77 (25 × 9 / 5 + 32).
    const struct {
        int id, pressure, temperature;
        const char *sensorId, *pressureText, *temperatureText, *programmed, *idLabel, *pressureLabel,
            *temperatureLabel;
    } cases[] = {
        {1, 0, 0, "1A2B3C4D", "235", "25", "FFFFFFFF", "Sensor ID (HEX)", "Pressure (kPa)",
         "Temperature (\u00B0C)"},
        {0, 1, 1, "439041101", "34.07", "77", "4294967295", "Sensor ID (DEC)", "Pressure (psi)",
         "Temperature (\u00B0F)"},
        {0, 2, 0, "439041101", "2.35", "25", "4294967295", "Sensor ID (DEC)", "Pressure (bar)",
         "Temperature (\u00B0C)"},
    };
    for (const auto& c : cases) {
        request.units = {c.id, c.pressure, c.temperature};
        const report::ServiceReport sheet = report::BuildReport(request);
        ASSERT_EQ(sheet.rows.size(), 1u);
        const report::ServiceReport::Values& values = sheet.rows[0].after;
        EXPECT_EQ(values.sensorId, QString::fromUtf8(c.sensorId));
        EXPECT_EQ(values.pressure, QString::fromUtf8(c.pressureText));
        EXPECT_EQ(values.temperature, QString::fromUtf8(c.temperatureText));
        EXPECT_EQ(sheet.rows[0].programmedId, QString::fromUtf8(c.programmed));
        // The first three column labels follow the chosen units.
        EXPECT_EQ(sheet.valueLabels.mid(0, 3),
                  (QStringList{QString::fromUtf8(c.idLabel), QString::fromUtf8(c.pressureLabel),
                               QString::fromUtf8(c.temperatureLabel)}));
        // Frequency gets a unit suffix and answered becomes Yes, whatever the units.
        EXPECT_EQ(values.frequency, QStringLiteral("433 MHz"));
        EXPECT_EQ(values.answered, QStringLiteral("Yes"));
    }

    // Fractions and values that are not numbers.
    const struct {
        // Examples: -12.5 °C gives 9.5 °F. 37.7778 °C gives 100, with no trailing zeros. 200 kPa
        // in psi keeps two decimals ("29.00"). NA or empty values give empty cells.
        const char *pressure, *temperature;
        int pressureUnit, temperatureUnit;
        const char *pressureText, *temperatureText;
    } values[] = {
        {"230.5", "-12.5", 2, 1, "2.305", "9.5"},
        {"200", "37.7778", 1, 1, "29.00", "100"},
        {"NA", "NA", 1, 1, "", ""},
        {"", "", 0, 0, "", ""},
    };
    for (const auto& v : values) {
        // Each case starts from a copy of the same wheel, so earlier cases cannot leak values.
        report::Reading reading = request.readings[0];
        reading.wheels[0].pressure = QString::fromLatin1(v.pressure);
        reading.wheels[0].temperature = QString::fromLatin1(v.temperature);
        report::ReportRequest one = request;
        one.readings = {reading};
        one.units = {1, v.pressureUnit, v.temperatureUnit};
        const report::ServiceReport sheet = report::BuildReport(one);
        EXPECT_EQ(sheet.rows[0].after.pressure, QString::fromLatin1(v.pressureText)) << v.pressure;
        EXPECT_EQ(sheet.rows[0].after.temperature, QString::fromLatin1(v.temperatureText)) << v.temperature;
    }
}

TEST(BuildReport, RowsFollowTheCarAndCreatedIdsStandApart) {
    report::DiagnosisLog log = LogOf(QStringLiteral("reading_four_wheels.jsonl"));
    report::ReportRequest request;
    request.vehicle = log.Vehicle();
    request.readings = log.Readings();
    request.programmed = {
        {2, "0A0B0C0D", Method::Copied}, {-1, "0A000001", Method::Created}, {2, "0A0B0C0E", Method::Typed}};
    const report::ServiceReport sheet = report::BuildReport(request);
    EXPECT_TRUE(sheet.beforeAndAfter);
    ASSERT_EQ(sheet.rows.size(), 4u);
    QStringList wheels;
    for (const auto& row : sheet.rows) wheels << row.wheel;
    // Rows follow positions 0 to 3 labelled LF, RF, RR, LR.
    EXPECT_EQ(wheels, (QStringList{"LF", "RF", "RR", "LR"}));
    EXPECT_EQ(sheet.rows[1].before.sensorId, QStringLiteral("1A2B3C02"));
    EXPECT_EQ(sheet.rows[1].after.sensorId, QStringLiteral("00ABCDEF"));
    EXPECT_TRUE(sheet.rows[1].after.pressureAlarm);
    EXPECT_TRUE(sheet.rows[1].after.batteryLow);
    // The NA temperature from the log shows as an empty cell.
    EXPECT_TRUE(sheet.rows[1].after.temperature.isEmpty());
    // Position 2 has a copied and a typed entry; the later entry in the list fills the row.
    EXPECT_EQ(sheet.rows[2].programmedId, QStringLiteral("0A0B0C0E"))
        << "the last programmed sensor is in the wheel";
    EXPECT_EQ(sheet.rows[2].method, QStringLiteral("Typed"));
    // The created ID (position -1) is listed apart from the wheel rows.
    ASSERT_EQ(sheet.created.size(), 1u);
    EXPECT_EQ(sheet.created[0].value, QStringLiteral("0A000001"));
    EXPECT_TRUE(sheet.noReadingText.isEmpty());

    // Nothing read: no rows, the text that says so.
    report::ReportRequest empty;
    // With no readings there are no rows and no before-and-after columns; a text says nothing was
    // read.
    const report::ServiceReport none = report::BuildReport(empty);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_FALSE(none.noReadingText.isEmpty());
    EXPECT_FALSE(none.beforeAndAfter);
}

TEST(BuildReport, ShopDetailsAndUnitsComeFromThePreferences) {
    TempAppDir app;
    using namespace PreferenceKeys;
    SetPreference(QLatin1String(kReportShopName), QStringLiteral("Tyres & Sons"));
    // The blank line in the address is dropped from shopLines, and the phone number gets a "Tel. "
    // prefix.
    SetPreference(QLatin1String(kReportShopAddress), QStringLiteral("1 Main Street\n\nSpringfield"));
    SetPreference(QLatin1String(kReportShopPhone), QStringLiteral("555-0100"));
    SetPreference(QLatin1String(kReportTechnician), QStringLiteral("Jo"));
    SetPreference(QLatin1String(kPressureUnit), 1);
    report::ReportRequest request = report::RequestFromPreferences();
    // The ID format is not set here, so the value shown is the default.
    EXPECT_EQ(request.units.idFormat, 1) << "the views' default";
    EXPECT_EQ(request.units.pressureUnit, 1);
    EXPECT_EQ(request.units.temperatureUnit, 0);
    EXPECT_TRUE(request.when.isValid());
    // The request's time is replaced with a fixed one, so the date field can be compared exactly;
    // the expected value shows the date-hours-minutes format.
    request.when = QDateTime(QDate(2026, 1, 2), QTime(3, 4));
    const report::ServiceReport sheet = report::BuildReport(request);
    EXPECT_EQ(sheet.shopName, QStringLiteral("Tyres & Sons"));
    EXPECT_EQ(sheet.shopLines, (QStringList{"1 Main Street", "Springfield", "Tel. 555-0100"}));
    EXPECT_EQ(sheet.header[report::ServiceReport::kDateField].value, QStringLiteral("2026-01-02 03:04"));
    EXPECT_EQ(sheet.header[report::ServiceReport::kTechnicianField].value, QStringLiteral("Jo"));
}
