// What the hand-entry and the copy page of the programming screen share: the
// hint line above a picture of a sensor beside a column (header and wheel
// table, built by the page), the screen's rows and the chosen row.
//
// The page tells the programming view which wheel is chosen: on a click in a
// row and whenever the page becomes visible (SignalListItemClicked, with the
// row's item Id, the value the module expects for that wheel).
#pragma once

#include "UIRecords.h"

#include <QModelIndex>
#include <QWidget>

class KSTableView;
class ProgramWheelModel;
class QAbstractItemDelegate;
class QLabel;
class QVBoxLayout;

class ProgramWheelPage : public QWidget {
    Q_OBJECT

public:
    const ProgramSensorInfo& Record() const { return record_; }
    int Row() const { return row_; }
    QLabel* HintLabel() const { return hintLabel_; }
    QLabel* PictureLabel() const { return pictureLabel_; }
    // The header cells, left to right; empty without a header.
    QList<QWidget*> HeaderCells() const { return headerCells_; }
    KSTableView* Table() const { return table_; }

signals:
    // The chosen wheel: the Id of the row's item.
    void SignalListItemClicked(int row);

public slots:
    void OnListItemClicked(const QModelIndex& index);

protected:
    ProgramWheelPage(QWidget* parent, const ProgramSensorInfo& record);

    void showEvent(QShowEvent* event) override;

    // Lays out the page: hint, then the picture beside the column the page
    // fills with BuildColumn.
    void LayOut(const QString& hint);
    virtual void BuildColumn(QVBoxLayout* column) = 0;
    // The table under the header, with the model and delegate given; after
    // the header cells are in headerCells_.
    void AddTable(QVBoxLayout* column, QLayout* header, int width, int rowHeight, ProgramWheelModel* model,
                  QAbstractItemDelegate* delegate);
    // Takes a new screen's rows, keeping the chosen row where it still exists.
    void TakeRecord(const ProgramSensorInfo& record);
    void ShowRows();
    void ReportRow();

    ProgramSensorInfo record_;
    QList<QWidget*> headerCells_;

private:
    int row_ = 0;
    KSTableView* table_ = nullptr;
    ProgramWheelModel* model_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    QLabel* pictureLabel_ = nullptr;
};
