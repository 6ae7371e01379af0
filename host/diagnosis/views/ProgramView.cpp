/*
 * The programming page: a row of tabs, a row of mode buttons, a stacked page for hand entry, copy
 * or automatic IDs, and bottom buttons. OnUpdateData copies each screen's record, then brings tabs
 * and modes up to date, then the bottom buttons. Every button is created the first time a screen
 * asks for that position and reused afterwards. The focused mode decides which page is built or
 * refreshed and shown. Presses become replies through Reply, ReplyText and SendReply.
 * Bottom-button replies carry idFormat_, which the copy page keeps current through
 * SignalIDFormatChanged.
 */
#include "ProgramView.h"

#include "AutoProgramView.h"
#include "CloneProgramView.h"
#include "ManualProgramView.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "TitlePanel.h"
#include "Trace.h"
#include "UIAdapter.h"
#include "ViewReply.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <memory>
#include <vector>

namespace {

constexpr int kButtonRowSpacing = 2;
constexpr int kSeparatorHeight = 4;

// The values are mode-button positions: UpdateModes shows page k for the focused k-th button. The
// record's SubButtons order therefore decides which button opens which page.
enum Mode { kManualMode = 0, kCloneMode, kAutoMode };

// The texts sent as SensorIdFormat in bottom-button replies. The page starts with Hex.
const QString kHexFormat = QStringLiteral("Hex");
const QString kDecFormat = QStringLiteral("Dec");

}  // namespace

ProgramView::ProgramView(QWidget* parent) : DiagBaseView(true, parent), idFormat_(kHexFormat) {
    setAttribute(Qt::WA_StyledBackground);
    UIAdapter* ui = UIAdapter::instance();

    // The buttons go in front of the trailing stretch: the rows stay left-aligned
    // like the tabs of the other sensor pages, whatever number of buttons comes.
    topRow_ = new QHBoxLayout;
    topRow_->setSpacing(kButtonRowSpacing);
    topRow_->setContentsMargins(0, 0, 0, 0);
    topRow_->addStretch();
    modeRow_ = new QHBoxLayout;
    modeRow_->setSpacing(kButtonRowSpacing);
    modeRow_->setContentsMargins(0, 0, 0, 0);
    modeRow_->addStretch();
    modeGroup_ = new QButtonGroup(this);
    modeGroup_->setExclusive(true);

    stack_ = new QStackedWidget(this);
    stack_->setFixedSize(ui->LayoutSize(QStringLiteral("program_stack_width")),
                         ui->LayoutSize(QStringLiteral("program_stack_height")));
    separator_ = new QLabel(this);
    separator_->setStyleSheet(QStringLiteral("background:#19191C"));
    // The separator takes the view's width at construction and does not follow later resizes.
    separator_->setFixedSize(width(), kSeparatorHeight);

    const int margin = ui->LayoutSize(QStringLiteral("space_10"));
    ContentLayout()->setContentsMargins(margin, margin, margin, margin);
    ContentLayout()->addLayout(topRow_);
    ContentLayout()->addSpacing(ui->LayoutSize(QStringLiteral("space_20")));
    ContentLayout()->addLayout(modeRow_);
    ContentLayout()->addWidget(separator_);
    ContentLayout()->addWidget(stack_);
    ContentLayout()->addStretch();
}

void ProgramView::OnUpdateData(const UIBaseData& record) {
    QLM_TRACE(Utf8(record.VisualId));
    const auto* info = dynamic_cast<const ProgramSensorInfo*>(&record);
    if (info == nullptr) return;
    // The copy is kept so the pages can be built or refreshed from it in ShowPage.
    record_ = *info;
    if (Title() != nullptr) Title()->SetText(Utf8(record_.Title));
    {
        // Every later screen answers one of the technician's presses, and may
        // arrive after the next press was made: were its focus answered as a
        // press again, two presses in flight would ask for each other's mode
        // without end. So only the first screen's focus is answered.
        std::vector<std::unique_ptr<QSignalBlocker>> blockers;
        if (focusAnswered_) {
            // Blockers exist only for buttons present before this pass. A button created during it
            // is not blocked, so its focus still answers.
            for (RadioButton* button : topButtons_) blockers.push_back(std::make_unique<QSignalBlocker>(button));
            for (RadioButton* button : subButtons_) blockers.push_back(std::make_unique<QSignalBlocker>(button));
        }
        // The blockers end with this block, before focusAnswered_ is set and before the bottom
        // buttons change.
        UpdateTabs();
        UpdateModes();
    }
    focusAnswered_ = true;
    UpdateBottomButtons();
}

// Tabs and mode buttons are connected before the module's focus is applied:
// on the first screen a focus that checks a button answers as the
// technician's press would.
void ProgramView::UpdateTabs() {
    UIAdapter* ui = UIAdapter::instance();
    int k = 0;
    // Tabs past kTabCount are ignored. New tabs appear one position at a time, as k reaches the
    // current count.
    for (auto it = record_.TopButtons.begin(); it != record_.TopButtons.end() && k < kTabCount; ++it, ++k) {
        if (k == topButtons_.size()) {
            auto* tab = new RadioButton(this);
            tab->setFixedSize(ui->LayoutSize(QStringLiteral("btn_diag_title_width")),
                              ui->LayoutSize(QStringLiteral("btn_diag_title_height")));
            tab->SetFont(ui->Font(QStringLiteral("font_size_24")));
            // Text and ID are set only when a tab is created. Later screens change only its
            // checked state.
            tab->SetText(Utf8(it->Label));
            tab->SetId(it->Id);
            // Inserting at k keeps each tab ahead of the trailing stretch, in record order.
            topRow_->insertWidget(k, tab);
            connect(tab, &RadioButton::toggled, this, &DiagBaseView::OnTopButtonClicked);
            topButtons_.append(tab);
        }
        // setChecked emits toggled only when the state really changes, so a repeated focus sends
        // nothing.
        topButtons_.at(k)->setChecked(it->Focus);
    }
}

void ProgramView::UpdateModes() {
    UIAdapter* ui = UIAdapter::instance();
    int k = 0;
    for (auto it = record_.SubButtons.begin(); it != record_.SubButtons.end() && k < kModeCount; ++it, ++k) {
        if (k == subButtons_.size()) {
            auto* button = new RadioButton(this);
            // A mode button is two thirds of a tab's width.
            button->setFixedSize(2 * ui->LayoutSize(QStringLiteral("btn_diag_title_width")) / 3,
                                 ui->LayoutSize(QStringLiteral("btn_close_width")));
            button->SetFont(ui->Font(QStringLiteral("font_size_18")));
            button->SetText(Utf8(it->Label));
            button->SetId(it->Id);
            button->setStyleSheet(
                QStringLiteral(
                    "QRadioButton#RadioButton {border-top-left-radius: %1px;border-top-right-radius: %1px;}")
                    .arg(ui->LayoutSize(QStringLiteral("space_20"))));
            modeRow_->insertWidget(k, button);
            // The exclusive group unchecks the previous mode, so one press gives one checked
            // button.
            modeGroup_->addButton(button);
            connect(button, &RadioButton::toggled, this, &ProgramView::OnSubButtonClicked);
            subButtons_.append(button);
        }
        subButtons_.at(k)->setChecked(it->Focus);
        // Only a focused mode shows its page. If several are focused, each is shown in turn and
        // the last stays on top.
        if (it->Focus) ShowPage(k);
    }
}

void ProgramView::ShowPage(int mode) {
    QWidget* page = nullptr;
    switch (mode) {
        case kManualMode:
            if (manualPage_ == nullptr) {
                // Pages are built on first use from the current record and refreshed with
                // SetRecord afterwards.
                manualPage_ = new ManualProgramView(stack_, record_);
                connect(manualPage_, &ManualProgramView::SignalListItemClicked, this,
                        &ProgramView::OnListItemClicked);
                stack_->addWidget(manualPage_);
            } else {
                manualPage_->SetRecord(record_);
            }
            page = manualPage_;
            break;
        case kCloneMode:
            if (clonePage_ == nullptr) {
                clonePage_ = new CloneProgramView(stack_, record_);
                connect(clonePage_, &CloneProgramView::SignalListItemClicked, this,
                        &ProgramView::OnListItemClicked);
                connect(clonePage_, &CloneProgramView::SignalIDFormatChanged, this,
                        &ProgramView::OnIdFormatChanged);
                stack_->addWidget(clonePage_);
            } else {
                clonePage_->SetRecord(record_);
            }
            page = clonePage_;
            break;
        case kAutoMode: {
            if (autoPage_ == nullptr) {
                autoPage_ = new AutoProgramView(stack_);
                stack_->addWidget(autoPage_);
            }
            QStringList ids;
            // The automatic IDs are handed over again on every screen that focuses this mode.
            for (const std::string& id : record_.AutomaticId) ids.append(Utf8(id));
            autoPage_->SetAutomaticIds(ids);
            page = autoPage_;
            break;
        }
        default:
            // An unknown mode position leaves the stack showing what it showed.
            return;
    }
    stack_->setCurrentWidget(page);
}

void ProgramView::UpdateBottomButtons() {
    int k = 0;
    for (auto it = record_.BottomButtons.begin(); it != record_.BottomButtons.end() && k < kBottomButtonCount;
         ++it, ++k) {
        if (k == bottomButtons_.size()) {
            // One stretch before the first button pushes the bottom buttons to the right.
            if (k == 0) BottomLayout()->addStretch();
            auto* button = new PushButton(this);
            button->setText(Utf8(it->Label));
            connect(button, &PushButton::clicked, this, &ProgramView::OnBottomBtnClicked);
            BottomLayout()->addWidget(button);
            bottomButtons_.append(button);
        }
        // The ID is refreshed on every screen, but the label keeps the text from the button's
        // creation.
        bottomButtons_.at(k)->SetId(it->Id);
    }
}

void ProgramView::OnSubButtonClicked(bool checked) {
    auto* button = qobject_cast<RadioButton*>(sender());
    // toggled also fires when a button is unchecked. Only the newly checked button answers.
    if (!checked || button == nullptr) return;
    UIACKData reply = Reply(kActionPressed);
    reply.SubButtons = button->Id();
    SendReply(ReplyText(reply));
}

void ProgramView::OnBottomBtnClicked(bool) {
    auto* button = qobject_cast<PushButton*>(sender());
    if (button == nullptr) return;
    UIACKData reply = Reply(kActionPressed);
    reply.BottomButtons = button->Id();
    // The reply carries "Hex" or "Dec", whichever the copy page last chose.
    reply.SensorIdFormat = idFormat_.toStdString();
    SendReply(ReplyText(reply));
}

void ProgramView::OnListItemClicked(int row) {
    UIACKData reply = Reply(kActionPressed);
    // The clicked row number travels in the Buttons field.
    reply.Buttons = row;
    SendReply(ReplyText(reply));
}

void ProgramView::OnIdFormatChanged(SensorIdFormat idFormat) {
    // Any value other than decimal is sent as Hex.
    idFormat_ = idFormat == kSensorIdDecimal ? kDecFormat : kHexFormat;
}

void ProgramView::OnBackBtnClicked() {
    SendReply(ReplyText(Reply(kActionBack)));
}
