// A table model over a list of records of one type: the favourites' vehicle
// cards and the About table of the settings are both lists shown as tables.
//
// The base answers the row count (one record a row), the stored column count,
// checkable and auto-tristate item flags, and plain header data (empty text,
// the model font, left and vertically centred). A derived model lays records
// out its own way (a grid of cards, say) by overriding rowCount and data.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QList>

template <typename Record>
class TableViewItemModel : public QAbstractTableModel {
public:
    explicit TableViewItemModel(int columnCount, QObject* parent = nullptr)
        : QAbstractTableModel(parent), columnCount_(columnCount) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : records_.size();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : columnCount_;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsAutoTristate;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override {
        Q_UNUSED(section)
        Q_UNUSED(orientation)
        switch (role) {
        case Qt::DisplayRole:
            return QString();
        case Qt::FontRole:
            return font_;
        case Qt::TextAlignmentRole:
            return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return QVariant();
        }
    }

    // Replaces the records and resets the model; the current row goes back to
    // 0 when it no longer exists.
    void SetRecords(const QList<Record>& records) {
        beginResetModel();
        records_ = records;
        if (currentRow_ >= records_.size()) currentRow_ = 0;
        endResetModel();
    }
    const QList<Record>& Records() const { return records_; }

    int CurrentRow() const { return currentRow_; }
    void SetCurrentRow(int row) { currentRow_ = row; }
    QFont Font() const { return font_; }
    void SetFont(const QFont& font) { font_ = font; }

protected:
    QList<Record> records_;
    int currentRow_ = 0;
    int columnCount_ = 1;
    QFont font_;
};
