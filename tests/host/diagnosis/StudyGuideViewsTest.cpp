// The relearn guide page, the relearn text dialog and the supported-vehicle
// page on the offscreen platform, each fed with the module's screens as JSON
// the way the diagnosis window feeds them: what the technician sees (topics,
// car layouts, the sensor card, the table) and every reply as the exact text
// the module receives.
#include "CarWidget.h"
#include "FuncButton.h"
#include "KSTableView.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "StudyGuideInfoView.h"
#include "StudyGuideView.h"
#include "SupportVehicleInfoModel.h"
#include "SupportVehicleView.h"
#include "TempAppDir.h"
#include "TitlePanel.h"
#include "UIAdapter.h"
#include "UIRecords.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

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

// The screens' VisualIds; each reply must carry the id of the screen it answers, and SetScreen
// gives each view the same id with its UI type.
constexpr char kGuideId[] = "0009000000000000";
constexpr char kHelpId[] = "0010000000000000";
constexpr char kSupportId[] = "0010000100000000";

// The module's element ids on these screens.
constexpr int kGuideActivateTab = 700010001;
constexpr int kGuideProgramTab = 800010001;
constexpr int kGuideTab = 900010001;
constexpr int kGuideBack = 900010006;
constexpr int kSupportActivateTab = 700020001;
constexpr int kSupportProgramTab = 800020001;
constexpr int kSupportTab = 100001001;
constexpr int kSupportOpen = 100001002;
constexpr int kSupportBack = 100001003;

// The reply text exactly as the module receives it.
std::string Ack(const std::string& type, const std::string& visualId, int action, int buttons = -1,
                int topButtons = -1, int bottomButtons = -1) {
    // The keys come in a fixed order with no spaces, because replies are compared as whole
    // strings; -1 marks a button group with nothing pressed. Example: Ack("StudyGuide", kGuideId,
    // 4, 900010004) puts 900010004 in Buttons and -1 in TopButtons and BottomButtons, the reply
    // for the third topic.
    return "{\"Data\":{\"UIType\":\"" + type + "\",\"VisualId\":\"" + visualId +
           "\",\"Action\":" + std::to_string(action) + ",\"Buttons\":" + std::to_string(buttons) +
           ",\"TopButtons\":" + std::to_string(topButtons) +
           ",\"BottomButtons\":" + std::to_string(bottomButtons) +
           ",\"SubButtons\":-1,\"Items\":-1,\"Inputs\":\"\",\"SensorIdFormat\":\"Hex\",\"BtnText\":\"\"}}";
}

// Sets only the id, label and focus; a focused top button marks the tab that is already shown.
UIButtonItem Button(int id, const std::string& label, bool focus = false) {
    UIButtonItem item;
    item.Id = id;
    item.Label = label;
    item.Focus = focus;
    return item;
}

// The sensor card as the module writes it at the design scale.
const char kSensorCard[] =
    "<p style=\"font-family:Microsoft Yahei;color:white;font-size:25px;margin-left:1px;margin-top:50px\">"
    "\t\t\t<b>Sensor information\t\t</p>\t\t<p style=\"font-family:Microsoft Yahei;color:white;"
    "font-size:15px;margin-left:1px\">\t\t\tSensor maker: Aurion<br>\t\t\tFrequency: 315MHz<br>\t\t\t"
    "OE part number: AR-315-1100<br>\t\t\tService kit: AR-K087<br>\t\t\tValve nut torque: 4.0 "
    "N\u00B7m\t\t</p>";

// Pairs a topic button's id with its label, so tests can check both the text shown and the id a
// click sends.
struct Topic {
    int id;
    const char* label;
};
// The module sends up to three procedures; a guide of five shows every one in order.
const Topic kFiveTopics[] = {
    {900010002, "General procedure"}, {900010003, "Self relearn"},    {900010004, "Static relearn"},
    {900010007, "OBD relearn"},       {900010008, "Key fob relearn"},
};

// Builds the guide screen's JSON: three top tabs with the guide tab focused, one back button, the
// sensor card, and the first topics entries of kFiveTopics in order, all with the same body text.
// wheelType picks the car layout, as the layout cases use it.
std::string GuideScreen(const std::string& title = "Arden>Ridgeline 1500>2012", int wheelType = 0,
                        int topics = 3) {
    StudyGuideInfo info;
    info.VisualId = kGuideId;
    info.Title = title;
    info.WheelSelect = true;
    info.WheelType = wheelType;
    info.TopButtons = {Button(kGuideActivateTab, "Activate"), Button(kGuideProgramTab, "Program"),
                       Button(kGuideTab, "Relearn guide", true)};
    info.BottomButtons = {Button(kGuideBack, "Back")};
    info.SubTitle = "Relearn guide";
    info.ComponentInfo = kSensorCard;
    for (int i = 0; i < topics; ++i) {
        info.Items.push_back(UIGuideItem{kFiveTopics[i].id, kFiveTopics[i].label, "the procedure's text"});
    }
    return info.ToJson();
}

// The relearn text dialog's screen carries only its id, a title and the message the text panel
// shows.
std::string HelpScreen(const std::string& message) {
    HelpMessageInfo info;
    info.VisualId = kHelpId;
    info.Title = "Relearn guide";
    info.Message = message;
    return info.ToJson();
}

// The vehicles of an OE part: ids from 300000001 on, brand, model and year.
std::list<UIVehicleItem> Vehicles(int count) {
    std::list<UIVehicleItem> items;
    for (int i = 0; i < count; ++i) {
        // Example: i = 1 gives id 300000002, brand Brevik, Model 2 and year 2006, which the table
        // test reads back from row 1.
        items.push_back(UIVehicleItem{300000001 + i, i % 2 == 0 ? "Arden" : "Brevik",
                                      "Model " + std::to_string(i + 1), std::to_string(2005 + i)});
    }
    return items;
}

// Builds the supported-vehicle page with wheel type 4, three top tabs, and Open and Back below;
// ratios are the column shares, and an empty list makes the view build no table.
std::string SupportScreen(const std::list<UIVehicleItem>& items, std::list<int> ratios = {25, 25, 50}) {
    SupportVehicleInfo info;
    info.VisualId = kSupportId;
    info.Title = "Aurion>AR-315-1100";
    info.WheelSelect = true;
    info.WheelType = 4;
    info.ColumnWidthRatio = std::move(ratios);
    info.TopButtons = {Button(kSupportActivateTab, "Activate"), Button(kSupportProgramTab, "Program"),
                       Button(kSupportTab, "Supported vehicles", true)};
    info.BottomButtons = {Button(kSupportOpen, "Open"), Button(kSupportBack, "Back")};
    info.Items = items;
    return info.ToJson();
}

// The three views on a page of the main window's size, fed as the diagnosis
// window feeds them: the screen read from its JSON into its record class,
// the view told its screen, then updated; replies recorded.
class StudyGuideViewsTest : public ::testing::Test {
public:
    // Every view is a child of this page, which takes the main window's size so layouts are
    // measured at that size.
    void SetUp() override {
        page = std::make_unique<QWidget>();
        page->resize(UIAdapter::instance()->WindowSize());
        page->show();
    }
    // Deleting the page deletes the views with it; flushing deferred deletions then removes
    // objects queued with deleteLater, so none outlive the test.
    void TearDown() override {
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename Record, typename View>
    void Feed(View* view, const std::string& screen) {
        Record record;
        ASSERT_TRUE(record.FromJson(screen));
        view->OnUpdateData(record);
        QCoreApplication::processEvents();
    }
    template <typename View>
    View* Make() {
        // The page owns the view; the lambda, tied to the view as its context, records every reply
        // as text in arrival order.
        auto* view = new View(page.get());
        QObject::connect(view, &View::SignalResponeData, view,
                         [this](const QString& data) { replies.push_back(data.toStdString()); });
        return view;
    }

    StudyGuideView* Guide(const std::string& screen) {
        // Each view is made once per test; later calls only feed another screen, which is how
        // tests check what a second screen changes.
        if (guide == nullptr) {
            guide = Make<StudyGuideView>();
            guide->SetScreen(QString::fromLatin1(kGuideId), QStringLiteral("StudyGuide"));
            guide->resize(page->size());
            guide->show();
        }
        Feed<StudyGuideInfo>(guide, screen);
        return guide;
    }
    StudyGuideInfoView* Help(const std::string& screen) {
        if (help == nullptr) {
            help = Make<StudyGuideInfoView>();
            help->SetScreen(QString::fromLatin1(kHelpId), QStringLiteral("HelpMessage"));
        }
        Feed<HelpMessageInfo>(help, screen);
        // The dialog is shown after each feed, then events run so its geometry is current when
        // read.
        help->show();
        QCoreApplication::processEvents();
        return help;
    }
    SupportVehicleView* Support(const std::string& screen) {
        if (support == nullptr) {
            support = Make<SupportVehicleView>();
            support->SetScreen(QString::fromLatin1(kSupportId), QStringLiteral("SupportVehicle"));
            support->resize(page->size());
            support->show();
        }
        Feed<SupportVehicleInfo>(support, screen);
        return support;
    }

    static void ClickRow(SupportVehicleView* view, int row) {
        // Clicks the centre of the row's first cell in viewport coordinates, where a mouse press
        // on the table lands.
        KSTableView* table = view->Table();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(view->Model()->index(row, 0)).center());
    }

    // Declared first, so it is constructed before the views and destroyed after every other
    // member.
    TempAppDir app;
    std::unique_ptr<QWidget> page;
    // Not owned: the page deletes these views; each stays null until the first Guide, Help or
    // Support call.
    StudyGuideView* guide = nullptr;
    StudyGuideInfoView* help = nullptr;
    SupportVehicleView* support = nullptr;
    // Every reply a view sends, in order; tests expect it empty when an action must stay inside
    // the view.
    std::vector<std::string> replies;
};

// ---- relearn guide ---------------------------------------------------------------------

TEST_F(StudyGuideViewsTest, FiveTopicsStandInMessageOrderUnderTheHeadingAndTheThirdAsksForItsText) {
    // Five topics, more than the module's three, so every entry of kFiveTopics must appear.
    StudyGuideView* view = Guide(GuideScreen("Arden>Ridgeline 1500>2012", 0, 5));
    EXPECT_EQ(view->Title()->Text(), QStringLiteral("Arden>Ridgeline 1500>2012"));
    EXPECT_EQ(view->Heading()->text(), QStringLiteral("Study Guide"));
    EXPECT_EQ(view->Heading()->objectName(), QStringLiteral("StudyGuide_Label"));

    const QList<FuncButton*> topics = view->ItemButtons();
    ASSERT_EQ(topics.size(), 5);
    // Each topic must start below the bottom of the one before, beginning at the heading, so the
    // buttons form one column in message order.
    int below = view->Heading()->geometry().bottom();
    for (int i = 0; i < topics.size(); ++i) {
        EXPECT_EQ(topics.at(i)->Text(), QString::fromLatin1(kFiveTopics[i].label));
        EXPECT_EQ(topics.at(i)->Id(), kFiveTopics[i].id);
        EXPECT_TRUE(topics.at(i)->isVisible());
        EXPECT_GT(topics.at(i)->y(), below) << kFiveTopics[i].label;
        EXPECT_EQ(topics.at(i)->width(), view->Heading()->width());
        below = topics.at(i)->geometry().bottom();
    }

    // Index 2 is Static relearn; its id travels in Buttons with action 4.
    QTest::mouseClick(topics.at(2), Qt::LeftButton);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front(), Ack("StudyGuide", kGuideId, 4, kFiveTopics[2].id));
}

// The longest names of a procedure among the module's languages, whole on their buttons.
TEST_F(StudyGuideViewsTest, LongTopicNamesAreShownWhole) {
    // Starts from the default screen and swaps only the topics, so any layout change comes from
    // the names alone.
    StudyGuideInfo info;
    ASSERT_TRUE(info.FromJson(GuideScreen()));
    const char* names[] = {"Riapprendimento automatico", "Reaprendizagem autom\u00E1tica",
                           "Samoczynne przyuczanie"};
    info.Items.clear();
    for (int i = 0; i < 3; ++i) info.Items.push_back(UIGuideItem{kFiveTopics[i].id, names[i], ""});
    StudyGuideView* view = Guide(info.ToJson());
    ASSERT_EQ(view->ItemButtons().size(), 3);
    for (FuncButton* button : view->ItemButtons()) {
        QLabel* caption = button->TextLabel();
        // A width at least the size hint means the caption is not cut, and a right edge before the
        // arrow means caption and arrow do not overlap.
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->text().toStdString();
        EXPECT_LE(caption->geometry().right(), button->ArrowLabel()->x()) << caption->text().toStdString();
    }
}

TEST_F(StudyGuideViewsTest, TheSensorCardIsShownAsTheModulesRichText) {
    StudyGuideView* view = Guide(GuideScreen());
    QTextEdit* card = view->ComponentPanel();
    EXPECT_TRUE(card->isReadOnly());
    const QString shown = card->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Sensor information"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("OE part number: AR-315-1100\n"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Valve nut torque: 4.0 N\u00B7m"))) << shown.toStdString();
    // No '<' in the plain text shows the card's markup was rendered, not printed; the newline
    // after the part number comes from its <br>.
    EXPECT_FALSE(shown.contains(QLatin1Char('<')));
}

TEST_F(StudyGuideViewsTest, ASecondGuideScreenChangesNothingNotEvenTheTitle) {
    StudyGuideView* view = Guide(GuideScreen("Arden>Ridgeline 1500>2012", 0, 3));
    // The widget list before the second screen; equality afterwards shows no widget was added,
    // removed or rebuilt.
    const QList<QWidget*> before = view->findChildren<QWidget*>();
    CarWidget* car = view->Car();

    // A new title, the truck layout and five topics must all be ignored by a guide already shown.
    Guide(GuideScreen("Brevik>Hauler>2019", 2, 5));
    EXPECT_EQ(view->Title()->Text(), QStringLiteral("Arden>Ridgeline 1500>2012"));
    EXPECT_EQ(view->Car(), car);
    EXPECT_EQ(car->LayoutCode(), 0);
    EXPECT_EQ(view->ItemButtons().size(), 3);
    EXPECT_EQ(view->TopButtons().size(), 3);
    EXPECT_EQ(view->BottomButtons().size(), 1);
    EXPECT_EQ(view->findChildren<QWidget*>(), before);
    EXPECT_TRUE(replies.empty());
}

struct LayoutCase {
    const char* name;
    int wheelType;
    QList<int> wheels;  // in the order the buttons are made
    // Whether the car picture is the six-wheel image.
    bool truck;
};

// The case's name in test listings, instead of its bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class StudyGuideCarLayoutTest : public StudyGuideViewsTest,
                                public ::testing::WithParamInterface<LayoutCase> {};

// Every layout frames the left front wheel first; a click moves the frame to
// another wheel and tells the module nothing.
TEST_P(StudyGuideCarLayoutTest, ShowsTheWheelsOfTheLayoutAndAClickOnlyMovesTheFrame) {
    const LayoutCase& c = GetParam();
    // Each case gets a new fixture, so this is the view's first screen and the layout comes from
    // c.wheelType.
    CarWidget* car = Guide(GuideScreen("Arden>Ridgeline 1500>2012", c.wheelType))->Car();
    ASSERT_NE(car, nullptr);
    UIAdapter* ui = UIAdapter::instance();
    EXPECT_EQ(car->size(), QSize(ui->LayoutSize(QStringLiteral("widget_carwidget_width")),
                                 ui->LayoutSize(QStringLiteral("widget_carwidget_height"))));
    EXPECT_EQ(car->CarLabel()->styleSheet().contains(QStringLiteral("car_wheel6.png")), c.truck);

    QList<int> codes;
    // Each wheel button's object name is its wheel code, read in the order the buttons were made.
    for (QRadioButton* wheel : car->WheelButtons()) codes.append(wheel->objectName().toInt());
    EXPECT_EQ(codes, c.wheels);
    ASSERT_TRUE(car->WheelButton(0)->isChecked());
    const QRect inside = car->rect();
    for (QRadioButton* wheel : car->WheelButtons()) {
        EXPECT_TRUE(inside.contains(wheel->geometry())) << wheel->objectName().toStdString();
    }
    // Wheel code 4 is the spare in the layouts that have one; for the others WheelButton(4) gives
    // null and the check is skipped.
    if (QRadioButton* spare = car->WheelButton(4)) {
        EXPECT_GT(spare->width(), spare->height()) << "the spare lies on its side";
        EXPECT_GT(spare->y(), car->CarLabel()->geometry().center().y()) << "under the car";
    }

    QRadioButton* rightRear = car->WheelButton(2);
    // After the click wheel 2 is checked and wheel 0 is not, so the wheels act as one exclusive
    // group.
    QTest::mouseClick(rightRear, Qt::LeftButton);
    EXPECT_TRUE(rightRear->isChecked());
    EXPECT_FALSE(car->WheelButton(0)->isChecked());
    EXPECT_TRUE(replies.empty());
}

// Trucks add codes 5 and 6 after the four car wheels, and the spare, code 4, comes last; code 9
// matches no layout and falls back to the car.
INSTANTIATE_TEST_SUITE_P(Layouts, StudyGuideCarLayoutTest,
                         ::testing::Values(LayoutCase{"Car", 0, {0, 1, 2, 3}, false},
                                           LayoutCase{"CarWithSpare", 1, {0, 1, 2, 3, 4}, false},
                                           LayoutCase{"Truck", 2, {0, 1, 2, 3, 5, 6}, true},
                                           LayoutCase{"TruckWithSpare", 3, {0, 1, 2, 3, 5, 6, 4}, true},
                                           LayoutCase{"UnknownCodeIsThePlainCar", 9, {0, 1, 2, 3}, false}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// ---- relearn text -----------------------------------------------------------------------

TEST_F(StudyGuideViewsTest, TheRelearnTextIsShownReadOnlyAndEachScreenReplacesIt) {
    const std::string first =
        "1. Set all tires to the placard pressure.\n2. Park the vehicle for at least 20 minutes so that "
        "the sensors go to sleep.";
    // Two screens on the same dialog: the second must replace the first text whole, and neither
    // sends a reply.
    StudyGuideInfoView* dialog = Help(HelpScreen(first));
    EXPECT_EQ(dialog->objectName(), QStringLiteral("StudyGuideInfoView"));
    EXPECT_EQ(dialog->Heading()->text(), QStringLiteral("Study Guide"));
    EXPECT_TRUE(dialog->TextPanel()->isReadOnly());
    EXPECT_EQ(dialog->TextPanel()->toPlainText(), QString::fromStdString(first));
    EXPECT_LT(dialog->Heading()->geometry().bottom(), dialog->TextPanel()->y());

    Help(HelpScreen("In the instrument cluster menu, choose TPMS."));
    EXPECT_EQ(dialog->TextPanel()->toPlainText(),
              QStringLiteral("In the instrument cluster menu, choose TPMS."));
    EXPECT_TRUE(replies.empty());
}

TEST_F(StudyGuideViewsTest, ALongRelearnTextScrollsInsideItsPanel) {
    std::string text;
    // Sixty lines are more than the panel's height, so the vertical scroll bar must have a range
    // and be shown.
    for (int step = 1; step <= 60; ++step)
        text += std::to_string(step) + ". One more step of the procedure.\n";
    StudyGuideInfoView* dialog = Help(HelpScreen(text));
    QScrollBar* bar = dialog->TextPanel()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_TRUE(bar->isVisible());
}

// ---- supported vehicles ----------------------------------------------------------------------

TEST_F(StudyGuideViewsTest, TwentyVehiclesFillASixRowTableWithAScrollBarAndTheFirstRowSendsItsVehicle) {
    SupportVehicleView* view = Support(SupportScreen(Vehicles(20)));
    EXPECT_EQ(view->Title()->Text(), QStringLiteral("Aurion>AR-315-1100"));
    UIAdapter* ui = UIAdapter::instance();
    const int width = ui->LayoutSize(QStringLiteral("table_sensor_activate_width"));
    const int rowHeight = ui->LayoutSize(QStringLiteral("table_sensor_activate_item_height"));
    KSTableView* table = view->Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->objectName(), QStringLiteral("SensorActivate_Table"));
    // Twenty rows exceed the six-row cap, so the table is six rows tall and scrolls; row 19 keeps
    // the same height as the rest.
    EXPECT_EQ(table->size(), QSize(width, rowHeight * 6));
    EXPECT_EQ(view->Model()->rowCount(), 20);
    EXPECT_TRUE(table->verticalScrollBar()->isVisible());
    EXPECT_GT(table->verticalScrollBar()->maximum(), 0);
    // The first row starts selected before any click.
    EXPECT_TRUE(table->selectionModel()->isRowSelected(0, QModelIndex()));
    EXPECT_EQ(table->rowHeight(19), rowHeight);

    // Header and columns: 25, 25 and 50 of the table's width.
    const int widths[] = {25 * width / 100, 25 * width / 100, 50 * width / 100};
    // With a width of 1000 the expected widths are 250, 250 and 500; with 998 the products
    // truncate to 249, 249 and 499.
    const char* titles[] = {"Brand", "Model", "Year"};
    ASSERT_EQ(view->HeaderLabels().size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view->HeaderLabels().at(i)->text(), QString::fromLatin1(titles[i]));
        EXPECT_EQ(view->HeaderLabels().at(i)->width(), widths[i]) << titles[i];
        EXPECT_EQ(table->columnWidth(i), widths[i]) << titles[i];
    }
    const QModelIndex second = view->Model()->index(1, 1);
    EXPECT_EQ(second.data().toString(), QStringLiteral("Model 2"));
    EXPECT_EQ(view->Model()->index(1, 2).data().toString(), QStringLiteral("2006"));
    // Cells are centred; Vehicles makes row 1 hold Model 2 and year 2006.
    EXPECT_EQ(second.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    // Clicking the first row, already selected, still sends its vehicle's id.
    ClickRow(view, 0);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front(), Ack("SupportVehicle", kSupportId, 4, 300000001));
}

TEST_F(StudyGuideViewsTest, AFewVehiclesMakeATableJustTheirHeight) {
    SupportVehicleView* view = Support(SupportScreen(Vehicles(2)));
    const int rowHeight =
        UIAdapter::instance()->LayoutSize(QStringLiteral("table_sensor_activate_item_height"));
    // With two vehicles the table is two rows tall and needs no scroll bar.
    EXPECT_EQ(view->Table()->height(), rowHeight * 2);
    EXPECT_FALSE(view->Table()->verticalScrollBar()->isVisible());
}

TEST_F(StudyGuideViewsTest, ALaterListReplacesOnlyTheRowsAndARowSendsTheVehicleItShows) {
    SupportVehicleView* view = Support(SupportScreen(Vehicles(3)));
    // Selects row 2 so the test can check that the next list clears the selection.
    ClickRow(view, 2);
    KSTableView* table = view->Table();
    const QList<QLabel*> header = view->HeaderLabels();

    std::list<UIVehicleItem> others = {UIVehicleItem{400000001, "Corvane", "Ranger", "2011"},
                                       UIVehicleItem{400000002, "Delvex", "Pioneer", "2014"}};
    Support(SupportScreen(others));
    // The table and header stay the same widgets; only the model's rows change.
    EXPECT_EQ(view->Table(), table);
    EXPECT_EQ(view->HeaderLabels(), header);
    EXPECT_EQ(view->Model()->rowCount(), 2);
    EXPECT_EQ(view->Model()->index(0, 0).data().toString(), QStringLiteral("Corvane"));
    EXPECT_FALSE(table->selectionModel()->hasSelection());

    // A screen without rows leaves the rows shown; a row still sends the vehicle it shows.
    Support(SupportScreen({}));
    // An empty Items list keeps the two rows from the screen before.
    EXPECT_EQ(view->Model()->rowCount(), 2);
    replies.clear();
    // Row 1 holds Delvex with id 400000002, from the later list, not the first.
    ClickRow(view, 1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front(), Ack("SupportVehicle", kSupportId, 4, 400000002));
}

TEST_F(StudyGuideViewsTest, AListThatStartsEmptyShowsTheRowsThatComeLater) {
    // A screen with ratios but no rows still builds the table, so rows sent later have somewhere
    // to go.
    SupportVehicleView* view = Support(SupportScreen({}));
    ASSERT_NE(view->Table(), nullptr);
    EXPECT_EQ(view->Model()->rowCount(), 0);
    Support(SupportScreen(Vehicles(8)));
    const int rowHeight =
        UIAdapter::instance()->LayoutSize(QStringLiteral("table_sensor_activate_item_height"));
    // Eight rows are more than six, so the height stops at six rows.
    EXPECT_EQ(view->Table()->height(), rowHeight * 6);
    EXPECT_EQ(view->Model()->rowCount(), 8);
    ClickRow(view, 0);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front(), Ack("SupportVehicle", kSupportId, 4, 300000001));
}

struct RatioCase {
    const char* name;
    // The ratios sent on the screen, which may be too many, too few or unusable.
    std::list<int> ratios;
    std::vector<int> parts;  // of 100: the three columns' shares of the width
};

// The case's name in test listings, instead of its bytes.
void PrintTo(const RatioCase& c, std::ostream* out) {
    *out << c.name;
}

class SupportVehicleColumnRatioTest : public StudyGuideViewsTest,
                                      public ::testing::WithParamInterface<RatioCase> {};

// Ratios that cannot give each column a width share the width equally.
TEST_P(SupportVehicleColumnRatioTest, HeaderAndColumnsShareTheTableWidth) {
    const RatioCase& c = GetParam();
    SupportVehicleView* view = Support(SupportScreen(Vehicles(4), c.ratios));
    const int width = UIAdapter::instance()->LayoutSize(QStringLiteral("table_sensor_activate_width"));
    ASSERT_EQ(view->HeaderLabels().size(), 3);
    for (int i = 0; i < 3; ++i) {
        // 33 stands for an equal split, width / 3; a width of 1000 gives 333 for each column,
        // while other parts scale as part * width / 100.
        const int expected = c.parts[i] == 33 ? width / 3 : c.parts[i] * width / 100;
        EXPECT_EQ(view->HeaderLabels().at(i)->width(), expected) << i;
        EXPECT_EQ(view->Table()->columnWidth(i), expected) << i;
    }
}

// Ratios past the third are dropped; two ratios, all zeros or any negative one give the equal
// split.
INSTANTIATE_TEST_SUITE_P(Ratios, SupportVehicleColumnRatioTest,
                         ::testing::Values(RatioCase{"TheModules", {25, 25, 50}, {25, 25, 50}},
                                           RatioCase{"MoreThanThree", {20, 20, 40, 20}, {20, 20, 40}},
                                           RatioCase{"OnlyTwo", {50, 50}, {33, 33, 33}},
                                           RatioCase{"AllZero", {0, 0, 0}, {33, 33, 33}},
                                           RatioCase{"ANegativeOne", {60, -10, 50}, {33, 33, 33}}),
                         [](const ::testing::TestParamInfo<RatioCase>& info) { return info.param.name; });

TEST_F(StudyGuideViewsTest, WithoutColumnRatiosThePageHasNoHeaderAndNoTable) {
    // An explicitly empty ratio list, not the default, so the page is built without a header or a
    // table.
    SupportVehicleView* view = Support(SupportScreen(Vehicles(5), {}));
    EXPECT_EQ(view->Table(), nullptr);
    EXPECT_TRUE(view->HeaderLabels().isEmpty());
    EXPECT_TRUE(view->findChildren<QTableView*>().isEmpty());
    // The tire picture and both bottom buttons still appear without the table.
    ASSERT_NE(view->TirePicture(), nullptr);
    EXPECT_EQ(view->BottomButtons().size(), 2);
    Support(SupportScreen(Vehicles(6)));  // later rows have nowhere to go
    EXPECT_EQ(view->Table(), nullptr);
}

// ---- replies -----------------------------------------------------------------------------

struct ReplyCase {
    const char* name;
    // Takes the fixture, so one call can feed a screen and click in the view it returns.
    std::function<void(StudyGuideViewsTest&)> act;
    std::string expected;  // empty: no reply at all
};

// The case's name in test listings, instead of its bytes.
void PrintTo(const ReplyCase& c, std::ostream* out) {
    *out << c.name;
}

class StudyGuideViewsReplyTest : public StudyGuideViewsTest,
                                 public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(StudyGuideViewsReplyTest, TheActionSendsExactlyThisReply) {
    const ReplyCase& c = GetParam();
    // Runs queued events so a reply posted by the action is recorded before the count.
    c.act(*this);
    QCoreApplication::processEvents();
    if (c.expected.empty()) {
        EXPECT_TRUE(replies.empty());
    } else {
        // Exactly one reply: a single action must not send twice.
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies.front(), c.expected);
    }
}

// Each case feeds a new view, acts once and gives the one reply expected. Action 5 comes from the
// title's back button with every button group -1; bottom buttons are pressed with click(), and
// their ids travel in BottomButtons.
const ReplyCase kReplyCases[] = {
    {"GuideProgramTab",
     [](StudyGuideViewsTest& t) {
         // Top button 1 is Program; its id travels in TopButtons.
         QTest::mouseClick(t.Guide(GuideScreen())->TopButtons().at(1), Qt::LeftButton);
     },
     Ack("StudyGuide", kGuideId, 4, -1, kGuideProgramTab)},
    {"GuideTabAlreadyShown",
     [](StudyGuideViewsTest& t) {
         // Top button 2 is the focused guide tab; clicking the tab already shown sends nothing.
         QTest::mouseClick(t.Guide(GuideScreen())->TopButtons().at(2), Qt::LeftButton);
     },
     ""},
    {"GuideFirstTopic",
     [](StudyGuideViewsTest& t) {
         // The first topic's id travels in Buttons.
         QTest::mouseClick(t.Guide(GuideScreen())->ItemButtons().at(0), Qt::LeftButton);
     },
     Ack("StudyGuide", kGuideId, 4, 900010002)},
    {"GuideBottomBack",
     [](StudyGuideViewsTest& t) { t.Guide(GuideScreen())->BottomButtons().at(0)->click(); },
     Ack("StudyGuide", kGuideId, 4, -1, -1, kGuideBack)},
    {"GuideTitleBack", [](StudyGuideViewsTest& t) { t.Guide(GuideScreen())->Title()->BackButton()->click(); },
     Ack("StudyGuide", kGuideId, 5)},
    {"HelpBack", [](StudyGuideViewsTest& t) { t.Help(HelpScreen("Drive."))->BackButton()->click(); },
     Ack("HelpMessage", kHelpId, 5)},
    {"SupportSecondRow",
     [](StudyGuideViewsTest& t) { StudyGuideViewsTest::ClickRow(t.Support(SupportScreen(Vehicles(20))), 1); },
     Ack("SupportVehicle", kSupportId, 4, 300000002)},
    {"SupportActivateTab",
     [](StudyGuideViewsTest& t) {
         // Top button 0 is Activate on the vehicle page, sent with that page's own tab id and
         // VisualId.
         QTest::mouseClick(t.Support(SupportScreen(Vehicles(3)))->TopButtons().at(0), Qt::LeftButton);
     },
     Ack("SupportVehicle", kSupportId, 4, -1, kSupportActivateTab)},
    {"SupportOpen",
     [](StudyGuideViewsTest& t) { t.Support(SupportScreen(Vehicles(3)))->BottomButtons().at(0)->click(); },
     Ack("SupportVehicle", kSupportId, 4, -1, -1, kSupportOpen)},
    {"SupportBottomBack",
     [](StudyGuideViewsTest& t) { t.Support(SupportScreen(Vehicles(3)))->BottomButtons().at(1)->click(); },
     Ack("SupportVehicle", kSupportId, 4, -1, -1, kSupportBack)},
    {"SupportTitleBack",
     [](StudyGuideViewsTest& t) { t.Support(SupportScreen(Vehicles(3)))->Title()->BackButton()->click(); },
     Ack("SupportVehicle", kSupportId, 5)},
};

// Each case is named by its name field, so a failing case shows that name in the test listing.
INSTANTIATE_TEST_SUITE_P(Views, StudyGuideViewsReplyTest, ::testing::ValuesIn(kReplyCases),
                         [](const ::testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

}  // namespace
