/*
 * Shows the items of a PictureInfo record one at a time: a caption above a picture, between a
 * previous and a next arrow. OnUpdateData copies the record under mutex_, goes back to item 0 and
 * makes both arrows visible. ShowItem fills the caption and picture and sets which arrows are
 * enabled. The two click slots step index_ under the same mutex and then call ShowItem. Until the
 * first PictureInfo arrives, the arrows stay hidden and disabled.
 */
#include "PictureView.h"

#include "TitlePanel.h"
#include "UIAdapter.h"
#include "ViewReply.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <iterator>

PictureView::PictureView(QWidget* parent) : DiagBaseView(parent != nullptr, parent) {
    UIAdapter* ui = UIAdapter::instance();
    const int padding = Padding();
    ContentLayout()->setDirection(QBoxLayout::LeftToRight);
    const int buttonSide = ui->LayoutSize(QStringLiteral("space_60"));
    auto makeButton = [&](const char* picture) {
        auto* button = new QPushButton(this);
        button->setFixedSize(buttonSide, buttonSide);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border-image:url(%1);}")
                                  .arg(QLatin1String(picture)));
        // Arrows start hidden and disabled. OnUpdateData shows them; ShowItem enables them.
        button->hide();
        button->setEnabled(false);
        return button;
    };
    prevButton_ = makeButton(":/Resources/pre.png");
    nextButton_ = makeButton(":/Resources/next.png");
    connect(prevButton_, &QPushButton::clicked, this, &PictureView::OnBtnPrevClicked);
    connect(nextButton_, &QPushButton::clicked, this, &PictureView::OnBtnNextClicked);

    captionLabel_ = new QLabel(this);
    captionLabel_->setAttribute(Qt::WA_TranslucentBackground);
    captionLabel_->setFont(ui->Font(QStringLiteral("font_size_38")));
    captionLabel_->setStyleSheet(QStringLiteral("color:rgb(51,51,51);padding-top:%1px").arg(padding));
    captionLabel_->setWordWrap(true);
    captionLabel_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    pictureLabel_ = new QLabel(this);
    pictureLabel_->setAlignment(Qt::AlignCenter);
    // Scaled contents stretch each picture to the label's fixed size, whatever its aspect ratio.
    pictureLabel_->setScaledContents(true);
    pictureLabel_->setAttribute(Qt::WA_TranslucentBackground);
    const QSize window = ui->WindowSize();
    const int captionHeight = captionLabel_->fontMetrics().height() + padding;
    // The picture gets whatever the window leaves. For example, a 1280×800 window with padding 20,
    // buttonSide 60 and a caption height of 40+20 gives 1280-40-120 = 1120 by 800-40-60 = 700.
    pictureLabel_->setFixedSize(window.width() - 2 * padding - 2 * buttonSide,
                                window.height() - 2 * padding - captionHeight);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(padding, 0, padding, 0);
    column->addWidget(captionLabel_);
    column->addWidget(pictureLabel_, 1, Qt::AlignCenter);
    ContentLayout()->addWidget(prevButton_, 0, Qt::AlignVCenter);
    ContentLayout()->addLayout(column, 1);
    ContentLayout()->addWidget(nextButton_, 0, Qt::AlignVCenter);
}

void PictureView::OnUpdateData(const UIBaseData& record) {
    QMutexLocker locker(&mutex_);
    // Any other kind of record is ignored, and the page keeps what it shows.
    const auto* info = dynamic_cast<const PictureInfo*>(&record);
    if (info == nullptr) return;
    record_ = *info;
    if (Title() != nullptr) Title()->SetText(Utf8(record.Title));
    index_ = 0;
    prevButton_->show();
    nextButton_->show();
    prevButton_->setEnabled(false);
    // Next is enabled only with two or more items. With none or one, both arrows stay disabled.
    nextButton_->setEnabled(record_.Items.size() >= 2);
    // With an empty item list, ShowItem returns at once, so the previous caption and picture stay.
    ShowItem(0);
}

void PictureView::ShowItem(int index) {
    // ShowItem takes no lock of its own. Every caller already holds mutex_, and QMutex is not
    // recursive.
    if (index < 0 || index >= static_cast<int>(record_.Items.size())) return;
    const UIPictureItem& item = *std::next(record_.Items.begin(), index);
    // The caption travels in "Label" (FilePath), the picture's file in "Value" (Message).
    captionLabel_->setText(Utf8(item.FilePath).trimmed());
    QPixmap picture;
    // When the file does not load, the caption is already replaced, but the old picture and the
    // arrow states stay.
    if (!picture.load(Utf8(item.Message))) return;
    pictureLabel_->setPixmap(picture);
    prevButton_->setEnabled(index > 0);
    nextButton_->setEnabled(index < static_cast<int>(record_.Items.size()) - 1);
}

void PictureView::OnBtnPrevClicked() {
    QMutexLocker locker(&mutex_);
    // index_ is decremented before ShowItem reads it. At item 0 nothing happens.
    if (index_ > 0) ShowItem(--index_);
}

void PictureView::OnBtnNextClicked() {
    QMutexLocker locker(&mutex_);
    // At the last item nothing happens, and an empty list never passes this test.
    if (index_ < static_cast<int>(record_.Items.size()) - 1) ShowItem(++index_);
}
