/*
 * Table models of the programming pages. OnUpdateData replaces all rows inside a model reset. data
 * returns centred alignment for each valid cell, the wheel text under Qt::UserRole in column 0,
 * and the IDs under the display role. setData stores nothing: it only emits dataChanged or
 * SignalItemClicked, so the rows change only through OnUpdateData.
 */
#include "ProgramModels.h"

#include "ActivateInfoModel.h"
#include "ViewReply.h"

ProgramWheelModel::ProgramWheelModel(int columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns) {}

int ProgramWheelModel::rowCount(const QModelIndex& parent) const {
    // A valid parent gets 0 rows, which keeps the model a flat table.
    return parent.isValid() ? 0 : items_.size();
}

int ProgramWheelModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant ProgramWheelModel::data(const QModelIndex& index, int role) const {
    // This guard also stops the manual model, with its 2 columns, from ever reaching
    // kActivateIdColumn.
    if (!index.isValid() || index.row() >= items_.size() || index.column() >= columns_) return QVariant();
    // Alignment is answered before the row is read, for every column.
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    const ProgramWheelItem& item = items_.at(index.row());
    if (role == Qt::UserRole) {
        // Only column 0 has user-role data: the short text ActivateInfoModel::WheelText gives for
        // the row's WheelPos.
        return index.column() == kWheelColumn ? QVariant(ActivateInfoModel::WheelText(item.WheelPos))
                                              : QVariant();
    }
    if (role != Qt::DisplayRole) return QVariant();
    switch (index.column()) {
        case kProgramIdColumn:
            return Utf8(item.ProgramId);
        case kActivateIdColumn:
            return Utf8(item.ActivateId);
        default:
            return QVariant();
    }
}

QVariant ProgramWheelModel::headerData(int, Qt::Orientation, int) const {
    return QVariant();
}

bool ProgramWheelModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid()) return false;
    // A display-role write only asks the views to repaint that cell.
    if (role == Qt::DisplayRole) emit dataChanged(index, index);
    if (role == Qt::UserRole) {
        bool isInt = false;
        // toInt gives 0 for a value that is not a number, which equals kClickValue. The isInt flag
        // separates a real 0 from a failed conversion.
        if (value.toInt(&isInt) == kClickValue && isInt) emit SignalItemClicked(index);
    }
    // Any valid index reports success, though nothing was stored.
    return true;
}

void ProgramWheelModel::OnUpdateData(const QList<ProgramWheelItem>& listData) {
    beginResetModel();
    items_ = listData;
    endResetModel();
}

ManualProgramModel::ManualProgramModel(QObject* parent) : ProgramWheelModel(kColumnCount, parent) {}

ProgramInfoModel::ProgramInfoModel(QObject* parent) : ProgramWheelModel(kColumnCount, parent) {}

AutoProgramModel::AutoProgramModel(QObject* parent) : QAbstractTableModel(parent) {}

int AutoProgramModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kRowCount;
}

int AutoProgramModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant AutoProgramModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= kRowCount || index.column() >= kColumnCount) return QVariant();
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return QVariant();
    // Cells are numbered row by row. Row 2, column 1 is 2×4+1 = 9, the tenth ID. Cells past the
    // end of the list show an empty text.
    const int number = index.row() * kColumnCount + index.column();
    return number < ids_.size() ? ids_.at(number) : QString();
}

QVariant AutoProgramModel::headerData(int, Qt::Orientation, int) const {
    return QVariant();
}

bool AutoProgramModel::setData(const QModelIndex& index, const QVariant&, int role) {
    if (!index.isValid()) return false;
    // As in ProgramWheelModel, a display-role write only triggers a repaint.
    if (role == Qt::DisplayRole) emit dataChanged(index, index);
    return true;
}

void AutoProgramModel::OnUpdateData(const QStringList& listData) {
    // A full reset, because the number of IDs can change between screens.
    beginResetModel();
    ids_ = listData;
    endResetModel();
}
