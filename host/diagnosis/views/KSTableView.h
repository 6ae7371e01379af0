// The diagnosis views' table: whole-row single selection, no headers, no grid
// (its delegate draws a dark line under and right of each cell), fixed row
// heights, pixel scrolling and a thin dark scroll bar.
#pragma once

#include <QList>
#include <QStyledItemDelegate>
#include <QTableView>

class KSTableViewDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

class KSTableView : public QTableView {
    Q_OBJECT

public:
    explicit KSTableView(QWidget* parent = nullptr);

    // Column i gets ratios[i] * totalWidth / sum(ratios); with fitLast the last
    // column is sized to its contents instead.
    void SetColumnWidthRatio(const QList<int>& ratios, int totalWidth, bool fitLast);
    void SetRowHeight(int height);
    int CursorRow() const { return cursorRow_; }

public slots:
    // Selects the row (0 when out of range) and scrolls it into view.
    void OnCursorChange(int row);

private:
    int cursorRow_ = 0;
};
