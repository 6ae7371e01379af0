// The About table: one fact about the product a row, its caption in the
// first column and its value in the second.
#pragma once

#include "TableViewItemModel.h"

#include <QString>

struct ProductInfoItem {
    QString caption;  // translated
    QString value;
};

class ProductInfoModel : public TableViewItemModel<ProductInfoItem> {
    Q_OBJECT
public:
    enum Column { kCaptionColumn = 0, kValueColumn, kColumnCount };

    explicit ProductInfoModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The facts are shown, not chosen: no selection, no check boxes.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};
