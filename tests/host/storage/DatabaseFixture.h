// A fresh application directory whose database is inspected through a
// connection of its own ("inspect"), so tests see the rows as stored.
#pragma once

#include "LocalDatabase.h"
#include "TempAppDir.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <gtest/gtest.h>

// Each test gets a fresh application directory in app. Rows reads the file on an "inspect"
// connection separate from the module's connections.
class DatabaseFixture : public ::testing::Test {
protected:
    // Removes both module connection names and the inspect one, so the next test opens its own
    // file afresh.
    void TearDown() override {
        LocalDatabase::RemoveConnection(LocalDatabase::kCollectionConnection);
        LocalDatabase::RemoveConnection(LocalDatabase::kVehicleConnection);
        QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    }

    // Every row of a statement, its columns joined by "|".
    QStringList Rows(const QString& sql) {
        QStringList rows;
        {
            // Reuses the inspect connection when it exists and points it at the current database
            // path each time.
            QSqlDatabase db =
                QSqlDatabase::contains(QStringLiteral("inspect"))
                    ? QSqlDatabase::database(QStringLiteral("inspect"))
                    : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
            db.setDatabaseName(LocalDatabase::DatabasePath());
            // On failure, a single marker row takes the place of the data, so the expectation
            // prints what went wrong.
            if (!db.isOpen() && !db.open()) return {QStringLiteral("cannot open")};
            QSqlQuery query(db);
            if (!query.exec(sql)) return {QStringLiteral("failed")};
            while (query.next()) {
                QStringList columns;
                for (int i = 0; i < query.record().count(); ++i) columns << query.value(i).toString();
                rows << columns.join(QLatin1Char('|'));
            }
        }
        return rows;
    }

    // The Rows call makes sure the inspect connection exists and is open; its result is ignored.
    bool Execute(const QString& sql) {
        Rows(QStringLiteral("SELECT 1"));
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("inspect")));
        return query.exec(sql);
    }

    TempAppDir app;
};
