// Favourites and history on a real SQLite file.
#include "CollectionInfoTable.h"
#include "DatabaseFixture.h"
#include "StoredVehicle.h"

#include <QFileInfo>

namespace {

// The Rows helper joins columns with "|", and the boolean statu reads back as 1 or 0.
const QString kAllRows =
    QStringLiteral("SELECT id, model, submodel, year, area, statu FROM collection_info_table");

}  // namespace

class CollectionInfoTableTest : public DatabaseFixture {
protected:
    // Stores each record through a table object of its own, as the module
    // bridge does: create, CreateTable, SaveVehicle, destroy, remove.
    void Save(const CollectionInfo& record) {
        {
            // The table object is destroyed at the end of this block, before RemoveConnection, so
            // no open object still uses the connection when it is removed.
            CollectionInfoTable table(LocalDatabase::kCollectionConnection);
            table.CreateTable();
            table.SaveVehicle(record);
        }
        LocalDatabase::RemoveConnection(LocalDatabase::kCollectionConnection);
    }
};

TEST_F(CollectionInfoTableTest, CreatesTheFileAndTheTableAsSpelled) {
    {
        CollectionInfoTable table(LocalDatabase::kCollectionConnection);
        ASSERT_TRUE(table.IsOpen());
        EXPECT_TRUE(table.CreateTable());
        // CreateTable returns true again when the table already exists.
        EXPECT_TRUE(table.CreateTable()) << "a second create is harmless";
    }
    EXPECT_TRUE(QFileInfo(app.FilePath("/Data/vevurudiziz.db")).isFile());
    // The stored schema text is compared exactly, with its spacing and the column name statu, so
    // even a whitespace change in the CREATE statement fails this check.
    EXPECT_EQ(
        Rows("SELECT sql FROM sqlite_master WHERE name = 'collection_info_table'"),
        QStringList{"CREATE TABLE \"collection_info_table\" (\"id\" TEXT NOT NULL ,\"model\" TEXT NOT NULL "
                    ",\"submodel\" TEXT NOT NULL,\"year\" TEXT NOT NULL,\"area\" TEXT NOT NULL,\"statu\" "
                    "BOOL NOT NULL)"});
}

// Identifiers are double-quoted, INSERT OR REPLACE overwrites a matching row, and there is one ?
// placeholder per column.
TEST_F(CollectionInfoTableTest, InsertStatementListsTheColumnsInOrder) {
    EXPECT_EQ(
        LocalDatabase::BuildInsertStatement("collection_info_table",
                                            {"id", "model", "submodel", "year", "area", "statu"}),
        QStringLiteral("INSERT OR REPLACE INTO \"collection_info_table\" "
                       "(\"id\",\"model\",\"submodel\",\"year\",\"area\",\"statu\") VALUES (?,?,?,?,?,?)"));
    EXPECT_EQ(LocalDatabase::BuildInsertStatement("vehicle_info", {"id", "data"}),
              QStringLiteral("INSERT OR REPLACE INTO \"vehicle_info\" (\"id\",\"data\") VALUES (?,?)"));
}

TEST_F(CollectionInfoTableTest, SavesANewVehicleStarred) {
    // A new record is starred, so statu is stored as 1.
    Save(Vehicle("104000000/105000012/106000031", "Audi", "A4", "2019", "104"));
    EXPECT_EQ(Rows(kAllRows), QStringList{"104000000/105000012/106000031|Audi|A4|2019|104|1"});
}

// Each of the four records lacks one of id, make, model or year, and none of them is written.
TEST_F(CollectionInfoTableTest, IncompleteVehiclesAreNotStored) {
    for (const CollectionInfo& record :
         {Vehicle("1/2/3", "Audi", "A4", "", "104"), Vehicle("1/2/3", "Audi", "", "2019", "104"),
          Vehicle("1/2/3", "", "A4", "2019", "104"), Vehicle("", "Audi", "A4", "2019", "104")}) {
        Save(record);
    }
    EXPECT_EQ(Rows(kAllRows), QStringList());
}

// Identity is make, model, year and area. Saving a match replaces only the id (1/2/3 becomes
// 1/2/9) and keeps the row's statu of 0, so the table still holds one row.
TEST_F(CollectionInfoTableTest, StoringTheSameVehicleAgainOnlyRefreshesItsId) {
    Save(Vehicle("1/2/3", "Audi", "A4", "2019", "104"));
    {
        CollectionInfoTable table(LocalDatabase::kCollectionConnection);
        CollectionInfo unstar = Vehicle("1/2/3", "Audi", "A4", "2019", "104");
        unstar.SetStatu(false);
        table.UpdateStatu(unstar);
    }
    LocalDatabase::RemoveConnection(LocalDatabase::kCollectionConnection);
    Save(Vehicle("1/2/9", "Audi", "A4", "2019", "104"));  // starred record, new id
    EXPECT_EQ(Rows(kAllRows), QStringList{"1/2/9|Audi|A4|2019|104|0"});
}

// A different make or a different area makes a separate row, even for the same model name and
// year.
TEST_F(CollectionInfoTableTest, SameModelOfTwoMakesInTwoAreasGivesTwoRows) {
    Save(Vehicle("1/2/3", "Chevrolet", "Spark", "2015", "104"));
    Save(Vehicle("7/8/9", "Daewoo", "Spark", "2015", "105"));
    Save(Vehicle("7/8/4", "Daewoo", "Spark", "2015", "104"));
    EXPECT_EQ(Rows(kAllRows),
              (QStringList{"1/2/3|Chevrolet|Spark|2015|104|1", "7/8/9|Daewoo|Spark|2015|105|1",
                           "7/8/4|Daewoo|Spark|2015|104|1"}));
}

// A model sold in two areas has the same ids in both menus: un-starring the
// card of one area leaves the other starred.
TEST_F(CollectionInfoTableTest, UnstarringTouchesOnlyThatVehiclesRow) {
    // These two records share id, make, model and year and differ only in area, so UpdateStatu has
    // to match on the area as well.
    Save(Vehicle("10/1/2", "Arden", "Prairie", "2013", "104"));
    Save(Vehicle("10/1/2", "Arden", "Prairie", "2013", "105"));
    {
        CollectionInfoTable table(LocalDatabase::kCollectionConnection);
        CollectionInfo unstar = Vehicle("10/1/2", "Arden", "Prairie", "2013", "105");
        unstar.SetStatu(false);
        table.UpdateStatu(unstar);
    }
    LocalDatabase::RemoveConnection(LocalDatabase::kCollectionConnection);
    EXPECT_EQ(Rows(kAllRows),
              (QStringList{"10/1/2|Arden|Prairie|2013|104|1", "10/1/2|Arden|Prairie|2013|105|0"}));
}

// The quotes and SQL text are stored literally. The second Save matches on the same four fields,
// so it replaces the id and still leaves one row.
TEST_F(CollectionInfoTableTest, QuotesInNamesAreStoredAsTheyAre) {
    const CollectionInfo tricky =
        Vehicle("1/2/3", "O'Neil", "Land \"Cruiser\" '; DROP TABLE x; --", "2019'", "1'04");
    Save(tricky);
    Save(Vehicle("1/2/4", "O'Neil", "Land \"Cruiser\" '; DROP TABLE x; --", "2019'", "1'04"));
    CollectionInfoTable table(LocalDatabase::kCollectionConnection);
    // Exists still finds the vehicle after its id changed, because the id is not part of the
    // match.
    EXPECT_TRUE(table.Exists(tricky));
    const QList<CollectionInfo> rows = table.LoadAll();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].VisualId(), QStringLiteral("1/2/4"));
    EXPECT_EQ(rows[0].Brand(), tricky.Brand());
    EXPECT_EQ(rows[0].Model(), tricky.Model());
    EXPECT_EQ(rows[0].Year(), tricky.Year());
    EXPECT_EQ(rows[0].SellArea(), tricky.SellArea());
}

// Only the id may differ, and the brand comparison is case-sensitive ("audi" does not match
// "Audi").
TEST_F(CollectionInfoTableTest, ExistsMatchesMakeModelYearAndAreaOnly) {
    Save(Vehicle("1/2/3", "Audi", "A4", "2019", "104"));
    CollectionInfoTable table(LocalDatabase::kCollectionConnection);
    const struct {
        CollectionInfo record;
        bool exists;
    } cases[] = {
        {Vehicle("other/id", "Audi", "A4", "2019", "104"), true},
        {Vehicle("1/2/3", "audi", "A4", "2019", "104"), false},
        {Vehicle("1/2/3", "Audi", "A4", "2020", "104"), false},
        {Vehicle("1/2/3", "Audi", "A4", "2019", "105"), false},
        {Vehicle("1/2/3", "Audi", "A6", "2019", "104"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.Exists(c.record), c.exists) << c.record.ToHistoryJson().toStdString();
}

TEST_F(CollectionInfoTableTest, LoadAllMapsColumnsToFieldsAndToleratesOddRows) {
    Save(Vehicle("1/2/3", "Audi", "A4", "2019", "104"));
    // Raw inserts skip SaveVehicle's checks. They put in an integer year, an empty area, and statu
    // values of 'yes' and 0.
    ASSERT_TRUE(Execute("INSERT INTO collection_info_table VALUES ('4/5/6', 'BMW', 'X5', 2021, '', 'yes')"));
    ASSERT_TRUE(Execute("INSERT INTO collection_info_table VALUES ('7', 'Fiat', 'Uno', '1990', '106', 0)"));
    CollectionInfoTable table(LocalDatabase::kCollectionConnection);
    const QList<CollectionInfo> rows = table.LoadAll();
    // The rows come back in the order they were inserted.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(
        rows[0].ToHistoryJson(),
        QStringLiteral(
            R"({"Data":{"Brand":"Audi","Model":"A4","Year":"2019","SellArea":"104","VisualId":"1/2/3"}})"));
    EXPECT_TRUE(rows[0].Statu());
    // The integer year 2021 is read back as the text "2021", and 'yes' is read back as starred.
    EXPECT_EQ(rows[1].Year(), QStringLiteral("2021"));
    EXPECT_TRUE(rows[1].Statu());
    EXPECT_EQ(rows[2].Brand(), QStringLiteral("Fiat"));
    EXPECT_FALSE(rows[2].Statu());
}

TEST_F(CollectionInfoTableTest, UnstarredRowsAreRemovedAtTheNextRun) {
    Save(Vehicle("1", "Audi", "A4", "2019", "104"));
    Save(Vehicle("2", "BMW", "X5", "2020", "104"));
    Save(Vehicle("3", "Fiat", "Uno", "1990", "106"));
    {
        // The favourites window un-stars two of the vehicles it loaded.
        CollectionInfoTable table(LocalDatabase::kCollectionConnection);
        // Each record is a copy, so calling SetStatu on it does not change the list LoadAll
        // returned.
        for (CollectionInfo record : table.LoadAll()) {
            if (record.VisualId() == QLatin1String("2")) continue;
            record.SetStatu(false);
            table.UpdateStatu(record);
        }
        // UpdateStatu only changes the flag, and rows stay in the table until DeleteUnstarred
        // runs.
        EXPECT_EQ(table.LoadAll().size(), 3) << "rows stay until the next run";
    }
    LocalDatabase::RemoveConnection(LocalDatabase::kCollectionConnection);
    {
        CollectionInfoTable table(LocalDatabase::kCollectionConnection);
        table.CreateTable();
        // This is the start-of-run order: open the table, CreateTable, then DeleteUnstarred, which
        // drops every row whose statu is 0.
        table.DeleteUnstarred();
    }
    EXPECT_EQ(Rows(kAllRows), QStringList{"2|BMW|X5|2020|104|1"});
}

TEST_F(CollectionInfoTableTest, UnopenableDatabaseDoesNothing) {
    // A file at the path of the Data folder stops the database from being created, so it cannot
    // open.
    app.Write("/Data", "a file where the folder should be");
    CollectionInfoTable table(LocalDatabase::kCollectionConnection);
    EXPECT_FALSE(table.IsOpen());
    EXPECT_FALSE(table.CreateTable());
    // Every write on an unopened table returns without effect, and every read gives false or an
    // empty list.
    table.SaveVehicle(Vehicle("1", "Audi", "A4", "2019", "104"));
    table.UpdateStatu(Vehicle("1", "Audi", "A4", "2019", "104"));
    table.DeleteUnstarred();
    EXPECT_FALSE(table.Exists(Vehicle("1", "Audi", "A4", "2019", "104")));
    EXPECT_TRUE(table.LoadAll().isEmpty());
}
