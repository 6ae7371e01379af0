// The activation page on the offscreen platform, fed with the module's
// screens as JSON: the guide's pages and how they turn, the results on the
// car picture with the wheel panels in the technician's units, the OE table
// and its unit boxes, and every reply as the exact text the module receives.
#include "ActivateInfoModel.h"
#include "CarWidget_RE.h"
#include "ComboBox.h"
#include "KSTableView.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "SensorActivateView.h"
#include "SensorUnits.h"
#include "TempAppDir.h"
#include "TitlePanel.h"
#include "UIAdapter.h"
#include "UIRecords.h"
#include "WheelInfoWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Readable texts in failure messages.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Matches the "UIType" value that Ack writes into every reply. It is handed to SetScreen together
// with a visual id.
constexpr char kType[] = "ActiveSensor";
// The visual id of the car-picture screen. SetUp gives it to the view and Screen puts it in every
// screen by default, so replies to those screens echo it.
constexpr char kScreenId[] = "0007000000000000";
// The OE table's own visual id. OE tests that call SetScreen with it expect it back in the reply,
// as in ARowClickIsAnsweredWithItsRowNumber.
constexpr char kOeScreenId[] = "0007000100000000";

// Ids of the module's buttons as Screen sends them. A click on one comes back as its id in the
// TopButtons or BottomButtons field of the reply, while the Buttons field carries wheel codes and
// row numbers.
constexpr int kActivateTab = 700010001;
constexpr int kProgramTab = 800010001;
constexpr int kFavouriteButton = 700010009;
constexpr int kReadButton = 700010010;
constexpr int kBackButton = 700010011;

// The reply text exactly as the module receives it.
std::string Ack(const std::string& visualId, int action, int buttons = -1, int topButtons = -1,
                int bottomButtons = -1) {
    // Fields are written in one fixed order with no blanks, and SubButtons, Items, Inputs,
    // SensorIdFormat and BtnText are constant, so a reply matches only if the view writes exactly
    // this text. Any field not given stays -1; for example, Ack(kScreenId, 4, 2) is the reply to a
    // click on wheel 2.
    return "{\"Data\":{\"UIType\":\"ActiveSensor\",\"VisualId\":\"" + visualId +
           "\",\"Action\":" + std::to_string(action) + ",\"Buttons\":" + std::to_string(buttons) +
           ",\"TopButtons\":" + std::to_string(topButtons) +
           ",\"BottomButtons\":" + std::to_string(bottomButtons) +
           ",\"SubButtons\":-1,\"Items\":-1,\"Inputs\":\"\",\"SensorIdFormat\":\"Hex\",\"BtnText\":\"\"}}";
}

// Builds one module button. The button sent with Focus set is the one the view shows checked,
// which is why Activate starts checked and clicking it again sends nothing.
UIButtonItem Button(int id, const std::string& label, bool focus = false) {
    UIButtonItem item;
    item.Id = id;
    item.Label = label;
    item.Focus = focus;
    return item;
}

// One wheel reading with defaults that convert cleanly: 230 kPa, 25 degrees Celsius and battery
// "OK". The frequency is always 315MHz.
ActivateWheelItem Wheel(int pos, const std::string& id, const std::string& press = "230",
                        const std::string& temp = "25", const std::string& battery = "OK") {
    ActivateWheelItem item;
    // The item id follows the wheel position, so wheel 3 gets 700010005. The replies carry the
    // position, not this id.
    item.Id = 700010002 + pos;
    item.WheelPos = pos;
    // Flag values of 0 leave pressure and battery in the normal colour; Flagged sets them to 1 to
    // make them red.
    item.SensorState = true;
    item.ActivateId = id;
    item.SensorFreq = "315MHz";
    item.SensorPress = press;
    item.SensorTemprature = temp;
    item.SensorBs = battery;
    item.PressureType = 0;
    item.BatteryType = 0;
    return item;
}

// The guide's pages as the module sends them: step numbers 1, 2, 2, 3, 4, the
// second step twice (the tires, then the animated button press).
struct GuidePage {
    int id;
    const char* label;
    const char* file;
};
// Only the third entry is a gif, so only that page must play an animation. Step 2 appears twice,
// so the guide has five pages for four step numbers.
const GuidePage kGuidePages[] = {
    {1, "Unplug the device", "disconnect_usb.png"}, {2, "Go to each tire", "tire_4wheels.png"},
    {2, "Press the button", "click_button.gif"},    {3, "Trigger the sensor", "activate.png"},
    {4, "Plug the device in", "connect_usb.png"},
};

// A screen with no messages and no items. Callers add either Message, for the guide form, or
// Items, for the results form; the wheel type decides which wheels the car picture lays out.
ActiveSensorInfo Screen(int wheelType, const std::string& visualId = kScreenId) {
    ActiveSensorInfo info;
    info.VisualId = visualId;
    info.Title = "Arden>Ridgeline 1500>2012";
    info.WheelSelect = true;
    info.WheelType = wheelType;
    // Activate is sent focused, so it is the checked top button.
    // LaterGuideScreensChangeOnlyTheTitle relies on this to check that a later screen's buttons
    // are ignored.
    info.TopButtons = {Button(kActivateTab, "Activate", true), Button(kProgramTab, "Program")};
    info.BottomButtons = {Button(kFavouriteButton, "Favourite"), Button(kReadButton, "Read results"),
                          Button(kBackButton, "Back")};
    return info;
}

// A picture of the given colour, the size the module's pictures have.
void WritePicture(const QString& path, const QColor& colour) {
    // The colour fills the whole image, so any pixel drawn from it must equal the colour;
    // TheGuidePictureIsDrawn reads the centre pixel.
    QImage image(360, 270, QImage::Format_RGB32);
    image.fill(colour);
    // On failure, ASSERT_TRUE in a void helper ends only this helper; the test goes on but is
    // already marked failed.
    ASSERT_TRUE(image.save(path));
}

class SensorActivateViewTest : public ::testing::Test {
public:
    void SetUp() override {
        // A folder named like those under "Program Files (x86)".
        pictureDir = app.FilePath(QStringLiteral("/Vehicles/TPMS/Res/Picture Files (x86)"));
        ASSERT_TRUE(QDir().mkpath(pictureDir));
        for (const GuidePage& page : kGuidePages) {
            const QString path = PicturePath(page.file);
            // The one gif gets a real animation copied from the program's resources, since a
            // QMovie needs a readable animated file. Every still picture is a plain red fill.
            if (path.endsWith(QLatin1String("gif"))) {
                ASSERT_TRUE(QFile::copy(QStringLiteral(":/Resources/loading.gif"), path));
            } else {
                WritePicture(path, QColor(200, 30, 40));
            }
        }
        // The view is a child of this page, so resetting the page in TearDown also deletes the
        // view. The page takes the adapter's window size so that layouts get the room they have in
        // the program.
        page = std::make_unique<QWidget>();
        page->resize(UIAdapter::instance()->WindowSize());
        view = new SensorActivateView(page.get());
        // SetScreen comes before any OnUpdateData. Most tests keep this car-picture screen id even
        // when they show OE results.
        view->SetScreen(QString::fromLatin1(kScreenId), QString::fromLatin1(kType));
        // The view itself is the context object, so the connection ends when the view is deleted.
        // Each emitted string is stored so that tests can compare exact texts and counts.
        QObject::connect(view, &SensorActivateView::SignalResponeData, view,
                         [this](const QString& data) { replies.push_back(data.toStdString()); });
        // Shown before any screen arrives, so widgets get real geometry and visibility for the
        // checks that follow.
        page->show();
    }
    void TearDown() override {
        // Destroying the page takes the view and its children with it. Widgets the view scheduled
        // with deleteLater are then flushed so that none outlives the test and its temporary
        // folder.
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every picture path, in the messages and in the assertions, comes from here, so the style
    // sheet checks compare the same spelling of the folder.
    QString PicturePath(const char* file) const {
        return pictureDir + QLatin1Char('/') + QLatin1String(file);
    }

    // The guide form: the basic screen plus one message per guide page, in the table's order, each
    // pointing at its picture in the test folder.
    ActiveSensorInfo Guide(int wheelType = 0) const {
        ActiveSensorInfo info = Screen(wheelType);
        for (const GuidePage& step : kGuidePages) {
            info.Message.push_back(UIMessageItem{step.id, step.label, PicturePath(step.file).toStdString()});
        }
        return info;
    }

    // The screen as the window hands it over: read from the module's JSON.
    void Show(const ActiveSensorInfo& screen) {
        // A fresh object read back from ToJson, so any field that does not survive the JSON round
        // trip is lost here just as it would be from the module.
        ActiveSensorInfo read;
        ASSERT_TRUE(read.FromJson(screen.ToJson()));
        view->OnUpdateData(read);
        // Lets queued work from OnUpdateData, such as layouts and deferred updates, run before the
        // test looks at widgets.
        QCoreApplication::processEvents();
    }

    // Index of the checked page button, or -1 when no button is checked; this includes the results
    // form, where no page buttons are left.
    int ShownPage() const {
        for (int i = 0; i < view->PageButtons().size(); ++i) {
            if (view->PageButtons().at(i)->isChecked()) return i;
        }
        return -1;
    }
    QString ShownText() const { return view->TextLabel()->text(); }

    // Clicks on the view itself, not on a child, so points inside LeftRegion and RightRegion reach
    // the view's own mouse handling.
    void Click(const QPoint& point) { QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, point); }
    void Move(const QPoint& point) {
        // Sent straight to the view with no button pressed, so the cursor can be checked without a
        // real pointer, whether or not mouse tracking is on.
        QMouseEvent move(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }

    // Declared first, so it is built before the other members and destroyed after them, after the
    // page is already gone.
    TempAppDir app;
    QString pictureDir;
    std::unique_ptr<QWidget> page;
    SensorActivateView* view = nullptr;
    // Every text the view emitted through SignalResponeData, in order. Tests that expect no reply
    // check that it is empty.
    std::vector<std::string> replies;
};

// ---- guide form ---------------------------------------------------------------

TEST_F(SensorActivateViewTest, TheGuideTurnsItsPagesInMessageOrderAndWraps) {
    // Five messages give five page buttons. The first page is shown at once, with the timer
    // already running.
    Show(Guide());
    ASSERT_EQ(view->PageButtons().size(), 5);
    EXPECT_EQ(view->Title()->Text(), QStringLiteral("Arden>Ridgeline 1500>2012"));
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_EQ(ShownText(), QStringLiteral("Unplug the device"));
    // The still picture is set through the label's style sheet, so the check looks for the path
    // inside it rather than at a pixmap.
    EXPECT_TRUE(view->PictureLabel()->styleSheet().contains(PicturePath("disconnect_usb.png")));
    ASSERT_TRUE(view->PageTimer()->isActive());
    EXPECT_EQ(view->PageTimer()->interval(), SensorActivateView::kPageIntervalMs);

    // What each timer tick shows: the entries in the message's order, then page 1 again.
    struct Tick {
        int page;
        const char* text;
        const char* picture;
        bool animated;
    };
    // Six ticks from page 0: pages 1 to 4 in order, then page 0 after the last, then page 1. This
    // covers both the step from the last page back to the first and the next step after the wrap.
    const Tick ticks[] = {
        {1, "Go to each tire", "tire_4wheels.png", false},
        {2, "Press the button", "click_button.gif", true},
        {3, "Trigger the sensor", "activate.png", false},
        {4, "Plug the device in", "connect_usb.png", false},
        {0, "Unplug the device", "disconnect_usb.png", false},
        {1, "Go to each tire", "tire_4wheels.png", false},
    };
    for (const Tick& tick : ticks) {
        view->OnTimeOut();
        EXPECT_EQ(ShownPage(), tick.page) << tick.text;
        EXPECT_EQ(ShownText(), QString::fromLatin1(tick.text));
        EXPECT_TRUE(view->PageTimer()->isActive()) << tick.text;
        // Only the gif page plays a QMovie set on the label. Every other page must clear it, or
        // the animation would stay over the next still picture.
        if (tick.animated) {
            ASSERT_NE(view->Animation(), nullptr);
            EXPECT_EQ(view->Animation()->fileName(), PicturePath(tick.picture));
            EXPECT_EQ(view->PictureLabel()->movie(), view->Animation());
            EXPECT_EQ(view->Animation()->state(), QMovie::Running);
        } else {
            EXPECT_EQ(view->PictureLabel()->movie(), nullptr) << tick.text;
            EXPECT_TRUE(view->PictureLabel()->styleSheet().contains(PicturePath(tick.picture))) << tick.text;
        }
    }
}

TEST_F(SensorActivateViewTest, TheFirstPageIsTheLowestStepWhereverItIs) {
    ActiveSensorInfo guide = Guide();
    // Moves the first message to the end, so step 1 becomes the fifth entry: tire, press, trigger,
    // plug, unplug.
    guide.Message.push_back(guide.Message.front());
    guide.Message.pop_front();  // step 1 last
    Show(guide);
    // The lowest step number is shown first, even from the last position.
    EXPECT_EQ(ShownText(), QStringLiteral("Unplug the device"));
    view->OnTimeOut();
    // The next tick does not continue from the position of step 1. It shows entry index 1 of the
    // message, "Press the button".
    EXPECT_EQ(ShownText(), QStringLiteral("Press the button")) << "then the message's second entry";
}

// The module's picture is drawn, from a folder with a blank and brackets in its name.
TEST_F(SensorActivateViewTest, TheGuidePictureIsDrawn) {
    Show(Guide());
    QLabel* picture = view->PictureLabel();
    ASSERT_GT(picture->width(), 0);
    const QImage drawn = picture->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(200, 30, 40));
}

// The flows always send five pages; a guide of fewer pages gets a button per
// page and wraps after its last page. Each animated page shows its own file.
TEST_F(SensorActivateViewTest, AShorterGuideWrapsAfterItsLastPageAndEachAnimationIsItsOwn) {
    // A second gif with a different file name, so the check on fileName proves that each animated
    // page loads its own file and not the one played before.
    ASSERT_TRUE(QFile::copy(PicturePath("click_button.gif"), PicturePath("second.gif")));
    ActiveSensorInfo guide = Screen(0);
    guide.Message = {UIMessageItem{1, "One", PicturePath("click_button.gif").toStdString()},
                     UIMessageItem{2, "Two", PicturePath("activate.png").toStdString()},
                     UIMessageItem{3, "Three", PicturePath("second.gif").toStdString()}};
    Show(guide);
    ASSERT_EQ(view->PageButtons().size(), 3);
    const struct {
        const char* text;
        const char* animation;  // null: a still picture
    } ticks[] = {{"Two", nullptr}, {"Three", "second.gif"}, {"One", "click_button.gif"}, {"Two", nullptr}};
    for (const auto& tick : ticks) {
        view->OnTimeOut();
        EXPECT_EQ(ShownText(), QString::fromLatin1(tick.text));
        if (tick.animation != nullptr) {
            ASSERT_NE(view->PictureLabel()->movie(), nullptr) << tick.text;
            EXPECT_EQ(view->PictureLabel()->movie()->fileName(), PicturePath(tick.animation));
        } else {
            EXPECT_EQ(view->PictureLabel()->movie(), nullptr) << tick.text;
        }
    }
    // After the last tick, page 1 ("Two") is shown. The left region goes back to One, and once
    // more wraps backwards to Three, the last of the three.
    Click(view->LeftRegion().center());
    EXPECT_EQ(ShownText(), QStringLiteral("One"));
    Click(view->LeftRegion().center());
    EXPECT_EQ(ShownText(), QStringLiteral("Three"));
}

// A way of turning the guide, with the page it must show, starting from page 0, and the page the
// following tick must show.
struct TurnCase {
    const char* name;
    std::function<void(SensorActivateViewTest&)> act;
    int page;        // shown afterwards, from 0
    int followedBy;  // shown by the next timer tick
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.name;
}

// Runs the fixture once per TurnCase, each on a fresh view.
class PageTurnTest : public SensorActivateViewTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(PageTurnTest, ShowsThePageAndTheTimerStartsAfresh) {
    const TurnCase& c = GetParam();
    Show(Guide());
    // Stopped first, so that an active timer afterwards proves the turn itself restarted it with
    // the full interval.
    view->PageTimer()->stop();  // so that only the page change can start it
    c.act(*this);
    EXPECT_EQ(ShownPage(), c.page);
    // The case's page index also indexes kGuidePages, since the guide's messages follow that
    // table's order.
    EXPECT_EQ(ShownText(), QString::fromLatin1(kGuidePages[c.page].label));
    ASSERT_TRUE(view->PageTimer()->isActive());
    EXPECT_EQ(view->PageTimer()->interval(), SensorActivateView::kPageIntervalMs);
    view->OnTimeOut();
    EXPECT_EQ(ShownPage(), c.followedBy);
    // Page turns stay inside the view: no reply may reach the module.
    EXPECT_TRUE(replies.empty()) << "turning pages sends nothing";
}

// All cases start from page 0. Left wraps back to page 4 and the next tick wraps on to 0; left
// twice gives 4, then 3; button index 3 shows page 3; clicking the page 0 button while page 0 is
// shown keeps page 0 and still restarts the timer.
const TurnCase kTurnCases[] = {
    {"LeftRegionShowsTheLastPage", [](SensorActivateViewTest& t) { t.Click(t.view->LeftRegion().center()); },
     4, 0},
    {"RightRegionShowsTheNextPage",
     [](SensorActivateViewTest& t) { t.Click(t.view->RightRegion().center()); }, 1, 2},
    {"ButtonFourShowsPageFour",
     [](SensorActivateViewTest& t) { QTest::mouseClick(t.view->PageButtons().at(3), Qt::LeftButton); }, 3, 4},
    {"LeftRegionTwiceGoesBackTwoPages",
     [](SensorActivateViewTest& t) {
         t.Click(t.view->LeftRegion().center());
         t.Click(t.view->LeftRegion().center());
     },
     3, 4},
    {"ButtonOfTheShownPageShowsItAgain",
     [](SensorActivateViewTest& t) { QTest::mouseClick(t.view->PageButtons().at(0), Qt::LeftButton); }, 0, 1},
};

// The fourth argument names each instance after the case's name, so a failure shows which turn
// broke.
INSTANTIATE_TEST_SUITE_P(Guide, PageTurnTest, ::testing::ValuesIn(kTurnCases),
                         [](const ::testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

TEST_F(SensorActivateViewTest, ThePointerShowsWhichWayAClickTurns) {
    Show(Guide());
    // Both cursors must exist and differ, or the later equality checks could pass with the same
    // picture.
    const QImage previous = view->PreviousPageCursor().pixmap().toImage();
    const QImage next = view->NextPageCursor().pixmap().toImage();
    ASSERT_FALSE(previous.isNull());
    ASSERT_NE(previous, next);
    Move(view->LeftRegion().center());
    EXPECT_EQ(view->cursor().pixmap().toImage(), previous);
    Move(view->RightRegion().center());
    EXPECT_EQ(view->cursor().pixmap().toImage(), next);
    // A point one pixel above and to the left of RightRegion's corner. The test expects it to lie
    // in neither region, so the pointer falls back to the arrow.
    Move(QPoint(view->RightRegion().left() - 1, view->RightRegion().top() - 1));
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);
}

// The results end the guide for good: its widgets go, the timer stops, the
// pointer stays an arrow and clicks in the regions turn nothing, even when
// the module sends the guide again.
TEST_F(SensorActivateViewTest, TheResultsFormSwitchesPagingOffForGood) {
    Show(Guide());
    // A QPointer becomes null once its widget is deleted, so these detect that the guide's picture
    // and page buttons are destroyed, not only hidden.
    QPointer<QLabel> picture = view->PictureLabel();
    QPointer<QRadioButton> button = view->PageButtons().at(0);
    // One tick moves the guide to page 1, so NextPageIndex is 1 when the results arrive. It must
    // stay 1 afterwards, since paging has stopped.
    view->OnTimeOut();
    ActiveSensorInfo results = Screen(0);
    results.ColumnWidthRatio = {30, 20, 20, 15, 15};
    results.Items = {Wheel(0, "1A2B3C01")};
    Show(results);
    // Deletion may be deferred through deleteLater, so those events are flushed first to make the
    // null checks meaningful.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picture.isNull());
    EXPECT_TRUE(button.isNull());
    EXPECT_TRUE(view->PageButtons().isEmpty());
    EXPECT_FALSE(view->PageTimer()->isActive());
    EXPECT_EQ(view->NextPageIndex(), 1);
    EXPECT_TRUE(view->ShowsResults());
    // Mouse tracking is off in the results form, so plain pointer moves no longer reach the view
    // for cursor changes.
    EXPECT_FALSE(view->hasMouseTracking());

    // Sending the guide again after the results must bring back neither the picture, the timer,
    // the cursors nor the page turns.
    Show(Guide());
    Move(view->LeftRegion().center());
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);
    Click(view->LeftRegion().center());
    Click(view->RightRegion().center());
    view->OnTimeOut();
    EXPECT_FALSE(view->PageTimer()->isActive());
    EXPECT_EQ(view->NextPageIndex(), 1);
    EXPECT_EQ(view->PictureLabel(), nullptr);
    EXPECT_TRUE(replies.empty());
}

TEST_F(SensorActivateViewTest, TheReportButtonComesWithTheResultsBesideTheModulesButtons) {
    // The spy counts emissions of SignalOpenReport, which the report button emits instead of
    // sending a reply to the module, as ReportIsTheProgramsOwn also checks.
    QSignalSpy reports(view, &SensorActivateView::SignalOpenReport);
    Show(Guide());
    ASSERT_NE(view->ReportButton(), nullptr);
    EXPECT_TRUE(view->ReportButton()->isHidden()) << "nothing to report in the guide";

    ActiveSensorInfo results = Screen(0);
    results.Items = {Wheel(0, "1A2B3C01")};
    Show(results);
    EXPECT_FALSE(view->ReportButton()->isHidden());
    EXPECT_EQ(view->ReportButton()->text(), "Report");
    EXPECT_EQ(view->BottomButtons().size(), 3) << "the module's buttons stay as sent";
    // The report button's right edge lies left of the first module button, so it sits beside them
    // and does not replace one.
    EXPECT_LT(view->ReportButton()->geometry().right(), view->BottomButtons().at(0)->geometry().left());

    view->ReportButton()->click();
    EXPECT_EQ(reports.count(), 1);
}

TEST_F(SensorActivateViewTest, LaterGuideScreensChangeOnlyTheTitle) {
    Show(Guide());
    // After one tick the guide shows page 1. The second screen must not reset the page, rebuild
    // the top buttons or restart at page 0.
    view->OnTimeOut();
    ActiveSensorInfo again = Guide();
    again.Title = "Arden>Ridgeline 1500>2013";
    // A different set of top buttons that the view must ignore: two buttons remain and Activate
    // stays checked.
    again.TopButtons = {Button(1, "Other")};
    Show(again);
    EXPECT_EQ(view->Title()->Text(), QStringLiteral("Arden>Ridgeline 1500>2013"));
    EXPECT_EQ(ShownPage(), 1);
    ASSERT_EQ(view->TopButtons().size(), 2);
    EXPECT_EQ(view->TopButtons().at(0)->Text(), QStringLiteral("Activate"));
    EXPECT_TRUE(view->TopButtons().at(0)->isChecked());
    EXPECT_EQ(view->BottomButtons().size(), 3);
}

// ---- the car picture ------------------------------------------------------------

struct LayoutCase {
    // The wheel type selects the layout, and the list holds the wheel codes the car picture must
    // show for it.
    int wheelType;
    std::vector<int> wheels;  // codes, in the order the buttons are made
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << "WheelType" << c.wheelType;
}

class CarLayoutTest : public SensorActivateViewTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CarLayoutTest, EveryWheelHasItsButtonAndItsPanelOnItsSide) {
    const LayoutCase& c = GetParam();
    ActiveSensorInfo results = Screen(c.wheelType);
    // One item per expected wheel, its ID ending in the wheel code, so each panel's ID text shows
    // which wheel it belongs to.
    for (int code : c.wheels) results.Items.push_back(Wheel(code, "1A2B3C0" + std::to_string(code)));
    Show(results);
    CarWidget_RE* car = view->Car();
    ASSERT_NE(car, nullptr);
    std::vector<int> codes;
    // The code is read back from each button's objectName, so the comparison checks both which
    // buttons exist and their order.
    for (QRadioButton* button : car->WheelButtons()) codes.push_back(button->objectName().toInt());
    EXPECT_EQ(codes, c.wheels);
    ASSERT_EQ(car->Panels().size(), static_cast<int>(c.wheels.size()));
    // Wheel 0 is chosen when the results first arrive.
    EXPECT_TRUE(car->WheelButton(0)->isChecked());

    const QRect body = car->CarLabel()->geometry();
    for (int code : c.wheels) {
        QRadioButton* wheel = car->WheelButton(code);
        WheelInfoWidget* panel = car->Panel(code);
        ASSERT_NE(panel, nullptr) << code;
        EXPECT_EQ(panel->IdLabel()->text(), QStringLiteral("ID: 1A2B3C0") + QString::number(code));
        // Nothing reaches out of the car widget, and no panel covers a wheel or the car.
        EXPECT_TRUE(car->rect().contains(wheel->geometry())) << code;
        EXPECT_TRUE(car->rect().contains(panel->geometry())) << code;
        // childAt at the wheel's centre returns the wheel only if no panel or label lies over it
        // at that point.
        EXPECT_EQ(car->childAt(wheel->geometry().center()), wheel) << code;
        EXPECT_FALSE(panel->geometry().intersects(body)) << code;
        switch (code) {
            case 0:
            case 3:
            case 6:  // left wheels: the panel left of the car
                EXPECT_LT(panel->geometry().right(), body.left()) << code;
                break;
            case 1:
            case 2:
            case 5:  // right wheels: right of it
                EXPECT_GT(panel->geometry().left(), body.right()) << code;
                break;
            default:  // the spare, on its side, under the car
                // Only code 4 reaches this branch in these layouts. It must be wider than tall,
                // and its top may be at most one wheel height above the car's bottom edge.
                EXPECT_GT(wheel->width(), wheel->height());
                EXPECT_GE(wheel->geometry().top(), body.bottom() - wheel->height());
                break;
        }
    }
}

// Types 0 to 3 grow one layout at a time: four wheels; those four plus 4; six wheels with 5 and 6;
// and all seven, with 4 made last.
INSTANTIATE_TEST_SUITE_P(Layouts, CarLayoutTest,
                         ::testing::Values(LayoutCase{0, {0, 1, 2, 3}}, LayoutCase{1, {0, 1, 2, 3, 4}},
                                           LayoutCase{2, {0, 1, 2, 3, 5, 6}},
                                           LayoutCase{3, {0, 1, 2, 3, 5, 6, 4}}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return "WheelType" + std::to_string(info.param.wheelType);
                         });

TEST_F(SensorActivateViewTest, TheRightRearWheelIsChosenAndItsPanelTurnsBold) {
    // Wheel type 1 with its five wheels, so the panels of both sides and the code-4 wheel all take
    // part.
    ActiveSensorInfo results = Screen(1);
    results.Items = {Wheel(0, "1A2B3C01"), Wheel(1, "1A2B3C02"), Wheel(2, "1A2B3C03"), Wheel(3, "1A2B3C04"),
                     Wheel(4, "1A2B3C05")};
    Show(results);
    CarWidget_RE* car = view->Car();
    ASSERT_EQ(car->WheelButtons().size(), 5);
    // Clicking button 2 replies at once with Buttons set to 2, makes that wheel's panel the only
    // bold one, and takes the check from wheel 0.
    QTest::mouseClick(car->WheelButton(2), Qt::LeftButton);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front(), Ack(kScreenId, 4, 2));
    for (WheelInfoWidget* panel : car->Panels()) {
        EXPECT_EQ(panel->IdLabel()->font().weight(), panel->WheelIndex() == 2 ? QFont::Bold : QFont::Normal)
            << panel->WheelIndex();
    }
    EXPECT_FALSE(car->WheelButton(0)->isChecked());
}

// ---- wheel panels ---------------------------------------------------------------

struct PanelCase {
    const char* name;
    int idFormat;  // the preferences: -1 absent
    int pressureUnit;
    int temperatureUnit;
    // One module reading; the preferences decide how its ID, pressure and temperature are written.
    ActivateWheelItem item;
    QStringList lines;      // ID, pressure, frequency, temperature, battery; "-" hidden
    std::vector<bool> red;  // pressure, battery
};

void PrintTo(const PanelCase& c, std::ostream* out) {
    *out << c.name;
}

class WheelPanelTest : public SensorActivateViewTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(WheelPanelTest, ShowsTheValuesInThePreferredUnits) {
    const PanelCase& c = GetParam();
    // Only the preferences a case gives are written. A value of -1 leaves the key unset, so the
    // module's own units apply.
    if (c.idFormat >= 0) SetPreference(PreferenceKeys::kSensorIdFormat, c.idFormat);
    if (c.pressureUnit >= 0) SetPreference(PreferenceKeys::kPressureUnit, c.pressureUnit);
    if (c.temperatureUnit >= 0) SetPreference(PreferenceKeys::kTemperatureUnit, c.temperatureUnit);
    // A panel alone, outside the car picture, parented to the shown page, so isVisible on a label
    // is false only when the panel hid that label.
    WheelInfoWidget panel(page.get());
    panel.show();
    panel.SetWheelInfo(c.item);
    const QList<QLabel*> labels = {panel.IdLabel(), panel.PressureLabel(), panel.FrequencyLabel(),
                                   panel.TemperatureLabel(), panel.BatteryLabel()};
    for (int i = 0; i < labels.size(); ++i) {
        if (c.lines.at(i) == QLatin1String("-")) {
            EXPECT_FALSE(labels.at(i)->isVisible()) << i;
        } else {
            EXPECT_TRUE(labels.at(i)->isVisible()) << i;
            EXPECT_EQ(labels.at(i)->text(), c.lines.at(i));
        }
    }
    // Red is recognised by the exact style sheet "color: red". Any other sheet, an empty one
    // included, counts as not red.
    EXPECT_EQ(panel.PressureLabel()->styleSheet() == QLatin1String("color: red"), c.red.at(0));
    EXPECT_EQ(panel.BatteryLabel()->styleSheet() == QLatin1String("color: red"), c.red.at(1));
}

// Sets the two flags that turn pressure and battery red. Wheel leaves both at 0, which keeps the
// normal colour.
ActivateWheelItem Flagged(ActivateWheelItem item, int pressureType, int batteryType) {
    item.PressureType = pressureType;
    item.BatteryType = batteryType;
    return item;
}

// With no preferences the module's units stand: hex ID, kpa and Celsius. The cases map the
// preference codes: ID format 0 is decimal and 1 is hex, pressure 0 is kpa, 1 is psi and 2 is bar,
// and temperature 0 is Celsius and 1 is Fahrenheit. Worked examples: 25 C gives 77 F, -5 C gives
// 23 F, and 1A2B3C4D in decimal is 439041101.
const PanelCase kPanelCases[] = {
    {"ModuleUnitsByDefault",
     -1,
     -1,
     -1,
     Wheel(0, "1A2B3C4D"),
     {"ID: 1A2B3C4D", "Pressure: 230kpa", "Frequency: 315MHz", "Temperature: 25\u00B0C", "Battery state: OK"},
     {false, false}},
    {"PsiFahrenheitDecimal",
     0,
     1,
     1,
     Wheel(0, "1A2B3C4D"),
     {"ID: 439041101", "Pressure: 33.35psi", "Frequency: 315MHz", "Temperature: 77\u00B0F",
      "Battery state: OK"},
     {false, false}},
    {"Bar",
     1,
     2,
     0,
     Wheel(0, "1A2B3C4D", "235"),
     {"ID: 1A2B3C4D", "Pressure: 2.35bar", "Frequency: 315MHz", "Temperature: 25\u00B0C",
      "Battery state: OK"},
     {false, false}},
    {"FahrenheitBelowZeroCelsius",
     1,
     0,
     1,
     Wheel(0, "1A2B3C4D", "230", "-5"),
     {"ID: 1A2B3C4D", "Pressure: 230kpa", "Frequency: 315MHz", "Temperature: 23\u00B0F", "Battery state: OK"},
     {false, false}},
    {"AnIdThatIsNotHexadecimalIsZeroInDecimal",
     0,
     0,
     0,
     Wheel(0, "XYZ"),
     {"ID: 0", "Pressure: 230kpa", "Frequency: 315MHz", "Temperature: 25\u00B0C", "Battery state: OK"},
     {false, false}},
    {"NotAvailableHidesItsLine",
     1,
     1,
     1,
     Wheel(0, "1A2B3C4D", "NA", "NA", "NA"),
     {"ID: 1A2B3C4D", "-", "Frequency: 315MHz", "-", "-"},
     {false, false}},
    {"FlaggedValuesAreRed",
     1,
     0,
     0,
     Flagged(Wheel(0, "1A2B3C4D", "420", "25", "Low"), 1, 1),
     {"ID: 1A2B3C4D", "Pressure: 420kpa", "Frequency: 315MHz", "Temperature: 25\u00B0C",
      "Battery state: Low"},
     {true, true}},
};

// Instances are named after each case's name.
INSTANTIATE_TEST_SUITE_P(Panels, WheelPanelTest, ::testing::ValuesIn(kPanelCases),
                         [](const ::testing::TestParamInfo<PanelCase>& info) { return info.param.name; });

// A new reading replaces the old one entirely: lines come back, red goes.
// A wheel the reading left out keeps what it showed.
TEST_F(SensorActivateViewTest, ANewReadingOfAWheelReplacesHiddenLinesAndRed) {
    WheelInfoWidget panel(page.get());
    panel.show();
    // A reading with pressure and temperature "NA" and both flags set, so two lines are hidden and
    // two are red.
    panel.SetWheelInfo(Flagged(Wheel(0, "1A2B3C4D", "NA", "NA", "Low"), 1, 1));
    ASSERT_FALSE(panel.PressureLabel()->isVisible());
    // A full reading must show the hidden lines again and clear the red, so the panel keeps
    // nothing from the earlier reading.
    panel.SetWheelInfo(Wheel(0, "1A2B3C4D", "240", "26", "OK"));
    EXPECT_TRUE(panel.PressureLabel()->isVisible());
    EXPECT_EQ(panel.PressureLabel()->text(), QStringLiteral("Pressure: 240kpa"));
    EXPECT_TRUE(panel.TemperatureLabel()->isVisible());
    EXPECT_EQ(panel.PressureLabel()->styleSheet(), QString());
    EXPECT_EQ(panel.BatteryLabel()->styleSheet(), QString());
    // A reading with an empty ID and pressure "NA" counts as leaving this wheel out, so the
    // earlier pressure text stays.
    panel.SetWheelInfo(Wheel(0, "", "NA"));
    EXPECT_EQ(panel.PressureLabel()->text(), QStringLiteral("Pressure: 240kpa"));
}

// A line too long for the panel (a long translation, a wide font) is drawn
// smaller rather than cut off; short lines keep the design font.
TEST_F(SensorActivateViewTest, PanelLinesTooLongForThePanelAreDrawnSmaller) {
    WheelInfoWidget panel(page.get());
    panel.show();
    // The design font the panel uses when every line fits, read from the adapter's font table.
    const QFont design = UIAdapter::instance()->Font(QStringLiteral("font_size_16"));
    panel.SetWheelInfo(Wheel(0, "1A2B3C4D"));
    const QFontMetrics designMetrics(design);
    // The design size is only checked when the temperature line fits the width and five lines of
    // that height fit the panel's height; with other fonts the panel may already have shrunk.
    if (designMetrics.horizontalAdvance(panel.TemperatureLabel()->text()) <= panel.width() &&
        5 * designMetrics.height() <= panel.height()) {
        EXPECT_EQ(panel.IdLabel()->font().pixelSize(), design.pixelSize());
    }
    // A battery text a little longer than the panel at the design size.
    std::string battery = "OK";
    const std::string more = ", sensor replaced at the last service";
    // Adds one character at a time until the battery line in the design font is wider than the
    // panel, so the text is only just too long and a small shrink must be enough.
    for (std::size_t i = 0; i < more.size(); ++i) {
        if (designMetrics.horizontalAdvance(QStringLiteral("Battery state: ") +
                                            QString::fromStdString(battery)) > panel.width()) {
            break;
        }
        battery += more[i];
    }
    panel.SetWheelInfo(Wheel(0, "1A2B3C4D", "230", "25", battery));
    // One shrunk font is used for every line, the ID line included, and the battery text must then
    // fit the width.
    const QFont shrunk = panel.BatteryLabel()->font();
    EXPECT_LT(shrunk.pixelSize(), design.pixelSize());
    EXPECT_EQ(panel.IdLabel()->font(), shrunk) << "all lines alike";
    EXPECT_LE(QFontMetrics(shrunk).horizontalAdvance(panel.BatteryLabel()->text()), panel.width());
    // Bold text is wider, so the highlighted battery line must still fit the panel's width.
    panel.SetHighlighted(true);
    EXPECT_EQ(panel.BatteryLabel()->font().weight(), QFont::Bold);
    EXPECT_LE(QFontMetrics(panel.BatteryLabel()->font()).horizontalAdvance(panel.BatteryLabel()->text()),
              panel.width());
}

// ---- the OE table -----------------------------------------------------------------

ActiveSensorInfo OeResults() {
    // The OE wheel type makes the view show a table instead of the car picture, and kOeScreenId
    // goes into the screen.
    ActiveSensorInfo info = Screen(SensorActivateView::kOeWheelType, kOeScreenId);
    info.ColumnWidthRatio = {30, 20, 20, 15, 15};
    // The rows cover the edge cases: a normal reading, an empty pressure, "NA" in pressure and
    // temperature, and a temperature below zero.
    info.Items = {Wheel(0, "1A2B3C4D", "230", "25"), Wheel(1, "1A2B3C02", "", "24"),
                  Wheel(2, "1A2B3C03", "NA", "NA"), Wheel(3, "1A2B3C04", "228", "-5")};
    return info;
}

class OeTableTest : public SensorActivateViewTest {
public:
    // Reads each row's display text in the given column straight from the model.
    QStringList Column(int column) const {
        QStringList texts;
        ActivateInfoModel* model = view->Model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
        return texts;
    }
    void Choose(ComboBox* box, const QString& unit) {
        // The boxes hold the unit keys as item data, so a unit is found by its data, not its shown
        // text. A unit that is not found fails the test here.
        const int index = box->findData(unit);
        ASSERT_GE(index, 0) << unit.toStdString();
        box->setCurrentIndex(index);
    }
};

TEST_F(OeTableTest, ShowsTheRowsBesideTheTireUnderTheHeader) {
    view->SetScreen(QString::fromLatin1(kOeScreenId), QString::fromLatin1(kType));
    Show(OeResults());
    // The OE form has no car picture at all.
    EXPECT_EQ(view->Car(), nullptr);
    ASSERT_NE(view->Table(), nullptr);
    ASSERT_NE(view->TirePicture(), nullptr);
    EXPECT_EQ(view->HeaderCells().size(), 5);
    EXPECT_EQ(view->Model()->columnCount(), 5);
    // The ID column puts the wheel's position before the ID: positions 0 to 3 show as LF, RF, RR
    // and LR.
    EXPECT_EQ(Column(ActivateInfoModel::kIdColumn),
              QStringList({"LF 1A2B3C4D", "RF 1A2B3C02", "RR 1A2B3C03", "LR 1A2B3C04"}));
    EXPECT_EQ(Column(ActivateInfoModel::kFrequencyColumn),
              QStringList({"315MHz", "315MHz", "315MHz", "315MHz"}));
    // Row 2, column 4, the "NA" temperature cell, is centred.
    EXPECT_EQ(view->Model()->index(2, 4).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    // The first row starts as both the cursor row and the selected row.
    EXPECT_EQ(view->Table()->CursorRow(), 0);
    EXPECT_TRUE(view->Table()->selectionModel()->isRowSelected(0, QModelIndex()));
}

// Each step converts from the unit shown before; rows without a value stay so.
TEST_F(OeTableTest, PressureUnitsConvertStepByStepAndTheNextScreenStartsAgainInKpa) {
    // Each step converts the displayed values from the previous unit. For example, 230 kpa becomes
    // 33.35 psi, then 2.3 bar, then 230 kpa again, while 228 becomes 33.06, then 2.28, then 228.
    // The empty cell stays empty and "NA" stays "NA".
    Show(OeResults());
    const struct {
        QString unit;
        QStringList column;
    } steps[] = {
        {SensorUnit::kPressurePsi, {"33.35", "", "NA", "33.06"}},
        {SensorUnit::kPressureBar, {"2.3", "", "NA", "2.28"}},
        {SensorUnit::kPressureKpa, {"230", "", "NA", "228"}},
        {SensorUnit::kPressureBar, {"2.3", "", "NA", "2.28"}},
        {SensorUnit::kPressurePsi, {"33.35", "", "NA", "33.06"}},
    };
    EXPECT_EQ(Column(ActivateInfoModel::kPressureColumn), QStringList({"230", "", "NA", "228"}));
    for (const auto& step : steps) {
        Choose(view->PressureBox(), step.unit);
        EXPECT_EQ(Column(ActivateInfoModel::kPressureColumn), step.column) << step.unit.toStdString();
    }
    // A new screen brings fresh values in kpa and sets the box back to kpa, even though psi was
    // chosen last.
    Show(OeResults());
    EXPECT_EQ(view->PressureBox()->currentData().toString(), SensorUnit::kPressureKpa);
    EXPECT_EQ(Column(ActivateInfoModel::kPressureColumn), QStringList({"230", "", "NA", "228"}));
    EXPECT_TRUE(replies.empty()) << "unit boxes send nothing";
}

TEST_F(OeTableTest, ThePreferredUnitsApplyToEveryScreen) {
    // Preferences for a decimal ID, bar and Fahrenheit, using the codes the panel cases show.
    SetPreference(PreferenceKeys::kSensorIdFormat, 0);
    SetPreference(PreferenceKeys::kPressureUnit, 2);
    SetPreference(PreferenceKeys::kTemperatureUnit, 1);
    // Runs twice, so the second screen shows that the preferences apply again after the boxes were
    // changed on the first.
    for (int screen = 0; screen < 2; ++screen) {
        Show(OeResults());
        EXPECT_EQ(view->IdBox()->currentData().toString(), SensorUnit::kIdDec);
        EXPECT_EQ(Column(ActivateInfoModel::kIdColumn),
                  QStringList({"LF 439041101", "RF 439041026", "RR 439041027", "LR 439041028"}));
        EXPECT_EQ(Column(ActivateInfoModel::kPressureColumn), QStringList({"2.3", "", "NA", "2.28"}));
        // 25 C is 77 F, 24 C is 75.2 F and -5 C is 23 F; the NA cell is left alone.
        EXPECT_EQ(Column(ActivateInfoModel::kTemperatureColumn), QStringList({"77", "75.2", "NA", "23"}));
        // Back to the module's units for this screen only.
        Choose(view->IdBox(), SensorUnit::kIdHex);
        Choose(view->TemperatureBox(), SensorUnit::kTemperatureCelsius);
        EXPECT_EQ(Column(ActivateInfoModel::kIdColumn),
                  QStringList({"LF 1A2B3C4D", "RF 1A2B3C02", "RR 1A2B3C03", "LR 1A2B3C04"}));
        EXPECT_EQ(Column(ActivateInfoModel::kTemperatureColumn), QStringList({"25", "24", "NA", "-5"}));
    }
}

TEST_F(OeTableTest, ARowClickIsAnsweredWithItsRowNumber) {
    view->SetScreen(QString::fromLatin1(kOeScreenId), QString::fromLatin1(kType));
    Show(OeResults());
    KSTableView* table = view->Table();
    // Clicks the centre of row 2, column 1, inside the viewport, where the table receives its
    // mouse events.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(view->Model()->index(2, 1)).center());
    ASSERT_EQ(replies.size(), 1u);
    // The row number goes in the Buttons field of the reply, together with the OE screen's id.
    EXPECT_EQ(replies.front(), Ack(kOeScreenId, 4, 2));
}

// ---- replies ----------------------------------------------------------------------

struct ReplyCase {
    const char* name;
    // Whether the action happens in the guide form or in the results form with four wheels.
    bool guide;
    std::function<void(SensorActivateView*)> act;
    std::string expected;  // empty: no reply at all
};

void PrintTo(const ReplyCase& c, std::ostream* out) {
    *out << c.name;
}

class ReplyTest : public SensorActivateViewTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ReplyTest, TheActionSendsExactlyThisReply) {
    const ReplyCase& c = GetParam();
    ActiveSensorInfo results = Screen(0);
    results.Items = {Wheel(0, "1A2B3C01"), Wheel(1, "1A2B3C02"), Wheel(2, "1A2B3C03"), Wheel(3, "1A2B3C04")};
    Show(c.guide ? Guide() : results);
    c.act(view);
    // Lets queued reactions finish, so a reply sent late is still counted.
    QCoreApplication::processEvents();
    if (c.expected.empty()) {
        EXPECT_TRUE(replies.empty());
    } else {
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies.front(), c.expected);
    }
}

// Clicking a top button that is not checked sends its id in TopButtons, and bottom buttons send
// theirs in BottomButtons. A wheel sends its code in Buttons, and Back sends action 5 with every
// other field -1, in either form. Clicking what is already chosen, a page button or the report
// button sends nothing.
const ReplyCase kReplyCases[] = {
    {"AnotherTopButton", true,
     [](SensorActivateView* v) { QTest::mouseClick(v->TopButtons().at(1), Qt::LeftButton); },
     Ack(kScreenId, 4, -1, kProgramTab)},
    {"TheCheckedTopButtonAgain", true,
     [](SensorActivateView* v) { QTest::mouseClick(v->TopButtons().at(0), Qt::LeftButton); }, ""},
    {"ReadResultsInTheGuide", true, [](SensorActivateView* v) { v->BottomButtons().at(1)->click(); },
     Ack(kScreenId, 4, -1, -1, kReadButton)},
    {"FavouriteWithResults", false, [](SensorActivateView* v) { v->BottomButtons().at(0)->click(); },
     Ack(kScreenId, 4, -1, -1, kFavouriteButton)},
    {"LeftRearWheel", false,
     [](SensorActivateView* v) { QTest::mouseClick(v->Car()->WheelButton(3), Qt::LeftButton); },
     Ack(kScreenId, 4, 3)},
    {"TheSelectedWheelAgain", false,
     [](SensorActivateView* v) { QTest::mouseClick(v->Car()->WheelButton(0), Qt::LeftButton); }, ""},
    {"BackInTheGuide", true, [](SensorActivateView* v) { v->Title()->BackButton()->click(); },
     Ack(kScreenId, 5)},
    {"BackWithResults", false, [](SensorActivateView* v) { v->Title()->BackButton()->click(); },
     Ack(kScreenId, 5)},
    {"PageButton", true,
     [](SensorActivateView* v) { QTest::mouseClick(v->PageButtons().at(2), Qt::LeftButton); }, ""},
    {"ReportIsTheProgramsOwn", false, [](SensorActivateView* v) { v->ReportButton()->click(); }, ""},
};

// Instances are named after each case's name.
INSTANTIATE_TEST_SUITE_P(Activation, ReplyTest, ::testing::ValuesIn(kReplyCases),
                         [](const ::testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

// ---- number texts ------------------------------------------------------------------

TEST(SensorUnitsTest, HexTextValueAndFormatDecimal) {
    // Digits count in both letter cases, and an empty text is 0. FFFFFFFF, the largest 32-bit
    // value, is exact in a double. In "1G" the G adds 0, but the 1 still counts as sixteen.
    const std::pair<QString, double> hex[] = {
        {"1A2B3C4D", 439041101.0},  {"ff", 255.0}, {"", 0.0},
        {"FFFFFFFF", 4294967295.0}, {"1G", 16.0},  // a character that is no digit keeps the weight
    };
    for (const auto& [text, value] : hex) EXPECT_EQ(HexTextValue(text), value) << text.toStdString();

    // The cases keep up to six decimals and drop trailing zeros. A tiny negative value that rounds
    // to nothing prints as "0", not "-0".
    const std::pair<double, QString> decimal[] = {
        {2.3, "2.3"}, {230.0, "230"}, {2.206897, "2.206897"}, {-17.5, "-17.5"}, {0.0, "0"}, {-0.0000001, "0"},
    };
    for (const auto& [value, text] : decimal) EXPECT_EQ(FormatDecimal(value), text) << value;
}

TEST(SensorUnitsTest, ConversionTable) {
    using namespace SensorUnit;
    // Each pair of units is tried in both directions. 0 F gives -17.777778 C, "NA" passes through
    // unchanged, and a decimal text that is no number, "abc", gives hex "0".
    const struct {
        QString text, from, to, expected;
    } cases[] = {
        {"230", kPressureKpa, kPressurePsi, "33.35"},
        {"33.35", kPressurePsi, kPressureKpa, "230"},
        {"2.3", kPressureBar, kPressureKpa, "230"},
        {"230", kPressureKpa, kPressureBar, "2.3"},
        {"2.3", kPressureBar, kPressurePsi, "33.35"},
        {"33.35", kPressurePsi, kPressureBar, "2.3"},
        {"NA", kPressureKpa, kPressurePsi, "NA"},
        {"25", kTemperatureCelsius, kTemperatureFahrenheit, "77"},
        {"77", kTemperatureFahrenheit, kTemperatureCelsius, "25"},
        {"0", kTemperatureFahrenheit, kTemperatureCelsius, "-17.777778"},
        {"NA", kTemperatureCelsius, kTemperatureFahrenheit, "NA"},
        {"1A2B3C4D", kIdHex, kIdDec, "439041101"},
        {"439041101", kIdDec, kIdHex, "1A2B3C4D"},
        {"FFFFFFFF", kIdHex, kIdDec, "4294967295"},
        {"abc", kIdDec, kIdHex, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertUnitText(c.text, c.from, c.to), c.expected)
            << c.text.toStdString() << " " << c.from.toStdString() << " -> " << c.to.toStdString();
    }
}

}  // namespace
