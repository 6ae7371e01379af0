// The base of every page shown in a StackWindow.
//
// A page has three vertical areas inside its main layout, top to bottom: top
// (a logo bar, say), content and bottom (a button bar); all margins and
// spacings are 0. Its title mode says whether the window shows its title bar
// above the page (0) or not (anything else). Going back asks the page first
// (OnBackView); a page that is left is closed and deleted.
#pragma once

#include <QWidget>

class QCloseEvent;
class QLabel;
class QLayout;
class QSpacerItem;
class QVBoxLayout;
class WindowController;

class StackView : public QWidget {
    Q_OBJECT
public:
    explicit StackView(QWidget* parent = nullptr, WindowController* controller = nullptr);

    // The window the page is pushed into (StackWindow::PushView sets it); may be null.
    void SetController(WindowController* controller) { controller_ = controller; }
    WindowController* Controller() const { return controller_; }

    virtual void AddContentWidget(QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    virtual void AddContentLayout(QLayout* layout);
    virtual void AddContentStretch(int stretch = 0);
    virtual void AddContentSpacer(QSpacerItem* spacer);
    virtual void RemoveContentWidget(QWidget* widget);
    virtual void AddTopWidget(QWidget* widget);
    virtual void AddBottomWidget(QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    virtual void AddBottomLayout(QLayout* layout);
    virtual void SetTitleMode(int mode);
    // True when the title mode is 0.
    virtual bool IsTitleShown() const;

signals:
    void SignalConnectChanged(bool connected);

public slots:
    // Whether the page agrees to be left; the base always does.
    virtual bool OnBackView();
    // Sets the page's texts in the current language; the base has none.
    virtual void RetranslateUi();
    // Leaves the page through the window (nothing happens without one).
    virtual void OnClose();
    // The device was plugged in or pulled out; passed on to the page's widgets.
    virtual void OnConnectChanged(bool connected);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Makes the page the first page of a module: the logo bar on top instead
    // of the window's title bar, then a header row with the module's title
    // label (style "view_title") and the given widgets after it. Returns the
    // title label; the page sets its text.
    QLabel* AddModuleHeader(const QList<QWidget*>& afterTitle = {});

    QVBoxLayout* ContentLayout() const { return contentLayout_; }
    int PaddingHor() const { return paddingHor_; }

private:
    WindowController* controller_ = nullptr;
    int titleMode_ = 0;
    int paddingHor_ = 0;
    QVBoxLayout* mainLayout_ = nullptr;
    QVBoxLayout* topLayout_ = nullptr;
    QVBoxLayout* contentLayout_ = nullptr;
    QVBoxLayout* bottomLayout_ = nullptr;
};
