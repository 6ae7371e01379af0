/*
 * Builds the help window's manual page: a StackView in title mode 0 whose only content is a
 * PDFWidget, sized at construction from the parent less the title bar's height. The title bar text
 * comes from Title() each time the page is shown, and again on retranslation only while the page
 * is visible.
 */
#include "UserManualView.h"

#include "AppPaths.h"
#include "PDFWidget.h"
#include "UIAdapter.h"
#include "WindowController.h"

QString UserManualView::ManualPath() {
    // kManualFile begins with a slash, so it is appended to AppRootDir() without adding a
    // separator.
    return AppRootDir() + QString::fromLatin1(kManualFile);
}

UserManualView::UserManualView(QWidget* parent, const QString& path) : StackView(parent) {
    SetTitleMode(0);
    // The window gives the page its height less the title bar when it is pushed.
    const int titleHeight = UIAdapter::instance()->LayoutSize(QStringLiteral("title_height"));
    // Without a parent, the widget's own size at construction time is used as the viewer's room.
    const QSize room = parent != nullptr ? QSize(parent->width(), parent->height() - titleHeight) : size();
    viewer_ = new PDFWidget(this, room, path.isEmpty() ? ManualPath() : path);
    AddContentWidget(viewer_);
}

QString UserManualView::Title() const {
    return tr("User Manual");
}

void UserManualView::RetranslateUi() {
    if (isVisible() && Controller() != nullptr) Controller()->SetTitle(Title());
}

void UserManualView::showEvent(QShowEvent* event) {
    if (Controller() != nullptr) Controller()->SetTitle(Title());
    StackView::showEvent(event);
}
