/*
 * Holds a module's pages in a stacked widget under a title bar, which is shown only for pages
 * whose title mode is 0, and acts as the controller of those pages. PushView puts a page on the
 * stack, first dismissing any other page of the same class. OnBack asks the current page,
 * dismisses it and updates the title bar; at the first page it applies the close mode instead.
 * OnBackFirst dismisses every page down to the first without asking them. Every language change is
 * passed on to all pages.
 */
#include "StackWindow.h"

#include "StackView.h"
#include "TitlePanel.h"
#include "Trace.h"
#include "UIAdapter.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOption>
#include <QVBoxLayout>

StackWindow::StackWindow(QWidget* parent, int closeMode) : QWidget(parent), closeMode_(closeMode) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("StackWindow"));
    setStyleSheet(QStringLiteral("QWidget#StackWindow{background: #101013;}"));
    if (parent != nullptr) setFixedSize(parent->size());

    mainLayout_ = new QVBoxLayout(this);
    mainLayout_->setContentsMargins(0, 0, 0, 0);
    mainLayout_->setSpacing(0);
    titleLayout_ = new QVBoxLayout;
    titleLayout_->setContentsMargins(0, 0, 0, 0);
    titleLayout_->setSpacing(0);
    contentLayout_ = new QVBoxLayout;
    contentLayout_->setContentsMargins(0, 0, 0, 0);
    contentLayout_->setSpacing(0);
    mainLayout_->addLayout(titleLayout_);
    mainLayout_->addLayout(contentLayout_, 1);

    titlePanel_ = new TitlePanel(this);
    titlePanel_->hide();
    titleLayout_->addWidget(titlePanel_);
    // The title bar's back button goes through OnBack, so the current page can still refuse to be
    // left.
    connect(titlePanel_, &TitlePanel::SignalBtnClicked, this, &StackWindow::Back);

    stack_ = new QStackedWidget(this);
    contentLayout_->addWidget(stack_);
}

void StackWindow::PushView(StackView* view) {
    if (view == nullptr) return;
    const QByteArray className = view->metaObject()->className();
    for (int i = stack_->count() - 1; i >= 0; --i) {
        QWidget* page = stack_->widget(i);
        // Keeps one page per class: pushing a second page of the same class closes the older one,
        // while pushing the same page object again keeps it.
        if (page != view && className == page->metaObject()->className()) Dismiss(page);
    }
    view->SetController(this);
    ShowTitleFor(view);
    const int fullHeight = height();
    // Example: an 800-pixel window with a 60-pixel title bar gives a titled page 740 pixels and an
    // untitled one 800.
    view->setFixedHeight(view->IsTitleShown() ? fullHeight - titlePanel_->height() : fullHeight);
    // The device-state connection is made only on the first push, so pushing a page again does not
    // connect it twice.
    if (stack_->indexOf(view) < 0) {
        stack_->addWidget(view);
        connect(this, &StackWindow::SignalConnectChanged, view, &StackView::OnConnectChanged);
    }
    stack_->setCurrentWidget(view);
    update();
}

void StackWindow::PushWidget(QWidget*) {}

void StackWindow::OnBack() {
    const int index = stack_->currentIndex();
    QLM_TRACE("currentIndex=", index);
    auto* current = qobject_cast<StackView*>(stack_->currentWidget());
    // An empty stack has index -1, and then nothing happens.
    if (index > 0) {
        if (current != nullptr && !current->OnBackView()) return;
        QLM_TRACE("StackWindow Remove Widget:", stack_->currentWidget()->metaObject()->className());
        // Removing the current page lets the stacked widget choose the next current page before
        // the title bar is updated for it.
        Dismiss(stack_->currentWidget());
        auto* now = qobject_cast<StackView*>(stack_->currentWidget());
        ShowTitleFor(now);
        QLM_TRACE("StackWindow current Widget:",
                  stack_->currentWidget() != nullptr ? stack_->currentWidget()->metaObject()->className() : "");
    } else if (index == 0) {
        if (current != nullptr && !current->OnBackView()) return;
        CloseWindow();
    }
}

void StackWindow::OnBackFirst() {
    // No page is asked here: every page above the first is dismissed unconditionally.
    while (stack_->currentIndex() > 0) {
        QLM_TRACE("StackWindow Remove Widget ", stack_->currentWidget()->metaObject()->className());
        Dismiss(stack_->currentWidget());
    }
    ShowTitleFor(qobject_cast<StackView*>(stack_->currentWidget()));
}

void StackWindow::CloseWindow() {
    switch (closeMode_) {
    case 1:
        hide();
        break;
    case 2:
        close();
        QApplication::exit(0);
        break;
    case 3:
        emit SignalBackWindow();
        break;
    default:
        emit SignalCloseWindow();
        close();
        break;
    }
}

void StackWindow::Back() {
    OnBack();
}

void StackWindow::SetCloseMode(int mode) {
    closeMode_ = mode;
}

void StackWindow::SetTitle(const QString& text) {
    titlePanel_->SetText(text);
}

int StackWindow::ViewCount() const {
    return stack_->count();
}

StackView* StackWindow::CurrentView() const {
    return qobject_cast<StackView*>(stack_->currentWidget());
}

void StackWindow::RetranslateUi() {}

void StackWindow::OnConnectChanged(bool connected) {
    emit SignalConnectChanged(connected);
}

void StackWindow::paintEvent(QPaintEvent* event) {
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Draws the style-sheet background, which a plain QWidget subclass does not paint on its own.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

void StackWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        // Every page is retranslated, not just the current one, so pages under the top one show
        // the new language when they are returned to.
        for (int i = 0; i < stack_->count(); ++i) {
            if (auto* view = qobject_cast<StackView*>(stack_->widget(i))) view->RetranslateUi();
        }
    }
    QWidget::changeEvent(event);
}

void StackWindow::ShowTitleFor(const StackView* view) {
    titlePanel_->setVisible(view != nullptr && view->IsTitleShown());
}

void StackWindow::Dismiss(QWidget* page) {
    stack_->removeWidget(page);
    // close() rather than a bare close event: only close() honours the page's
    // delete-on-close, and queued it runs after the slot that asked for it.
    QMetaObject::invokeMethod(page, "close", Qt::QueuedConnection);
}
