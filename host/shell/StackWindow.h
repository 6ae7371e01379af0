// A module window that holds the module's pages one above the other, with
// an optional title bar (TitlePanel) whose back button leaves the current
// page. It fills its parent, the home window's page area.
//
// What backing out of the first page does is the close mode:
//   1  hide the window
//   2  close it and end the application (exit code 0)
//   3  emit SignalBackWindow (the module windows of the home window use this;
//      nothing receives it, so the first page of a module cannot be left)
//   other  emit SignalCloseWindow and close
#pragma once

#include "WindowController.h"

#include <QWidget>

class QStackedWidget;
class QVBoxLayout;
class StackView;
class TitlePanel;

class StackWindow : public QWidget, public WindowController {
    Q_OBJECT
public:
    explicit StackWindow(QWidget* parent = nullptr, int closeMode = 0);

    void PushView(StackView* view) override;
    void PushWidget(QWidget* widget) override;
    void OnBack() override;
    void OnBackFirst() override;
    void CloseWindow() override;
    void Back() override;
    void SetCloseMode(int mode) override;
    void SetTitle(const QString& text) override;

    int CloseMode() const { return closeMode_; }
    int ViewCount() const;
    StackView* CurrentView() const;
    TitlePanel* Title() const { return titlePanel_; }

    // Sets the window's own texts in the current language; called with every
    // page's on a language change. The base has none.
    virtual void RetranslateUi();

signals:
    void SignalBackWindow();
    void SignalCloseWindow();
    void SignalConnectChanged(bool connected);

public slots:
    // Passes the device state on to every page.
    void OnConnectChanged(bool connected);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowTitleFor(const StackView* view);
    // Takes the page out of the stack and lets it close (and delete itself) once control returns.
    void Dismiss(QWidget* page);

    int closeMode_ = 0;
    QVBoxLayout* mainLayout_ = nullptr;
    QVBoxLayout* titleLayout_ = nullptr;
    QVBoxLayout* contentLayout_ = nullptr;
    TitlePanel* titlePanel_ = nullptr;
    QStackedWidget* stack_ = nullptr;
};
