/*
 * Draws one choice row. The style sheet paints the dark bar and sizes Qt's own indicator to
 * nothing; a row layout holds an optional picture label and a text label; paintEvent draws the
 * round mark at the right itself. Both labels let mouse events pass through to the button, and
 * hitButton makes the whole rectangle clickable. SetText writes to both the button and the label,
 * so the button's text() stays usable by callers while only the label shows it.
 */
#include "KSRadioButton.h"

#include "UIAdapter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

namespace {

// The ring's colour when unchecked; when checked, both the ring and the inner dot use kMarkFill.
const QColor kMarkRing(255, 255, 255);
const QColor kMarkFill(0xED, 0x59, 0x31);

}  // namespace

KSRadioButton::KSRadioButton(QWidget* parent) : QRadioButton(parent) {
    Build();
}

// Only this constructor sets the locale; rows made with the other constructor keep a
// default-constructed QLocale.
KSRadioButton::KSRadioButton(const QLocale& locale, QWidget* parent) : QRadioButton(parent), locale_(locale) {
    Build();
}

void KSRadioButton::Build() {
    UIAdapter* ui = UIAdapter::instance();
    setObjectName(QStringLiteral("KSRadioButton"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(ui->LayoutSize(QStringLiteral("btn_settings_width")),
                 ui->LayoutSize(QStringLiteral("btn_settings_height")));
    setFont(ui->Font(QStringLiteral("font_size_20")));
    // The indicator is sized to zero so that only the mark drawn in paintEvent is seen.
    setStyleSheet(QStringLiteral("QRadioButton#KSRadioButton{background:#19191C;border-radius:%1px;}"
                                 "QRadioButton#KSRadioButton:hover{background:#29191C;}"
                                 "QRadioButton#KSRadioButton::indicator{width:0px;height:0px;}")
                      .arg(ui->LayoutSize(QStringLiteral("space_10"))));

    auto* row = new QHBoxLayout(this);
    // Room at the right for the mark painted there.
    row->setContentsMargins(ui->LayoutSize(QStringLiteral("space_40")), 0,
                            ui->LayoutSize(QStringLiteral("space_80")), 0);
    row->setSpacing(ui->LayoutSize(QStringLiteral("space_30")));

    icon_ = new QLabel(this);
    icon_->setFixedSize(ui->LayoutSize(QStringLiteral("icon_language_setting_width")),
                        ui->LayoutSize(QStringLiteral("space_40")));
    icon_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Stays hidden until SetIconStyleSheet gives it a non-empty sheet.
    icon_->hide();

    label_ = new QLabel(this);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Takes the button's font as set in Build; later font changes on the button do not reach the
    // label.
    label_->setFont(font());
    label_->setStyleSheet(QStringLiteral("background:transparent;color:white;"));

    row->addWidget(icon_, 0, Qt::AlignVCenter);
    row->addWidget(label_, 1, Qt::AlignVCenter);
}

void KSRadioButton::SetText(const QString& text) {
    setText(text);
    label_->setText(text);
}

void KSRadioButton::SetIconStyleSheet(const QString& styleSheet) {
    icon_->setStyleSheet(styleSheet);
    // An empty sheet hides the label, so the text moves to the left edge of the layout.
    icon_->setVisible(!styleSheet.isEmpty());
}

QString KSRadioButton::IconStyleSheet() const {
    return icon_->styleSheet();
}

void KSRadioButton::paintEvent(QPaintEvent*) {
    // The bar from the style sheet; the text is the label's, the mark ours.
    QStyleOption option;
    option.initFrom(this);
    // Overriding paintEvent replaces QRadioButton's own drawing, so PE_Widget with the style
    // sheet's style is what still paints the bar and its hover colour.
    option.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    UIAdapter* ui = UIAdapter::instance();
    const int diameter = ui->LayoutSize(QStringLiteral("space_30"));
    // The pen is kept at least one pixel wide even if the layout size rounds to zero.
    const int ringWidth = qMax(1, ui->LayoutSize(QStringLiteral("space_3")));
    // Example: a width of 600, space_40 of 40 and a diameter of 30 put the ring at x 530 to 560,
    // vertically centred.
    const QRectF ring(width() - ui->LayoutSize(QStringLiteral("space_40")) - diameter,
                      (height() - diameter) / 2.0, diameter, diameter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(isChecked() ? kMarkFill : kMarkRing, ringWidth));
    painter.setBrush(Qt::NoBrush);
    // The rectangle shrinks by half the pen width so that the stroke stays inside it.
    painter.drawEllipse(ring.adjusted(ringWidth / 2.0, ringWidth / 2.0, -ringWidth / 2.0, -ringWidth / 2.0));
    if (isChecked()) {
        // With a ring width of 3 on a diameter of 30, the dot is 18 across, leaving a gap inside
        // the ring.
        const qreal inset = ringWidth * 2.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(kMarkFill);
        painter.drawEllipse(ring.adjusted(inset, inset, -inset, -inset));
    }
}

bool KSRadioButton::hitButton(const QPoint& pos) const {
    // Any point in the widget counts as a hit, rather than only the style's indicator and text
    // rectangles.
    return rect().contains(pos);
}
