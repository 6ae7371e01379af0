/*
 * Holds only a header and a stretch. The title is translated from title_ on each RetranslateUi, so
 * that pointer must stay valid for the view's life.
 */
#include "ModulePlaceholderView.h"

#include "UIAdapter.h"
#include "WindowController.h"

#include <QCoreApplication>
#include <QLabel>

ModulePlaceholderView::ModulePlaceholderView(const char* title, QWidget* parent)
    : StackView(parent), title_(title) {
    titleLabel_ = AddModuleHeader();
    AddContentStretch(1);
    RetranslateUi();
}

QString ModulePlaceholderView::Title() const {
    return titleLabel_->text();
}

void ModulePlaceholderView::RetranslateUi() {
    const QString title = QCoreApplication::translate("HomeWindow", title_);
    titleLabel_->setText(title);
    if (Controller() != nullptr) Controller()->SetTitle(title);
}
