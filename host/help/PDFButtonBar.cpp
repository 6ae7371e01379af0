/*
 * Builds the viewer's floating control panel and slides it in and out. The constructor creates the
 * two label-and-buttons groups, forwards each button's clicked to a slot that re-emits the
 * matching signal, and prepares one position animation. setHomePosition places the panel at once.
 * openControlBox then toggles open_ and animates between home_ and a point beyond the parent's
 * right edge. paintEvent draws the rounded translucent backing behind the parts.
 */
#include "PDFButtonBar.h"

#include "UIAdapter.h"

#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Design sizes (1920x1080) of the panel and its parts.
constexpr int kPanelWidth = 50;
constexpr int kPanelHeight = 300;
constexpr int kGroupHeight = 114;
constexpr int kLabelHeight = 30;
constexpr int kButtonSide = 24;
constexpr int kCornerRadius = 6;
const QColor kPanelColor(25, 25, 28, 200);

}  // namespace

PDFButtonBar::PDFButtonBar(QWidget* parent) : QWidget(parent) {
    UIAdapter* ui = UIAdapter::instance();
    setObjectName(QStringLiteral("PDFButtonBar"));
    // Needed so the corners outside the rounded rectangle drawn in paintEvent show what lies
    // beneath the panel instead of an opaque fill.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(ui->Scaled(kPanelWidth), ui->Scaled(kPanelHeight));

    pageLabel_ = makeLabel("PDFButtonBar_Page");
    zoomLabel_ = makeLabel("PDFButtonBar_Zoom");
    zoomLabel_->setText(QStringLiteral("100%"));
    previousButton_ = makeButton("up", "PDFButtonBar_Previous");
    nextButton_ = makeButton("down", "PDFButtonBar_Next");
    zoomInButton_ = makeButton("add", "PDFButtonBar_ZoomIn");
    zoomOutButton_ = makeButton("minus", "PDFButtonBar_ZoomOut");
    connect(previousButton_, &QPushButton::clicked, this, &PDFButtonBar::slotPreviousPage);
    connect(nextButton_, &QPushButton::clicked, this, &PDFButtonBar::slotNextPage);
    connect(zoomInButton_, &QPushButton::clicked, this, &PDFButtonBar::slotZoomIn);
    connect(zoomOutButton_, &QPushButton::clicked, this, &PDFButtonBar::slotZoomOut);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // At design size the two 114-pixel groups leave 300 - 228 = 72 pixels, which the three equal
    // stretches split into 24 above, 24 between and 24 below the groups.
    layout->addStretch(1);
    const QList<QList<QWidget*>> groups = {{pageLabel_, previousButton_, nextButton_},
                                           {zoomLabel_, zoomInButton_, zoomOutButton_}};
    for (const QList<QWidget*>& parts : groups) {
        auto* group = new QWidget(this);
        // The panel paints itself; a background inherited from a style sheet would hide it.
        group->setObjectName(QStringLiteral("PDFButtonBar_Group"));
        group->setStyleSheet(QStringLiteral("QWidget#PDFButtonBar_Group{background:transparent;}"));
        group->setFixedSize(width(), ui->Scaled(kGroupHeight));
        auto* column = new QVBoxLayout(group);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // The label takes the top of its group. In a 114-pixel group its 30 pixels and two
        // 24-pixel buttons leave 36, shared as 12 each by the three stretches around the buttons.
        column->addWidget(parts[0]);
        for (int i = 1; i < parts.size(); ++i) {
            column->addStretch(1);
            column->addWidget(parts[i], 0, Qt::AlignHCenter);
        }
        column->addStretch(1);
        layout->addWidget(group);
        layout->addStretch(1);
    }

    // Animates the widget's pos property, so openControlBox can start a slide from wherever the
    // panel is at that moment.
    slide_ = new QPropertyAnimation(this, "pos", this);
    slide_->setDuration(kSlideMs);
    slide_->setEasingCurve(QEasingCurve::OutCubic);
}

QLabel* PDFButtonBar::makeLabel(const char* objectName) {
    UIAdapter* ui = UIAdapter::instance();
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setFixedSize(ui->Scaled(kPanelWidth), ui->Scaled(kLabelHeight));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ui->Font(QStringLiteral("font_size_14")));
    label->setStyleSheet(QStringLiteral("background:transparent;color:white;"));
    return label;
}

QPushButton* PDFButtonBar::makeButton(const char* picture, const char* objectName) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(objectName));
    const int side = UIAdapter::instance()->Scaled(kButtonSide);
    button->setFixedSize(side, side);
    // Clicks on the bar leave the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    // picture picks two resources: for "up" the enabled image is up.png and the disabled one
    // upDisable.png. Qt shows the second whenever setEnabled(false) is called on the button.
    button->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/Resources/%1.png);}"
                       "QPushButton:disabled{border-image: url(:/Resources/%1Disable.png);}")
            .arg(QString::fromLatin1(picture)));
    return button;
}

void PDFButtonBar::setHomePosition(const QPoint& position) {
    home_ = position;
    // A slide still running would otherwise carry the panel away from the new place.
    slide_->stop();
    // Jumps without animation: to home when open, otherwise to the hidden point at the parent's
    // right edge. Without a parent, that point is one panel width right of home.
    move(open_
             ? home_
             : QPoint(parentWidget() != nullptr ? parentWidget()->width() : home_.x() + width(), home_.y()));
}

void PDFButtonBar::slotPreviousPage() {
    emit signalPreviousPage();
}

void PDFButtonBar::slotNextPage() {
    emit signalNextPage();
}

void PDFButtonBar::slotZoomIn() {
    emit signalZoomIn();
}

void PDFButtonBar::slotZoomOut() {
    emit signalZoomOut();
}

void PDFButtonBar::openControlBox() {
    // Flipped first, so the end point below is the state being entered. Calling again mid-slide
    // turns the panel back from its current position.
    open_ = !open_;
    const int outside = parentWidget() != nullptr ? parentWidget()->width() : home_.x() + width();
    slide_->stop();
    slide_->setStartValue(pos());
    slide_->setEndValue(open_ ? home_ : QPoint(outside, home_.y()));
    slide_->start();
}

void PDFButtonBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPanelColor);
    // kPanelColor has alpha 200, so whatever lies beneath shows faintly through the rounded panel.
    const qreal radius = UIAdapter::instance()->Scaled(kCornerRadius);
    painter.drawRoundedRect(rect(), radius, radius);
}
