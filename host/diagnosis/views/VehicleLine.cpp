/*
 * One row of a vehicle list: a title button at the left and a flow of item buttons that wrap
 * beside it. A one-character title is a checkable letter marker that OnTitleBtnUpdate checks or
 * unchecks to match the current letter; a longer title is a disabled heading. AddItem fills the
 * flow after construction. Each item click emits the item's id and label, and OnSearchTextChanged
 * filters the items and hides the whole line when none is left.
 */
#include "VehicleLine.h"

#include "FlowLayout.h"
#include "UIAdapter.h"
#include "ViewReply.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

constexpr int kTitleWeight = 75;

}  // namespace

VehicleLine::VehicleLine(const QString& title, int padding, QWidget* parent)
    : QWidget(parent), title_(title), padding_(padding) {
    setStyleSheet(QStringLiteral("background:transparent;"));
    UIAdapter* ui = UIAdapter::instance();
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(padding);
    layout->setContentsMargins(0, 0, 0, 0);

    titleButton_ = new QPushButton(title, this);
    titleButton_->setCheckable(true);
    titleButton_->setAutoExclusive(true);
    QFont font = ui->Font(QStringLiteral("font_size_24"));
    font.setWeight(kTitleWeight);
    titleButton_->setFont(font);
    const int side = ui->LayoutSize(QStringLiteral("space_30"));
    titleButton_->setMinimumSize(side, side);
    // Titles of two or more characters become disabled headings in the accent colour and cannot be
    // clicked or checked; shorter ones, an empty title included, get the round checkable style.
    if (title.size() > 1) {
        titleButton_->setEnabled(false);
        titleButton_->setStyleSheet(
            QStringLiteral("QPushButton{background:transparent;text-align: center;color:white;outline:none;}"
                           "QPushButton:disabled{color:#ED5931;}"));
    } else {
        titleButton_->setStyleSheet(QStringLiteral(
            "QPushButton{background:transparent;color:white;outline:none;}QPushButton:disabled{color:gray;}"
            "QPushButton:unchecked{background:transparent;}"
            "QPushButton:checked{border-image:url(:/Resources/round.png);}"
            "QPushButton:pressed{border-image:url(:/Resources/round.png);}"
            "QPushButton:hover{border-image:url(:/Resources/round.png);}"));
        // One and a half times the spacing: a space_30 of 30 gives a 45 by 45 button.
        titleButton_->setFixedSize(side + side / 2, side + side / 2);
    }
    connect(titleButton_, &QPushButton::clicked, this, &VehicleLine::OnTitleBtnClicked);
    // Top alignment keeps the title beside the first line of items when they wrap onto several.
    layout->addWidget(titleButton_, 0, Qt::AlignTop);

    flow_ = new FlowLayout(0, padding, padding);
    // Stretch factor 1 gives the flow all the width the title leaves.
    layout->addLayout(flow_, 1);
}

QPushButton* VehicleLine::AddItem(int32_t id, const QString& label) {
    UIAdapter* ui = UIAdapter::instance();
    auto* button = new QPushButton(ShownText(label), this);
    button->setFont(ui->Font(QStringLiteral("font_size_20")));
    button->setFixedHeight(ui->LayoutSize(QStringLiteral("space_40")));
    button->setObjectName(QString::number(id));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton{background:transparent;border-radius:%1px;color:white;padding-left:%1px;"
                       "padding-right:%1px;}QPushButton:hover{background-color: #ED5931;}"
                       "QPushButton:checked{background-color: #ED5931;}")
            .arg(ui->LayoutSize(QStringLiteral("space_10"))));
    // The lambda emits the label as passed in, not the text ShownText made for the button.
    connect(button, &QPushButton::clicked, this, [this, id, label] { emit SignalBtnClicked(id, label); });
    flow_->addWidget(button);
    items_.append(button);
    return button;
}

void VehicleLine::OnTitleBtnUpdate(const QString& letter) {
    // The match is exact and case-sensitive.
    const bool mine = letter == title_;
    // Nothing to do when the button already shows the right state, which also skips the
    // exclusivity toggle below.
    if (titleButton_->isChecked() == mine) return;
    // An auto-exclusive button refuses to be unchecked while it is the checked one.
    titleButton_->setAutoExclusive(false);
    titleButton_->setChecked(mine);
    titleButton_->setAutoExclusive(true);
}

void VehicleLine::OnSearchTextChanged(const QString& text) {
    int visible = 0;
    for (QPushButton* item : items_) {
        // An empty search shows every item; otherwise the search text is matched
        // case-insensitively against UnshownText of the button's text.
        const bool match = text.isEmpty() || UnshownText(item->text()).contains(text, Qt::CaseInsensitive);
        item->setVisible(match);
        if (match) ++visible;
    }
    const bool hide = visible == 0;
    // SignalDisabled goes out only on a change: typing on while nothing matches sends it once, not
    // once per keystroke.
    if (hide != searchHidden_) {
        searchHidden_ = hide;
        setVisible(!hide);
        emit SignalDisabled(title_, hide);
    }
    // The flow is recomputed so that hidden items give up their places and the visible ones close
    // up.
    flow_->invalidate();
    updateGeometry();
}

void VehicleLine::OnTitleBtnClicked() {
    emit SignalTitleBtnClicked(title_);
}
