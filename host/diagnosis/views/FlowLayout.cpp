/*
 * Places items left to right and starts a new line when the next item would pass the right edge.
 * DoLayout does both the placing (setGeometry) and the measuring (heightForWidth, in test mode),
 * so the reported height always matches the real layout. The layout owns its items and deletes
 * them on destruction. A negative spacing means the spacing is taken from the parent widget's
 * style or the parent layout.
 */
#include "FlowLayout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent), hSpace_(hSpacing), vSpace_(vSpacing) {
    setContentsMargins(margin, margin, margin, margin);
}

// With no parent, spacing comes from whatever this layout is later added to.
FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing) : hSpace_(hSpacing), vSpace_(vSpacing) {
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

int FlowLayout::horizontalSpacing() const {
    return hSpace_ >= 0 ? hSpace_ : SmartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const {
    return vSpace_ >= 0 ? vSpace_ : SmartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::count() const {
    return items_.size();
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    // value() gives nullptr for an index out of range, which QLayout's item walk relies on to
    // stop.
    return items_.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return (index >= 0 && index < items_.size()) ? items_.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const {
    // No direction is expanding, so the layout never asks for more space than its items need.
    return {};
}

bool FlowLayout::hasHeightForWidth() const {
    return true;
}

int FlowLayout::heightForWidth(int width) const {
    return DoLayout(QRect(0, 0, width, 0), true);
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    DoLayout(rect, false);
}

QSize FlowLayout::sizeHint() const {
    // The hint is the widest and the tallest item plus the margins, not the size of one full line.
    return minimumSize();
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// Worked example: area 0..99, spacing 10, items 40 wide. The first item goes at x=0 (nextX 50),
// and the second at x=50 (90 ≤ 100). For the third, nextX-10=140 > 100, so it wraps to x=0 on the
// next line.
int FlowLayout::DoLayout(const QRect& rect, bool testOnly) const {
    const QMargins margins = contentsMargins();
    const QRect area = rect.adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : items_) {
        const QWidget* widget = item->widget();
        // Hidden widgets take no room and leave no gap.
        if (widget != nullptr && widget->isHidden()) continue;
        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + horizontalSpacing();
        // The lineHeight > 0 test keeps the first item on a line there even when it is wider than
        // the area, so no empty line is made.
        if (nextX - horizontalSpacing() > area.right() + 1 && lineHeight > 0) {
            x = area.x();
            y += lineHeight + verticalSpacing();
            nextX = x + hint.width() + horizontalSpacing();
            lineHeight = 0;
        }
        if (!testOnly) item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = std::max(lineHeight, hint.height());
    }
    // The height used runs from rect's top to the bottom of the last line, plus the bottom margin.
    // The top margin is already in y.
    return y + lineHeight - rect.y() + margins.bottom();
}

int FlowLayout::SmartSpacing(QStyle::PixelMetric metric) const {
    QObject* owner = parent();
    // With no parent, this returns -1.
    if (owner == nullptr) return -1;
    if (owner->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(owner);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    return static_cast<QLayout*>(owner)->spacing();
}
