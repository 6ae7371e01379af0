/*
 * Sets up a bottom button: object name, inline style sheet for the normal, hover, pressed and
 * disabled states, size and font from UIAdapter layout keys, and a pointing-hand cursor. `id_`
 * stays -1 until SetId.
 */
#include "PushButton.h"

#include "UIAdapter.h"

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    setObjectName(QStringLiteral("PushButton"));
    setStyleSheet(QStringLiteral(
        "QPushButton{background-color: #19191C;border-radius: 10px;font-weight: bold; color: #FFFFFF; "
        "text-align: center;}QPushButton:hover{background-color: #29191C;}"
        "QPushButton:pressed{background-color: #ED5931;}"
        "QPushButton::disabled{color: rgb(64,64,65);background: rgb(43,43,43);}"));
    UIAdapter* ui = UIAdapter::instance();
    // Every bottom button gets the same size, whatever its text.
    setFixedSize(ui->LayoutSize(QStringLiteral("btn_bottom_width")),
                 ui->LayoutSize(QStringLiteral("btn_bottom_height")));
    setFont(ui->Font(QStringLiteral("font_size_18")));
    setCursor(Qt::PointingHandCursor);
}
