// The vehicle module's per-vehicle texts, table "vehicle_info": one row per
// key, "id" the module's vehicle key and "data" its text (the JSON the module
// wrote):
//
//   CREATE TABLE IF NOT EXISTS "vehicle_info" ("id" TEXT NOT NULL ,"data" TEXT NOT NULL);
//
// Call CreateTable before anything else; every operation does nothing (or
// returns an empty text) when the database could not be opened.
#pragma once

#include "LocalDatabase.h"

class VehicleInfoTable : public LocalDatabase {
public:
    static constexpr char kCreateStatement[] =
        "CREATE TABLE IF NOT EXISTS \"vehicle_info\" (\"id\" TEXT NOT NULL ,\"data\" TEXT NOT NULL);";

    explicit VehicleInfoTable(const QString& connectionName);
    ~VehicleInfoTable() override = default;

    bool CreateTable();
    // The text of the key (of its last row should there be several); empty
    // when there is none.
    QString GetData(const QString& key);
    // Replaces or adds the key's text; an empty key or text changes nothing.
    void SetData(const QString& key, const QString& value);
    void RemoveData(const QString& key);
    // Empties the table (after a software installation).
    void ClearAll();

private:
    bool HasRow(const QString& key);
};
