/*
 * Shows the sensor activation screen in two forms. While the module's record carries Message
 * items, the guide form shows pages of picture and text. A repeating timer, numbered page buttons
 * and left and right screen regions turn those pages. The first record without messages removes
 * the guide and shows results: a car widget, or for the OE wheel type a table whose header holds
 * unit boxes. Tabs, the module's bottom buttons and a Report button are built on the first update.
 * Replies leave through OnWheelClicked and OnBackBtnClicked. Unit changes rewrite record_'s item
 * strings in place; `idUnit_`, `pressureUnit_` and `temperatureUnit_` hold the unit those strings
 * are currently in.
 */
#include "SensorActivateView.h"

#include "ActivateInfoModel.h"
#include "CarWidget_RE.h"
#include "ComboBox.h"
#include "KSTableView.h"
#include "ModuleText.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "SensorUnits.h"
#include "TitlePanel.h"
#include "Trace.h"
#include "UIAdapter.h"
#include "ViewReply.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QImageReader>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QMovie>
#include <QPixmap>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTimer>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

constexpr int kTopRowSpacing = 2;
constexpr int kContentGap = 13;
constexpr int kLowerRowSpacing = 10;
constexpr int kLineWidth = 50;
constexpr int kPageButtonSide = 26;
constexpr int kPageButtonRadius = 13;
constexpr int kPageButtonBorder = 2;
// The header always has five cells: ID, pressure, frequency, temperature and BS.
constexpr int kHeaderCells = 5;

// Preference values (see PreferenceKeys.h).
constexpr int kIdDecimal = 0;
// The value of the temperature preference that selects Fahrenheit in ApplyUnitPreferences.
constexpr int kFahrenheitPreference = 1;

// Reads an integer preference, passing defaultValue to GetPreferenceInt as the fallback.
int Preference(const char* key, int defaultValue) {
    return GetPreferenceInt(QString::fromLatin1(key), defaultValue);
}

// A picture of the module's data as a style-sheet border image. The path is
// quoted and written with forward slashes: in a style sheet a backslash of a
// Windows path would start an escape.
QString BorderImage(const QString& path) {
    QString quoted = path;
    // Example: C:\pics\a.png becomes border-image:url("C:/pics/a.png"); a double quote in the path
    // is escaped as \".
    quoted.replace(QLatin1Char('\\'), QLatin1Char('/')).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QStringLiteral("border-image:url(\"%1\")").arg(quoted);
}

QSize PictureFileSize(const QString& path) {
    // QImageReader gives an invalid size of -1 by -1 for a file it cannot read; expanding to 0 by
    // 0 turns that into an empty size.
    return UIAdapter::instance()->PictureSize(QImageReader(path).size().expandedTo(QSize(0, 0)));
}

QCursor PageCursor(const QString& picture, const QSize& size) {
    return QCursor(QPixmap(picture).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

SensorActivateView::SensorActivateView(QWidget* parent) : DiagBaseView(true, parent) {
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("General_Widget"));
    // Tracking delivers mouse moves with no button held, so the cursor can change over the
    // page-turning regions.
    setMouseTracking(true);
    UIAdapter* ui = UIAdapter::instance();
    pressureUnit_ = SensorUnit::kPressureKpa;

    // Both cursors take the size of the previous-page picture; the hot spot is the centre.
    const QSize cursorSize = ui->PictureSize(QPixmap(QStringLiteral(":/Resources/pre.png")).size());
    previousCursor_ = PageCursor(QStringLiteral(":/Resources/pre.png"), cursorSize);
    nextCursor_ = PageCursor(QStringLiteral(":/Resources/next.png"), cursorSize);

    const int regionY = ui->LayoutSize(QStringLiteral("rect_sensor_activate_y"));
    const int regionWidth = ui->LayoutSize(QStringLiteral("rect_sensor_activate_width"));
    const int regionHeight = ui->LayoutSize(QStringLiteral("rect_sensor_activate_height"));
    // Both regions share y, width and height; the left one starts at x 0 and the right one at its
    // configured x.
    leftRect_ = QRect(0, regionY, regionWidth, regionHeight);
    rightRect_ =
        QRect(ui->LayoutSize(QStringLiteral("rect_sensor_activate_x")), regionY, regionWidth, regionHeight);

    const int margin = ui->LayoutSize(QStringLiteral("space_10"));
    ContentLayout()->setContentsMargins(margin, margin, margin, margin);
    topRow_ = new QHBoxLayout;
    topRow_->setSpacing(kTopRowSpacing);
    topRow_->setContentsMargins(0, 0, 0, 0);
    contentRow_ = new QHBoxLayout;
    contentRow_->setSpacing(0);
    contentRow_->setContentsMargins(0, 0, 0, 0);
    lowerRow_ = new QHBoxLayout;
    lowerRow_->setSpacing(ui->Scaled(kLowerRowSpacing));
    lowerRow_->setContentsMargins(0, 0, 0, 0);
    ContentLayout()->addLayout(topRow_);
    ContentLayout()->addStretch();
    // A fixed gap keeps the content apart from the tabs even when the stretches shrink to nothing.
    ContentLayout()->addSpacerItem(new QSpacerItem(0, ui->Scaled(kContentGap)));
    ContentLayout()->addLayout(contentRow_);
    ContentLayout()->addLayout(lowerRow_);
    ContentLayout()->addStretch();
}

// The window owns the records it hands over; the view keeps a copy of its own,
// which the unit conversions rewrite.
SensorActivateView::~SensorActivateView() = default;

void SensorActivateView::OnUpdateData(const UIBaseData& record) {
    QLM_TRACE(Utf8(record.VisualId));
    const auto* info = dynamic_cast<const ActiveSensorInfo*>(&record);
    if (info == nullptr) return;
    // The whole record is copied, because the unit conversions later rewrite the item strings.
    record_ = *info;
    if (Title() != nullptr) Title()->SetText(Utf8(record_.Title));

    // Only the first guide record builds the guide. A later record that still has messages only
    // updates the title and returns before the buttons and the Report visibility are touched.
    if (!record_.Message.empty()) {
        if (!firstUpdate_) return;
        BuildGuide();
    } else {
        // Each record without messages refreshes the results form.
        ShowResults();
    }
    // Buttons are built once, after whichever form came first, so the Report button always exists
    // when its visibility is set below.
    if (firstUpdate_) {
        BuildButtons();
        firstUpdate_ = false;
    }
    // Report is shown only in the results form.
    reportButton_->setVisible(results_);
}

// ---- guide form ------------------------------------------------------------------

void SensorActivateView::BuildGuide() {
    UIAdapter* ui = UIAdapter::instance();
    // The first page shown is the message with the lowest Id; stable_sort keeps equal Ids in the
    // module's order. front() exists because this runs only when Message is not empty.
    std::vector<UIMessageItem> sorted(record_.Message.begin(), record_.Message.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const UIMessageItem& a, const UIMessageItem& b) { return a.Id < b.Id; });
    const UIMessageItem& first = sorted.front();
    const QString picture = Utf8(first.FilePath);

    // The first page is drawn still, even when it is an animation.
    pictureLabel_ = new QLabel(this);
    pictureLabel_->setFixedSize(PictureFileSize(picture));
    pictureLabel_->setStyleSheet(BorderImage(picture));

    textLabel_ = new QLabel(this);
    // Disabled, so that clicks on the text reach the page-turning regions.
    textLabel_->setEnabled(false);
    textLabel_->setWordWrap(true);
    textLabel_->setFixedSize(ui->LayoutSize(QStringLiteral("label_sensor_activate_width")),
                             ui->LayoutSize(QStringLiteral("label_sensor_activate_height")));
    textLabel_->setText(ReadableModuleText(Utf8(first.Label)));

    // The timer repeats, but OnTimeOut stops it and starts it again, so each interval counts from
    // the last page change.
    pageTimer_ = new QTimer(this);
    pageTimer_->setInterval(kPageIntervalMs);
    pageTimer_->setSingleShot(false);
    connect(pageTimer_, &QTimer::timeout, this, &SensorActivateView::OnTimeOut);
    pageTimer_->start();

    contentRow_->addWidget(pictureLabel_, 1, Qt::AlignVCenter);
    contentRow_->addWidget(textLabel_, 1, Qt::AlignVCenter);

    auto makeLine = [&] {
        auto* line = new QLabel(this);
        line->setFixedSize(ui->Scaled(kLineWidth), 1);
        line->setStyleSheet(QStringLiteral("background: white"));
        return line;
    };
    lowerRow_->addStretch();
    lineLeft_ = makeLine();
    lowerRow_->addWidget(lineLeft_);
    pageGroup_ = new QButtonGroup(this);
    pageGroup_->setExclusive(true);
    // Example: 7 messages and a kPageCount of 5 give buttons 1 to 5; 2 messages give 2 buttons.
    const int pages = std::min<int>(kPageCount, static_cast<int>(record_.Message.size()));
    for (int number = 1; number <= pages; ++number) {
        auto* button = new QRadioButton(QString::number(number), this);
        button->setObjectName(QStringLiteral("Number_Button"));
        button->setFixedSize(ui->Scaled(kPageButtonSide), ui->Scaled(kPageButtonSide));
        button->setFont(ui->Font(QStringLiteral("font_size_16")));
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral("border-radius: %1px; border:%2px solid white")
                                  .arg(ui->Scaled(kPageButtonRadius))
                                  .arg(ui->Scaled(kPageButtonBorder)));
        // Button 1 starts checked, to match the still first page built above.
        button->setChecked(number == 1);
        // clicked, not toggled: checking the shown page's button during a
        // page change must not start another change.
        connect(button, &QRadioButton::clicked, this, &SensorActivateView::OnTipsBtnClicked);
        pageGroup_->addButton(button);
        pageButtons_.append(button);
        lowerRow_->addWidget(button);
    }
    lineRight_ = makeLine();
    lowerRow_->addWidget(lineRight_);
    lowerRow_->addStretch();
}

void SensorActivateView::RemoveGuide() {
    if (pageTimer_ != nullptr) {
        pageTimer_->stop();
        // Page index 1 is the one after the first, as it was when the guide was built.
        nextPage_ = 1;
    }
    if (animation_ != nullptr) animation_->stop();
    // The widgets are hidden at once and deleted later by the event loop; the timer and the button
    // group stay.
    QList<QWidget*> guide{pictureLabel_, textLabel_, lineLeft_, lineRight_};
    for (QRadioButton* button : pageButtons_) guide.append(button);
    for (QWidget* widget : guide) {
        if (widget == nullptr) continue;
        widget->hide();
        widget->deleteLater();
    }
    pictureLabel_ = nullptr;
    textLabel_ = nullptr;
    lineLeft_ = nullptr;
    lineRight_ = nullptr;
    pageButtons_.clear();
    // The animation is stopped above and is deleted directly, not left to the event loop.
    delete animation_;
    animation_ = nullptr;
    animationFile_.clear();
}

void SensorActivateView::OnTimeOut() {
    // If another page turn is already running, this call is dropped instead of waiting.
    std::unique_lock<QMutex> lock(pageMutex_, std::try_to_lock);
    if (!lock.owns_lock()) return;
    if (pageTimer_ != nullptr) pageTimer_->stop();
    // In the results form, or with no guide built, it returns with the timer stopped, so no more
    // turns follow.
    if (results_ || pictureLabel_ == nullptr) return;
    const std::vector<UIMessageItem> pages(record_.Message.begin(), record_.Message.end());
    const int count = std::min<int>(pageButtons_.size(), static_cast<int>(pages.size()));
    if (count == 0) return;

    // Backward is one page before the page shown, which is one before the next.
    const int index = forward_ ? nextPage_ % count : ((nextPage_ - 2) % count + count) % count;
    const UIMessageItem& page = pages.at(static_cast<std::size_t>(index));
    ShowPicture(Utf8(page.FilePath));
    textLabel_->setText(ReadableModuleText(Utf8(page.Label)));
    // Example: showing index 3 of 4 makes nextPage_ 0, so the timer wraps to the first page.
    nextPage_ = (index + 1) % count;
    // Checking a button from code sends no clicked signal, so this does not start another page
    // turn.
    pageButtons_.at(index)->setChecked(true);

    // A backward turn lasts one step; later turns go forward again.
    forward_ = true;
    pageTimer_->start();
}

void SensorActivateView::ShowPicture(const QString& path) {
    if (path.endsWith(QLatin1String("gif"))) {
        // One animation at a time; another animated page brings its own file.
        if (animation_ != nullptr && animationFile_ != path) {
            animation_->stop();
            pictureLabel_->setMovie(nullptr);
            delete animation_;
            animation_ = nullptr;
        }
        // The same file reuses its movie, which runs on instead of being rebuilt.
        if (animation_ == nullptr) {
            animation_ = new QMovie(path, QByteArray(), this);
            // The frames are scaled to the picture file's adapted size, the same size a still page
            // gets.
            animation_->setScaledSize(PictureFileSize(path));
            animationFile_ = path;
        }
        pictureLabel_->setScaledContents(true);
        // The still picture of the page before must not show through the animation.
        pictureLabel_->setStyleSheet(QString());
        pictureLabel_->setMovie(animation_);
        animation_->start();
        return;
    }
    // A still page after an animation stops the movie and clears it from the label. The movie is
    // kept with its file name, so returning to the same animation reuses it.
    if (animation_ != nullptr) {
        animation_->stop();
        pictureLabel_->clear();
    }
    pictureLabel_->setStyleSheet(BorderImage(path));
}

void SensorActivateView::OnTipsBtnClicked(bool checked) {
    // Only the button being checked turns the page; unchecking is ignored.
    if (!checked) return;
    // Example: button "3" is index 2, so nextPage_ 2 makes OnTimeOut show page index 2 and check
    // that button.
    const int index = pageButtons_.indexOf(qobject_cast<QRadioButton*>(sender()));
    if (index < 0) return;
    nextPage_ = index;
    OnTimeOut();
}

void SensorActivateView::mouseMoveEvent(QMouseEvent* event) {
    if (!results_) {
        // Over a region the cursor becomes the page arrow, and elsewhere the arrow cursor; in the
        // results form the cursor is left alone.
        if (leftRect_.contains(event->pos())) {
            setCursor(previousCursor_);
        } else if (rightRect_.contains(event->pos())) {
            setCursor(nextCursor_);
        } else {
            setCursor(Qt::ArrowCursor);
        }
    }
    DiagBaseView::mouseMoveEvent(event);
}

void SensorActivateView::mousePressEvent(QMouseEvent* event) {
    // Presses inside a region are taken here so the base class does not act on them; the page
    // turns on release.
    if (!results_ && (leftRect_.contains(event->pos()) || rightRect_.contains(event->pos()))) {
        event->accept();
        return;
    }
    DiagBaseView::mousePressEvent(event);
}

void SensorActivateView::mouseReleaseEvent(QMouseEvent* event) {
    if (!results_) {
        if (leftRect_.contains(event->pos())) {
            // forward_ false makes OnTimeOut step back once; OnTimeOut sets it true again.
            forward_ = false;
            OnTimeOut();
            QLM_TRACE("mLeftRect ", event->pos());
        } else if (rightRect_.contains(event->pos())) {
            OnTimeOut();
            QLM_TRACE("mRightRect ", event->pos());
        }
    }
    DiagBaseView::mouseReleaseEvent(event);
}

// ---- top and bottom buttons --------------------------------------------------------

void SensorActivateView::BuildButtons() {
    AddTabsAndBottomButtons(topRow_, record_.TopButtons, record_.BottomButtons, &topButtons_, &bottomButtons_);
    reportButton_ = new PushButton(this);
    reportButton_->setText(tr("Report"));
    // The Report button sends nothing to the module; its click only raises SignalOpenReport.
    connect(reportButton_, &PushButton::clicked, this, &SensorActivateView::SignalOpenReport);
    // After the stretch, before the module's buttons.
    BottomLayout()->insertWidget(1, reportButton_, 0, Qt::AlignRight);
}

void SensorActivateView::OnWheelClicked(int id) {
    // The wheel id comes from the car widget, or from the table row number for the OE wheel type.
    UIACKData reply = Reply(kActionPressed);
    reply.Buttons = id;
    SendReply(ReplyText(reply));
}

void SensorActivateView::OnBackBtnClicked() {
    // The back reply carries no button id.
    SendReply(ReplyText(Reply(kActionBack)));
}

// ---- results form ------------------------------------------------------------------

void SensorActivateView::ShowResults() {
    RemoveGuide();
    // Leaving the guide turns off region tracking and the page cursors; results_ makes the mouse
    // handlers and OnTimeOut ignore the regions from now on.
    setMouseTracking(false);
    setCursor(Qt::ArrowCursor);
    results_ = true;
    // The OE wheel type gets the table; any other type gets the car picture.
    if (record_.WheelType != kOeWheelType) {
        ShowCar();
    } else {
        ShowTable();
    }
}

void SensorActivateView::ShowCar() {
    // The car is built once and given each later record's wheels.
    if (car_ == nullptr) {
        car_ = new CarWidget_RE(this, record_);
        connect(car_, &CarWidget_RE::SignalWheelClicked, this, &SensorActivateView::OnWheelClicked);
        contentRow_->addWidget(car_, 0, Qt::AlignCenter);
    }
    car_->UpdateWheels(record_);
}

void SensorActivateView::ShowTable() {
    UIAdapter* ui = UIAdapter::instance();
    // The picture labels and the table box are built on the first table update only.
    if (tireLabel_ == nullptr) {
        tireLabel_ = new QLabel(this);
        tireLabel_->setFixedSize(ui->LayoutSize(QStringLiteral("icon_sensor_activate_wheel_width")),
                                 ui->LayoutSize(QStringLiteral("icon_sensor_activate_wheel_height")));
        tireLabel_->setStyleSheet(QStringLiteral("border-image:url(:/Resources/wheel.png)"));
        signalLabel_ = new QLabel(this);
        signalLabel_->setFixedSize(ui->LayoutSize(QStringLiteral("icon_sensor_activate_wifi_width")),
                                   ui->LayoutSize(QStringLiteral("icon_sensor_activate_wifi_height")));
        signalLabel_->setStyleSheet(QStringLiteral("border-image:url(:/Resources/wifi_left.png)"));
        contentRow_->addStretch();
        contentRow_->addWidget(tireLabel_, 1, Qt::AlignVCenter);
        contentRow_->addSpacerItem(new QSpacerItem(ui->LayoutSize(QStringLiteral("space_30")), 0));
        contentRow_->addWidget(signalLabel_, 1, Qt::AlignVCenter);
        contentRow_->addStretch();
        tableBox_ = new QVBoxLayout;
        tableBox_->setSpacing(0);
        tableBox_->setContentsMargins(0, 0, 0, 0);
        contentRow_->addLayout(tableBox_);
    }
    // The header comes before the table, so on the first update it goes into tableBox_ above it.
    // It runs on every results screen to apply the preferred units again.
    BuildHeader();

    const int width = ui->LayoutSize(QStringLiteral("table_sensor_activate_width"));
    const int rowHeight = ui->LayoutSize(QStringLiteral("table_sensor_activate_item_height"));
    if (table_ == nullptr) {
        table_ = new KSTableView(this);
        table_->setObjectName(QStringLiteral("SensorActivate_Table"));
        table_->setFont(ui->Font(QStringLiteral("font_size_18")));
        // The height is fixed from the first table record. Example: 4 items at a row height of 50
        // give 200; a later record with another count keeps 200.
        table_->setFixedSize(width, rowHeight * static_cast<int>(record_.Items.size()));
        tableBox_->addWidget(table_);
        tableBox_->addStretch();
        connect(table_, &KSTableView::clicked, this, &SensorActivateView::OnListItemClicked);
        model_ = new ActivateInfoModel(table_);
        table_->setModel(model_);
        // The column ratios are taken from the first table record only.
        table_->SetColumnWidthRatio(
            QList<int>(record_.ColumnWidthRatio.begin(), record_.ColumnWidthRatio.end()), table_->width(),
            false);
    }
    // An empty item list leaves the previous rows on screen.
    if (!record_.Items.empty()) {
        model_->OnUpdateData(QList<ActivateWheelItem>(record_.Items.begin(), record_.Items.end()));
        table_->SetRowHeight(rowHeight);
        table_->OnCursorChange(selectedRow_);
    }
}

void SensorActivateView::BuildHeader() {
    // Five cells need five ratios with a positive sum; other lists get no header.
    const std::vector<int> ratios(record_.ColumnWidthRatio.begin(), record_.ColumnWidthRatio.end());
    int sum = 0;
    for (int ratio : ratios) sum += ratio;
    // Extra ratios beyond five still count in the sum. Example: {1,1,1,1,1,5} with a width of 900
    // gives 90 per cell, and the last ratio's share stays unused.
    if (ratios.size() < static_cast<std::size_t>(kHeaderCells) || sum <= 0) return;

    UIAdapter* ui = UIAdapter::instance();
    // The boxes and labels are built once; later screens only apply the preferences.
    if (headerCells_.isEmpty()) {
        const int width = ui->LayoutSize(QStringLiteral("table_sensor_activate_width"));
        const int height = ui->LayoutSize(QStringLiteral("table_sensor_activate_item_height"));
        const QFont font = ui->Font(QStringLiteral("font_size_18"));
        const QString boxStyle =
            QStringLiteral(
                "QComboBox#SensorActivate_ComboBox::down-arrow{width: %1px;height: %2px;}"
                "QComboBox#SensorActivate_ComboBox::drop-down{width: %1px;height: %2px;}"
                "QComboBox#SensorActivate_ComboBox QAbstractItemView::item{height: %3px;}")
                .arg(ui->LayoutSize(QStringLiteral("icon_combobox_width")))
                .arg(ui->LayoutSize(QStringLiteral("icon_combobox_height")))
                .arg(ui->LayoutSize(QStringLiteral("space_40")));
        // Each entry shows its translation and carries its unit key.
        auto makeBox = [&](const QList<QPair<QString, QString>>& entries) {
            auto* box = new ComboBox(this);
            box->setObjectName(QStringLiteral("SensorActivate_ComboBox"));
            box->setFont(font);
            auto* popup = new QListView(box);
            popup->setFont(font);
            box->setView(popup);
            box->setStyleSheet(boxStyle);
            box->setCursor(Qt::PointingHandCursor);
            // The entry's text is shown, and its unit key is stored as item data for the
            // conversions.
            for (const auto& entry : entries) box->addItem(entry.first, entry.second);
            return box;
        };
        auto makeLabel = [&](const QString& text) {
            auto* label = new QLabel(text, this);
            label->setFont(font);
            label->setAlignment(Qt::AlignCenter);
            return label;
        };
        using namespace SensorUnit;
        idBox_ = makeBox({{tr("ID(HEX)"), kIdHex}, {tr("ID(DEC)"), kIdDec}});
        pressureBox_ = makeBox(
            {{tr("P(Kpa)"), kPressureKpa}, {tr("P(Psi)"), kPressurePsi}, {tr("P(Bar)"), kPressureBar}});
        temperatureBox_ =
            makeBox({{tr("T(°C)"), kTemperatureCelsius}, {tr("T(°F)"), kTemperatureFahrenheit}});
        // The cell order matches the first five ratios.
        headerCells_ = {idBox_, pressureBox_, makeLabel(tr("Freq(MHz)")), temperatureBox_,
                        makeLabel(tr("BS"))};
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < kHeaderCells; ++i) {
            // Example: ratios {3,2,2,2,1} (sum 10) and a width of 800 give cells of 240, 160, 160,
            // 160 and 80.
            headerCells_.at(i)->setFixedSize(ratios.at(static_cast<std::size_t>(i)) * width / sum, height);
            row->addWidget(headerCells_.at(i));
        }
        // With the table's own stretch added later, these stretches centre the header and table
        // vertically.
        tableBox_->addStretch();
        tableBox_->addLayout(row);

        // Each index change passes the selected entry's unit key to the matching conversion slot.
        auto unitOf = [](ComboBox* box, int index) { return box->itemData(index).toString(); };
        connect(idBox_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, unitOf](int index) { OnSensorIdFormatChanged(unitOf(idBox_, index)); });
        connect(pressureBox_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, unitOf](int index) { OnPresstureUintChanged(unitOf(pressureBox_, index)); });
        connect(temperatureBox_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, unitOf](int index) { OnTemperatureUintChanged(unitOf(temperatureBox_, index)); });
    }
    ApplyUnitPreferences();
}

// Every screen comes in the module's units; from them to the preferred ones.
// A unit chosen in a box lasts until the next screen.
void SensorActivateView::ApplyUnitPreferences() {
    // The new record arrived in the module's units (hex, kPa, °C), so each unit field is reset
    // before its box is set. Example: the ID box still shows Dec from the last screen.
    // setCurrentIndex(0) emits kIdHex, which equals idUnit_, so nothing is converted. A decimal
    // preference then selects index 1 and converts hex to decimal once.
    idUnit_ = SensorUnit::kIdHex;
    idBox_->setCurrentIndex(0);
    if (Preference(PreferenceKeys::kSensorIdFormat, PreferenceKeys::kDefaultSensorIdFormatInViews) ==
        kIdDecimal) {
        idBox_->setCurrentIndex(1);
    }

    pressureUnit_ = SensorUnit::kPressureKpa;
    pressureBox_->setCurrentIndex(0);
    const int pressure = Preference(PreferenceKeys::kPressureUnit, PreferenceKeys::kDefaultPressureUnit);
    // Pressure preference 1 selects Psi and 2 selects Bar, in the box's order; any other value
    // keeps kPa.
    if (pressure == 1 || pressure == 2) pressureBox_->setCurrentIndex(pressure);

    temperatureUnit_ = SensorUnit::kTemperatureCelsius;
    temperatureBox_->setCurrentIndex(0);
    if (Preference(PreferenceKeys::kTemperatureUnit, PreferenceKeys::kDefaultTemperatureUnit) ==
        kFahrenheitPreference) {
        temperatureBox_->setCurrentIndex(1);
    }
}

void SensorActivateView::OnListItemClicked(const QModelIndex& index) {
    // Only OE table rows reply, with the row number as the wheel id; an invalid index is ignored.
    if (record_.WheelType == kOeWheelType && index.isValid()) OnWheelClicked(index.row());
}

void SensorActivateView::OnSensorIdFormatChanged(const QString& text) {
    ConvertColumn(&idUnit_, text, &ActivateWheelItem::ActivateId);
}

void SensorActivateView::OnPresstureUintChanged(const QString& text) {
    ConvertColumn(&pressureUnit_, text, &ActivateWheelItem::SensorPress);
}

void SensorActivateView::OnTemperatureUintChanged(const QString& text) {
    ConvertColumn(&temperatureUnit_, text, &ActivateWheelItem::SensorTemprature);
}

void SensorActivateView::ConvertColumn(QString* lastApplied, const QString& text,
                                       std::string ActivateWheelItem::*field) {
    // Picking the unit the strings are already in changes nothing, so a value is never converted
    // twice.
    if (text == *lastApplied) return;
    for (ActivateWheelItem& item : record_.Items) {
        std::string& value = item.*field;
        // Empty cells stay empty; every other value is converted from the unit it is in to the
        // chosen one.
        if (value.empty()) continue;
        value = ConvertUnitText(Utf8(value), *lastApplied, text).toStdString();
    }
    *lastApplied = text;
    ShowRows();
}

void SensorActivateView::ShowRows() {
    // With no items or no table built yet there is nothing to show.
    if (record_.Items.empty() || model_ == nullptr) return;
    model_->OnUpdateData(QList<ActivateWheelItem>(record_.Items.begin(), record_.Items.end()));
    // The table cursor goes back to `selectedRow_` after the model is refilled.
    table_->OnCursorChange(selectedRow_);
}
