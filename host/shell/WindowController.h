// What a page (StackView) may ask of the window that holds it. StackWindow
// is the one implementation; the slot order is kept for the views that
// other parts of the host derive.
#pragma once

class QString;
class QWidget;
class StackView;

class WindowController {
public:
    virtual ~WindowController() = default;

    // Shows the page on top, replacing a page of the same class.
    virtual void PushView(StackView* view) = 0;
    // Reserved for pages that are not StackViews; StackWindow ignores it.
    virtual void PushWidget(QWidget* widget) = 0;
    // Leaves the current page if it agrees; on the first page, closes the window.
    virtual void OnBack() = 0;
    // Closes every page above the first.
    virtual void OnBackFirst() = 0;
    // What "closing" means is the window's close mode.
    virtual void CloseWindow() = 0;
    // The title bar's back button: OnBack.
    virtual void Back() = 0;
    virtual void SetCloseMode(int mode) = 0;
    virtual void SetTitle(const QString& text) = 0;
};
