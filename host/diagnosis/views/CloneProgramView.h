// The copy page of the programming screen: the wheels in a table with the ID
// each new sensor is to get and the ID read from the sensor it replaces, under
// a header whose two boxes show each ID column in hexadecimal or decimal,
// beside a picture of a sensor.
//
// Like the hand-entry page it reports the chosen wheel on a click and whenever
// it becomes visible (SignalListItemClicked, the row's item Id), and a base
// chosen in a box lasts for the page's life. The base of the read IDs is also
// the base the module confirms a copied ID in: a change of the read-ID box is
// reported as SignalIDFormatChanged.
#pragma once

#include "ProgramPage.h"
#include "UIRecords.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

class ComboBox;
class KSTableView;
class ProgramInfoDelegate;
class ProgramInfoModel;
class QLabel;
class QVBoxLayout;

class CloneProgramView : public QWidget {
    Q_OBJECT

public:
    CloneProgramView(QWidget* parent, const ProgramSensorInfo& record);

    // Shows the rows of a new screen, keeping the chosen row and bases.
    void SetRecord(const ProgramSensorInfo& record);

    const ProgramSensorInfo& Record() const { return record_; }
    int Row() const { return row_; }
    QLabel* HintLabel() const { return hintLabel_; }
    QLabel* PictureLabel() const { return pictureLabel_; }
    QList<QWidget*> HeaderCells() const { return headerCells_; }
    ComboBox* ProgramIdBox() const { return programIdBox_; }
    ComboBox* ActivateIdBox() const { return activateIdBox_; }
    KSTableView* Table() const { return table_; }
    ProgramInfoModel* Model() const { return model_; }

signals:
    // The chosen wheel: the Id of the row's item.
    void SignalListItemClicked(int row);
    void SignalIDFormatChanged(SensorIdFormat idFormat);

public slots:
    void OnListItemClicked(const QModelIndex& index);
    void OnSensorProgramIdFormatChanged(const QString& text);
    void OnSensorActivateIdFormatChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildTable(QVBoxLayout* column);
    // Rewrites one ID column for the box text chosen; false for a text that is neither entry.
    bool Rewrite(const QString& text, const QString& hexEntry, const QString& decEntry,
                 std::string ProgramWheelItem::*field, SensorIdFormat* format);
    void ShowRows();
    void ReportRow();

    ProgramSensorInfo record_;
    int row_ = 0;
    QString programIdText_;
    QString activateIdText_;
    QList<QWidget*> headerCells_;
    ComboBox* programIdBox_ = nullptr;
    ComboBox* activateIdBox_ = nullptr;
    KSTableView* table_ = nullptr;
    ProgramInfoModel* model_ = nullptr;
    ProgramInfoDelegate* delegate_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    QLabel* pictureLabel_ = nullptr;
};
