/*
 * Table model whose rows are a copy of the last list given to OnUpdateData, one ActivateWheelItem
 * per row. Each cell is that item's string field passed through Utf8. The ID column puts the
 * wheel's short text in front of it. The whole list is swapped at once inside a model reset, so
 * attached views fetch every row again. setData keeps nothing.
 */
#include "ActivateInfoModel.h"

#include "ViewReply.h"

ActivateInfoModel::ActivateInfoModel(QObject* parent) : QAbstractTableModel(parent) {}

QString ActivateInfoModel::WheelText(int code) {
    switch (code) {
        case 0:
            return tr("LF");
        case 1:
            return tr("RF");
        case 2:
            return tr("RR");
        case 3:
            return tr("LR");
        case 4:
            return tr("SP");
        case 5:
            return tr("RRO");
        case 6:
            return tr("LRO");
        default:
            return QString();
    }
}

int ActivateInfoModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has rows; a valid parent would ask for children, and a flat table
    // has none.
    return parent.isValid() ? 0 : items_.size();
}

int ActivateInfoModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ActivateInfoModel::data(const QModelIndex& index, int role) const {
    // Rejects an index left over from before the last reset that now points past the end of the
    // list.
    if (!index.isValid() || index.row() >= items_.size()) return QVariant();
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return QVariant();
    const ActivateWheelItem& item = items_.at(index.row());
    switch (index.column()) {
        case kIdColumn:
            // WheelPos 0 with ActivateId "1A2B" gives "LF 1A2B"; an unknown position code leaves
            // the text starting with the space.
            return WheelText(item.WheelPos) + QLatin1Char(' ') + Utf8(item.ActivateId);
        case kPressureColumn:
            return Utf8(item.SensorPress);
        case kFrequencyColumn:
            return Utf8(item.SensorFreq);
        case kTemperatureColumn:
            return Utf8(item.SensorTemprature);
        case kBatteryColumn:
            return Utf8(item.SensorBs);
        default:
            return QVariant();
    }
}

QVariant ActivateInfoModel::headerData(int, Qt::Orientation, int) const {
    return QVariant();
}

bool ActivateInfoModel::setData(const QModelIndex& index, const QVariant&, int role) {
    if (!index.isValid()) return false;
    // Returns true even for other roles; only a DisplayRole edit repaints the cell.
    if (role == Qt::DisplayRole) emit dataChanged(index, index);
    return true;
}

void ActivateInfoModel::OnUpdateData(const QList<ActivateWheelItem>& listData) {
    // A reset rather than row inserts, because the list is replaced wholesale.
    beginResetModel();
    items_ = listData;
    endResetModel();
}
