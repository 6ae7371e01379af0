/*
 * Shows a dialog where a sensor ID is typed in hexadecimal or decimal, and sends it back with the
 * bottom button that was pressed. OnUpdateData copies the record, labels the two radio choices and
 * checks the one the stored preference names. Checking a choice runs OnHexChanged, which clears
 * the entry and installs a digit validator and a placeholder for that base. OnTextChanged keeps
 * the typed text upper case. OnBottomBtnClicked checks the text in the current base and either
 * shows an error or sends a pressed reply with the button id and the text, while OnBackBtnClicked
 * sends a back reply.
 */
#include "InputBoxView.h"

#include "PreferenceKeys.h"
#include "Preferences.h"
#include "PushButton.h"
#include "Trace.h"
#include "UIAdapter.h"
#include "ViewReply.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

// Four hexadecimal digits hold at most 65535: five decimal digits. Longer IDs
// take two decimal digits more than hexadecimal ones.
constexpr int kShortIdLength = 4;
constexpr int kShortIdDecimalDigits = 5;
constexpr int kExtraDecimalDigits = 2;
constexpr int kHexDigitBits = 4;
constexpr int kMaxHexDigits = 16;

}  // namespace

InputBoxView::InputBoxView(QWidget* parent) : DiagBaseDialog(parent) {
    setObjectName(QStringLiteral("InputBoxView"));
    setAttribute(Qt::WA_StyledBackground);
    UIAdapter* ui = UIAdapter::instance();

    auto* panel = new QWidget(this);
    panel->setFixedSize(ui->LayoutSize(QStringLiteral("widget_inputbox_width")),
                        ui->LayoutSize(QStringLiteral("widget_inputbox_height")));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    auto* choiceRow = new QHBoxLayout;
    choiceRow->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));
    auto* caption = new QLabel(tr("Creat ID"), panel);
    caption->setFont(ui->Font(QStringLiteral("font_size_18")));
    caption->setStyleSheet(QStringLiteral("QLabel{background:transparent;color:white;}"));
    choiceRow->addWidget(caption);
    const int indicator = ui->LayoutSize(QStringLiteral("indicator_inputbox_width"));
    const QString indicatorStyle =
        QStringLiteral(
            "QRadioButton#InputBox_CheckBox::indicator {width: %1px;height: %1px;border-radius: %2px;}")
            .arg(indicator)
            .arg(indicator / 2 + 2);
    for (QRadioButton** choice : {&hexChoice_, &decChoice_}) {
        *choice = new QRadioButton(panel);
        (*choice)->setObjectName(QStringLiteral("InputBox_CheckBox"));
        (*choice)->setFont(ui->Font(QStringLiteral("font_size_18")));
        (*choice)->setStyleSheet(indicatorStyle);
        (*choice)->setCursor(Qt::PointingHandCursor);
        // Both choices feed one slot; checking one unchecks the other, and the slot ignores that
        // one's toggled(false).
        connect(*choice, &QRadioButton::toggled, this, &InputBoxView::OnHexChanged);
        choiceRow->addWidget(*choice);
    }
    choiceRow->addStretch();
    column->addLayout(choiceRow);

    entry_ = new QLineEdit(panel);
    entry_->setFixedSize(panel->width(), ui->LayoutSize(QStringLiteral("space_60")));
    entry_->setFont(ui->Font(QStringLiteral("font_size_20")));
    entry_->setStyleSheet(
        QStringLiteral("QLineEdit{background:white;color:black;padding-left: %1px;border-radius:5px;}")
            .arg(ui->LayoutSize(QStringLiteral("space_20"))));
    connect(entry_, &QLineEdit::textChanged, this, &InputBoxView::OnTextChanged);
    column->addWidget(entry_);

    errorLabel_ = new QLabel(panel);
    errorLabel_->setStyleSheet(QStringLiteral("color: red"));
    errorLabel_->setFont(ui->Font(QStringLiteral("font_size_18")));
    column->addWidget(errorLabel_);

    buttonRow_ = new QHBoxLayout;
    const int space25 = ui->LayoutSize(QStringLiteral("space_25"));
    buttonRow_->setContentsMargins(0, space25, 0, space25);
    buttonRow_->addStretch();
    column->addLayout(buttonRow_);
    column->addStretch();

    ContentLayout()->addStretch();
    ContentLayout()->addWidget(panel, 0, Qt::AlignCenter);
    ContentLayout()->addStretch();
    entry_->setFocus();
}

void InputBoxView::OnUpdateData(const UIBaseData& record) {
    QLM_TRACE(Utf8(record.VisualId));
    // Records of any other type are ignored and leave the view as it was.
    const auto* info = dynamic_cast<const InputBoxInfo*>(&record);
    if (info == nullptr) return;
    record_ = *info;
    inputs_ = info->Inputs;
    SetScreen(Utf8(record.VisualId), Utf8(record.UIType));
    TitleLabel()->setText(Utf8(record.Title));
    // The labels must be set before a choice is checked below, because OnHexChanged picks the mode
    // by comparing the checked choice's label with record_.Hex.
    hexChoice_->setText(Utf8(record_.Hex));
    decChoice_->setText(Utf8(record_.Dec));
    const bool hex =
        GetPreferenceInt(PreferenceKeys::kSensorIdFormat, PreferenceKeys::kDefaultSensorIdFormatInViews) != 0;
    QRadioButton* choice = hex ? hexChoice_ : decChoice_;
    // setChecked(true) on a choice that is already checked emits no toggled signal, so the setup
    // is run by hand.
    if (choice->isChecked()) {
        OnHexChanged(true);  // checked already: set the entry up for this record anyway
    } else {
        choice->setChecked(true);
    }
    // Set after the choice, because OnHexChanged clears the entry; setText is not filtered by the
    // validator.
    if (!inputs_.DefaultValue.empty()) entry_->setText(Utf8(inputs_.DefaultValue));
    // The same screen sent again updates this view: its buttons are relabelled,
    // not added a second time.
    int shown = 0;
    // Buttons are matched by position: the third item relabels the third existing button, or
    // creates it when there are only two.
    for (const UIButtonItem& item : inputs_.BottomButtons) {
        PushButton* button = shown < buttons_.size() ? buttons_.at(shown) : nullptr;
        if (button == nullptr) {
            button = new PushButton(this);
            connect(button, &PushButton::clicked, this, &InputBoxView::OnBottomBtnClicked);
            buttonRow_->addWidget(button, 0, Qt::AlignRight);
            buttons_.append(button);
        }
        button->SetId(item.Id);
        button->setText(Utf8(item.Label));
        button->setEnabled(item.Enable);
        ++shown;
    }
    // Buttons beyond the new count are hidden at once and deleted when control returns to the
    // event loop.
    while (buttons_.size() > shown) {
        PushButton* extra = buttons_.takeLast();
        extra->hide();
        extra->deleteLater();
    }
}

void InputBoxView::OnHexChanged(bool checked) {
    if (!checked) return;
    const int length = inputs_.InputLength;
    auto* choice = qobject_cast<QRadioButton*>(sender());
    // When the slot is called directly rather than from a radio button's signal, the checked
    // choice is used.
    if (choice == nullptr) choice = hexChoice_->isChecked() ? hexChoice_ : decChoice_;
    hexMode_ = choice->text() == Utf8(record_.Hex);
    entry_->clear();
    int digits = length;
    QString pattern;
    if (hexMode_) {
        pattern = QStringLiteral("[A-Fa-f0-9]{%1}").arg(length);
    } else {
        // Decimal needs more digits than hexadecimal: InputLength 4 allows 5 decimal digits, and
        // InputLength 8 allows 10.
        digits = length == kShortIdLength ? kShortIdDecimalDigits : length + kExtraDecimalDigits;
        pattern = QStringLiteral("[0-9]{%1}").arg(digits);
    }
    // The old validator is deleted so that switching bases does not leave one child validator per
    // switch; on the first call there is none, and deleting null does nothing.
    delete entry_->validator();
    entry_->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), entry_));
    entry_->setPlaceholderText(tr("Please enter the sensor ID(at most %1)").arg(digits));
}

void InputBoxView::OnTextChanged(const QString& text) {
    // Setting the upper-cased text emits textChanged again, but that second call finds nothing to
    // change and stops.
    const QString upper = text.toUpper();
    if (upper != text) entry_->setText(upper);
}

void InputBoxView::OnBottomBtnClicked(bool) {
    auto* button = qobject_cast<PushButton*>(sender());
    if (button == nullptr) return;
    const QString text = entry_->text();
    bool readable = false;
    if (hexMode_) {
        // Empty or unparsable text leaves readable false and is refused with the same message as
        // zero.
        const qulonglong value = text.toULongLong(&readable, 16);
        if (!readable || value == 0) {
            errorLabel_->setText(tr("Sensor ID cannot be 0"));
            return;
        }
    } else {
        const qulonglong value = text.toULongLong(&readable, 10);
        // The length is held to 0..15 so the shift below stays under 64 bits. InputLength 4 gives
        // a limit of 65536, so 65535 passes and 65536 is refused; a length of 0 gives 1, which
        // refuses every nonzero value.
        const int length = qBound(0, inputs_.InputLength, kMaxHexDigits - 1);
        const qulonglong limit = qulonglong(1) << (kHexDigitBits * length);
        // An ID of N hexadecimal digits holds at most 16^N - 1.
        if (!readable || value == 0 || value >= limit) {
            errorLabel_->setText(tr("Sensor ID cannot be 0 or more than %1").arg(limit));
            return;
        }
    }
    UIACKData reply = Reply(kActionPressed);
    reply.BottomButtons = button->Id();
    // The text goes as typed, in the chosen base; only decimal replies carry a SensorIdFormat
    // value.
    reply.Inputs = text.toStdString();
    if (!hexMode_) reply.SensorIdFormat = "Dec";
    SendReply(ReplyText(reply));
}

void InputBoxView::OnBackBtnClicked() {
    SendReply(ReplyText(Reply(kActionBack)));
}
