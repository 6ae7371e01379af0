// The favourites and history store, table "collection_info_table":
//
//   CREATE TABLE IF NOT EXISTS "collection_info_table" ("id" TEXT NOT NULL ,
//     "model" TEXT NOT NULL ,"submodel" TEXT NOT NULL,"year" TEXT NOT NULL,
//     "area" TEXT NOT NULL,"statu" BOOL NOT NULL);
//
// The table has no key: SaveVehicle keeps one row per make, model, year and
// sales area by refreshing the id of an existing row instead of adding one.
// Call CreateTable before anything else; every operation does nothing (or
// returns an empty result) when the database could not be opened.
#pragma once

#include "CollectionInfo.h"
#include "LocalDatabase.h"

#include <QList>

class CollectionInfoTable : public LocalDatabase {
public:
    static constexpr char kCreateStatement[] =
        "CREATE TABLE IF NOT EXISTS \"collection_info_table\" (\"id\" TEXT NOT NULL ,\"model\" TEXT NOT NULL "
        ",\"submodel\" TEXT NOT NULL,\"year\" TEXT NOT NULL,\"area\" TEXT NOT NULL,\"statu\" BOOL NOT NULL);";

    explicit CollectionInfoTable(const QString& connectionName);
    ~CollectionInfoTable() override = default;

    bool CreateTable();
    // Every row, in the order the database returns them.
    QList<CollectionInfo> LoadAll();
    // Whether a row has the record's make, model, year and sales area.
    bool Exists(const CollectionInfo& record);
    // Gives the row of the record's make, model, year and sales area the
    // record's visual id.
    void UpdateId(const CollectionInfo& record);
    // Stores a complete record: a new row with its star, or only the new id
    // for a vehicle already stored (its star stays).
    void SaveVehicle(const CollectionInfo& record);
    // Writes the record's star to its row: same visual id, make, model, year
    // and sales area.
    void UpdateStatu(const CollectionInfo& record);
    // Removes every un-starred row.
    void DeleteUnstarred();
};
