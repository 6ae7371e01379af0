/*
 * Lays the records out as a grid, answers the display roles per cell, and turns the delegate's
 * user-role setData calls into signals. RecordNumber maps each cell to its record and gates data,
 * setData and OnItemClicked, so empty trailing cells never reach records_. currentRow_ holds a
 * record number and colours that cell.
 */
#include "VehicleListModel.h"

#include "UIAdapter.h"

#include <QColor>

namespace {

const QColor kCurrentBackground(216, 216, 216);
const QColor kCurrentForeground(133, 146, 184);
const QColor kForeground(51, 51, 51);

}  // namespace

VehicleListModel::VehicleListModel(int columnCount, QObject* parent)
    : TableViewItemModel<CollectionInfo>(columnCount, parent) {
    qRegisterMetaType<CollectionInfo>("CollectionInfo");
    SetFont(UIAdapter::instance()->Font(QStringLiteral("font_size_30")));
}

int VehicleListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || columnCount_ <= 0) return 0;
    // The division rounds up: 7 records in 3 columns give (7+2)/3 = 3 rows, the last holding one
    // card.
    return (records_.size() + columnCount_ - 1) / columnCount_;
}

int VehicleListModel::RecordNumber(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this || index.column() < 0 || index.column() >= columnCount_)
        return -1;
    const int number = index.row() * columnCount_ + index.column();
    // Cell (2,1) with 3 columns and 7 records is number 7, which is past the end, so the result is
    // -1.
    return number < records_.size() ? number : -1;
}

QVariant VehicleListModel::data(const QModelIndex& index, int role) const {
    const int number = RecordNumber(index);
    if (number < 0) return QVariant();
    const bool current = number == currentRow_;
    switch (role) {
        case Qt::UserRole:
            return QVariant::fromValue(records_.at(number));
        case Qt::FontRole:
            return font_;
        case Qt::TextAlignmentRole:
            return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            return current ? kCurrentBackground : QColor(Qt::white);
        case Qt::ForegroundRole:
            return current ? kCurrentForeground : kForeground;
        default:
            return QVariant();
    }
}

bool VehicleListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int number = RecordNumber(index);
    if (role != Qt::UserRole || number < 0) return false;
    bool isNumber = false;
    // A value that does not convert to an int is refused, as is any number outside the three
    // actions.
    const int action = value.toInt(&isNumber);
    if (!isNumber) return false;
    switch (action) {
        case kToggleStarValue: {
            CollectionInfo& record = records_[number];
            record.SetStatu(!record.Statu());
            // The changed cell repaints first, then listeners get the record number and its new
            // state.
            emit dataChanged(index, index);
            emit SignalCollectStatuChanged(number, record.Statu());
            return true;
        }
        case kOpenValue:
            if (records_.at(number).Statu()) {
                // A copy: whoever opens the vehicle may reload the list meanwhile.
                CollectionInfo record = records_.at(number);
                emit SignalItemClicked(record);
            }
            // An un-starred record is accepted but emits nothing.
            return true;
        case kReportValue: {
            const CollectionInfo record = records_.at(number);
            emit SignalReportClicked(record);
            return true;
        }
        default:
            return false;
    }
}

void VehicleListModel::SlotAdd(const QList<CollectionInfo>& datas) {
    SetRecords(datas);
}

void VehicleListModel::OnItemClicked(const QModelIndex& index) {
    const int number = RecordNumber(index);
    if (number < 0) return;
    currentRow_ = number;
    // The whole grid is marked changed, because the previously current cell, wherever it is, loses
    // its colours too.
    emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount_ - 1));
}
