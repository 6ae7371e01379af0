// One vehicle of the favourites and history store: a row of
// "collection_info_table".
//
//   field     column      meaning
//   statu     "statu"     starred as a favourite (new rows are starred)
//   VisualId  "id"        the vehicle's selection ids joined by "/"
//   Brand     "model"     make name
//   Model     "submodel"  model name
//   Year      "year"      model-year text
//   SellArea  "area"      sales area code as decimal text
//
// The column names are one step off from the field names; that is the stored
// layout and it stays.
#pragma once

#include <QMetaType>
#include <QString>

class CollectionInfo {
public:
    CollectionInfo() = default;
    virtual ~CollectionInfo() = default;
    CollectionInfo(const CollectionInfo&) = default;
    CollectionInfo& operator=(const CollectionInfo&) = default;

    bool Statu() const { return statu_; }
    void SetStatu(bool statu) { statu_ = statu; }
    const QString& VisualId() const { return visualId_; }
    void SetVisualId(const QString& visualId) { visualId_ = visualId; }
    const QString& Brand() const { return brand_; }
    void SetBrand(const QString& brand) { brand_ = brand; }
    const QString& Model() const { return model_; }
    void SetModel(const QString& model) { model_ = model; }
    const QString& Year() const { return year_; }
    void SetYear(const QString& year) { year_ = year; }
    const QString& SellArea() const { return sellArea_; }
    void SetSellArea(const QString& sellArea) { sellArea_ = sellArea; }

    // True when the visual id, make, model or year is empty (the sales area
    // does not count): such a record is never stored.
    bool IsIncomplete() const;
    // Forgets the vehicle but keeps the sales area and the star, ready for the
    // next vehicle of the same run.
    void ClearIdentity();
    // The stored-vehicle text a diagnosis restarts from:
    // {"Data":{"Brand":…,"Model":…,"Year":…,"SellArea":…,"VisualId":…}}, compact.
    QString ToHistoryJson() const;

private:
    bool statu_ = true;
    QString visualId_;
    QString brand_;
    QString model_;
    QString year_;
    QString sellArea_;
};

// The favourites' model hands records to its delegate and view as QVariant.
Q_DECLARE_METATYPE(CollectionInfo)
