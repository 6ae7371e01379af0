// How the programming tables draw their cells.
//
// Every cell is drawn without a focus frame and with a 2-pixel line along its
// bottom and right edges. In the wheel tables (hand entry and copy) the wheel
// cell shows a small car with the row's wheel marked, ":/Resources/<n>wheel_<r>.png"
// for n wheels and row r, with the wheel's short text beside it; the copy
// table marks its read-ID cell with a signal picture, bright in the chosen
// row. A mouse button released over a wheel table's cell reports the cell to
// the model as a click (ProgramWheelModel). The created-ID grid draws only
// white lines in its table's grid style.
#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// The wheel tables' common drawing: the edges and the wheel cell.
class ProgramWheelDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

protected:
    // textOffset: where the wheel text starts right of the picture's left edge, in design pixels.
    ProgramWheelDelegate(int textOffset, QObject* parent);

private:
    int textOffset_;
};

class ManualProgramDelegate : public ProgramWheelDelegate {
    Q_OBJECT

public:
    explicit ManualProgramDelegate(QObject* parent = nullptr);
};

class ProgramInfoDelegate : public ProgramWheelDelegate {
    Q_OBJECT

public:
    explicit ProgramInfoDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QPixmap signal_;          // the chosen row
    QPixmap signalInactive_;  // every other row
};

class AutoProgramDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
