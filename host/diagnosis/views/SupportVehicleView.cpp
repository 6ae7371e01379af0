/*
 * Builds a supported-vehicle page from the first SupportVehicleInfo record and afterwards only
 * refreshes the table's rows. BuildPage lays out the tabs, the tire and signal pictures, the
 * right-hand table (through BuildTable, only when the record gives column ratios) and the bottom
 * buttons. ShowRows copies the record's items into SupportVehicleInfoModel and grows the table's
 * height to fit them. Row clicks go through the model's Item lookup and send a pressed reply with
 * the vehicle's id. record_ is overwritten by every accepted record, so ShowRows reads the latest
 * items.
 */
#include "SupportVehicleView.h"

#include "KSTableView.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "SupportVehicleInfoModel.h"
#include "TitlePanel.h"
#include "Trace.h"
#include "UIAdapter.h"
#include "ViewReply.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSpacerItem>

#include <algorithm>

namespace {

constexpr int kTopRowSpacing = 2;
constexpr int kColumns = 3;

// The column widths as ratios: the screen's own when its first three give
// every column a width (none negative, a positive sum), else equal thirds.
QList<int> ColumnRatios(const std::list<int>& ratios) {
    const QList<int> given(ratios.begin(), ratios.end());
    // Worked cases: {1,2} is too short and {2,-1,3} has a negative, so both give {1,1,1}; {0,0,0}
    // sums to zero and gives {1,1,1} too, which keeps the division in BuildTable off zero.
    if (given.size() < kColumns) return {1, 1, 1};
    int sum = 0;
    for (int ratio : given) sum += ratio;
    const bool negative = std::any_of(given.begin(), given.begin() + kColumns, [](int r) { return r < 0; });
    return sum > 0 && !negative ? given : QList<int>{1, 1, 1};
}

}  // namespace

SupportVehicleView::SupportVehicleView(QWidget* parent) : DiagBaseView(true, parent) {
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("General_Widget"));
    UIAdapter* ui = UIAdapter::instance();

    topRow_ = new QHBoxLayout;
    topRow_->setSpacing(kTopRowSpacing);
    topRow_->setContentsMargins(0, 0, 0, 0);
    contentRow_ = new QHBoxLayout;
    contentRow_->setSpacing(0);
    contentRow_->setContentsMargins(0, 0, 0, 0);
    rightColumn_ = new QVBoxLayout;
    rightColumn_->setSpacing(0);
    rightColumn_->setContentsMargins(0, 0, 0, 0);

    const int margin = ui->LayoutSize(QStringLiteral("space_10"));
    ContentLayout()->setContentsMargins(margin, margin, margin, margin);
    ContentLayout()->addLayout(topRow_);
    ContentLayout()->addStretch();
    ContentLayout()->addLayout(contentRow_);
    ContentLayout()->addStretch();
}

void SupportVehicleView::OnUpdateData(const UIBaseData& record) {
    QLM_TRACE(Utf8(record.VisualId));
    const auto* info = dynamic_cast<const SupportVehicleInfo*>(&record);
    if (info == nullptr) return;
    record_ = *info;
    // A first record of another type returns earlier and leaves the flag set, so the next matching
    // record still builds the page.
    if (firstUpdate_) {
        BuildPage();
        firstUpdate_ = false;
        return;
    }
    // The rows only, none selected again: the module keeps the vehicle last chosen.
    if (!record_.Items.empty() && model_ != nullptr) ShowRows();
}

void SupportVehicleView::BuildPage() {
    UIAdapter* ui = UIAdapter::instance();
    if (Title() != nullptr) Title()->SetText(Utf8(record_.Title));

    for (const UIButtonItem& item : record_.TopButtons) {
        auto* button = new RadioButton(this);
        button->setFixedSize(ui->LayoutSize(QStringLiteral("btn_diag_title_width")),
                             ui->LayoutSize(QStringLiteral("btn_diag_title_height")));
        button->SetFont(ui->Font(QStringLiteral("font_size_24")));
        button->SetText(Utf8(item.Label));
        button->SetId(item.Id);
        // Checked by the module, not by the technician: connected afterwards, no reply.
        button->setChecked(item.Focus);
        connect(button, &RadioButton::toggled, this, &DiagBaseView::OnTopButtonClicked);
        topRow_->addWidget(button);
        topButtons_.append(button);
    }
    // The tabs stand at the left, where the other pages of the vehicle have theirs.
    topRow_->addStretch();

    tireLabel_ = new QLabel(this);
    tireLabel_->setFixedSize(ui->LayoutSize(QStringLiteral("icon_sensor_activate_wheel_width")),
                             ui->LayoutSize(QStringLiteral("icon_sensor_activate_wheel_height")));
    tireLabel_->setStyleSheet(QStringLiteral("border-image:url(:/Resources/wheel.png)"));
    signalLabel_ = new QLabel(this);
    signalLabel_->setFixedSize(ui->LayoutSize(QStringLiteral("icon_sensor_activate_wifi_width")),
                               ui->LayoutSize(QStringLiteral("icon_sensor_activate_wifi_height")));
    signalLabel_->setStyleSheet(QStringLiteral("border-image:url(:/Resources/wifi_left.png)"));
    contentRow_->addStretch();
    // Both pictures get stretch factor 1 with a space_30 spacer between them, and the stretches
    // around them hold the group in the middle.
    contentRow_->addWidget(tireLabel_, 1, Qt::AlignVCenter);
    contentRow_->addSpacerItem(new QSpacerItem(ui->LayoutSize(QStringLiteral("space_30")), 0));
    contentRow_->addWidget(signalLabel_, 1, Qt::AlignVCenter);
    contentRow_->addStretch();

    // Without column ratios the header, table and model are never made, so model_ stays null and
    // later records show no rows.
    if (!record_.ColumnWidthRatio.empty()) BuildTable();
    contentRow_->addStretch();
    contentRow_->addLayout(rightColumn_);

    // The stretch comes first, so the bottom buttons gather at the right end of the bar.
    BottomLayout()->addStretch();
    for (const UIButtonItem& item : record_.BottomButtons) {
        auto* button = new PushButton(this);
        button->SetId(item.Id);
        button->setText(Utf8(item.Label));
        connect(button, &PushButton::clicked, this, &DiagBaseView::OnBottomButtonPressed);
        BottomLayout()->addWidget(button, 0, Qt::AlignRight);
        bottomButtons_.append(button);
    }
}

void SupportVehicleView::BuildTable() {
    UIAdapter* ui = UIAdapter::instance();
    const int width = ui->LayoutSize(QStringLiteral("table_sensor_activate_width"));
    const int rowHeight = ui->LayoutSize(QStringLiteral("table_sensor_activate_item_height"));
    const QList<int> ratios = ColumnRatios(record_.ColumnWidthRatio);
    int sum = 0;
    for (int ratio : ratios) sum += ratio;

    const QFont font = ui->Font(QStringLiteral("font_size_18"));
    headerRow_ = new QHBoxLayout;
    headerRow_->setSpacing(0);
    headerRow_->setContentsMargins(0, 0, 0, 0);
    const QString titles[kColumns] = {tr("Brand"), tr("Model"), tr("Year")};
    for (int i = 0; i < kColumns; ++i) {
        auto* label = new QLabel(titles[i], this);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        // Integer shares of the table width: ratios {2,1,1} on 400 give 200, 100 and 100; {1,1,1}
        // on 400 gives 133 each, one pixel short of the table.
        label->setFixedSize(ratios.at(i) * width / sum, rowHeight);
        headerRow_->addWidget(label);
        headerLabels_.append(label);
    }
    rightColumn_->addStretch();
    rightColumn_->addLayout(headerRow_);

    table_ = new KSTableView(this);
    table_->setObjectName(QStringLiteral("SensorActivate_Table"));
    table_->setFont(font);
    // Height for at most kVisibleRows rows: 10 vehicles give 6 rows, 2 give 2, and none gives a
    // zero-height table that ShowRows grows later.
    const int rows = std::min(static_cast<int>(record_.Items.size()), kVisibleRows);
    table_->setFixedSize(width, rowHeight * rows);
    rightColumn_->addWidget(table_);
    rightColumn_->addStretch();
    // Parented to the table, the model is deleted with it.
    model_ = new SupportVehicleInfoModel(table_);
    table_->setModel(model_);
    table_->SetColumnWidthRatio(ratios, table_->width(), false);
    connect(table_, &KSTableView::clicked, this, &SupportVehicleView::OnListItemClicked);

    // With rows present, row 0 is passed to the table's OnCursorChange straight after they are
    // shown.
    if (!record_.Items.empty()) {
        ShowRows();
        table_->OnCursorChange(0);
    }
}

void SupportVehicleView::ShowRows() {
    UIAdapter* ui = UIAdapter::instance();
    const int rowHeight = ui->LayoutSize(QStringLiteral("table_sensor_activate_item_height"));
    // The model gets its own QList built from the record's container.
    model_->OnUpdateData(QList<UIVehicleItem>(record_.Items.begin(), record_.Items.end()));
    // A table first built without rows has no height; rows that come later are shown.
    const int rows = std::min(static_cast<int>(record_.Items.size()), kVisibleRows);
    // The height only grows: 0 vehicles and then 3 give a 3-row table; a later record with 1
    // vehicle keeps the 3-row height.
    if (table_->height() < rowHeight * rows) table_->setFixedHeight(rowHeight * rows);
    // Called after each model reset, so the row height is set again for the new rows.
    table_->SetRowHeight(rowHeight);
}

void SupportVehicleView::OnWheelClicked(int id) {
    UIACKData reply = Reply(kActionPressed);
    reply.Buttons = id;
    SendReply(ReplyText(reply));
}

void SupportVehicleView::OnListItemClicked(const QModelIndex& index) {
    // The vehicle in the clicked row as the table shows it.
    const UIVehicleItem* item = model_ != nullptr ? model_->Item(index.row()) : nullptr;
    if (item == nullptr) return;
    UIACKData reply = Reply(kActionPressed);
    // The reply carries the vehicle's own Id from the record, not the clicked row number, so it
    // holds whatever order the rows have.
    reply.Buttons = item->Id;
    SendReply(ReplyText(reply));
}

void SupportVehicleView::OnBackBtnClicked() {
    SendReply(ReplyText(Reply(kActionBack)));
}
