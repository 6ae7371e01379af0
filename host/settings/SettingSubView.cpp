#include "SettingSubView.h"

#include "WindowController.h"

#include <QAbstractButton>
#include <QButtonGroup>

void RestoreCheck(QButtonGroup* group, QAbstractButton* previous, QAbstractButton* clicked) {
    if (previous != nullptr) {
        previous->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last checked button.
    group->setExclusive(false);
    clicked->setChecked(false);
    group->setExclusive(true);
}

SettingSubView::SettingSubView(QWidget* parent) : StackView(parent) {
    SetTitleMode(0);
}

void SettingSubView::SetTitle(const QString& title) {
    title_ = title;
    // Every page of the window is re-translated, but the title bar belongs to
    // the one on screen.
    if (isVisible() && Controller() != nullptr) Controller()->SetTitle(title_);
}

void SettingSubView::showEvent(QShowEvent* event) {
    if (Controller() != nullptr) Controller()->SetTitle(title_);
    StackView::showEvent(event);
}
