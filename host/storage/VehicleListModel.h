// The favourites' grid: the stored vehicles laid out row by row as cards,
// a fixed number of cards to a row. Cell (row, column) holds record number
// row x columns + column; the last row may be partly empty.
//
// The card delegate reports clicks through setData on the user role:
//   kOpenValue        open the vehicle (only a starred one opens)
//   kToggleStarValue  star or un-star it
//   kReportValue      open the vehicle's service report
// and the model passes them on as SignalItemClicked,
// SignalCollectStatuChanged (with the record number) and SignalReportClicked.
#pragma once

#include "CollectionInfo.h"
#include "TableViewItemModel.h"

#include <QList>
#include <QModelIndex>

class VehicleListModel : public TableViewItemModel<CollectionInfo> {
    Q_OBJECT
public:
    static constexpr int kOpenValue = 0;
    static constexpr int kToggleStarValue = 2;
    static constexpr int kReportValue = 3;

    explicit VehicleListModel(int columnCount, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // User role: the CollectionInfo of the cell; font, alignment, background
    // and foreground for the cells; nothing for a cell without a record.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The record number of a cell, or -1 when the cell holds no record.
    int RecordNumber(const QModelIndex& index) const;

signals:
    void SignalItemClicked(CollectionInfo& row);
    void SignalCollectStatuChanged(int row, bool statu);
    void SignalReportClicked(const CollectionInfo& row);

public slots:
    // Shows these records instead of the current ones.
    void SlotAdd(const QList<CollectionInfo>& datas);
    // Makes the clicked card's record the current one.
    void OnItemClicked(const QModelIndex& index);
};
