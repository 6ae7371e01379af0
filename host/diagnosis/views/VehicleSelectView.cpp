/*
 * Shows the vehicle selection screen and turns each technician action on it into a reply.
 * OnUpdateData reads the module's record, creates or updates one tab per known way of choosing,
 * and shows the page of the focused tab through ShowPage. ShowPage builds each page once,
 * refreshes it on every record, and fills the window's bottom row through FillBottomButtons. The
 * slots of the tabs, the pages, the bottom buttons and the sales-region box each build a reply
 * naming the pressed id and send it as JSON text. Widgets are made lazily and kept, so later
 * records only change their ids, texts and enabled states.
 */
#include "VehicleSelectView.h"

#include "ComboBox.h"
#include "LogoWidget.h"
#include "ManualSelectView.h"
#include "OESelectView.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "Trace.h"
#include "UIAdapter.h"
#include "VINSelectView.h"
#include "ViewReply.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace {

// Pixels between the tab buttons in the tab row; not scaled by the adapter.
constexpr int kTabSpacing = 3;

}  // namespace

VehicleSelectView::VehicleSelectView(QWidget* parent) : DiagBaseView(false, parent) {
    setObjectName(QStringLiteral("VehicleSelectView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#VehicleSelectView{background:#101013}"));
    UIAdapter* ui = UIAdapter::instance();
    TopLayout()->addWidget(new LogoWidget(this));

    ContentLayout()->setSpacing(ui->LayoutSize(QStringLiteral("space_30")));
    ContentLayout()->setContentsMargins(ui->LayoutSize(QStringLiteral("space_60")),
                                        ui->LayoutSize(QStringLiteral("space_50")),
                                        ui->LayoutSize(QStringLiteral("space_60")), 0);
    // The row ends in a stretch: tabs are inserted before it and the sales-region box is appended
    // after it, so the box sits at the right end.
    tabRow_ = new QHBoxLayout;
    tabRow_->setSpacing(kTabSpacing);
    tabRow_->addStretch();
    ContentLayout()->addLayout(tabRow_);
    stack_ = new QStackedWidget(this);
    // A fixed size, so switching pages never resizes the content area.
    stack_->setFixedSize(ui->LayoutSize(QStringLiteral("vehicle_select_stack_width")),
                         ui->LayoutSize(QStringLiteral("vehicle_select_stack_height")));
    ContentLayout()->addWidget(stack_, 0, Qt::AlignLeft | Qt::AlignTop);
    ContentLayout()->addStretch();
}

// Maps a page to its widget; nullptr for a page not yet built and for kPageCount.
QWidget* VehicleSelectView::PageWidget(Page page) const {
    switch (page) {
        case kManualPage:
            return manualPage_;
        case kVinPage:
            return vinPage_;
        case kOePage:
            return oePage_;
        default:
            return nullptr;
    }
}

// Only a VehicleSelectInfo record is handled; any other record type leaves the screen unchanged.
void VehicleSelectView::OnUpdateData(const UIBaseData& record) {
    QLM_TRACE(Utf8(record.VisualId));
    const auto* info = dynamic_cast<const VehicleSelectInfo*>(&record);
    if (info == nullptr) return;
    UIAdapter* ui = UIAdapter::instance();
    // A top button whose id matches none of the three page ids gets no tab. For example, ids 5, 6
    // and 7 for manual, VIN and OE select make a top button with id 8 skipped.
    for (const UIButtonItem& top : info->TopButtons) {
        Page page = kPageCount;
        if (top.Id == info->ManualSelect.Id) {
            page = kManualPage;
        } else if (top.Id == info->VINSelect.Id) {
            page = kVinPage;
        } else if (top.Id == info->OESelect.Id) {
            page = kOePage;
        }
        if (page == kPageCount) continue;
        // A reference into tabs_, so a tab created here stays stored for later records.
        RadioButton*& tab = tabs_[page];
        if (tab == nullptr) {
            tab = new RadioButton(this);
            tab->setFixedSize(ui->LayoutSize(QStringLiteral("rbtn_vehicleSelect_width")),
                              ui->LayoutSize(QStringLiteral("rbtn_vehicleSelect_height")));
            tab->SetFont(ui->Font(QStringLiteral("font_size_20")));
            // Inserted at count() - 1, which is just before the trailing stretch, so tabs keep the
            // order of the top buttons in the first record that names them.
            tabRow_->insertWidget(tabRow_->count() - 1, tab);
            connect(tab, &RadioButton::toggled, this, &VehicleSelectView::OnTabToggled);
        }
        tab->SetId(top.Id);
        tab->SetText(Utf8(top.Label));
        tab->setEnabled(top.Enable);
        // Only a focused tab shows a page; a record without a focused button leaves the current
        // page on show.
        if (top.Focus) {
            {
                // Checked by the module, not by the technician: no reply.
                const QSignalBlocker blocker(tab);
                tab->setChecked(true);
            }
            ShowPage(page, record);
        }
    }
    // An empty list of regions leaves any existing box with its previous items.
    if (!info->SellArea.empty()) FillSellArea(*info);
}

void VehicleSelectView::ShowPage(Page page, const UIBaseData& record) {
    // Safe only because OnUpdateData has already checked the record's type with dynamic_cast.
    const auto& info = static_cast<const VehicleSelectInfo&>(record);
    switch (page) {
        case kManualPage:
            if (manualPage_ == nullptr) {
                manualPage_ = new ManualSelectView(stack_);
                stack_->addWidget(manualPage_);
                connect(manualPage_, &ManualSelectView::SignalItemClicked, this,
                        &VehicleSelectView::OnItemClicked);
            }
            // The manual page is built once and then refreshed from each record, so its items
            // always follow the latest record.
            manualPage_->OnUpdateData(info.ManualSelect);
            FillBottomButtons(info.ManualSelect.BottomButtons);
            break;
        case kVinPage:
            if (vinPage_ == nullptr) {
                // The VIN page takes its first data in its constructor; only later records go
                // through OnUpdateData.
                vinPage_ = new VINSelectView(info.VINSelect, stack_);
                stack_->addWidget(vinPage_);
                connect(vinPage_, &VINSelectView::SignalLookUp, this, &VehicleSelectView::OnVinLookUp);
            } else {
                vinPage_->OnUpdateData(info.VINSelect);
            }
            // The page carries its lookup button under the entry; the window's
            // row would only show it twice.
            FillBottomButtons({});
            break;
        case kOePage:
            if (oePage_ == nullptr) {
                oePage_ = new OESelectView(stack_);
                stack_->addWidget(oePage_);
                connect(oePage_, &OESelectView::SignalItemClicked, this, &VehicleSelectView::OnItemClicked);
            }
            oePage_->OnUpdateData(info.OESelect);
            FillBottomButtons(info.OESelect.BottomButtons);
            break;
        default:
            return;
    }
    // Reached only for the three real pages, each of which exists by now.
    stack_->setCurrentWidget(PageWidget(page));
    // Ready for a scanner: it types into whatever has the focus.
    if (page == kVinPage) vinPage_->Entry()->setFocus();
}

// At most two buttons are shown; items beyond the second are ignored.
void VehicleSelectView::FillBottomButtons(const UIButtonList& buttons) {
    // A page with fewer buttons must not leave another page's button (and its id) on show.
    for (PushButton* button : bottomButtons_) {
        // Buttons are hidden, not deleted, so their ids and connections are reused by the next
        // page.
        if (button != nullptr) button->setVisible(false);
    }
    int index = 0;
    for (const UIButtonItem& item : buttons) {
        if (index >= 2) break;
        PushButton*& button = bottomButtons_[index];
        if (button == nullptr) {
            // The stretch goes in once, before the first button ever made, which pushes the
            // buttons to the right. For example, after a page with two buttons, a page with one
            // shows button 0 with the new id and leaves button 1 hidden.
            if (index == 0) BottomLayout()->addStretch();
            button = new PushButton(this);
            connect(button, &PushButton::clicked, this, &VehicleSelectView::OnBottomBtnClicked);
            BottomLayout()->addWidget(button, 0, Qt::AlignRight);
        }
        button->SetId(item.Id);
        button->setText(Utf8(item.Label));
        button->setEnabled(item.Enable);
        button->setVisible(true);
        ++index;
    }
}

void VehicleSelectView::FillSellArea(const VehicleSelectInfo& record) {
    UIAdapter* ui = UIAdapter::instance();
    // The box is made on the first record with regions and kept afterwards.
    if (sellAreaBox_ == nullptr) {
        sellAreaBox_ = new ComboBox(this);
        sellAreaBox_->setObjectName(QStringLiteral("VehicleSelectView_ComboBox"));
        sellAreaBox_->setFont(ui->Font(QStringLiteral("font_size_18")));
        sellAreaBox_->setStyleSheet(
            QStringLiteral("QComboBox#VehicleSelectView_ComboBox {padding-left: %1px;}"
                           "QComboBox#VehicleSelectView_ComboBox::down-arrow{width: %2px;height: %3px;}"
                           "QComboBox#VehicleSelectView_ComboBox::drop-down{padding-right: %1px;width: %2px;"
                           "height: %3px;}QComboBox#VehicleSelectView_ComboBox QAbstractItemView::item{"
                           "height: %4px;}")
                .arg(ui->LayoutSize(QStringLiteral("space_10")))
                .arg(ui->LayoutSize(QStringLiteral("icon_combobox_width")))
                .arg(ui->LayoutSize(QStringLiteral("icon_combobox_height")))
                .arg(ui->LayoutSize(QStringLiteral("space_40"))));
        sellAreaBox_->setFixedSize(ui->LayoutSize(QStringLiteral("rbtn_vehicleSelect_width")),
                                   ui->LayoutSize(QStringLiteral("rbtn_vehicleSelect_height")));
        // Appended after the tab row's stretch, so it stays right of all tabs.
        tabRow_->addWidget(sellAreaBox_);
    }
    {
        // Blocked while clearing and refilling, so rebuilding the list sends no selection reply.
        const QSignalBlocker blocker(sellAreaBox_);
        sellAreaBox_->clear();
        for (const UITextItem& area : record.SellArea) sellAreaBox_->addItem(Utf8(area.Label), area.Id);
        // Selected by its shown text; findText gives -1 when the current region is not in the
        // list, which leaves nothing selected.
        sellAreaBox_->setCurrentIndex(sellAreaBox_->findText(Utf8(record.CurrentSellArea)));
    }
    // UniqueConnection keeps this connection single although FillSellArea runs for every record
    // with regions.
    connect(sellAreaBox_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VehicleSelectView::OnSellAreaChanged, Qt::UniqueConnection);
}

void VehicleSelectView::OnTabToggled(bool checked) {
    auto* tab = qobject_cast<RadioButton*>(sender());
    // Unchecking a tab is not an action; only the tab that becomes checked replies.
    if (!checked || tab == nullptr) return;
    UIACKData reply = Reply(kActionPressed);
    reply.TopButtons = tab->Id();
    SendReply(ReplyText(reply));
}

// Shared by the manual and OE pages: the id of the item pressed goes back in Buttons.
void VehicleSelectView::OnItemClicked(int32_t id) {
    UIACKData reply = Reply(kActionPressed);
    reply.Buttons = id;
    SendReply(ReplyText(reply));
}

void VehicleSelectView::OnBottomBtnClicked() {
    auto* button = qobject_cast<PushButton*>(sender());
    if (button == nullptr) return;
    UIACKData reply = Reply(kActionPressed);
    reply.BottomButtons = button->Id();
    SendReply(ReplyText(reply));
}

// The VIN lookup goes back as a bottom-button press, with the typed text in Inputs as UTF-8.
void VehicleSelectView::OnVinLookUp(int32_t buttonId, const QString& text) {
    UIACKData reply = Reply(kActionPressed);
    reply.BottomButtons = buttonId;
    reply.Inputs = text.toStdString();
    SendReply(ReplyText(reply));
}

// An index below zero, such as the one an emptied box reports, sends nothing.
void VehicleSelectView::OnSellAreaChanged(int index) {
    if (index < 0) return;
    UIACKData reply = Reply(kActionSelectionChanged);
    // The reply carries the region's id stored as item data, not its position in the list.
    reply.Items = sellAreaBox_->itemData(index).toInt();
    SendReply(ReplyText(reply));
}
