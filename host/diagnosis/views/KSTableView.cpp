/*
 * Sets up the look and behaviour of the diagnosis table and offers helpers for column widths, row
 * heights and moving the selection. The constructor fixes selection, scrolling and row height, and
 * installs the delegate. The delegate draws each cell normally but without a focus frame, then
 * draws its own dividing lines in place of the hidden grid.
 */
#include "KSTableView.h"

#include "UIAdapter.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int kDesignRowHeight = 80;
constexpr int kEdgePenWidth = 2;
const QColor kEdgeColour(22, 22, 25);

}  // namespace

void KSTableViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem plain(option);
    // Clearing the focus flag keeps the style from drawing a focus frame around the current cell.
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    painter->save();
    painter->setPen(QPen(kEdgeColour, kEdgePenWidth));
    // A bottom edge and a right edge on every cell together form the grid; since no cell draws a
    // top or left edge, no line is drawn twice.
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
}

KSTableView::KSTableView(QWidget* parent) : QTableView(parent) {
    UIAdapter* ui = UIAdapter::instance();
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setAlternatingRowColors(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    horizontalHeader()->setVisible(false);
    verticalHeader()->setVisible(false);
    // The design height scales with the screen: at a scale of 1.5 a row is 120 pixels.
    verticalHeader()->setDefaultSectionSize(static_cast<int>(kDesignRowHeight * ui->Scale()));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setMouseTracking(true);
    setAutoScroll(true);
    setWordWrap(true);
    setItemDelegate(new KSTableViewDelegate(this));
    verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar::vertical {width: %1px;background: rgb(32,32,32);border: none;"
                       "border-radius: %2px;}QScrollBar::handle::vertical {border-radius: %2px;width: %1px;"
                       "background: rgb(93,93,93);}QScrollBar::add-line::vertical { border: none;}"
                       "QScrollBar::sub-line::vertical {border: none;}QScrollBar::add-page:vertical, "
                       "QScrollBar::sub-page:vertical{background: none;}")
            .arg(ui->LayoutSize(QStringLiteral("space_8")))
            .arg(ui->LayoutSize(QStringLiteral("space_3"))));
}

void KSTableView::SetColumnWidthRatio(const QList<int>& ratios, int totalWidth, bool fitLast) {
    int sum = 0;
    for (int ratio : ratios) sum += ratio;
    // With no positive total the widths are left untouched, which also avoids a division by zero.
    if (sum <= 0) return;
    for (int i = 0; i < ratios.size(); ++i) {
        if (fitLast && i == ratios.size() - 1) {
            resizeColumnToContents(i);
        } else {
            // Integer division can leave a few pixels unused: ratios 1, 1, 1 across 100 give 33
            // each.
            setColumnWidth(i, ratios.at(i) * totalWidth / sum);
        }
    }
}

void KSTableView::SetRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
    if (model() == nullptr) return;
    // The default covers rows added later; rows already present are set one by one.
    for (int row = 0; row < model()->rowCount(); ++row) setRowHeight(row, height);
}

void KSTableView::OnCursorChange(int row) {
    const int rows = model() != nullptr ? model()->rowCount() : 0;
    // Out of range means below 0 or past the last row: with 5 rows, 7 becomes 0.
    if (row < 0 || row > rows - 1) row = 0;
    cursorRow_ = row;
    // The last row scrolls fully to the bottom instead of being centred.
    if (rows > 0 && row == rows - 1) {
        scrollToBottom();
    } else if (model() != nullptr && rows > 0) {
        scrollTo(model()->index(row, 0), QAbstractItemView::PositionAtCenter);
    }
    selectRow(row);
}
