/*
 * Serves a copied list of vehicles to a table view as a flat model: rows come from the list,
 * columns are fixed at three, and no index has children. OnUpdateData swaps the whole list inside
 * a model reset.
 */
#include "SupportVehicleInfoModel.h"

#include "ViewReply.h"

SupportVehicleInfoModel::SupportVehicleInfoModel(QObject* parent) : QAbstractTableModel(parent) {}

int SupportVehicleInfoModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a child of a cell; a flat table has none.
    return parent.isValid() ? 0 : items_.size();
}

int SupportVehicleInfoModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant SupportVehicleInfoModel::data(const QModelIndex& index, int role) const {
    const UIVehicleItem* item = index.isValid() ? Item(index.row()) : nullptr;
    // Invalid indexes, rows past the list and columns outside the three all give an empty
    // QVariant.
    if (item == nullptr || index.column() < 0 || index.column() >= kColumnCount) return QVariant();
    // The alignment role is answered before the display role, so every cell, whatever its column,
    // is centred.
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return QVariant();
    switch (index.column()) {
        case kBrandColumn:
            return Utf8(item->Brand);
        case kModelColumn:
            return Utf8(item->Model);
        case kYearColumn:
            return Utf8(item->Year);
        default:
            return QVariant();
    }
}

bool SupportVehicleInfoModel::setData(const QModelIndex& index, const QVariant&, int role) {
    if (!index.isValid()) return false;
    if (role == Qt::DisplayRole) emit dataChanged(index, index);
    return true;
}

const UIVehicleItem* SupportVehicleInfoModel::Item(int row) const {
    return row >= 0 && row < items_.size() ? &items_.at(row) : nullptr;
}

void SupportVehicleInfoModel::OnUpdateData(const QList<UIVehicleItem>& listData) {
    // The reset makes attached views drop their old rows and selection before the new list is
    // read.
    beginResetModel();
    items_ = listData;
    endResetModel();
}
