/*
 * Builds the help page's content under the module header and opens the user manual on request. The
 * constructor lays out the manual button and two video rows, then RetranslateUi fills every text,
 * so the same call serves the first display and later language changes. OnBtnPDFClicked creates a
 * fresh manual viewer for each press and pushes it onto the window's stack above this page.
 */
#include "HelpView.h"

#include "Trace.h"
#include "UIAdapter.h"
#include "UserManualView.h"
#include "WindowController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Qt resource paths, so the pictures load from the application's resources.
constexpr char kManualPicture[] = ":/Resources/PDF.png";
constexpr char kVideoPicture[] = ":/Resources/video.png";
// Design size of the two pictures (96 x 96 at 1920x1080).
constexpr int kPictureSide = 96;

}  // namespace

HelpView::HelpView(QWidget* parent) : StackView(parent) {
    setObjectName(QStringLiteral("HelpView"));
    titleLabel_ = AddModuleHeader();
    UIAdapter* ui = UIAdapter::instance();
    // The picture side scaled from its design size to the screen.
    const int side = ui->Scaled(kPictureSide);
    const int indent = ui->LayoutSize(QStringLiteral("space_60"));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(indent, 0, indent, 0);
    body->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));

    manualButton_ = new QToolButton(this);
    manualButton_->setObjectName(QStringLiteral("HelpView_Manual"));
    manualButton_->setIcon(QIcon(QString::fromLatin1(kManualPicture)));
    manualButton_->setIconSize(QSize(side, side));
    manualButton_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    manualButton_->setFont(ui->Font(QStringLiteral("font_size_20")));
    manualButton_->setCursor(Qt::PointingHandCursor);
    // As wide as a vehicle-select button, with its text under the icon.
    manualButton_->setFixedWidth(ui->LayoutSize(QStringLiteral("btn_vehicle_select_width")));
    manualButton_->setStyleSheet(
        QStringLiteral("QToolButton#HelpView_Manual{background:#19191C;color:white;border:none;"
                       "border-radius:%1px;padding:%2px;}"
                       "QToolButton#HelpView_Manual:hover{background:#29191C;}"
                       "QToolButton#HelpView_Manual:pressed{background:#ED5931;}")
            .arg(ui->LayoutSize(QStringLiteral("space_10")))
            .arg(ui->LayoutSize(QStringLiteral("space_15"))));
    connect(manualButton_, &QToolButton::clicked, this, &HelpView::OnBtnPDFClicked);
    body->addWidget(manualButton_, 0, Qt::AlignLeft);

    videoHeading_ = new QLabel(this);
    videoHeading_->setObjectName(QStringLiteral("HelpView_VideoHeading"));
    videoHeading_->setFont(ui->Font(QStringLiteral("font_size_28")));
    videoHeading_->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
    // Extra space before the heading separates the video list from the manual button.
    body->addSpacing(ui->LayoutSize(QStringLiteral("space_20")));
    body->addWidget(videoHeading_);

    for (int i = 0; i < 2; ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));
        auto* picture = new QLabel(this);
        picture->setFixedSize(side, side);
        // border-image stretches the picture over the label's fixed square.
        picture->setStyleSheet(QStringLiteral("border-image:url(%1);background:transparent;")
                                   .arg(QString::fromLatin1(kVideoPicture)));
        videoCaptions_[i] = new QLabel(this);
        videoCaptions_[i]->setFont(ui->Font(QStringLiteral("font_size_22")));
        videoCaptions_[i]->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
        // No video address is known yet: an inactive text, not a link that goes nowhere.
        videoLinks_[i] = new QLabel(this);
        videoLinks_[i]->setObjectName(QStringLiteral("HelpView_VideoLink"));
        videoLinks_[i]->setFont(ui->Font(QStringLiteral("font_size_20")));
        videoLinks_[i]->setStyleSheet(QStringLiteral("color:rgb(100,100,106);background:transparent;"));
        // Disabled and with no text interaction, so the text neither reacts to clicks nor can be
        // selected.
        videoLinks_[i]->setEnabled(false);
        videoLinks_[i]->setTextInteractionFlags(Qt::NoTextInteraction);
        row->addWidget(picture);
        row->addWidget(videoCaptions_[i]);
        row->addSpacing(ui->LayoutSize(QStringLiteral("space_40")));
        row->addWidget(videoLinks_[i]);
        row->addStretch(1);
        body->addLayout(row);
    }
    AddContentLayout(body);
    AddContentStretch(1);

    // Texts are set here, not where the widgets are made, so that a language change reruns only
    // this call.
    RetranslateUi();
}

QString HelpView::Title() const {
    return titleLabel_->text();
}

void HelpView::OnBtnPDFClicked() {
    WindowController* window = Controller();
    // A page outside a window opens nothing.
    if (window == nullptr) return;
    // The viewer's parent is the window's widget; dynamic_cast gives nullptr when the window is
    // not a QWidget.
    auto* page = new UserManualView(dynamic_cast<QWidget*>(window));
    QLM_TRACE("open ", UserManualView::ManualPath());
    window->PushView(page);
}

void HelpView::RetranslateUi() {
    titleLabel_->setText(tr("Help"));
    manualButton_->setText(tr("User Manual"));
    videoHeading_->setText(tr("Video"));
    videoCaptions_[0]->setText(tr("How to use QLM4800 software"));
    videoCaptions_[1]->setText(tr("Outdoor test - How to use QLM4800 device"));
    // Both link texts read the same and carry a tooltip saying they are not available yet.
    for (QLabel* link : videoLinks_) {
        link->setText(tr("Link"));
        link->setToolTip(tr("Not available yet"));
    }
}
