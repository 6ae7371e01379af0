// The rows of the supported-vehicle table: one vehicle per row, three
// columns (brand, model, year), every cell centred, no header texts.
#pragma once

#include "UIRecords.h"

#include <QAbstractTableModel>
#include <QList>

class SupportVehicleInfoModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kBrandColumn = 0, kModelColumn, kYearColumn };
    static constexpr int kColumnCount = 3;

    explicit SupportVehicleInfoModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The rows are the module's; an edit stores nothing, it only repaints the cell.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The vehicle shown in a row; null outside the rows.
    const UIVehicleItem* Item(int row) const;

public slots:
    void OnUpdateData(const QList<UIVehicleItem>& listData);

private:
    QList<UIVehicleItem> items_;
};
