/*
 * Builds the shared one-of-few choice page. Build reads the stored number and makes one
 * KSRadioButton per value, using the value as its group id; it checks the button equal to the
 * stored number and wires the group's clicks to OnSetting. OnSetting asks for confirmation, then
 * either stores the number derived from the clicked button's text or restores the previous check.
 * checked_ always holds the last accepted button. Build calls the pure virtuals, so it must run
 * from the derived constructor, never from this one.
 */
#include "ChoiceSettingView.h"

#include "Dialog.h"
#include "KSRadioButton.h"
#include "MessageDialog.h"
#include "Preferences.h"
#include "Trace.h"
#include "UIAdapter.h"

#include <QButtonGroup>
#include <QVBoxLayout>

ChoiceSettingView::ChoiceSettingView(QWidget* parent) : SettingSubView(parent) {
    group_ = new QButtonGroup(this);
    // Exclusive: checking one button unchecks the others.
    group_->setExclusive(true);
}

void ChoiceSettingView::Build() {
    UIAdapter* ui = UIAdapter::instance();
    const QString key = QString::fromLatin1(PreferenceKey());
    // A stored number outside 0 to ValueCount()-1 checks no button and leaves checked_ null.
    const int stored = GetPreferenceInt(key, DefaultValue());
    QLM_TRACE(key, "=", stored);

    auto* rows = new QVBoxLayout;
    rows->setContentsMargins(0, ui->LayoutSize(QStringLiteral("space_50")), 0, 0);
    rows->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));
    for (int value = 0; value < ValueCount(); ++value) {
        auto* button = new KSRadioButton(this);
        button->SetText(ValueText(value));
        group_->addButton(button, value);
        rows->addWidget(button, 0, Qt::AlignHCenter);
        buttons_.append(button);
        if (value == stored) {
            button->setChecked(true);
            checked_ = button;
        }
    }
    AddContentLayout(rows);
    AddContentStretch(1);
    connect(group_, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &ChoiceSettingView::OnSetting);
    RetranslateUi();
}

void ChoiceSettingView::OnSetting(QAbstractButton* button) {
    if (button == nullptr) return;
    const QString text = button->text();
    // QuestionText's %1 receives the clicked button's text.
    const int answer = MessageDialog::ShowMessage(this, QuestionText().arg(text), Dialog::kYes | Dialog::kNo);
    if (answer != Dialog::kYes) {
        QLM_TRACE("declined: ", text, " answer=", answer);
        Restore(button);
        return;
    }
    checked_ = button;
    // The number comes from the visible text, not the group id, so ValueNumber must accept exactly
    // what ValueText produced in the current language.
    const int number = ValueNumber(text);
    SetPreference(QString::fromLatin1(PreferenceKey()), number);
    QLM_TRACE(PreferenceKey(), "=", number, " (", text, ")");
    RetranslateUi();
}

void ChoiceSettingView::RetranslateUi() {
    SetTitle(TitleText());
    // Button i gets ValueText(i), matching the value it was built for.
    for (int value = 0; value < buttons_.size(); ++value) buttons_.at(value)->SetText(ValueText(value));
}

void ChoiceSettingView::Restore(QAbstractButton* clicked) {
    RestoreCheck(group_, checked_, clicked);
}
