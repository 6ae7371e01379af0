/*
 * Draws one row of the settings list as a flat push button. The row holds a caption label and a
 * value label laid out side by side, and a chevron painted directly on the button. The full value
 * is kept in valueText_, and only the label's copy is cut with "…". SetValue and every resize both
 * go through ShowValue, which fits that copy to the room the caption leaves and sets the tool tip.
 */
#include "SettingsButton.h"

#include "UIAdapter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

const QColor kArrowColour(160, 160, 165);

}  // namespace

SettingsButton::SettingsButton(QWidget* parent) : QPushButton(parent) {
    UIAdapter* ui = UIAdapter::instance();
    setObjectName(QStringLiteral("SettingsButton"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(ui->LayoutSize(QStringLiteral("btn_settings_width")),
                 ui->LayoutSize(QStringLiteral("btn_settings_height")));
    // The #SettingsButton selector keeps these rules on the button, so the child labels do not
    // pick them up. The corner radius is space_10.
    setStyleSheet(
        QStringLiteral("QPushButton#SettingsButton{background:#19191C;border:none;border-radius:%1px;}"
                       "QPushButton#SettingsButton:hover{background:#29191C;}"
                       "QPushButton#SettingsButton:pressed{background:#ED5931;}")
            .arg(ui->LayoutSize(QStringLiteral("space_10"))));

    // The right margin is space_40, plus the arrow's width, plus a space_25 gap. paintEvent draws
    // the arrow between width - space_40 - arrow width and width - space_40, so the value label
    // never reaches under it.
    auto* row = new QHBoxLayout(this);
    // The arrow is painted in the right margin.
    row->setContentsMargins(ui->LayoutSize(QStringLiteral("space_40")), 0,
                            ui->LayoutSize(QStringLiteral("space_40")) +
                                ui->LayoutSize(QStringLiteral("label_setting_button_icon_width")) +
                                ui->LayoutSize(QStringLiteral("space_25")),
                            0);
    row->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));

    const QFont font = ui->Font(QStringLiteral("font_size_20"));
    caption_ = new QLabel(this);
    caption_->setFixedWidth(ui->LayoutSize(QStringLiteral("label_setting_button_width")));
    caption_->setFont(font);
    caption_->setStyleSheet(QStringLiteral("background:transparent;color:white;"));
    // Clicks and hover pass through both labels to the button, so the whole row reacts, not just
    // its bare background.
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);

    value_ = new QLabel(this);
    value_->setFont(font);
    value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value_->setStyleSheet(QStringLiteral("background:transparent;color:rgb(170,170,175);"));
    value_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The label takes the room it is given, not the room its text asks for.
    value_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    row->addWidget(caption_, 0, Qt::AlignVCenter);
    // The stretch factor 1 gives the value every pixel the fixed-width caption leaves.
    row->addWidget(value_, 1, Qt::AlignVCenter);
}

void SettingsButton::SetCaption(const QString& caption) {
    caption_->setText(caption);
}

QString SettingsButton::Caption() const {
    return caption_->text();
}

void SettingsButton::SetValue(const QString& value) {
    valueText_ = value;
    ShowValue();
}

QString SettingsButton::Value() const {
    return valueText_;
}

void SettingsButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    // The room for the value changes with the width, so the cut text is worked out again.
    ShowValue();
}

void SettingsButton::ShowValue() {
    if (layout() == nullptr) return;  // a resize while the row is being built
    const QMargins margins = layout()->contentsMargins();
    // Example: width 600, margins 40 and 85, caption 200 and spacing 20 give 255 pixels for the
    // value. A room that would be negative is clamped to 0 on the next line.
    const int room = width() - margins.left() - margins.right() - caption_->width() - layout()->spacing();
    const QString shown = value_->fontMetrics().elidedText(valueText_, Qt::ElideRight, qMax(0, room));
    value_->setText(shown);
    // The tool tip appears only when the text was cut, and it shows the whole value.
    setToolTip(shown == valueText_ ? QString() : valueText_);
}

void SettingsButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    // A chevron ">" as wide as the icon key, twice as high.
    UIAdapter* ui = UIAdapter::instance();
    const int arrowWidth = ui->LayoutSize(QStringLiteral("label_setting_button_icon_width"));
    const qreal right = width() - ui->LayoutSize(QStringLiteral("space_40"));
    const qreal left = right - arrowWidth;
    const qreal middle = height() / 2.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kArrowColour, qMax(1, ui->LayoutSize(QStringLiteral("space_3"))), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    // With an arrow width of 10 on a 60-pixel row, the points are (left,20), (right,30) and
    // (left,40), so the chevron is twice as high as it is wide. The pen is space_3 wide, and never
    // thinner than 1.
    const QPointF points[] = {{left, middle - arrowWidth}, {right, middle}, {left, middle + arrowWidth}};
    painter.drawPolyline(points, 3);
}
