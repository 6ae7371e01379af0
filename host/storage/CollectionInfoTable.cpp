/*
 * Maps CollectionInfo records to rows of the keyless favourites table through the LocalDatabase
 * base. LoadAll reads columns by name, and Exists and UpdateId match rows on make, model, year and
 * sales area. SaveVehicle chooses between refreshing the id and inserting a row, while UpdateStatu
 * and DeleteUnstarred write or test the star as 1 or 0.
 */
#include "CollectionInfoTable.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString kTable = QStringLiteral("collection_info_table");

}  // namespace

CollectionInfoTable::CollectionInfoTable(const QString& connectionName) : LocalDatabase(connectionName) {}

bool CollectionInfoTable::CreateTable() {
    return ExecuteCreateStatement(QString::fromLatin1(kCreateStatement));
}

QList<CollectionInfo> CollectionInfoTable::LoadAll() {
    QList<CollectionInfo> records;
    if (!IsOpen()) return records;
    QSqlQuery query(Database());
    if (!query.exec(QStringLiteral("SELECT * FROM collection_info_table;"))) return records;
    const QSqlRecord columns = query.record();
    // Column positions are looked up once by name, so the loop does not depend on the table's
    // column order.
    const int id = columns.indexOf(QStringLiteral("id"));
    const int model = columns.indexOf(QStringLiteral("model"));
    const int submodel = columns.indexOf(QStringLiteral("submodel"));
    const int year = columns.indexOf(QStringLiteral("year"));
    const int area = columns.indexOf(QStringLiteral("area"));
    const int statu = columns.indexOf(QStringLiteral("statu"));
    while (query.next()) {
        CollectionInfo record;
        record.SetVisualId(query.value(id).toString());
        record.SetBrand(query.value(model).toString());
        record.SetModel(query.value(submodel).toString());
        record.SetYear(query.value(year).toString());
        record.SetSellArea(query.value(area).toString());
        // The BOOL column is read back through toBool, so a stored 1 or 0 becomes true or false.
        record.SetStatu(query.value(statu).toBool());
        records.append(record);
    }
    return records;
}

bool CollectionInfoTable::Exists(const CollectionInfo& record) {
    if (!IsOpen()) return false;
    QSqlQuery query(Database());
    query.prepare(QStringLiteral(
        "SELECT * FROM collection_info_table WHERE model = ? and submodel = ? and year = ? and area = ?;"));
    query.addBindValue(record.Brand());
    query.addBindValue(record.Model());
    query.addBindValue(record.Year());
    query.addBindValue(record.SellArea());
    // True only when the query runs and returns at least one row; the visual id and the star play
    // no part in the match.
    return query.exec() && query.next();
}

void CollectionInfoTable::UpdateId(const CollectionInfo& record) {
    Execute(QStringLiteral("UPDATE collection_info_table SET id = ? WHERE model = ? and submodel = ? and "
                           "year = ? and area = ?;"),
            {record.VisualId(), record.Brand(), record.Model(), record.Year(), record.SellArea()});
}

void CollectionInfoTable::SaveVehicle(const CollectionInfo& record) {
    // An incomplete record is dropped before the database is touched, so SaveVehicle never stores
    // a row with an empty id, make, model or year.
    if (record.IsIncomplete() || !IsOpen()) return;
    if (Exists(record)) {
        // For example, a stored "A"/"B"/"2020"/"1" row with id "1/2", saved again with id "1/3",
        // gets only the new id. Its star stays, and every row with that key gets the id.
        UpdateId(record);
        return;
    }
    InsertRow(kTable,
              {QStringLiteral("id"), QStringLiteral("model"), QStringLiteral("submodel"),
               QStringLiteral("year"), QStringLiteral("area"), QStringLiteral("statu")},
              {record.VisualId(), record.Brand(), record.Model(), record.Year(), record.SellArea(),
               record.Statu()});
}

void CollectionInfoTable::UpdateStatu(const CollectionInfo& record) {
    // The id alone does not name one vehicle: a model sold in two areas keeps
    // its ids in both, and its two cards are starred apart.
    Execute(QStringLiteral("UPDATE collection_info_table SET statu =  ? WHERE id = ? and model = ? and "
                           "submodel = ? and year = ? and area = ?;"),
            {record.Statu() ? 1 : 0, record.VisualId(), record.Brand(), record.Model(), record.Year(),
             record.SellArea()});
}

void CollectionInfoTable::DeleteUnstarred() {
    // Un-starred rows hold 0, the value UpdateStatu writes for false.
    Execute(QStringLiteral("DELETE FROM collection_info_table WHERE statu = ?;"), {0});
}
