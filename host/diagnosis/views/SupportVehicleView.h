// The vehicles an OE sensor fits ("SupportVehicle"): a tire picture beside a
// table of brand, model and year, six rows high and scrolled beyond that.
// A row click tells the module which vehicle is chosen; a bottom button opens
// it. The header, table, pictures and buttons are built from the first
// screen; later screens only replace the rows.
//
// Replies: a top button checked, a row or a bottom button clicked (Action 4;
// a row sends its vehicle's id), the back button (Action 5).
#pragma once

#include "DiagBaseView.h"

#include <QList>
#include <QModelIndex>

class KSTableView;
class PushButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class RadioButton;
class SupportVehicleInfoModel;

class SupportVehicleView : public DiagBaseView {
    Q_OBJECT

public:
    // The table shows at most this many rows at a time.
    static constexpr int kVisibleRows = 6;

    explicit SupportVehicleView(QWidget* parent = nullptr);

    void OnUpdateData(const UIBaseData& record) override;
    void OnBackBtnClicked() override;

    QLabel* TirePicture() const { return tireLabel_; }
    QLabel* SignalPicture() const { return signalLabel_; }
    // Brand, model, year.
    QList<QLabel*> HeaderLabels() const { return headerLabels_; }
    KSTableView* Table() const { return table_; }
    SupportVehicleInfoModel* Model() const { return model_; }
    QList<RadioButton*> TopButtons() const { return topButtons_; }
    QList<PushButton*> BottomButtons() const { return bottomButtons_; }

public slots:
    // Would answer a wheel of a car picture; this page has none, and nothing calls it.
    void OnWheelClicked(int id);
    void OnListItemClicked(const QModelIndex& index);

private:
    void BuildPage();
    void BuildTable();
    void ShowRows();

    SupportVehicleInfo record_;
    bool firstUpdate_ = true;

    QHBoxLayout* topRow_ = nullptr;
    QHBoxLayout* contentRow_ = nullptr;
    QVBoxLayout* rightColumn_ = nullptr;
    QLabel* tireLabel_ = nullptr;
    QLabel* signalLabel_ = nullptr;
    QHBoxLayout* headerRow_ = nullptr;
    QList<QLabel*> headerLabels_;
    KSTableView* table_ = nullptr;
    SupportVehicleInfoModel* model_ = nullptr;
    QList<RadioButton*> topButtons_;
    QList<PushButton*> bottomButtons_;
};
