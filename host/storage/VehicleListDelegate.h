// Draws a stored vehicle as a card of the favourites' grid and turns clicks
// on it into the model's two actions.
//
// A card fills its cell less a gap on the right and at the bottom; the star
// sits in its top-right corner and the "Report" entry in its bottom-right
// corner; make, model and year are three lines of text, white for a starred
// vehicle and dark grey for an un-starred one. A press outside the star and
// the entry darkens the card until the release. Releasing on the star toggles
// it (VehicleListModel::kToggleStarValue), on the entry opens the vehicle's
// service report (kReportValue), elsewhere on the card opens the vehicle
// (kOpenValue). Cells without a record stay empty.
#pragma once

#include "CollectionInfo.h"

#include <QPersistentModelIndex>
#include <QPixmap>
#include <QRect>
#include <QSet>
#include <QStyledItemDelegate>

class VehicleListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Model names this long or longer get a line of two text rows.
    static constexpr int kLongModelNameLength = 17;

    // Where the parts of one card go.
    struct CardGeometry {
        QRect card;
        QRect star;
        QRect brand;
        QRect model;
        QRect year;
        QRect report;
    };

    explicit VehicleListDelegate(QObject* parent = nullptr);

    // The card of a record in a cell; painting and clicks both use it.
    CardGeometry Geometry(const QRect& cell, const CollectionInfo& record) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    bool IsPressed(const QModelIndex& index) const { return pressed_.contains(index); }

private:
    void ClearPressed();
    void Repaint() const;

    int space10_ = 0;
    int space15_ = 0;
    int space20_ = 0;
    int space30_ = 0;
    int space40_ = 0;
    int space50_ = 0;
    int starSide_ = 0;
    int starInset_ = 0;
    QFont font_;
    QFont reportFont_;
    QPixmap starred_;
    QPixmap unstarred_;
    QSet<QPersistentModelIndex> pressed_;
};
