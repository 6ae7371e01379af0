/*
 * Stores and reads one text per key in "vehicle_info" over a LocalDatabase connection. SetData
 * chooses between updating existing rows and inserting a new one, and GetData returns the last
 * matching row.
 */
#include "VehicleInfoTable.h"

#include <QSqlQuery>

VehicleInfoTable::VehicleInfoTable(const QString& connectionName) : LocalDatabase(connectionName) {}

bool VehicleInfoTable::CreateTable() {
    return ExecuteCreateStatement(QString::fromLatin1(kCreateStatement));
}

QString VehicleInfoTable::GetData(const QString& key) {
    QString data;
    if (!IsOpen()) return data;
    QSqlQuery query(Database());
    query.prepare(QStringLiteral("SELECT * FROM vehicle_info WHERE id = ?;"));
    query.addBindValue(key);
    if (!query.exec()) return data;
    while (query.next()) data = query.value(QStringLiteral("data")).toString();
    return data;
}

bool VehicleInfoTable::HasRow(const QString& key) {
    QSqlQuery query(Database());
    query.prepare(QStringLiteral("SELECT * FROM vehicle_info WHERE id = ?;"));
    query.addBindValue(key);
    return query.exec() && query.next();
}

void VehicleInfoTable::SetData(const QString& key, const QString& value) {
    if (key.isEmpty() || value.isEmpty() || !IsOpen()) return;
    // The table has no key constraint, so INSERT OR REPLACE would only ever add rows; an existing
    // key is updated instead, which rewrites every row carrying it.
    if (HasRow(key)) {
        Execute(QStringLiteral("update vehicle_info set data=? where id = ?;"), {value, key});
        return;
    }
    InsertRow(QStringLiteral("vehicle_info"), {QStringLiteral("id"), QStringLiteral("data")}, {key, value});
}

void VehicleInfoTable::RemoveData(const QString& key) {
    // Deletes every row with the key; a missing key changes nothing.
    Execute(QStringLiteral("DELETE FROM vehicle_info WHERE id = ?;"), {key});
}

void VehicleInfoTable::ClearAll() {
    Execute(QStringLiteral("DELETE FROM vehicle_info;"));
    // The table has no AUTOINCREMENT column, so there is usually no
    // sqlite_sequence to reset and this statement fails quietly.
    Execute(QStringLiteral("update sqlite_sequence SET seq = 0 where name = 'vehicle_info';"));
}
