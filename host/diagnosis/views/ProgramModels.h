// The tables of the programming pages.
//
// ManualProgramModel (hand entry) and ProgramInfoModel (copy) hold one
// ProgramWheelItem per wheel. Column 0 is the wheel: it has no display text,
// its delegate draws the wheel's picture and writes the wheel's short text,
// which the model gives under the user role. Column 1 is the ID to be
// programmed, column 2 (copy only) the ID read from the old sensor.
//
// AutoProgramModel holds the IDs the device created: a fixed grid of 4 x 4
// cells filled row by row; IDs beyond the sixteenth are not shown.
//
// Every cell is centred; there are no header texts. The rows are the
// module's: an edit stores nothing. A "click" written into a wheel row under
// the user role (the value 0) is announced as SignalItemClicked, which is how
// the delegates report a released mouse button.
#pragma once

#include "UIRecords.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class ProgramWheelModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kWheelColumn = 0, kProgramIdColumn, kActivateIdColumn };
    // The value written under this role to report a click on a cell.
    static constexpr int kClickValue = 0;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void SignalItemClicked(const QModelIndex& index);

public slots:
    void OnUpdateData(const QList<ProgramWheelItem>& listData);

protected:
    ProgramWheelModel(int columns, QObject* parent);

private:
    int columns_;
    QList<ProgramWheelItem> items_;
};

// Hand entry: wheel, ID to program.
class ManualProgramModel : public ProgramWheelModel {
    Q_OBJECT

public:
    static constexpr int kColumnCount = 2;
    explicit ManualProgramModel(QObject* parent = nullptr);
};

// Copy: wheel, ID to program, ID read from the old sensor.
class ProgramInfoModel : public ProgramWheelModel {
    Q_OBJECT

public:
    static constexpr int kColumnCount = 3;
    explicit ProgramInfoModel(QObject* parent = nullptr);
};

class AutoProgramModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kRowCount = 4;
    static constexpr int kColumnCount = 4;

    explicit AutoProgramModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void OnUpdateData(const QStringList& listData);

private:
    QStringList ids_;
};
