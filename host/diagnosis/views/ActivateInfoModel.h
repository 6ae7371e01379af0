// The rows of the activation table (OE vehicles): one row per wheel read,
// five columns: wheel and sensor ID, pressure, frequency, temperature and
// battery state, each the text of the row's ActivateWheelItem as the view
// last converted it. Every cell is centred; there are no header texts.
#pragma once

#include "UIRecords.h"

#include <QAbstractTableModel>
#include <QList>

class ActivateInfoModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kIdColumn = 0, kPressureColumn, kFrequencyColumn, kTemperatureColumn, kBatteryColumn };
    static constexpr int kColumnCount = 5;

    explicit ActivateInfoModel(QObject* parent = nullptr);

    // The short text of a wheel position code (0 left front ... 6 left rear
    // outer); empty for any other code.
    static QString WheelText(int code);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The rows are the module's; an edit stores nothing, it only repaints the cell.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void OnUpdateData(const QList<ActivateWheelItem>& listData);

private:
    QList<ActivateWheelItem> items_;
};
