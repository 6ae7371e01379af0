// The connection to the local SQLite database "vevurudiziz.db" in the data
// folder (DataDir()), shared by the table classes.
//
// A table object is made for one or a few operations on a named connection
// ("collection_info" for favourites, "vehicle_info" for the module's texts)
// and destroyed; its creator then calls RemoveConnection with the same name:
//
//   {
//       VehicleInfoTable table(LocalDatabase::kVehicleConnection);
//       table.CreateTable();
//       table.SetData(key, value);
//   }
//   LocalDatabase::RemoveConnection(LocalDatabase::kVehicleConnection);
//
// A connection belongs to the thread that opened it, so the name is made
// unique per thread: the GUI thread uses the plain name, any other thread the
// name followed by "@" and its thread id. The GUI and the module worker thus
// never share a connection even when they ask for the same name.
//
// Values always travel as bound parameters, never inside the SQL text, so a
// make, model or key containing a quote is stored as it is.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// One use of a table, the way every user goes about it: a table object on
// the named connection, CreateTable, the use, the object destroyed and the
// connection removed.
//
//   WithTable<VehicleInfoTable>(LocalDatabase::kVehicleConnection,
//                               [&](VehicleInfoTable& table) { table.SetData(key, value); });
template <typename Table, typename Use>
void WithTable(const QString& connectionName, Use use);

class LocalDatabase {
public:
    static constexpr char kDriver[] = "QSQLITE";
    static constexpr char kCollectionConnection[] = "collection_info";
    static constexpr char kVehicleConnection[] = "vehicle_info";

    // DataDir() + "/vevurudiziz.db".
    static QString DatabasePath();
    // The connection's actual name on the calling thread.
    static QString ThreadConnectionName(const QString& name);
    // Drops the calling thread's connection of that name; call it after the
    // table objects using it are gone.
    static void RemoveConnection(const QString& name);
    // INSERT OR REPLACE INTO "table" ("a","b") VALUES (?,?)
    static QString BuildInsertStatement(const QString& table, const QStringList& columns);

    explicit LocalDatabase(const QString& connectionName);
    virtual ~LocalDatabase() = default;

    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    bool IsOpen() const { return database_.isOpen(); }

protected:
    QSqlDatabase& Database() { return database_; }
    // Runs a statement with its values bound; false when the connection is
    // closed or the statement fails (not reported further).
    bool Execute(const QString& sql, const QVariantList& values = {});
    // Runs a table's CREATE statement; a failure is logged with the error.
    bool ExecuteCreateStatement(const QString& sql);
    // Inserts one row in a transaction as a batch of one; a failure is logged
    // as "failed-" and the error, and rolled back.
    bool InsertRow(const QString& table, const QStringList& columns, const QVariantList& values);

private:
    QSqlDatabase database_;
};

template <typename Table, typename Use>
void WithTable(const QString& connectionName, Use use) {
    {
        Table table(connectionName);
        table.CreateTable();
        use(table);
    }
    LocalDatabase::RemoveConnection(connectionName);
}
