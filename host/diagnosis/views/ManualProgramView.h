// The hand-entry page of the programming screen: the wheels in a table with
// the ID each new sensor is to get, under a header whose box shows those IDs
// in hexadecimal or decimal, beside a picture of a sensor.
//
// The page tells the programming view which wheel is chosen: on a click in a
// row and whenever the page becomes visible (SignalListItemClicked, with the
// row's item Id, the value the module expects for that wheel). A base chosen
// in the box lasts for the page's life: the next screen's rows arrive in
// hexadecimal and are shown in the chosen base again.
#pragma once

#include "UIRecords.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

class ComboBox;
class KSTableView;
class ManualProgramDelegate;
class ManualProgramModel;
class QLabel;
class QVBoxLayout;

class ManualProgramView : public QWidget {
    Q_OBJECT

public:
    ManualProgramView(QWidget* parent, const ProgramSensorInfo& record);

    // Shows the rows of a new screen, keeping the chosen row and base.
    void SetRecord(const ProgramSensorInfo& record);

    const ProgramSensorInfo& Record() const { return record_; }
    int Row() const { return row_; }
    QLabel* HintLabel() const { return hintLabel_; }
    QLabel* PictureLabel() const { return pictureLabel_; }
    // The header cells, left to right; empty without a header.
    QList<QWidget*> HeaderCells() const { return headerCells_; }
    ComboBox* ProgramIdBox() const { return programIdBox_; }
    KSTableView* Table() const { return table_; }
    ManualProgramModel* Model() const { return model_; }

signals:
    // The chosen wheel: the Id of the row's item.
    void SignalListItemClicked(int row);

public slots:
    void OnListItemClicked(const QModelIndex& index);
    void OnSensorProgramIdFormatChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildTable(QVBoxLayout* column);
    void ShowRows();
    void ReportRow();

    ProgramSensorInfo record_;
    int row_ = 0;
    QString programIdText_;
    QList<QWidget*> headerCells_;
    ComboBox* programIdBox_ = nullptr;
    KSTableView* table_ = nullptr;
    ManualProgramModel* model_ = nullptr;
    ManualProgramDelegate* delegate_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    QLabel* pictureLabel_ = nullptr;
};
