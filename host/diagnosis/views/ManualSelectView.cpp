/*
 * Shows the selection steps as a row of captions above a row of buttons, and forwards a button's
 * click with its item id. OnUpdateData finds each step's caption and button by the item id, which
 * serves as their object name. When a step is new, it creates both along with a separator, then
 * refreshes the texts and enabled state. StepButtonText breaks long labels into two lines for the
 * button.
 */
#include "ManualSelectView.h"

#include "UIAdapter.h"
#include "ViewReply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Where a step label is broken into two lines.
constexpr int kParenthesisLimit = 26;
constexpr int kBreakBeforeLimit = 25;
constexpr int kTwoLineLimit = 40;
constexpr int kSecondBreak = 31;
constexpr int kPlainLimit = 18;

}  // namespace

ManualSelectView::ManualSelectView(bool manualPage, QWidget* parent)
    : QWidget(parent), manualPage_(manualPage) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(UIAdapter::instance()->LayoutSize(QStringLiteral("space_10")));
    captionRow_ = new QHBoxLayout;
    captionRow_->setSpacing(0);
    buttonRow_ = new QHBoxLayout;
    buttonRow_->setSpacing(0);
    layout->addLayout(captionRow_);
    layout->addLayout(buttonRow_);
    layout->addStretch();
}

QString ManualSelectView::StepButtonText(const QString& label) {
    QString text = label;
    const int parenthesis = text.indexOf(QLatin1Char('('));
    // A parenthesis early in the label starts the second line: "Sedan (Long Wheelbase)" breaks
    // before "(". If the result is still over 40 characters, another break goes at position 31.
    if (parenthesis >= 0 && parenthesis < kParenthesisLimit) {
        text.insert(parenthesis, QLatin1Char('\n'));
        if (text.size() > kTwoLineLimit) text.insert(kSecondBreak, QLatin1Char('\n'));
    } else if (parenthesis >= kParenthesisLimit) {
        text.insert(kBreakBeforeLimit, QLatin1Char('\n'));
    } else if (text.size() > kPlainLimit) {
        text.insert(kPlainLimit, QLatin1Char('\n'));
    }
    return ShownText(text);
}

QPushButton* ManualSelectView::StepButton(int32_t id) const {
    // A caption and a button share each object name, so the requested type tells them apart; ids
    // must differ between steps.
    return findChild<QPushButton*>(QString::number(id));
}

QLabel* ManualSelectView::StepCaption(int32_t id) const {
    return findChild<QLabel*>(QString::number(id));
}

void ManualSelectView::OnUpdateData(const UISelectInfo& record) {
    UIAdapter* ui = UIAdapter::instance();
    bool first = true;
    for (const UISelectItem& item : record.Items) {
        const QString name = QString::number(item.Id);
        QLabel* caption = StepCaption(item.Id);
        QPushButton* button = StepButton(item.Id);
        // A missing caption marks a new step, and its button is created with it.
        if (caption == nullptr) {
            // Every step after the first, including steps added on later calls, gets a separator.
            // The button row gets the same width of space so that buttons stay under their
            // captions.
            if (!first) {
                auto* separator = new QLabel(QStringLiteral(" > "), this);
                separator->setFixedWidth(ui->LayoutSize(QStringLiteral("space_40")));
                separator->setAlignment(Qt::AlignCenter);
                separator->setFont(ui->Font(QStringLiteral("font_size_22")));
                separator->setStyleSheet(manualPage_
                                             ? QStringLiteral("QLabel{background:transparent;color:white;}"
                                                              "QLabel:disabled{color: gray;}")
                                             : QStringLiteral("QLabel{background:transparent;color:white;}"));
                captionRow_->addWidget(separator);
                buttonRow_->addSpacing(ui->LayoutSize(QStringLiteral("space_40")));
            }
            caption = new QLabel(this);
            caption->setObjectName(name);
            caption->setStyleSheet(QStringLiteral("QLabel{background:transparent;color:white; }"));
            caption->setFixedSize(ui->LayoutSize(QStringLiteral("btn_vehicle_select_width")),
                                  ui->LayoutSize(QStringLiteral("space_40")));
            caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            caption->setIndent(ui->LayoutSize(QStringLiteral("space_10")));
            caption->setFont(ui->Font(QStringLiteral("font_size_22")));
            captionRow_->addWidget(caption);

            button = new QPushButton(this);
            button->setObjectName(name);
            button->setFixedSize(ui->LayoutSize(QStringLiteral("btn_vehicle_select_width")),
                                 ui->LayoutSize(QStringLiteral("btn_vehicle_select_height")));
            button->setCursor(Qt::PointingHandCursor);
            button->setStyleSheet(
                QStringLiteral("QPushButton{border-radius:8px;background-color:rgb(25,25,28);"
                               "color:white;}QPushButton:disabled{color: gray;}"));
            const int32_t id = item.Id;
            // The id is copied into the lambda, so the click reports this step's id.
            connect(button, &QPushButton::clicked, this, [this, id] { emit SignalItemClicked(id); });
            buttonRow_->addWidget(button);
        }
        caption->setText(Utf8(item.Title));
        UpdateButton(button, item);
        // Set after each item, found or new, so that only the record's first item goes without a
        // separator.
        first = false;
    }
    // The closing stretch is added only when the caption row does not already end in one, so
    // repeated updates do not pile stretches up.
    if (captionRow_->count() > 0 && captionRow_->itemAt(captionRow_->count() - 1)->spacerItem() == nullptr) {
        captionRow_->addStretch();
        buttonRow_->addStretch();
    }
}

void ManualSelectView::UpdateButton(QPushButton* button, const UISelectItem& item) {
    UIAdapter* ui = UIAdapter::instance();
    button->setEnabled(item.Enable);
    // A step with nothing chosen shows a large plus.
    if (item.Label.empty()) {
        button->setFont(ui->Font(QStringLiteral("font_size_42")));
        button->setText(QStringLiteral("+"));
    } else {
        button->setFont(ui->Font(QStringLiteral("font_size_22")));
        button->setText(StepButtonText(Utf8(item.Label)));
    }
}
