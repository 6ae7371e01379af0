/*
 * Builds a page as three stacked layouts (top, content and bottom) with no margins, and offers
 * helpers that add widgets into each area. The title mode is the only page state the window reads.
 * StackWindow::PushView asks IsTitleShown when the page is pushed, to decide on the title bar and
 * the page height, so the mode must be set before the push. Leaving the page goes through the
 * controller, which asks OnBackView and then dismisses its current page.
 */
#include "StackView.h"

#include "LogoWidget.h"
#include "Trace.h"
#include "UIAdapter.h"
#include "WindowController.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QVBoxLayout* BareLayout() {
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

}  // namespace

StackView::StackView(QWidget* parent, WindowController* controller) : QWidget(parent), controller_(controller) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::ClickFocus);
    // The page is sized once from the parent; a null parent leaves the default size.
    if (parent != nullptr) resize(parent->size());
    paddingHor_ = UIAdapter::instance()->PaddingHor();

    mainLayout_ = new QVBoxLayout(this);
    mainLayout_->setContentsMargins(0, 0, 0, 0);
    mainLayout_->setSpacing(0);
    topLayout_ = BareLayout();
    contentLayout_ = BareLayout();
    bottomLayout_ = BareLayout();
    mainLayout_->addLayout(topLayout_);
    // Only the content area stretches, so the top and bottom areas keep their own heights.
    mainLayout_->addLayout(contentLayout_, 1);
    mainLayout_->addLayout(bottomLayout_);
}

void StackView::AddContentWidget(QWidget* widget, int stretch, Qt::Alignment alignment) {
    contentLayout_->addWidget(widget, stretch, alignment);
}

void StackView::AddContentLayout(QLayout* layout) {
    contentLayout_->addLayout(layout);
}

void StackView::AddContentStretch(int stretch) {
    contentLayout_->addStretch(stretch);
}

void StackView::AddContentSpacer(QSpacerItem* spacer) {
    contentLayout_->addSpacerItem(spacer);
}

void StackView::RemoveContentWidget(QWidget* widget) {
    contentLayout_->removeWidget(widget);
}

QLabel* StackView::AddModuleHeader(const QList<QWidget*>& afterTitle) {
    UIAdapter* ui = UIAdapter::instance();
    // Mode 1 makes IsTitleShown false, so the window hides its title bar for this page and gives
    // it the full height.
    SetTitleMode(1);
    AddTopWidget(new LogoWidget(this));
    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    header->setContentsMargins(ui->LayoutSize(QStringLiteral("space_60")), 0, 0, 0);
    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("view_title"));
    title->setFont(ui->Font(QStringLiteral("font_size_36")));
    title->setFixedHeight(ui->LayoutSize(QStringLiteral("label_setting_title_height")));
    header->addWidget(title);
    for (QWidget* widget : afterTitle) header->addWidget(widget);
    header->addStretch();
    AddContentLayout(header);
    return title;
}

void StackView::AddTopWidget(QWidget* widget) {
    topLayout_->addWidget(widget);
}

void StackView::AddBottomWidget(QWidget* widget, int stretch, Qt::Alignment alignment) {
    bottomLayout_->addWidget(widget, stretch, alignment);
}

void StackView::AddBottomLayout(QLayout* layout) {
    bottomLayout_->addLayout(layout);
}

void StackView::SetTitleMode(int mode) {
    titleMode_ = mode;
}

bool StackView::IsTitleShown() const {
    return titleMode_ == 0;
}

bool StackView::OnBackView() {
    return true;
}

void StackView::RetranslateUi() {}

void StackView::OnClose() {
    clearFocus();
    // The controller leaves its current page, which is this page only when it is the current one;
    // without a controller only the focus is cleared.
    if (controller_ != nullptr) controller_->OnBack();
}

void StackView::OnConnectChanged(bool connected) {
    emit SignalConnectChanged(connected);
}

void StackView::closeEvent(QCloseEvent* event) {
    QLM_TRACE("event type: ", static_cast<int>(event->type()), " ", metaObject()->className());
    // Accepting lets the close go ahead, and delete-on-close then deletes the page.
    event->accept();
}
