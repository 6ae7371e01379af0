// The base of the pages the settings list opens: they sit under the settings
// window's title bar, which shows the page's title and the back button.
#pragma once

#include "StackView.h"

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
