/*
 * Paints the favourites cards and turns mouse events on them into model actions. Geometry computes
 * one card's rectangles from the cell and the record, and both paint and editorEvent call it, so
 * what is drawn and what is hit always agree. editorEvent keeps the pressed cells in pressed_,
 * which paint reads to darken them. It sends the release's action to the model through setData on
 * the user role.
 */
#include "VehicleListDelegate.h"

#include "UIAdapter.h"
#include "VehicleListModel.h"

#include <QAbstractItemView>
#include <QColor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace {

const QColor kCard(QStringLiteral("#19191C"));
const QColor kPressedCard(QStringLiteral("#39191C"));
const QColor kStarredText(Qt::white);
const QColor kUnstarredText(QStringLiteral("#444445"));
const QColor kReportEntry(QStringLiteral("#FF6600"));

QPixmap Star(const QString& path, int side) {
    const QPixmap picture(path);
    if (picture.isNull()) return picture;
    // The picture is scaled to fit a square of the given side, keeping its shape; a missing
    // picture stays null, and paint then skips it.
    return picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

CollectionInfo RecordOf(const QModelIndex& index) {
    return index.data(Qt::UserRole).value<CollectionInfo>();
}

void DrawLine(QPainter* painter, const QRect& line, const QString& text, bool wrap) {
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    if (wrap) {
        painter->drawText(line, flags | Qt::TextWordWrap, text);
    } else {
        // A single-line field is cut with an ellipsis on the right to fit the line's width.
        painter->drawText(line, flags, painter->fontMetrics().elidedText(text, Qt::ElideRight, line.width()));
    }
}

}  // namespace

VehicleListDelegate::VehicleListDelegate(QObject* parent) : QStyledItemDelegate(parent) {
    setObjectName(QStringLiteral("VehicleListDelegate"));
    UIAdapter* ui = UIAdapter::instance();
    space10_ = ui->LayoutSize(QStringLiteral("space_10"));
    space15_ = ui->LayoutSize(QStringLiteral("space_15"));
    space20_ = ui->LayoutSize(QStringLiteral("space_20"));
    space30_ = ui->LayoutSize(QStringLiteral("space_30"));
    space40_ = ui->LayoutSize(QStringLiteral("space_40"));
    space50_ = ui->LayoutSize(QStringLiteral("space_50"));
    // The star ends where the make line begins, so a long make name never
    // runs under it.
    starSide_ = space30_;
    starInset_ = space10_;
    font_ = ui->Font(QStringLiteral("font_size_18"));
    reportFont_ = ui->Font(QStringLiteral("font_size_16"));
    starred_ = Star(QStringLiteral(":/Resources/collection_s.png"), starSide_);
    unstarred_ = Star(QStringLiteral(":/Resources/collection_unchecked.png"), starSide_);
}

VehicleListDelegate::CardGeometry VehicleListDelegate::Geometry(const QRect& cell,
                                                                const CollectionInfo& record) const {
    CardGeometry g;
    // As an example, take every space_N at N pixels, a 300x200 cell at the origin and a report
    // entry of 70x30. The card is then 270x185 (right 269, bottom 184), the star 30x30 at
    // (230,10), and the make at (20,40), 240x30. A short model sits at (20,70), 240x30, the entry
    // at (185,140), and the year at (20,100), 155 wide.
    g.card = cell.adjusted(0, 0, -space30_, -space15_);
    g.star =
        QRect(g.card.right() + 1 - starInset_ - starSide_, g.card.top() + starInset_, starSide_, starSide_);
    const int left = g.card.left() + space20_;
    const int width = g.card.width() - space30_;
    g.brand = QRect(left, g.card.top() + space40_, width, space30_);
    // A model name of 17 or more characters gets the taller line, and paint then lets it wrap
    // because that line is higher than the make line.
    const int modelHeight = record.Model().size() >= kLongModelNameLength ? space50_ : space30_;
    g.model = QRect(left, g.brand.bottom() + 1, width, modelHeight);
    // The report entry: its text with a margin, in the bottom-right corner;
    // the year line stops short of it.
    const QFontMetrics metrics(reportFont_);
    const QSize entry(metrics.horizontalAdvance(tr("Report")) + space20_, metrics.height() + space10_);
    g.report = QRect(QPoint(g.card.right() + 1 - space15_ - entry.width(), g.card.bottom() + 1 - space15_ - entry.height()),
                     entry);
    g.year = QRect(left, g.model.bottom() + 1, qMax(0, g.report.left() - space10_ - left), space50_);
    return g;
}

void VehicleListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const CollectionInfo record = RecordOf(index);
    // An empty make is taken as no record and nothing is drawn; editorEvent applies the same test,
    // so such a cell also ignores clicks.
    if (record.Brand().isEmpty()) return;
    const CardGeometry g = Geometry(option.rect, record);

    // save and restore keep the pen, brush, font and hints set here from leaking into the next
    // cell's painting.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(IsPressed(index) ? kPressedCard : kCard);
    painter->drawRoundedRect(g.card, space15_, space15_);

    const QPixmap& star = record.Statu() ? starred_ : unstarred_;
    if (!star.isNull()) painter->drawPixmap(g.star, star);

    painter->setFont(font_);
    painter->setPen(record.Statu() ? kStarredText : kUnstarredText);
    DrawLine(painter, g.brand, record.Brand(), false);
    DrawLine(painter, g.model, record.Model(), g.model.height() > g.brand.height());
    DrawLine(painter, g.year, record.Year(), false);

    painter->setFont(reportFont_);
    painter->setPen(QPen(kReportEntry, 1));
    painter->setBrush(Qt::NoBrush);
    // The half-pixel inset puts the 1-pixel pen on whole pixels, so the frame is crisp and stays
    // inside the entry.
    painter->drawRoundedRect(QRectF(g.report).adjusted(0.5, 0.5, -0.5, -0.5), space10_ / 2.0, space10_ / 2.0);
    painter->drawText(g.report, Qt::AlignCenter, tr("Report"));
    painter->restore();
}

bool VehicleListDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                      const QStyleOptionViewItem& option, const QModelIndex& index) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const CollectionInfo record = RecordOf(index);
        const bool hasCard = !record.Brand().isEmpty();
        const CardGeometry g = Geometry(option.rect, record);
        const QPoint pos = mouse->pos();
        const bool onStar = hasCard && g.star.contains(pos);
        const bool onReport = hasCard && g.report.contains(pos);
        const bool onCard = hasCard && g.card.contains(pos);

        if (type == QEvent::MouseButtonPress) {
            // Presses on the star or the entry leave the card unpressed, so only a click that
            // opens the vehicle darkens it.
            if (mouse->button() == Qt::LeftButton && onCard && !onStar && !onReport) {
                pressed_.insert(index);
                Repaint();
            }
        } else if (type == QEvent::MouseButtonRelease) {
            // The action follows where the button is released, not where it was pressed; a press
            // on the card that is released on the star toggles the star.
            ClearPressed();
            if (mouse->button() == Qt::LeftButton && model != nullptr) {
                if (onStar) {
                    model->setData(index, VehicleListModel::kToggleStarValue, Qt::UserRole);
                } else if (onReport) {
                    model->setData(index, VehicleListModel::kReportValue, Qt::UserRole);
                } else if (onCard) {
                    model->setData(index, VehicleListModel::kOpenValue, Qt::UserRole);
                }
            }
        } else if (!onCard) {
            // Moving off the card cancels the darkening; the release still dispatches by its own
            // position.
            ClearPressed();
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void VehicleListDelegate::ClearPressed() {
    // Returning early when nothing is pressed avoids a full viewport repaint on every move over an
    // idle grid.
    if (pressed_.isEmpty()) return;
    pressed_.clear();
    Repaint();
}

void VehicleListDelegate::Repaint() const {
    // The view repaints a cell after an event only when the delegate consumes
    // it, and this one lets every event through.
    if (auto* view = qobject_cast<QAbstractItemView*>(parent())) view->viewport()->update();
}
