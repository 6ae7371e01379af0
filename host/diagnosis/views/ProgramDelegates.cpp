/*
 * Draws the cells of the programming tables. Every paint starts with PaintPlain, the standard cell
 * without its focus frame, and then PaintEdges. ProgramWheelDelegate adds the wheel picture and
 * text in column 0. ProgramInfoDelegate runs that paint first and then adds the signal picture in
 * the read-ID column. editorEvent turns a mouse release inside a cell into setData(kClickValue,
 * Qt::UserRole). ProgramWheelModel announces that as SignalItemClicked.
 */
#include "ProgramDelegates.h"

#include "ProgramModels.h"
#include "UIAdapter.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

namespace {

constexpr int kEdgePenWidth = 2;
const QColor kEdgeColour(22, 22, 25);
// These text offsets are in design pixels and pass through ui->Scaled when drawn.
constexpr int kManualTextOffset = 60;
constexpr int kCopyTextOffset = 50;
// The wheel text's baseline below the picture's top edge, in design pixels.
constexpr int kTextBaseline = 30;

// The standard cell without the focus frame.
void PaintPlain(const QStyledItemDelegate* delegate, QPainter* painter, const QStyleOptionViewItem& option,
                const QModelIndex& index) {
    QStyleOptionViewItem plain(option);
    // Clearing the focus flag on a copy removes the focus frame and leaves the caller's option
    // untouched.
    plain.state &= ~QStyle::State_HasFocus;
    // The qualified call skips virtual dispatch. An unqualified paint would land in the subclass's
    // paint, which calls PaintPlain again, without end.
    delegate->QStyledItemDelegate::paint(painter, plain, index);
}

void PaintEdges(QPainter* painter, const QRect& rect, const QPen& pen) {
    // save and restore keep the edge pen from reaching whatever the caller draws next.
    painter->save();
    painter->setPen(pen);
    // Only the bottom and right edges are drawn, so each cell's top and left come from its
    // neighbours. The top row's top and the first column's left stay undrawn.
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->restore();
}

QPixmap ScaledPicture(const QString& path, const QSize& size) {
    return QPixmap(path).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A picture at x, centred vertically in the cell.
QRect PlaceInCell(const QPixmap& picture, const QRect& cell, int x) {
    // The size is divided by devicePixelRatio to get logical pixels. For example, a cell at top
    // 100 and 80 high with a 40-high picture places it at y = 100 + 20 = 120.
    const QSize size = picture.size() / picture.devicePixelRatio();
    return QRect(QPoint(x, cell.top() + (cell.height() - size.height()) / 2), size);
}

}  // namespace

ProgramWheelDelegate::ProgramWheelDelegate(int textOffset, QObject* parent)
    : QStyledItemDelegate(parent), textOffset_(textOffset) {}

void ProgramWheelDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    PaintPlain(this, painter, option, index);
    PaintEdges(painter, option.rect, QPen(kEdgeColour, kEdgePenWidth));
    // Other columns, and cells with no model, get only the plain cell and the edges.
    if (index.column() != ProgramWheelModel::kWheelColumn || index.model() == nullptr) return;

    UIAdapter* ui = UIAdapter::instance();
    // The pictures exist for 4, 5 and 6 wheels, one per row; any other table has none.
    const QString path =
        QStringLiteral(":/Resources/%1wheel_%2.png").arg(index.model()->rowCount()).arg(index.row());
    const QPixmap original(path);
    // A null original stays null and is never scaled. The text below is drawn even then, from a
    // zero-size place centred in the cell.
    const QPixmap picture = original.isNull()
                                ? QPixmap()
                                : original.scaled(ui->PictureSize(original.size()), Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation);
    const QRect place =
        PlaceInCell(picture, option.rect, option.rect.left() + ui->LayoutSize(QStringLiteral("space_20")));
    painter->save();
    if (!picture.isNull()) painter->drawPixmap(place.topLeft(), picture);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->setFont(option.font);
    // The point is the text's baseline: the picture's left edge plus the scaled offset, and its
    // top plus the scaled kTextBaseline.
    painter->drawText(QPoint(place.left() + ui->Scaled(textOffset_), place.top() + ui->Scaled(kTextBaseline)),
                      index.data(Qt::UserRole).toString());
    painter->restore();
}

bool ProgramWheelDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                       const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Only the release position counts, so a press begun in another cell and released here reports
    // this cell.
    if (event->type() == QEvent::MouseButtonRelease && model != nullptr &&
        option.rect.contains(static_cast<QMouseEvent*>(event)->pos())) {
        // The model stores nothing for this write. It only emits SignalItemClicked when the value
        // is kClickValue.
        model->setData(index, ProgramWheelModel::kClickValue, Qt::UserRole);
    }
    // The base class still handles every event, including the click it just reported.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

ManualProgramDelegate::ManualProgramDelegate(QObject* parent)
    : ProgramWheelDelegate(kManualTextOffset, parent) {}

ProgramInfoDelegate::ProgramInfoDelegate(QObject* parent) : ProgramWheelDelegate(kCopyTextOffset, parent) {
    const QString bright = QStringLiteral(":/Resources/wifi.png");
    // Both pictures are scaled to the size worked out from the bright one, so switching between
    // them does not shift the drawing.
    const QSize size = UIAdapter::instance()->PictureSize(QPixmap(bright).size());
    signalInactive_ = ScaledPicture(QStringLiteral(":/Resources/wifi_s.png"), size);
    signal_ = ScaledPicture(bright, size);
}

void ProgramInfoDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    ProgramWheelDelegate::paint(painter, option, index);
    if (index.column() != ProgramWheelModel::kActivateIdColumn) return;
    // The selected row gets the bright picture; every other row gets the inactive one.
    const QPixmap& picture = (option.state & QStyle::State_Selected) ? signal_ : signalInactive_;
    // When a resource is missing, the cell keeps only what the base paint drew.
    if (picture.isNull()) return;
    const int x = option.rect.left() + UIAdapter::instance()->LayoutSize(QStringLiteral("space_40"));
    painter->drawPixmap(PlaceInCell(picture, option.rect, x).topLeft(), picture);
}

void AutoProgramDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    PaintPlain(this, painter, option, index);
    const auto* table = qobject_cast<const QTableView*>(option.widget);
    QPen pen(Qt::white, kEdgePenWidth);
    // Without a QTableView widget, the white lines stay solid.
    if (table != nullptr) pen.setStyle(table->gridStyle());
    PaintEdges(painter, option.rect, pen);
}
