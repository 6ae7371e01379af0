/*
 * Serves ProductInfoItem records to a two-column table: the caption in column 0 and the value in
 * column 1. Every cell is left-aligned and vertically centred, enabled but not selectable or
 * editable.
 */
#include "ProductInfoModel.h"

ProductInfoModel::ProductInfoModel(QObject* parent)
    : TableViewItemModel<ProductInfoItem>(kColumnCount, parent) {}

QVariant ProductInfoModel::data(const QModelIndex& index, int role) const {
    // An index outside records_ gives an empty QVariant rather than reading past the list.
    if (!index.isValid() || index.row() < 0 || index.row() >= records_.size()) return QVariant();
    const ProductInfoItem& item = records_.at(index.row());
    switch (role) {
        case Qt::DisplayRole:
            if (index.column() == kCaptionColumn) return item.caption;
            if (index.column() == kValueColumn) return item.value;
            return QVariant();
        case Qt::TextAlignmentRole:
            // Cast to int, the form in which the alignment role is reported.
            return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return QVariant();
    }
}

Qt::ItemFlags ProductInfoModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
