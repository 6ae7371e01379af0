#include "ModulePlaceholderView.h"

#include "LogoWidget.h"
#include "UIAdapter.h"
#include "WindowController.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

ModulePlaceholderView::ModulePlaceholderView(const char* title, QWidget* parent)
    : StackView(parent), title_(title) {
    SetTitleMode(1);
    UIAdapter* ui = UIAdapter::instance();
    AddTopWidget(new LogoWidget(this));

    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    header->setContentsMargins(ui->LayoutSize(QStringLiteral("space_60")), 0, 0, 0);
    titleLabel_ = new QLabel(this);
    titleLabel_->setObjectName(QStringLiteral("view_title"));
    titleLabel_->setFont(ui->Font(QStringLiteral("font_size_36")));
    titleLabel_->setFixedHeight(ui->LayoutSize(QStringLiteral("label_setting_title_height")));
    header->addWidget(titleLabel_);
    header->addStretch();
    AddContentLayout(header);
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
