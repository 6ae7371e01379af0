// The base of the pages the settings list opens: they sit under the settings
// window's title bar, which shows the page's title and the back button.
#pragma once

#include "StackView.h"

class QAbstractButton;
class QButtonGroup;

// Puts the check of an exclusive group back where it was before a click that
// is not taken: on the previous button, or on none when none had it (a stored
// value without a button).
void RestoreCheck(QButtonGroup* group, QAbstractButton* previous, QAbstractButton* clicked);

class SettingSubView : public StackView {
    Q_OBJECT
public:
    explicit SettingSubView(QWidget* parent = nullptr);

    QString Title() const { return title_; }

protected:
    // Sets the page's (translated) title; the window's title bar shows it
    // while the page is the one on screen.
    void SetTitle(const QString& title);
    void showEvent(QShowEvent* event) override;

private:
    QString title_;
};
