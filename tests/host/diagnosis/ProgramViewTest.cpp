// The programming page on the offscreen platform, fed with the module's
// screens as JSON: which replies the module's focus causes and in which order,
// the wheel chosen in the tables, the number base of the IDs (preference and
// header boxes), the grid of created IDs, and every reply as the exact text
// the module receives.
#include "AutoProgramView.h"
#include "CloneProgramView.h"
#include "ComboBox.h"
#include "KSTableView.h"
#include "ManualProgramView.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "ProgramModels.h"
#include "ProgramView.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "TempAppDir.h"
#include "TitlePanel.h"
#include "UIAdapter.h"
#include "UIRecords.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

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

// Visual ID of every screen built here; SetUp binds the view to it and every expected reply
// repeats it.
constexpr char kScreenId[] = "0008000000000000";

// Button IDs of the three tabs, the three modes and the two bottom buttons, matching what Screen
// puts in each list.
constexpr int kActivateTab = 700010001;
constexpr int kProgramTab = 800010001;
constexpr int kGuideTab = 900010001;
constexpr int kManualMode = 800010009;
constexpr int kCopyMode = 800010010;
constexpr int kCreateMode = 800010011;
constexpr int kFirstAction = 800010012;  // hand entry; copy and created IDs follow
constexpr int kBackButton = 800010015;

// The values serve as indexes into the mode buttons and as offsets from kFirstAction: kManual
// gives 800010012, kCopy 800010013 and kCreate 800010014.
enum Mode { kManual = 0, kCopy = 1, kCreate = 2 };

// The reply text exactly as the module receives it.
struct AckFields {
    // The defaults give a reply with action 4, -1 in every button field and the Hex format; each
    // helper below overrides fields by position in declaration order.
    int action = 4;
    int buttons = -1;
    int top = -1;
    int bottom = -1;
    int sub = -1;
    const char* format = "Hex";
};
// Built by concatenation so the comparison is exact, including field order and the empty Inputs
// and BtnText.
std::string Ack(const AckFields& f) {
    return std::string("{\"Data\":{\"UIType\":\"ProgramSensor\",\"VisualId\":\"") + kScreenId +
           "\",\"Action\":" + std::to_string(f.action) + ",\"Buttons\":" + std::to_string(f.buttons) +
           ",\"TopButtons\":" + std::to_string(f.top) + ",\"BottomButtons\":" + std::to_string(f.bottom) +
           ",\"SubButtons\":" + std::to_string(f.sub) +
           ",\"Items\":-1,\"Inputs\":\"\",\"SensorIdFormat\":\"" + f.format + "\",\"BtnText\":\"\"}}";
}
// TabAck fills TopButtons, ModeAck SubButtons and WheelAck Buttons, all with action 4;
// ModeAck(kCopyMode), for example, is the default reply with SubButtons 800010010.
std::string TabAck(int id) {
    return Ack({4, -1, id});
}
std::string ModeAck(int id) {
    return Ack({4, -1, -1, -1, id});
}
std::string WheelAck(int id) {
    return Ack({4, id});
}

// Focus marks the button the screen wants shown as chosen; on the first screen the view also
// answers the focused tab and mode.
UIButtonItem Button(int id, const std::string& label, bool focus = false) {
    UIButtonItem item;
    item.Id = id;
    item.Label = label;
    item.Focus = focus;
    return item;
}

// The module's value for a chosen wheel, by position code.
int WheelChoice(int position) {
    // Indexed by position code, so only codes 0 to 6 are valid; Screen uses codes 0 to 3, which
    // give 700010002 to 700010005.
    static const int kChoice[] = {700010002, 700010003, 700010004, 700010005,
                                  700010008, 700010006, 700010007};
    return kChoice[position];
}

// The read ID is set from the start, while the program ID stays empty in Screen until a test fills
// it.
ProgramWheelItem Wheel(int position, const std::string& programId, const std::string& readId) {
    ProgramWheelItem item;
    item.Id = WheelChoice(position);
    item.WheelPos = position;
    item.SensorState = true;
    item.ProgramId = programId;
    item.ActivateId = readId;
    return item;
}

// A programming screen as the module builds it for a vehicle with four wheels.
ProgramSensorInfo Screen(Mode mode) {
    ProgramSensorInfo info;
    info.VisualId = kScreenId;
    info.Title = "Arden>Ridgeline 1500>2012";
    info.WheelSelect = true;
    info.WheelType = 0;
    // Copy pages get three ratios (wheel, program ID, read ID, matching the columns 1 and 2 the
    // tests read), the other pages two.
    info.ColumnWidthRatio = mode == kCopy ? std::list<int>{20, 40, 40} : std::list<int>{30, 70};
    info.Items = {Wheel(0, "", "1A2B3C01"), Wheel(1, "", "1A2B3C02"), Wheel(2, "", "1A2B3C03"),
                  Wheel(3, "", "1A2B3C04")};
    // Only the Program tab is focused, and only the mode button of the requested Mode carries the
    // focus.
    info.TopButtons = {Button(kActivateTab, "Activate"), Button(kProgramTab, "Program", true),
                       Button(kGuideTab, "Study Guide")};
    info.SubButtons = {Button(kManualMode, "Enter ID", mode == kManual),
                       Button(kCopyMode, "Copy ID", mode == kCopy),
                       Button(kCreateMode, "Create IDs", mode == kCreate)};
    // The first bottom button's ID depends on the mode, so a reply to it shows which page sent it.
    info.BottomButtons = {Button(kFirstAction + mode, "OK"), Button(kBackButton, "Back")};
    return info;
}

QStringList CreatedIds(int count) {
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids.append(QStringLiteral("A0B0C0%1").arg(i, 2, 16, QLatin1Char('0')).toUpper());
    return ids;
}

QString Cell(const QAbstractItemModel* model, int row, int column) {
    return model->data(model->index(row, column)).toString();
}

// Returns -1 unless exactly one row is selected, so both a lost selection and a doubled one fail
// the comparison.
int SelectedRow(const KSTableView* table) {
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.front().row() : -1;
}

class ProgramViewTest : public ::testing::Test {
public:
    void SetUp() override {
        // The view is a child of window, so resetting window in TearDown deletes the view too.
        window = std::make_unique<QWidget>();
        window->resize(UIAdapter::instance()->WindowSize());
        view = new ProgramView(window.get());
        // Binds the view to the same screen ID and UI type that every expected reply carries.
        view->SetScreen(QString::fromLatin1(kScreenId), QStringLiteral("ProgramSensor"));
        // With the view as context, the connection ends when the view is deleted, so no reply
        // reaches a finished fixture.
        QObject::connect(view, &ProgramView::SignalResponeData, view,
                         [this](const QString& data) { replies.push_back(data.toStdString()); });
    }
    void TearDown() override {
        window.reset();
        // Objects posted for deletion during the test are destroyed here, before the next test
        // builds a new window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The screen as the window hands it over: read from the module's JSON.
    void Show(const ProgramSensorInfo& screen) {
        ProgramSensorInfo read;
        // Round-trips through ToJson and FromJson so the view gets only what survives parsing; a
        // parse failure stops the test.
        ASSERT_TRUE(read.FromJson(screen.ToJson()));
        view->OnUpdateData(read);
        // Lets queued work triggered by the update run before the test checks the replies.
        QCoreApplication::processEvents();
    }
    // The window shows the view once it holds the first screen.
    void ShowWindow() {
        window->show();
        QCoreApplication::processEvents();
    }
    // Shows the window first and the screen second, then drops the replies that screen caused, so
    // the test starts with a visible page and no replies.
    void ShowAndClear(const ProgramSensorInfo& screen) {
        ShowWindow();
        Show(screen);
        replies.clear();
    }

    void ClickCell(KSTableView* table, int row, int column) {
        // visualRect is in viewport coordinates, so the click goes to the viewport at the cell's
        // centre.
        const QRect cell = table->visualRect(table->model()->index(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCoreApplication::processEvents();
    }

    // Declared first, so it is built before, and destroyed after, the window and the view.
    TempAppDir app;
    std::unique_ptr<QWidget> window;
    ProgramView* view = nullptr;
    std::vector<std::string> replies;
};

// ---- focus, pages and the chosen wheel -------------------------------------------

TEST_F(ProgramViewTest, TheFirstScreenAnswersTabThenModeThenTheFirstWheelWhenShown) {
    // The window is not shown yet, so only the tab and the mode focus are answered.
    Show(Screen(kCopy));
    // During the update: the focused tab, then the focused mode.
    EXPECT_EQ(replies, (std::vector<std::string>{TabAck(kProgramTab), ModeAck(kCopyMode)}));
    // Pages are built only when their mode is focused; here only the copy page exists.
    ASSERT_NE(view->ClonePage(), nullptr);
    EXPECT_EQ(view->ManualPage(), nullptr);
    EXPECT_EQ(view->AutoPage(), nullptr);
    EXPECT_EQ(view->Stack()->currentWidget(), view->ClonePage());
    EXPECT_EQ(view->Title()->Text(), QStringLiteral("Arden>Ridgeline 1500>2012"));
    EXPECT_TRUE(view->TopButtons().at(1)->isChecked());
    EXPECT_TRUE(view->SubButtons().at(1)->isChecked());

    // The page reports its wheel when the window shows the view.
    ShowWindow();
    EXPECT_EQ(replies,
              (std::vector<std::string>{TabAck(kProgramTab), ModeAck(kCopyMode), WheelAck(700010002)}));

    // The same screen again changes no focus and answers nothing.
    Show(Screen(kCopy));
    // Still three replies: an unchanged screen adds none.
    EXPECT_EQ(replies.size(), 3u);
}

TEST_F(ProgramViewTest, AThirdRowClickIsAnsweredAndSurvivesTheNextScreen) {
    ShowAndClear(Screen(kCopy));
    KSTableView* table = view->ClonePage()->Table();
    ASSERT_NE(table, nullptr);

    // Row 2, column 1 sends the third wheel's value, 700010004.
    ClickCell(table, 2, 1);
    EXPECT_EQ(replies, (std::vector<std::string>{WheelAck(700010004)}));
    EXPECT_EQ(SelectedRow(table), 2);

    // The wheel's picture cell and the read-ID cell choose the row as well.
    ClickCell(table, 3, 0);
    ClickCell(table, 2, 2);
    EXPECT_EQ(replies,
              (std::vector<std::string>{WheelAck(700010004), WheelAck(700010005), WheelAck(700010004)}));

    // The module writes the programmed ID into the row; the row stays chosen.
    ProgramSensorInfo programmed = Screen(kCopy);
    // std::next reaches the third row without indexing.
    std::next(programmed.Items.begin(), 2)->ProgramId = "1A2B3C03";
    replies.clear();
    Show(programmed);
    // The new screen neither resets the choice nor sends the wheel again.
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(SelectedRow(table), 2);
    EXPECT_EQ(view->ClonePage()->Row(), 2);
    EXPECT_EQ(Cell(table->model(), 2, 1), QStringLiteral("1A2B3C03"));
}

// A later screen answers a press the technician made, possibly before the
// next press: its focus only shows, or two presses in flight would ask for
// each other's mode without end. Each page still reports its wheel when shown.
TEST_F(ProgramViewTest, ALaterScreensModeShowsWithoutAnAnswerAndEachPageReportsItsOwnWheel) {
    ShowAndClear(Screen(kCopy));
    ClickCell(view->ClonePage()->Table(), 3, 1);

    // The module moves the focus to the hand entry: the new page's first wheel only.
    replies.clear();
    // The manual page is new and the window is already visible, so it reports its first wheel; the
    // change of mode itself is not answered.
    Show(Screen(kManual));
    EXPECT_EQ(replies, (std::vector<std::string>{WheelAck(700010002)}));
    ASSERT_NE(view->ManualPage(), nullptr);
    EXPECT_EQ(view->Stack()->currentWidget(), view->ManualPage());
    EXPECT_EQ(view->ManualPage()->Model()->columnCount(), ManualProgramModel::kColumnCount);

    // Back to the copy page: the page is kept, and it reports the wheel chosen on it.
    CloneProgramView* copyPage = view->ClonePage();
    replies.clear();
    // The kept copy page reports row 3, the wheel clicked before leaving it, as 700010005.
    Show(Screen(kCopy));
    EXPECT_EQ(view->ClonePage(), copyPage);
    EXPECT_EQ(replies, (std::vector<std::string>{WheelAck(700010005)}));
    EXPECT_EQ(SelectedRow(copyPage->Table()), 3);
}

TEST_F(ProgramViewTest, ATabOrModeButtonBeyondTheThirdAndABottomButtonBeyondTheSecondAreNotShown) {
    // Each list gets one button more than the view shows; the extra mode is focused to check that
    // its focus is ignored.
    ProgramSensorInfo screen = Screen(kCopy);
    screen.TopButtons.push_back(Button(100001001, "Support list"));
    screen.SubButtons.push_back(Button(800010099, "More", true));
    screen.BottomButtons.push_back(Button(800010098, "Extra"));
    Show(screen);
    EXPECT_EQ(view->TopButtons().size(), ProgramView::kTabCount);
    EXPECT_EQ(view->SubButtons().size(), ProgramView::kModeCount);
    EXPECT_EQ(view->BottomButtons().size(), ProgramView::kBottomButtonCount);
    // The fourth mode's focus opens no page and is not answered.
    EXPECT_EQ(replies, (std::vector<std::string>{TabAck(kProgramTab), ModeAck(kCopyMode)}));
    // Only the copy page was built, so the focused fourth mode created nothing.
    EXPECT_EQ(view->Stack()->count(), 1);
    EXPECT_EQ(view->Stack()->currentWidget(), view->ClonePage());
    for (RadioButton* tab : view->TopButtons()) EXPECT_NE(tab->Text(), QStringLiteral("Support list"));
}

TEST_F(ProgramViewTest, ScreensWithoutColumnWidthsGiveAPageWithoutTable) {
    // An empty list and all-zero ratios both count as no widths.
    const std::list<int> widthless[] = {{}, {0, 0, 0}};
    for (const std::list<int>& ratios : widthless) {
        // A second view under the same, unshown window, so no wheel reply can arise.
        ProgramView bare(window.get());
        std::vector<std::string> answers;
        QObject::connect(&bare, &ProgramView::SignalResponeData,
                         [&answers](const QString& data) { answers.push_back(data.toStdString()); });
        ProgramSensorInfo screen = Screen(kCopy);
        screen.ColumnWidthRatio = ratios;
        ProgramSensorInfo read;
        ASSERT_TRUE(read.FromJson(screen.ToJson()));
        // Two identical updates: the first answers the tab and the mode, the second nothing, which
        // gives two answers.
        bare.OnUpdateData(read);
        bare.OnUpdateData(read);
        ASSERT_NE(bare.ClonePage(), nullptr);
        EXPECT_EQ(bare.ClonePage()->Table(), nullptr);
        EXPECT_TRUE(bare.ClonePage()->HeaderCells().isEmpty());
        EXPECT_EQ(answers.size(), 2u);
    }
}

// ---- number base of the IDs ------------------------------------------------------

TEST_F(ProgramViewTest, TheDecimalPreferenceShowsBothIdColumnsInDecimalAndReachesTheReplyAfterTheNextScreen) {
    // The test expects the value 0 to select decimal, which shows as box index 1.
    SetPreference(PreferenceKeys::kSensorIdFormat, 0);
    ProgramSensorInfo screen = Screen(kCopy);
    screen.Items.front().ProgramId = "1A2B3C4D";
    screen.Items.front().ActivateId = "1A2B3C4D";
    ShowAndClear(screen);

    CloneProgramView* page = view->ClonePage();
    const QAbstractItemModel* model = page->Table()->model();
    EXPECT_EQ(page->ProgramIdBox()->currentIndex(), 1);
    EXPECT_EQ(page->ActivateIdBox()->currentIndex(), 1);
    // 1A2B3C4D in decimal is 26·16^6 + 43·16^4 + 60·16^2 + 77 = 439041101.
    EXPECT_EQ(Cell(model, 0, 1), QStringLiteral("439041101"));
    EXPECT_EQ(Cell(model, 0, 2), QStringLiteral("439041101"));
    EXPECT_EQ(Cell(model, 1, 1), QString());  // nothing to program yet
    // 1A2B3C02 is 439041024 + 2 = 439041026.
    EXPECT_EQ(Cell(model, 1, 2), QStringLiteral("439041026"));

    // The base chosen while the page was built is not known to the view yet.
    view->BottomButtons().at(0)->click();
    EXPECT_EQ(replies.back(), Ack({4, -1, -1, kFirstAction + kCopy}));

    // The next screen arrives in hexadecimal, is shown in decimal again, and now the reply says so.
    Show(screen);
    EXPECT_EQ(Cell(model, 0, 1), QStringLiteral("439041101"));
    // Row 3's read ID, 1A2B3C04, shows as 439041028.
    EXPECT_EQ(Cell(model, 3, 2), QStringLiteral("439041028"));
    view->BottomButtons().at(0)->click();
    EXPECT_EQ(replies.back(), Ack({4, -1, -1, kFirstAction + kCopy, -1, "Dec"}));
}

TEST_F(ProgramViewTest, TheDecimalPreferenceAppliesToTheHandEntryAndTheCreatedIds) {
    SetPreference(PreferenceKeys::kSensorIdFormat, 0);
    ProgramSensorInfo manual = Screen(kManual);
    manual.Items.back().ProgramId = "FF";
    ShowAndClear(manual);
    EXPECT_EQ(view->ManualPage()->ProgramIdBox()->currentIndex(), 1);
    // FF becomes 255, while row 0 has no program ID and stays empty.
    EXPECT_EQ(Cell(view->ManualPage()->Model(), 3, 1), QStringLiteral("255"));
    EXPECT_EQ(Cell(view->ManualPage()->Model(), 0, 1), QString());

    ProgramSensorInfo created = Screen(kCreate);
    // The empty middle ID keeps its cell empty in decimal too.
    created.AutomaticId = {"0000FF", "", "1A2B3C4D"};
    Show(created);
    const AutoProgramModel* grid = view->AutoPage()->Model();
    EXPECT_EQ(Cell(grid, 0, 0), QStringLiteral("255"));
    EXPECT_EQ(Cell(grid, 0, 1), QString());
    EXPECT_EQ(Cell(grid, 0, 2), QStringLiteral("439041101"));
}

// A header box switched to decimal and back: which column it rewrites.
struct BaseBoxCase {
    const char* name;
    Mode mode;
    // The getters run after the screen is shown, since the pages exist only then.
    std::function<ComboBox*(ProgramView*)> box;
    std::function<QAbstractItemModel*(ProgramView*)> model;
    // The model column the box rewrites: 1 for program IDs, 2 for read IDs.
    int column;
};

void PrintTo(const BaseBoxCase& c, std::ostream* out) {
    *out << c.name;
}

class ProgramBaseBoxTest : public ProgramViewTest, public ::testing::WithParamInterface<BaseBoxCase> {};

TEST_P(ProgramBaseBoxTest, DecimalAndBackGivesUpperCaseHexadecimalAndLeavesEmptyIdsEmpty) {
    const BaseBoxCase& c = GetParam();
    ProgramSensorInfo screen = Screen(c.mode);
    const char* const ids[] = {"1a2b3c4d", "", "00ff", "1A2B3C04"};
    int i = 0;
    // Both ID fields of each row get the same text, covering lower case, empty, leading zeros and
    // upper case.
    for (ProgramWheelItem& row : screen.Items) row.ProgramId = row.ActivateId = ids[i++];
    ShowAndClear(screen);
    ComboBox* box = c.box(view);
    const QAbstractItemModel* model = c.model(view);
    ASSERT_NE(box, nullptr);

    // Index 1 is decimal: 1a2b3c4d gives 439041101 and 00ff gives 255.
    box->setCurrentIndex(1);
    EXPECT_EQ(Cell(model, 0, c.column), QStringLiteral("439041101"));
    EXPECT_EQ(Cell(model, 1, c.column), QString());
    EXPECT_EQ(Cell(model, 2, c.column), QStringLiteral("255"));

    // Back in hexadecimal, the lower-case input comes out upper case, and 00ff loses its leading
    // zeros as FF.
    box->setCurrentIndex(0);
    EXPECT_EQ(Cell(model, 0, c.column), QStringLiteral("1A2B3C4D"));
    EXPECT_EQ(Cell(model, 1, c.column), QString());
    EXPECT_EQ(Cell(model, 2, c.column), QStringLiteral("FF"));
    // Choosing a base answers nothing by itself.
    EXPECT_TRUE(replies.empty());
}

const BaseBoxCase kBaseBoxCases[] = {
    {"HandEntryProgramId", kManual, [](ProgramView* v) { return v->ManualPage()->ProgramIdBox(); },
     [](ProgramView* v) -> QAbstractItemModel* { return v->ManualPage()->Model(); }, 1},
    {"CopyProgramId", kCopy, [](ProgramView* v) { return v->ClonePage()->ProgramIdBox(); },
     [](ProgramView* v) -> QAbstractItemModel* { return v->ClonePage()->Model(); }, 1},
    {"CopyReadId", kCopy, [](ProgramView* v) { return v->ClonePage()->ActivateIdBox(); },
     [](ProgramView* v) -> QAbstractItemModel* { return v->ClonePage()->Model(); }, 2},
};

// The case name becomes the test's name suffix, so it has to stay a valid identifier.
INSTANTIATE_TEST_SUITE_P(Boxes, ProgramBaseBoxTest, ::testing::ValuesIn(kBaseBoxCases),
                         [](const ::testing::TestParamInfo<BaseBoxCase>& info) { return info.param.name; });

TEST_F(ProgramViewTest, ABaseChosenInABoxLastsForThePagesLife) {
    ProgramSensorInfo screen = Screen(kCopy);
    screen.Items.front().ProgramId = "1A2B3C4D";
    ShowAndClear(screen);
    // Chosen on the box itself rather than by preference; then the page is left and shown again.
    view->ClonePage()->ProgramIdBox()->setCurrentIndex(1);
    Show(Screen(kManual));
    Show(screen);
    EXPECT_EQ(view->ClonePage()->ProgramIdBox()->currentIndex(), 1);
    EXPECT_EQ(Cell(view->ClonePage()->Model(), 0, 1), QStringLiteral("439041101"));
    // The read IDs keep their own base.
    EXPECT_EQ(Cell(view->ClonePage()->Model(), 0, 2), QStringLiteral("1A2B3C01"));
}

// ---- created IDs -----------------------------------------------------------------

struct GridCase {
    const char* name;
    int ids;
};

void PrintTo(const GridCase& c, std::ostream* out) {
    *out << c.name;
}

class ProgramGridTest : public ProgramViewTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(ProgramGridTest, CreatedIdsFillTheGridRowByRow) {
    const int count = GetParam().ids;
    const QStringList ids = CreatedIds(count);
    ProgramSensorInfo screen = Screen(kCreate);
    for (const QString& id : ids) screen.AutomaticId.push_back(id.toStdString());
    ShowAndClear(screen);
    ASSERT_NE(view->AutoPage(), nullptr);
    EXPECT_EQ(view->Stack()->currentWidget(), view->AutoPage());
    const AutoProgramModel* grid = view->AutoPage()->Model();
    // The grid stays four by four whatever the number of IDs.
    ASSERT_EQ(grid->rowCount(), 4);
    ASSERT_EQ(grid->columnCount(), 4);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Cells are read row by row: the fifth ID of FiveFillARowAndABit is number 4, at row
            // 1, column 0; IDs beyond the sixteenth are not shown.
            const int number = row * 4 + column;
            EXPECT_EQ(Cell(grid, row, column), number < count ? ids.at(number) : QString())
                << "cell " << row << "," << column;
        }
    }
    // The grid is for reading: a click chooses nothing and answers nothing.
    EXPECT_FALSE(view->AutoPage()->Table()->isEnabled());
}

// Covers no IDs, a partial second row, an exactly full grid and more IDs than cells.
const GridCase kGridCases[] = {
    {"None", 0}, {"FiveFillARowAndABit", 5}, {"Sixteen", 16}, {"EighteenShowSixteen", 18}};

INSTANTIATE_TEST_SUITE_P(Created, ProgramGridTest, ::testing::ValuesIn(kGridCases),
                         [](const ::testing::TestParamInfo<GridCase>& info) { return info.param.name; });

TEST_F(ProgramViewTest, ANewRunReplacesTheCreatedIds) {
    ProgramSensorInfo screen = Screen(kCreate);
    screen.AutomaticId = {"A1", "A2", "A3"};
    ShowAndClear(screen);
    // Three IDs, then one: the old second and third IDs are gone, not just the first overwritten.
    screen.AutomaticId = {"B1"};
    Show(screen);
    EXPECT_EQ(Cell(view->AutoPage()->Model(), 0, 0), QStringLiteral("B1"));
    EXPECT_EQ(Cell(view->AutoPage()->Model(), 0, 1), QString());
}

// ---- replies -----------------------------------------------------------------------

struct ReplyCase {
    const char* name;
    Mode mode;
    std::function<void(ProgramView*)> act;
    std::string expected;  // empty: no reply at all
};

void PrintTo(const ReplyCase& c, std::ostream* out) {
    *out << c.name;
}

class ProgramReplyTest : public ProgramViewTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ProgramReplyTest, TheActionSendsExactlyThisReply) {
    const ReplyCase& c = GetParam();
    ShowAndClear(Screen(c.mode));
    c.act(view);
    // Lets any reply queued by the action arrive before the check.
    QCoreApplication::processEvents();
    if (c.expected.empty()) {
        EXPECT_TRUE(replies.empty());
    } else {
        // Exactly one reply: a second would mean the action also answered something else.
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies.front(), c.expected);
    }
}

// Clicks column 1, which every table tested here has; the test body processes the events.
void ClickRow(KSTableView* table, int row) {
    const QRect cell = table->visualRect(table->model()->index(row, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Each case starts from a shown screen of its mode with replies cleared; an empty expected text
// means the action has to stay unanswered, as for a tab or mode already checked.
const ReplyCase kReplyCases[] = {
    {"ActivationTab", kCopy, [](ProgramView* v) { QTest::mouseClick(v->TopButtons().at(0), Qt::LeftButton); },
     TabAck(kActivateTab)},
    {"GuideTab", kManual, [](ProgramView* v) { QTest::mouseClick(v->TopButtons().at(2), Qt::LeftButton); },
     TabAck(kGuideTab)},
    {"TheCheckedTabAgain", kCopy,
     [](ProgramView* v) { QTest::mouseClick(v->TopButtons().at(1), Qt::LeftButton); }, ""},
    {"HandEntryMode", kCopy, [](ProgramView* v) { QTest::mouseClick(v->SubButtons().at(0), Qt::LeftButton); },
     ModeAck(kManualMode)},
    {"CreatedIdsMode", kCopy,
     [](ProgramView* v) { QTest::mouseClick(v->SubButtons().at(2), Qt::LeftButton); }, ModeAck(kCreateMode)},
    {"TheCheckedModeAgain", kCopy,
     [](ProgramView* v) { QTest::mouseClick(v->SubButtons().at(1), Qt::LeftButton); }, ""},
    {"SecondWheelOnTheHandEntryPage", kManual, [](ProgramView* v) { ClickRow(v->ManualPage()->Table(), 1); },
     WheelAck(700010003)},
    {"FourthWheelOnTheCopyPage", kCopy, [](ProgramView* v) { ClickRow(v->ClonePage()->Table(), 3); },
     WheelAck(700010005)},
    {"HandEntryAction", kManual, [](ProgramView* v) { v->BottomButtons().at(0)->click(); },
     Ack({4, -1, -1, kFirstAction + kManual})},
    {"CopyAction", kCopy, [](ProgramView* v) { v->BottomButtons().at(0)->click(); },
     Ack({4, -1, -1, kFirstAction + kCopy})},
    {"CreatedIdsAction", kCreate, [](ProgramView* v) { v->BottomButtons().at(0)->click(); },
     Ack({4, -1, -1, kFirstAction + kCreate})},
    {"BackButtonBelow", kCopy, [](ProgramView* v) { v->BottomButtons().at(1)->click(); },
     Ack({4, -1, -1, kBackButton})},
    {"ReadIdsInDecimalThenAction", kCopy,
     [](ProgramView* v) {
         // Only the read-ID box sets the reply format: decimal gives Dec, and switching back
         // restores Hex.
         v->ClonePage()->ActivateIdBox()->setCurrentIndex(1);
         v->BottomButtons().at(0)->click();
     },
     Ack({4, -1, -1, kFirstAction + kCopy, -1, "Dec"})},
    {"ReadIdsInDecimalAndBackThenAction", kCopy,
     [](ProgramView* v) {
         v->ClonePage()->ActivateIdBox()->setCurrentIndex(1);
         v->ClonePage()->ActivateIdBox()->setCurrentIndex(0);
         v->BottomButtons().at(0)->click();
     },
     Ack({4, -1, -1, kFirstAction + kCopy})},
    {"ProgramIdsInDecimalLeaveTheFormat", kCopy,
     [](ProgramView* v) {
         // The program-ID box changes only how the cells read, not the format the module is told.
         v->ClonePage()->ProgramIdBox()->setCurrentIndex(1);
         v->BottomButtons().at(0)->click();
     },
     Ack({4, -1, -1, kFirstAction + kCopy})},
    {"FormatDecimal", kCreate,
     [](ProgramView* v) {
         v->OnIdFormatChanged(kSensorIdDecimal);
         v->BottomButtons().at(0)->click();
     },
     Ack({4, -1, -1, kFirstAction + kCreate, -1, "Dec"})},
    {"AnyOtherFormatIsHex", kCreate,
     [](ProgramView* v) {
         v->OnIdFormatChanged(kSensorIdDecimal);
         // kSensorIdDecimal gives Dec; the cast value 7 is not decimal, so the reply is Hex again.
         v->OnIdFormatChanged(static_cast<SensorIdFormat>(7));
         v->BottomButtons().at(0)->click();
     },
     Ack({4, -1, -1, kFirstAction + kCreate})},
    {"BackButtonOfTheTitle", kCopy, [](ProgramView* v) { v->Title()->BackButton()->click(); }, Ack({5})},
    {"CreatedIdsGridClick", kCreate,
     [](ProgramView* v) {
         // The grid is disabled, so this click reaches no row and nothing is sent.
         KSTableView* grid = v->AutoPage()->Table();
         QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                           grid->visualRect(grid->model()->index(0, 0)).center());
     },
     ""},
};

INSTANTIATE_TEST_SUITE_P(Programming, ProgramReplyTest, ::testing::ValuesIn(kReplyCases),
                         [](const ::testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

TEST_F(ProgramViewTest, TheBottomButtonsKeepTheirTextsAndTakeTheIdsOfEachScreen) {
    ShowAndClear(Screen(kCopy));
    ProgramSensorInfo created = Screen(kCreate);
    // The new label does not show: the button keeps the OK of the first screen but answers with
    // the created-IDs action ID.
    created.BottomButtons.front().Label = "Start";
    Show(created);
    replies.clear();
    EXPECT_EQ(view->BottomButtons().at(0)->text(), QStringLiteral("OK"));
    view->BottomButtons().at(0)->click();
    EXPECT_EQ(replies, (std::vector<std::string>{Ack({4, -1, -1, kFirstAction + kCreate})}));
}

}  // namespace
