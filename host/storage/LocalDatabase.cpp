/*
 * Opens and reuses per-thread SQLite connections and runs statements on them for the table
 * subclasses. The constructor resolves the thread's connection name, then reuses a connection
 * already registered under it or registers and opens a new one. Execute, ExecuteCreateStatement
 * and InsertRow return false without touching the database when that open failed, so a subclass
 * needs no open check of its own before calling them.
 */
#include "LocalDatabase.h"

#include "AppPaths.h"
#include "Trace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

QString LocalDatabase::DatabasePath() {
    return DataDir() + QStringLiteral("/vevurudiziz.db");
}

QString LocalDatabase::ThreadConnectionName(const QString& name) {
    const QCoreApplication* application = QCoreApplication::instance();
    // Without an application object, or on the thread that owns it, the plain name is used;
    // elsewhere the thread id in hex is appended, e.g. "vehicle_info" on thread id 0x1a2b becomes
    // "vehicle_info@1a2b".
    if (application == nullptr || QThread::currentThread() == application->thread()) return name;
    return name + QLatin1Char('@') +
           QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()), 16);
}

void LocalDatabase::RemoveConnection(const QString& name) {
    QSqlDatabase::removeDatabase(ThreadConnectionName(name));
}

QString LocalDatabase::BuildInsertStatement(const QString& table, const QStringList& columns) {
    QStringList quoted;
    QStringList marks;
    // There is one "?" per column, so values must be bound in the same order as the columns are
    // listed.
    for (const QString& column : columns) {
        quoted << QLatin1Char('"') + column + QLatin1Char('"');
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT OR REPLACE INTO \"") + table + QStringLiteral("\" (") +
           quoted.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) +
           QLatin1Char(')');
}

LocalDatabase::LocalDatabase(const QString& connectionName) {
    const QString name = ThreadConnectionName(connectionName);
    // A connection already registered under this thread's name is reused, and opened if it was
    // closed; the folder, path and logging below run only for a new one.
    if (QSqlDatabase::contains(name)) {
        database_ = QSqlDatabase::database(name, true);
        return;
    }
    database_ = QSqlDatabase::addDatabase(QString::fromLatin1(kDriver), name);
    const QString path = DatabasePath();
    // SQLite creates the file but not its folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    database_.setDatabaseName(path);
    QLM_TRACE(path);
    if (database_.open()) {
        QLM_TRACE("Succeed to connect LocalDatabase. ", database_.lastError().text());
    } else {
        QLM_TRACE("Failed to connect LocalDatabase ", database_.lastError().text());
    }
}

bool LocalDatabase::Execute(const QString& sql, const QVariantList& values) {
    if (!IsOpen()) return false;
    QSqlQuery query(database_);
    if (!query.prepare(sql)) return false;
    // A prepare failure returns false before any value is bound; the values fill the "?" marks in
    // order.
    for (const QVariant& value : values) query.addBindValue(value);
    return query.exec();
}

bool LocalDatabase::ExecuteCreateStatement(const QString& sql) {
    if (!IsOpen()) return false;
    QSqlQuery query(database_);
    if (query.exec(sql)) return true;
    QLM_TRACE(query.lastError().text());
    return false;
}

bool LocalDatabase::InsertRow(const QString& table, const QStringList& columns, const QVariantList& values) {
    if (!IsOpen()) return false;
    database_.transaction();
    QSqlQuery query(database_);
    bool ok = query.prepare(BuildInsertStatement(table, columns));
    if (ok) {
        // execBatch takes one list per column; wrapping each value in a one-element list makes the
        // batch exactly one row.
        for (const QVariant& value : values) query.addBindValue(QVariantList{value});
        ok = query.execBatch();
    }
    if (ok) {
        database_.commit();
    } else {
        QLM_TRACE("failed-", query.lastError().text());
        database_.rollback();
    }
    return ok;
}
