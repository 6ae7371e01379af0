// The vehicle selection page ("VehicleSelect"): tabs for the manual, VIN and
// OE ways of choosing, the sales-region box, the page of the focused tab and
// two bottom buttons (such as "Clear" and "OK"); the VIN page has its lookup
// button under its entry instead, and its reply carries the typed text in Inputs.
#pragma once

#include "DiagBaseView.h"

#include <QList>

#include <cstdint>

class ComboBox;
class ManualSelectView;
class OESelectView;
class PushButton;
class QHBoxLayout;
class QStackedWidget;
class RadioButton;
class VINSelectView;

class VehicleSelectView : public DiagBaseView {
    Q_OBJECT

public:
    explicit VehicleSelectView(QWidget* parent = nullptr);

    void OnUpdateData(const UIBaseData& record) override;

    enum Page { kManualPage = 0, kVinPage = 1, kOePage = 2, kPageCount = 3 };
    RadioButton* Tab(Page page) const { return tabs_[page]; }
    QWidget* PageWidget(Page page) const;
    ManualSelectView* ManualPage() const { return manualPage_; }
    OESelectView* OEPage() const { return oePage_; }
    VINSelectView* VinPage() const { return vinPage_; }
    QList<PushButton*> BottomButtons() const { return {bottomButtons_[0], bottomButtons_[1]}; }
    ComboBox* SellAreaBox() const { return sellAreaBox_; }
    QStackedWidget* Stack() const { return stack_; }

public slots:
    void OnTabToggled(bool checked);
    void OnItemClicked(int32_t id);
    void OnBottomBtnClicked();
    // The VIN page's lookup: its button id and the typed text.
    void OnVinLookUp(int32_t buttonId, const QString& text);
    void OnSellAreaChanged(int index);

private:
    void ShowPage(Page page, const UIBaseData& record);
    void FillBottomButtons(const UIButtonList& buttons);
    void FillSellArea(const VehicleSelectInfo& record);

    QHBoxLayout* tabRow_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    RadioButton* tabs_[kPageCount] = {};
    ManualSelectView* manualPage_ = nullptr;
    VINSelectView* vinPage_ = nullptr;
    OESelectView* oePage_ = nullptr;
    PushButton* bottomButtons_[2] = {};
    ComboBox* sellAreaBox_ = nullptr;
};
