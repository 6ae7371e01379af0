// The vehicle module's per-vehicle texts on a real SQLite file.
#include "DatabaseFixture.h"
#include "VehicleInfoTable.h"

#include <QFileInfo>

#include <thread>

namespace {

// Both stored columns of every row, joined as "key|value" by Rows.
const QString kAllRows = QStringLiteral("SELECT id, data FROM vehicle_info");

}  // namespace

class VehicleInfoTableTest : public DatabaseFixture {
protected:
    // One module request, as the bridge makes it.
    template <typename Operation>
    void Request(Operation operation) {
        {
            // Opens, creates and runs one operation, then destroys the table before removing its
            // connection; every Set and Get is a separate request.
            VehicleInfoTable table(LocalDatabase::kVehicleConnection);
            table.CreateTable();
            operation(table);
        }
        LocalDatabase::RemoveConnection(LocalDatabase::kVehicleConnection);
    }
    void Set(const QString& key, const QString& value) {
        Request([&](VehicleInfoTable& table) { table.SetData(key, value); });
    }
    QString Get(const QString& key) {
        QString value;
        Request([&](VehicleInfoTable& table) { value = table.GetData(key); });
        return value;
    }
};

// The schema text is compared as stored in sqlite_master, spacing and quotes included.
TEST_F(VehicleInfoTableTest, CreatesTheTableAsSpelled) {
    Request([](VehicleInfoTable& table) { EXPECT_TRUE(table.CreateTable()); });
    EXPECT_EQ(Rows("SELECT sql FROM sqlite_master WHERE name = 'vehicle_info'"),
              QStringList{"CREATE TABLE \"vehicle_info\" (\"id\" TEXT NOT NULL ,\"data\" TEXT NOT NULL)"});
}

TEST_F(VehicleInfoTableTest, SetGetReplaceRemove) {
    EXPECT_EQ(Get("N104000000105000012106000031"), QString()) << "no row yet";
    Set("N104000000105000012106000031", R"({"Sensors":[1]})");
    EXPECT_EQ(Get("N104000000105000012106000031"), QStringLiteral(R"({"Sensors":[1]})"));
    // A second Set on the same key must replace the value, not add a row.
    Set("N104000000105000012106000031", R"({"Sensors":[2]})");
    EXPECT_EQ(Rows(kAllRows), QStringList{R"(N104000000105000012106000031|{"Sensors":[2]})"})
        << "one row per key";
    Request([](VehicleInfoTable& table) { table.RemoveData("N104000000105000012106000031"); });
    EXPECT_EQ(Rows(kAllRows), QStringList());
}

// Both an empty value and an empty key are ignored: N1 keeps "old" and no row with an empty key
// appears.
TEST_F(VehicleInfoTableTest, EmptyKeyOrValueChangesNothing) {
    Set("N1", "old");
    Set("N1", "");
    Set("", "orphan");
    EXPECT_EQ(Rows(kAllRows), QStringList{"N1|old"});
}

// Keys and values containing quotes, including a key written like an SQL condition, are stored,
// read and removed as plain text; removing one leaves the others.
TEST_F(VehicleInfoTableTest, QuotesInKeysAndValuesAreKeptApart) {
    Set("N1", "first");
    Set("O'2'3", "it's \"quoted\"");
    Set("x' OR '1'='1", "sneaky");
    EXPECT_EQ(Get("O'2'3"), QStringLiteral("it's \"quoted\""));
    Set("O'2'3", "it's 'replaced'");
    Request([](VehicleInfoTable& table) { table.RemoveData("x' OR '1'='1"); });
    EXPECT_EQ(Rows(kAllRows), (QStringList{"N1|first", "O'2'3|it's 'replaced'"}));
}

TEST_F(VehicleInfoTableTest, GetDataTakesTheLastOfDuplicateRows) {
    Set("N1", "first");
    // The duplicate is inserted past SetData through the inspect connection; Get must return the
    // later row.
    ASSERT_TRUE(Execute("INSERT INTO vehicle_info VALUES ('N1', 'second')"));
    EXPECT_EQ(Get("N1"), QStringLiteral("second"));
}

TEST_F(VehicleInfoTableTest, ClearAllEmptiesTheTable) {
    Set("N1", "a");
    Set("N2", "b");
    Request([](VehicleInfoTable& table) { table.ClearAll(); });
    EXPECT_EQ(Rows(kAllRows), QStringList());
    // After ClearAll the table still takes and returns new rows.
    Set("N3", "c");
    EXPECT_EQ(Get("N3"), QStringLiteral("c"));
}

// With the database unopenable, every call still returns: false, or an empty QString for GetData.
TEST_F(VehicleInfoTableTest, UnopenableDatabaseGivesEmptyResults) {
    app.Write("/Data", "a file where the folder should be");
    Request([](VehicleInfoTable& table) {
        EXPECT_FALSE(table.IsOpen());
        EXPECT_FALSE(table.CreateTable());
        table.SetData("N1", "a");
        EXPECT_EQ(table.GetData("N1"), QString());
        table.RemoveData("N1");
        table.ClearAll();
    });
}

// The module worker and the GUI thread ask for the same connection name at
// the same time; each gets a connection of its own and both work.
TEST_F(VehicleInfoTableTest, EachThreadHasItsOwnConnection) {
    // The test thread's table stays open for the whole test while the worker opens its own.
    VehicleInfoTable gui(LocalDatabase::kVehicleConnection);
    ASSERT_TRUE(gui.CreateTable());
    gui.SetData("N1", "from the window");

    QString workerName;
    QString workerRead;
    bool workerOpen = false;
    std::thread worker([&] {
        // Read on the worker thread, where the name must differ from the test thread's.
        workerName = LocalDatabase::ThreadConnectionName(LocalDatabase::kVehicleConnection);
        {
            VehicleInfoTable table(LocalDatabase::kVehicleConnection);
            workerOpen = table.IsOpen();
            table.CreateTable();
            table.SetData("N2", "from the module");
            workerRead = table.GetData("N1");
        }
        // The worker removes its own connection before it ends.
        LocalDatabase::RemoveConnection(LocalDatabase::kVehicleConnection);
    });
    worker.join();

    EXPECT_EQ(LocalDatabase::ThreadConnectionName(LocalDatabase::kVehicleConnection),
              QStringLiteral("vehicle_info"));
    EXPECT_NE(workerName, QStringLiteral("vehicle_info"));
    EXPECT_TRUE(workerOpen);
    EXPECT_EQ(workerRead, QStringLiteral("from the window"));
    EXPECT_EQ(gui.GetData("N2"), QStringLiteral("from the module"));
    // The worker's connection was removed, not left behind.
    EXPECT_FALSE(QSqlDatabase::contains(workerName));
}
