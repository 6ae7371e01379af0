/*
 * Dialog for picking one entry of a vehicle selection list. OnUpdateData copies the record and
 * deletes the previous choices. In letter mode it then builds the bar once and one VehicleLine per
 * initial; in flat mode it builds one button per choice in sorted order. The lines and the view
 * talk through signals: a bar letter scrolls to its line and is broadcast to every line, a line's
 * title checks the matching bar letter, and a disabled line greys its letter. Any pick or the back
 * button answers the module through SendReply.
 */
#include "BlockSelectView.h"

#include "FlowLayout.h"
#include "LineEdit.h"
#include "PinyinInitials.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "Trace.h"
#include "UIAdapter.h"
#include "VehicleLine.h"
#include "ViewReply.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextCodec>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// The value of the current-language preference that turns on the GB2312 and pinyin initials.
constexpr int kChineseLanguage = 25;
// The 26 letters split into two bar rows, A to M and N to Z.
constexpr int kLettersPerRow = 13;
constexpr int kYearInitialLength = 4;
// GB2312 stores a character as two bytes, each 160 above its zone or position number.
constexpr int kGbOffset = 160;

// GB2312 zone-position numbers (zone x 100 + position) of the first character
// of each pinyin initial: a character below a bound has the letter beside it.
struct ZoneBound {
    int bound;
    const char* letter;
};
// The bounds rise, so the scan stops at the first bound above the zone. A zone at or past the last
// bound matches no row and keeps "#".
constexpr ZoneBound kZoneBounds[] = {
    {1601, "#"}, {1637, "A"}, {1833, "B"}, {2078, "C"}, {2274, "D"}, {2302, "E"}, {2433, "F"}, {2594, "G"},
    {2787, "H"}, {3106, "J"}, {3212, "K"}, {3472, "L"}, {3635, "M"}, {3722, "N"}, {3730, "O"}, {3858, "P"},
    {4027, "Q"}, {4086, "R"}, {4390, "S"}, {4558, "T"}, {4684, "W"}, {4925, "X"}, {5249, "Y"}, {5590, "Z"}};

// Encodes the first character; two high bytes give a zone-position number. For example, bytes 0xB0
// and 0xA1 give (176-160)*100 + (161-160) = 1601. That is not below 1601 but is below 1637, so the
// result is "A". A single low byte is returned as it is. An empty label, or a zone past the table,
// gives "#".
QString ChineseInitial(const QString& label) {
    if (label.isEmpty()) return QStringLiteral("#");
    QTextCodec* codec = QTextCodec::codecForName("GB2312");
    const QByteArray bytes = codec != nullptr ? codec->fromUnicode(label.left(1)) : label.left(1).toUtf8();
    QString initial = QStringLiteral("#");
    if (bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) > kGbOffset &&
        static_cast<uint8_t>(bytes[1]) > kGbOffset) {
        const int zone =
            (static_cast<uint8_t>(bytes[0]) - kGbOffset) * 100 + (static_cast<uint8_t>(bytes[1]) - kGbOffset);
        for (const ZoneBound& row : kZoneBounds) {
            if (zone < row.bound) {
                initial = QString::fromLatin1(row.letter);
                break;
            }
        }
    } else if (!bytes.isEmpty()) {
        // An ASCII first character such as a digit or letter is kept, without changing its case.
        initial = QString(QLatin1Char(bytes[0]));
    }
    return initial;
}

}  // namespace

// Stacks the search entry, the letter bar and the scroll area top to bottom. Only the scroll area
// takes spare height, through its stretch of 1. contentWidth matches the 3*padding left and right
// margins.
BlockSelectView::BlockSelectView(QWidget* parent) : DiagBaseDialog(parent) {
    UIAdapter* ui = UIAdapter::instance();
    const int padding = Padding();
    ContentLayout()->setDirection(QBoxLayout::TopToBottom);
    ContentLayout()->setContentsMargins(3 * padding, 0, 3 * padding, padding);
    ContentLayout()->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));
    const int contentWidth = width() - 6 * padding;

    search_ = new LineEdit(this);
    search_->setPlaceholderText(tr("Search"));
    search_->setFont(ui->Font(QStringLiteral("font_size_26")));
    search_->setClearButtonEnabled(true);
    search_->setFixedSize(contentWidth, ui->LayoutSize(QStringLiteral("space_60")));
    search_->setStyleSheet(QStringLiteral("QLineEdit{border-radius:%1px;background:white;color:#666666;}")
                               .arg(ui->LayoutSize(QStringLiteral("space_30"))));
    const int iconSide = ui->LayoutSize(QStringLiteral("space_25"));
    search_->IconLabel()->setFixedSize(iconSide, iconSide);
    search_->IconLabel()->setStyleSheet(QStringLiteral(
        "QLabel{background-color: transparent;border-image: url(:/Resources/search.png);border: none;}"));
    connect(search_, &QLineEdit::textChanged, this, &BlockSelectView::OnSearchTextChanged);
    ContentLayout()->addWidget(search_, 0, Qt::AlignHCenter | Qt::AlignTop);

    bar_ = new QWidget(this);
    bar_->setStyleSheet(QStringLiteral("background:transparent;"));
    barLayout_ = new QGridLayout(bar_);
    barLayout_->setContentsMargins(0, 0, 0, 0);
    barLayout_->setSpacing(ui->LayoutSize(QStringLiteral("space_10")));
    barGroup_ = new QButtonGroup(this);
    barGroup_->setExclusive(true);
    // Stays hidden until BuildBar finds at least one row to show.
    bar_->hide();
    ContentLayout()->addWidget(bar_, 0, Qt::AlignHCenter);

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("BlockSelectView_ScrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFixedWidth(contentWidth);
    scrollArea_->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    scrollArea_->viewport()->setStyleSheet(QStringLiteral("background:transparent;"));
    // Each build installs a fresh layout on this widget; ClearChoices deletes the old one first.
    scrollContent_ = new QWidget;
    scrollContent_->setStyleSheet(QStringLiteral("background:transparent;"));
    scrollArea_->setWidget(scrollContent_);
    ContentLayout()->addWidget(scrollArea_, 1, Qt::AlignHCenter);
}

QString BlockSelectView::InitialOf(const std::string& label, bool isYear, int language) {
    const QString text = Utf8(label);
    // A year label gives its first four characters, e.g. "2016 GT" gives "2016". This applies in
    // every language.
    if (language != kChineseLanguage || isYear) {
        if (isYear) return text.left(kYearInitialLength);
        return text.isEmpty() ? QStringLiteral("#") : text.left(1).toUpper();
    }
    QString initial = ChineseInitial(text);
    if (initial == QLatin1String("#")) {
        PinyinInitials* pinyin = PinyinInitials::instance();
        // The pinyin table is asked only when the GB2312 lookup found nothing, and only if it
        // returns initials for the label.
        if (!pinyin->initials(label).empty()) initial = QString(QLatin1Char(pinyin->firstInitial(label)));
    }
    return initial;
}

QList<QPushButton*> BlockSelectView::BarButtons() const {
    QList<QPushButton*> buttons;
    // The static_cast relies on the group only ever receiving QPushButtons from BuildBar.
    for (QAbstractButton* button : barGroup_->buttons()) buttons.append(static_cast<QPushButton*>(button));
    return buttons;
}

void BlockSelectView::OnUpdateData(const UIBaseData& record) {
    QLM_TRACE(Utf8(record.VisualId));
    const auto* info = dynamic_cast<const BlockSelectInfo*>(&record);
    // Records of any other type are ignored, and the dialog keeps showing the previous choices.
    if (info == nullptr) return;
    record_ = *info;
    isYear_ = record_.IsYear;
    SetScreen(Utf8(record.VisualId), Utf8(record.UIType));
    TitleLabel()->setText(Utf8(record.Title));
    ClearChoices();
    if (record_.IsABCBar) {
        // The bar is built once per dialog. Later records reuse it, even if their IsNumberBar or
        // IsYear differ.
        if (barGroup_->buttons().isEmpty()) BuildBar();
        BuildLines();
    } else {
        BuildFlat();
    }
    // Applies any search text already typed to the new choices.
    if (!search_->text().isEmpty()) OnSearchTextChanged(search_->text());
}

// Makes one checkable button per character, laid out row by row. For example, a year list with
// IsNumberBar has one row of ten digits. A year list without it has no rows, so the bar stays
// hidden.
void BlockSelectView::BuildBar() {
    UIAdapter* ui = UIAdapter::instance();
    const int side = ui->LayoutSize(QStringLiteral("space_30"));
    QStringList rows;
    if (record_.IsNumberBar) rows << QStringLiteral("0123456789");
    if (!isYear_) {
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (int start = 0; start < letters.size(); start += kLettersPerRow)
            rows << letters.mid(start, kLettersPerRow);
    }
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows.at(row).size(); ++column) {
            auto* button = new QPushButton(rows.at(row).mid(column, 1), bar_);
            button->setCheckable(true);
            button->setFont(ui->Font(QStringLiteral("font_size_16")));
            button->setFixedSize(side, side);
            button->setCursor(Qt::PointingHandCursor);
            button->setStyleSheet(
                QStringLiteral("QPushButton{background:transparent;color:white;outline:none;}QPushButton:"
                               "disabled{color:gray;}"
                               "QPushButton:unchecked{background:transparent;}"
                               "QPushButton:checked{border-image:url(:/Resources/round.png);}"
                               "QPushButton:pressed{border-image:url(:/Resources/round.png);}"
                               "QPushButton:hover{border-image:url(:/Resources/round.png);}"));
            barGroup_->addButton(button);
            barLayout_->addWidget(button, row, column);
            // The button's own text is the letter OnAbcBtnClicked matches line titles against.
            connect(button, &QPushButton::clicked, this, &BlockSelectView::OnAbcBtnClicked);
        }
    }
    bar_->setVisible(!rows.isEmpty());
}

void BlockSelectView::BuildLines() {
    const int language =
        GetPreferenceInt(PreferenceKeys::kCurrentLanguageType, PreferenceKeys::kDefaultLanguageType);
    initials_.clear();
    for (const UITextItem& item : record_.Items) {
        // The map holds pointers into record_.Items, valid only until record_ is next assigned.
        initials_.insert(InitialOf(item.Label, isYear_, language), &item);
    }
    // A widget can hold only one layout, which is why ClearChoices must delete the old one before
    // this.
    linesLayout_ = new QVBoxLayout(scrollContent_);
    linesLayout_->setContentsMargins(0, 0, Padding() / 2, 0);
    linesLayout_->setSpacing(Padding() / 2);
    // Leaves room for the right margin of Padding()/2 set above.
    const int width = scrollArea_->width() - Padding() / 2;
    // uniqueKeys comes back in ascending order, so the lines appear sorted by initial.
    for (const QString& initial : initials_.uniqueKeys()) {
        auto* line = new VehicleLine(initial, Padding(), scrollContent_);
        line->setFixedWidth(width);
        // The multi-map gives the most recently added choice first.
        for (const UITextItem* item : initials_.values(initial)) line->AddItem(item->Id, Utf8(item->Label));
        connect(line, &VehicleLine::SignalTitleBtnClicked, this, &BlockSelectView::OnTitleBtnClicked);
        connect(line, &VehicleLine::SignalBtnClicked, this, &BlockSelectView::OnChoiceClicked);
        connect(line, &VehicleLine::SignalDisabled, this, &BlockSelectView::OnLineDisabled);
        // Every line hears every bar letter and search change and decides for itself how to react.
        connect(this, &BlockSelectView::SignalAbcBtnClicked, line, &VehicleLine::OnTitleBtnUpdate);
        connect(this, &BlockSelectView::SingalSearchChanged, line, &VehicleLine::OnSearchTextChanged);
        linesLayout_->addWidget(line);
        lines_.append(line);
    }
    linesLayout_->addStretch();
}

void BlockSelectView::BuildFlat() {
    UIAdapter* ui = UIAdapter::instance();
    std::vector<const UITextItem*> sorted;
    for (const UITextItem& item : record_.Items) sorted.push_back(&item);
    // Compares std::string byte by byte; stable_sort keeps the module's order for equal labels.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const UITextItem* a, const UITextItem* b) { return a->Label < b->Label; });
    flowLayout_ = new FlowLayout(scrollContent_, 0, Padding() / 2, Padding() / 2);
    for (const UITextItem* item : sorted) {
        const int32_t id = item->Id;
        const QString label = Utf8(item->Label);
        // The caption is ShownText of the label, while the reply keeps the label exactly as sent.
        auto* button = new QPushButton(ShownText(label), scrollContent_);
        button->setFont(ui->Font(QStringLiteral("font_size_20")));
        button->setFixedHeight(ui->LayoutSize(QStringLiteral("space_40")));
        button->setObjectName(QString::number(id));
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(
            QStringLiteral("QPushButton{background:white;border-radius:%1px;color:black;padding-left:%1px;"
                           "padding-right:%1px;}QPushButton:hover{background-color: #ED5931;}"
                           "QPushButton:checked{background-color: #ED5931;}")
                .arg(ui->LayoutSize(QStringLiteral("space_10"))));
        // id and label are captured by value and stay tied to this button.
        connect(button, &QPushButton::clicked, this, [this, id, label] { OnChoiceClicked(id, label); });
        flowLayout_->addWidget(button);
        flatButtons_.append(button);
    }
}

void BlockSelectView::ClearChoices() {
    // Deleting the layout would leave its widgets alive, so lines and buttons are deleted
    // explicitly first. The bar is kept.
    qDeleteAll(lines_);
    lines_.clear();
    qDeleteAll(flatButtons_);
    flatButtons_.clear();
    delete scrollContent_->layout();
    linesLayout_ = nullptr;
    flowLayout_ = nullptr;
}

// Scrolls to the first line whose title is the letter, if there is one. The letter is broadcast to
// the lines either way.
void BlockSelectView::OnAbcBtnClicked() {
    auto* button = qobject_cast<QPushButton*>(sender());
    if (button == nullptr) return;
    const QString letter = button->text();
    for (VehicleLine* line : lines_) {
        if (line->TitleText() == letter) {
            ScrollToLine(line);
            break;
        }
    }
    emit SignalAbcBtnClicked(letter);
}

void BlockSelectView::ScrollToLine(VehicleLine* line) {
    QScrollBar* bar = scrollArea_->verticalScrollBar();
    const int viewTop = bar->value();
    const int viewHeight = scrollArea_->viewport()->height();
    const int top = line->y();
    const int bottom = top + line->height();
    // If the line is wholly out of view and fits, its top goes to the view top. If it is taller,
    // it is centred. For example, a view 400 high and a line at 1000 that is 600 high gives
    // 1000+300-200 = 1100.
    if (bottom <= viewTop || top >= viewTop + viewHeight) {
        bar->setValue(line->height() <= viewHeight ? top : top + line->height() / 2 - viewHeight / 2);
    } else if (bottom > viewTop + viewHeight) {
        bar->setValue(viewTop + bottom - (viewTop + viewHeight));
    }
}

void BlockSelectView::OnSearchTextChanged(const QString& text) {
    if (record_.IsABCBar) {
        emit SingalSearchChanged(text);
    } else {
        for (QPushButton* button : flatButtons_) {
            // Empty text shows all buttons. Otherwise the text is matched case-insensitively
            // against UnshownText of the caption, not the caption itself.
            button->setVisible(text.isEmpty() || UnshownText(button->text()).contains(text, Qt::CaseInsensitive));
        }
    }
    // Recomputes the content size so the scroll range follows the buttons just shown or hidden.
    if (scrollContent_->layout() != nullptr) scrollContent_->layout()->invalidate();
    scrollContent_->adjustSize();
}

void BlockSelectView::OnTitleBtnClicked(const QString& text) {
    for (QAbstractButton* button : barGroup_->buttons()) {
        // The group is exclusive, so checking this letter unchecks the one checked before.
        if (button->text() == text) button->setChecked(true);
    }
    emit SignalAbcBtnClicked(text);
}

void BlockSelectView::OnChoiceClicked(int32_t id, const QString& label) {
    UIACKData reply = Reply(kActionPressed);
    reply.Buttons = id;
    // Passes through the QString to std::string conversion of toStdString.
    reply.BtnText = label.toStdString();
    SendReply(ReplyText(reply));
}

void BlockSelectView::OnLineDisabled(const QString& title, bool disabled) {
    for (QAbstractButton* button : barGroup_->buttons()) {
        // A disabled line greys out its bar letter; enabling the line brings it back.
        if (button->text() == title) button->setEnabled(!disabled);
    }
}

void BlockSelectView::OnBackBtnClicked() {
    // Back carries no choice, only the kActionBack action.
    SendReply(ReplyText(Reply(kActionBack)));
}
