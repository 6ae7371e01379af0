// The favourites window on a real SQLite file: the cards of the stored
// vehicles, starring and un-starring them by mouse, and the restart of a
// diagnosis on a starred one.
#include "CollectionInfoTable.h"
#include "CollectionView.h"
#include "CollectionWindow.h"
#include "DatabaseFixture.h"
#include "KSTableView.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "ShellTestSupport.h"
#include "StoredVehicle.h"
#include "TitlePanel.h"
#include "UIAdapter.h"
#include "VehicleListDelegate.h"
#include "VehicleListModel.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTranslator>

#include <memory>
#include <ostream>

// Readable failures: QString and QStringList print as their text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Seven vehicles as the module stores them. Prairie 2013 is sold in two areas
// under the same ids; the make of the fourth is written in Chinese.
const QList<CollectionInfo> kSeven = {
    Vehicle("10/1/2", "Arden", "Prairie", "2013", "104"),
    Vehicle("10/1/2", "Arden", "Prairie", "2013", "105"),
    Vehicle("11/4/7", "Baltica", "Nordwind Touring Estate", "2018", "105"),
    Vehicle("12/2/1", QString::fromUtf8("阿登"), QString::fromUtf8("草原"), "2015", "109"),
    Vehicle("13/9/3", "Calloway", "Ridge", "2020", "104"),
    Vehicle("14/1/1", "Dunmore", "Vale", "2011", "104"),
    Vehicle("15/6/4", "Elstar", "Comet", "2019", "106"),
};

// Selects all six stored columns of every row; Rows joins them with "|", so a starred Prairie of
// area 104 reads "10/1/2|Arden|Prairie|2013|104|1" and an un-starred one ends in "|0". There is no
// ORDER BY, so the expected lists assume rows come back in the order they were saved.
const QString kAllRows =
    QStringLiteral("SELECT id, model, submodel, year, area, statu FROM collection_info_table");

// Chooses which part of a card Click aims at: the card body at its year line, the star, or the
// report entry.
enum class Spot { Card, Star, Report };

// Answers the toolkit's translation of the two page texts.
class GermanTexts : public QTranslator {
public:
    // Reports the translator as holding texts, since it loads no file to fill itself.
    bool isEmpty() const override { return false; }
    // Answers only the "CollectionView" context. A null QString everywhere else makes the toolkit
    // fall back to the source text, so only the title and the count pattern change.
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "CollectionView") != 0) return QString();
        if (qstrcmp(sourceText, "Favorites") == 0) return QStringLiteral("Favoriten");
        // The pattern keeps its %1 so the view can still fill in the number: with two records the
        // count label reads "[2]".
        if (qstrcmp(sourceText, "(%1)") == 0) return QStringLiteral("[%1]");
        return QString();
    }
};

}  // namespace

// Each test saves records through the module's own table class and opens the window. It then
// drives the table with mouse events on its viewport and checks the cards, the signals emitted and
// the rows as stored on disk.
class CollectionViewTest : public DatabaseFixture {
protected:
    // The window is destroyed first, while the connections still exist; only then does the base
    // class remove them.
    void TearDown() override {
        window_.reset();
        DatabaseFixture::TearDown();
    }

    // Vehicle leaves every record starred, so each saved row stores statu 1 until a star click
    // changes it.
    void Save(const QList<CollectionInfo>& records) {
        {
            CollectionInfoTable table(LocalDatabase::kCollectionConnection);
            table.CreateTable();
            for (const CollectionInfo& record : records) table.SaveVehicle(record);
        }
        // The table object is gone by the end of the block above, before its connection name is
        // removed here.
        LocalDatabase::RemoveConnection(LocalDatabase::kCollectionConnection);
    }

    // The favourites window as the home window holds it: in a page area of
    // the main window's size, shown.
    CollectionView* Open() {
        // window_ owns the page area and, through parenting, the CollectionWindow. Resetting
        // window_ destroys both and leaves collection_ pointing at nothing until the next Open.
        window_ = std::make_unique<QWidget>();
        // A fixed main-window size gives the table a known width, which the column-width checks
        // divide by three.
        window_->setFixedSize(UIAdapter::instance()->WindowSize());
        collection_ = new CollectionWindow(window_.get());
        // Showing the window lays it out, so visualRect and the grabbed pixels match what a user
        // would see.
        window_->show();
        return collection_->View();
    }

    // Records fill the grid row by row, kColumns to a row: with three columns, record 4 is row 1,
    // column 1, and record 6 is row 2, column 0.
    QModelIndex IndexOf(int record) const {
        return collection_->View()->Model()->index(record / CollectionView::kColumns,
                                                   record % CollectionView::kColumns);
    }

    // Gets the same geometry the delegate paints with, from the cell's rectangle on screen and the
    // record held in that cell. Clicks and pixel counts therefore land on what is drawn.
    VehicleListDelegate::CardGeometry CardOf(int record) const {
        CollectionView* view = collection_->View();
        const QModelIndex index = IndexOf(record);
        return view->Delegate()->Geometry(view->Table()->visualRect(index),
                                          index.data(Qt::UserRole).value<CollectionInfo>());
    }

    // For Spot::Card the point is the card's horizontal centre at the top of the year line. That
    // is below the star, which sits above the make line.
    void Click(int record, Spot spot) {
        const VehicleListDelegate::CardGeometry card = CardOf(record);
        // Low on the card, clear of the star.
        const QPoint point = spot == Spot::Star     ? card.star.center()
                             : spot == Spot::Report ? card.report.center()
                                                    : QPoint(card.card.center().x(), card.year.top());
        // Item views take their mouse input on the viewport, so the click goes there and not to
        // the table widget.
        QTest::mouseClick(collection_->View()->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }

    // Reads the starred state from the model's copy of the record, not from the database; the
    // stored rows are checked separately through Rows.
    bool RecordStatu(int record) const {
        return IndexOf(record).data(Qt::UserRole).value<CollectionInfo>().Statu();
    }

    // Bright pixels inside the text lines of a card: the text of a starred card is white.
    int WhiteTextPixels(int record) const {
        const VehicleListDelegate::CardGeometry card = CardOf(record);
        const QImage image = collection_->View()->Table()->viewport()->grab().toImage();
        int count = 0;
        for (const QRect& line : {card.brand, card.model, card.year}) {
            // A text line may reach past the card's edge, so only the part on the card is counted.
            const QRect inside = line.intersected(card.card);
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.alpha() == 255 && c.red() > 200 && c.green() > 200 && c.blue() > 200) ++count;
                }
            }
        }
        return count;
    }

    std::unique_ptr<QWidget> window_;
    // Non-owning; it stays valid only while window_ holds the widget tree.
    CollectionWindow* collection_ = nullptr;
};

// Seven records at three per row give rows of 3, 3 and 1 cards. Cells (2,1) and (2,2) carry no
// record.
TEST_F(CollectionViewTest, SevenVehiclesMakeThreeRowsOfCards) {
    Save(kSeven);
    CollectionView* view = Open();

    EXPECT_EQ(view->objectName(), QStringLiteral("CollectionView"));
    EXPECT_EQ(view->Title(), QStringLiteral("Favorites"));
    EXPECT_EQ(view->CountText(), QStringLiteral("(7)"));
    QStringList labels;
    // The title and the count both use the object name "view_title". Sorting makes the check
    // independent of child order.
    for (QLabel* label : view->findChildren<QLabel*>(QStringLiteral("view_title"))) labels << label->text();
    labels.sort();
    EXPECT_EQ(labels, (QStringList{"(7)", "Favorites"}));
    EXPECT_FALSE(collection_->Title()->isVisible()) << "the page has its own logo bar and title";

    VehicleListModel* model = view->Model();
    ASSERT_EQ(model->rowCount(), 3);
    ASSERT_EQ(model->columnCount(), 3);
    const int cardsPerRow[] = {3, 3, 1};
    for (int row = 0; row < 3; ++row) {
        int cards = 0;
        for (int column = 0; column < 3; ++column) {
            const QVariant record = model->index(row, column).data(Qt::UserRole);
            // Empty cells of the last row return an invalid QVariant and are not counted as cards.
            if (!record.isValid()) continue;
            ++cards;
            // Vehicles are compared through their history JSON, matching cell (row, column) with
            // record row * 3 + column.
            EXPECT_EQ(record.value<CollectionInfo>().ToHistoryJson(),
                      kSeven.at(row * 3 + column).ToHistoryJson());
        }
        EXPECT_EQ(cards, cardsPerRow[row]) << "row " << row;
    }
    // The three columns share the table's width and each row is a card high.
    KSTableView* table = view->Table();
    UIAdapter* ui = UIAdapter::instance();
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(table->columnWidth(column), ui->LayoutSize("btn_settings_width") / 3);
    EXPECT_EQ(table->rowHeight(2), ui->LayoutSize("table_collection_item_height"));
    // Record 6 is alone in the last row; a positive count proves that row is painted.
    EXPECT_GT(WhiteTextPixels(6), 0) << "the last card is drawn, in white";
}

// Records 0 and 1 share id, make, model and year and differ only in area. Un-starring record 1
// must change only the row of area 105, in the model and on disk.
TEST_F(CollectionViewTest, StarOfACardUnstarsAndRestarsItsOwnRowOnly) {
    Save(kSeven);
    Open();
    QSignalSpy started(collection_, &CollectionWindow::SignalStartHistoryDiagnosis);
    shelltest::ShownToasts toasts;
    // Precondition: the card starts starred and white, so the later zero count means it turned
    // grey.
    ASSERT_GT(WhiteTextPixels(1), 0);

    Click(1, Spot::Star);  // Prairie 2013 of area 105
    EXPECT_FALSE(RecordStatu(1));
    EXPECT_TRUE(RecordStatu(0)) << "the same ids in another area stay starred";
    EXPECT_EQ(WhiteTextPixels(1), 0) << "the card greys";
    // All seven rows remain: un-starring sets statu to 0 in place and deletes nothing while the
    // page stays built.
    EXPECT_EQ(
        Rows(kAllRows),
        (QStringList{"10/1/2|Arden|Prairie|2013|104|1", "10/1/2|Arden|Prairie|2013|105|0",
                     "11/4/7|Baltica|Nordwind Touring Estate|2018|105|1",
                     QString::fromUtf8("12/2/1|阿登|草原|2015|109|1"), "13/9/3|Calloway|Ridge|2020|104|1",
                     "14/1/1|Dunmore|Vale|2011|104|1", "15/6/4|Elstar|Comet|2019|106|1"}));
    // The toast is waited for rather than read at once; on failure the texts shown so far are
    // printed.
    EXPECT_TRUE(shelltest::WaitFor([&] { return toasts.Texts() == QStringList{"Collection cancelled"}; }))
        << toasts.Texts().join(", ").toStdString();

    // Clicking the body of an un-starred card emits nothing.
    Click(1, Spot::Card);
    EXPECT_EQ(started.count(), 0) << "an un-starred vehicle cannot be opened";

    // A second star click on the same card stars it again, and the card turns white.
    Click(1, Spot::Star);
    EXPECT_TRUE(RecordStatu(1));
    EXPECT_GT(WhiteTextPixels(1), 0);
    EXPECT_EQ(Rows("SELECT statu FROM collection_info_table WHERE area = '105' AND id = '10/1/2'"),
              QStringList{"1"});
    EXPECT_TRUE(shelltest::WaitFor([&] {
        return toasts.Texts() == (QStringList{"Collection cancelled", "Collected"});
    })) << toasts.Texts().join(", ").toStdString();
    // Neither star click emitted the start signal.
    EXPECT_EQ(started.count(), 0) << "the star never opens the vehicle";
}

// The pressed state follows the mouse: a press on the body sets it, a move into the gap clears it
// before any release, and a press on the star never sets it.
TEST_F(CollectionViewTest, PressingACardDarkensItUntilReleaseOrLeavingIt) {
    Save(kSeven);
    CollectionView* view = Open();
    QWidget* viewport = view->Table()->viewport();
    const VehicleListDelegate::CardGeometry card = CardOf(4);
    const QModelIndex index = IndexOf(4);
    // Inside the cell, in the gap right of the card.
    const QPoint gap(card.card.right() + 2, card.card.center().y());
    shelltest::ShownToasts toasts;

    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, card.card.center());
    EXPECT_TRUE(view->Delegate()->IsPressed(index));
    // Built by hand so the move carries the left button as held, as a drag off the card does.
    QMouseEvent move(QEvent::MouseMove, gap, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    EXPECT_FALSE(view->Delegate()->IsPressed(index));
    // The release in the gap ends this press sequence before the star is pressed.
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, gap);

    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, card.star.center());
    EXPECT_FALSE(view->Delegate()->IsPressed(index)) << "the star is no press on the card";
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, card.star.center());
    // The star press and release still un-star record 4, which the toast confirms.
    EXPECT_TRUE(shelltest::WaitFor([&] { return toasts.Texts() == QStringList{"Collection cancelled"}; }));
}

// Record 3 has the Chinese make and model; record 6 is the lone card of the last row. The window's
// signal carries the vehicle as a JSON std::string.
TEST_F(CollectionViewTest, AStarredCardRestartsTheDiagnosisWithItsStoredVehicle) {
    Save(kSeven);
    CollectionView* view = Open();
    QSignalSpy fromView(view, &CollectionView::SignalStartHistoryDiagnosis);
    QSignalSpy fromWindow(collection_, &CollectionWindow::SignalStartHistoryDiagnosis);

    for (int record : {3, 6}) {
        // Cleared on each pass, so the count covers only this click.
        fromWindow.clear();
        Click(record, Spot::Card);
        ASSERT_EQ(fromWindow.count(), 1) << "record " << record;
        EXPECT_EQ(QString::fromStdString(fromWindow.at(0).at(0).value<std::string>()),
                  kSeven.at(record).ToHistoryJson());
    }
    // The view emitted once per click as well, two in all.
    EXPECT_EQ(fromView.count(), 2);
    // Compared byte for byte, so the JSON must arrive as UTF-8 with these keys in this order.
    EXPECT_EQ(fromView.at(0).at(0).value<std::string>(),
              std::string(
                  "{\"Data\":{\"Brand\":\"\xe9\x98\xbf\xe7\x99\xbb\",\"Model\":\"\xe8\x8d\x89\xe5\x8e\x9f\","
                  "\"Year\":\"2015\",\"SellArea\":\"109\",\"VisualId\":\"12/2/1\"}}"))
        << "UTF-8 JSON";
    // CurrentRow holds the record number of the last card clicked (6), not its grid row (2).
    EXPECT_EQ(view->Model()->CurrentRow(), 6) << "the clicked card is the current one";

    // Clicks beside the cards open nothing: the empty cells of the last row, the gap of a card.
    const QRect empty = view->Table()->visualRect(view->Model()->index(2, 2));
    QTest::mouseClick(view->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, empty.center());
    const VehicleListDelegate::CardGeometry card = CardOf(0);
    // The card is the cell minus space_15 at the bottom, so two pixels below card 0 lies in its
    // cell's gap.
    QTest::mouseClick(view->Table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(card.card.center().x(), card.card.bottom() + 2));
    // Neither click emitted anything.
    EXPECT_EQ(fromView.count(), 2);
}

// The report entry emits SignalOpenReport with the cell's record and neither starts a diagnosis
// nor changes the star.
TEST_F(CollectionViewTest, TheReportEntryOfACardAsksForThatVehiclesReportOnly) {
    Save(kSeven);
    CollectionView* view = Open();
    QSignalSpy reports(collection_, &CollectionWindow::SignalOpenReport);
    QSignalSpy started(view, &CollectionView::SignalStartHistoryDiagnosis);
    // Record 1 is un-starred first to show that the entry still answers on a grey card.
    Click(1, Spot::Star);  // an un-starred card has its report too
    ASSERT_FALSE(RecordStatu(1));

    for (int record : {5, 1}) {
        reports.clear();
        Click(record, Spot::Report);
        ASSERT_EQ(reports.count(), 1) << "record " << record;
        // The report carries the vehicle itself; its JSON must equal that of the record in the
        // clicked cell.
        const auto vehicle = reports.at(0).at(0).value<CollectionInfo>();
        EXPECT_EQ(vehicle.ToHistoryJson(), IndexOf(record).data(Qt::UserRole).value<CollectionInfo>().ToHistoryJson());
    }
    EXPECT_EQ(started.count(), 0) << "the entry opens no diagnosis";
    EXPECT_FALSE(RecordStatu(1)) << "nor touches the star";
    EXPECT_TRUE(RecordStatu(5));

    // The entry lies on the card, clear of the star and the year line.
    const VehicleListDelegate::CardGeometry card = CardOf(5);
    EXPECT_TRUE(card.card.contains(card.report));
    EXPECT_FALSE(card.report.intersects(card.star));
    EXPECT_FALSE(card.report.intersects(card.year));
}

// While the preference marks a diagnosis as running, a card click shows a message box with only a
// Yes button and emits nothing.
TEST_F(CollectionViewTest, DuringADiagnosisACardOnlyShowsTheMessage) {
    Save(kSeven);
    Open();
    SetPreference(PreferenceKeys::kInDiagnosis, true);
    QSignalSpy started(collection_, &CollectionWindow::SignalStartHistoryDiagnosis);
    bool onlyYes = false;
    // Records whether the dialog offers Yes and no No, then clicks Yes so the modal dialog closes
    // and Click can return.
    shelltest::DialogAnswerer answerer([&](Dialog* dialog) {
        onlyYes = dialog->YesButton() != nullptr && dialog->NoButton() == nullptr;
        shelltest::ClickYes(dialog);
    });

    Click(0, Spot::Card);  // returns once the dialog is answered

    EXPECT_TRUE(answerer.Answered());
    EXPECT_EQ(answerer.Text(), QStringLiteral("Diagnosis... You can't switch models"));
    EXPECT_TRUE(onlyYes);
    EXPECT_EQ(started.count(), 0);

    // Once the preference is cleared, the same click starts the diagnosis.
    SetPreference(PreferenceKeys::kInDiagnosis, false);
    Click(0, Spot::Card);
    EXPECT_EQ(started.count(), 1) << "after the diagnosis the card opens again";
}

// When the page is built, rows with statu 0 are deleted. Each later show reloads the table,
// keeping cards un-starred in the meantime.
TEST_F(CollectionViewTest, UnstarredRowsGoWhenThePageIsBuiltAndNewOnesComeOnEveryShow) {
    // Saves records 0 to 3.
    Save(kSeven.mid(0, 4));
    {
        // Un-starred in an earlier run of the program.
        CollectionInfoTable table(LocalDatabase::kCollectionConnection);
        // Record 2 (11/4/7) is un-starred directly in the table, before any window exists.
        CollectionInfo record = kSeven.at(2);
        record.SetStatu(false);
        table.UpdateStatu(record);
    }
    LocalDatabase::RemoveConnection(LocalDatabase::kCollectionConnection);

    CollectionView* view = Open();
    // Building the page deleted the un-starred 11/4/7 row, leaving three.
    EXPECT_EQ(Rows("SELECT id, area FROM collection_info_table"),
              (QStringList{"10/1/2|104", "10/1/2|105", "12/2/1|109"}));
    EXPECT_EQ(view->Datas().size(), 3);
    EXPECT_EQ(view->CountText(), QStringLiteral("(3)"));

    // Un-stars record 0 (10/1/2, area 104); its row stays until the page is built again.
    Click(0, Spot::Star);
    shelltest::ShownToasts toasts;
    // The toast shows that the click has been handled before the window is hidden.
    ASSERT_TRUE(shelltest::WaitFor([&] { return !toasts.Texts().isEmpty(); }));

    // A diagnosis stores a vehicle while another module is shown.
    collection_->hide();
    Save({kSeven.at(5)});
    collection_->show();
    // Four records at three per row give two grid rows.
    ASSERT_EQ(view->Datas().size(), 4);
    EXPECT_EQ(view->CountText(), QStringLiteral("(4)"));
    EXPECT_EQ(view->Model()->rowCount(), 2);
    // The newly saved Dunmore comes after the three loaded before.
    EXPECT_EQ(IndexOf(3).data(Qt::UserRole).value<CollectionInfo>().Brand(), QStringLiteral("Dunmore"));
    EXPECT_FALSE(RecordStatu(0)) << "un-starred cards stay, grey, until the page is built again";
    // Row heights and column widths are applied again after the reload.
    EXPECT_EQ(view->Table()->rowHeight(1), UIAdapter::instance()->LayoutSize("table_collection_item_height"));
    EXPECT_EQ(view->Table()->columnWidth(2), UIAdapter::instance()->LayoutSize("btn_settings_width") / 3);

    // The next run builds the page anew.
    window_.reset();
    Open();
    // The new build deleted the un-starred 10/1/2 row of area 104, leaving 105, 109 and Dunmore.
    EXPECT_EQ(collection_->View()->CountText(), QStringLiteral("(3)"));
    EXPECT_EQ(Rows("SELECT id, area FROM collection_info_table"),
              (QStringList{"10/1/2|105", "12/2/1|109", "14/1/1|104"}));
}

TEST_F(CollectionViewTest, WithoutADatabaseThePageIsEmpty) {
    // A file put where the data folder should be leaves the database unopenable.
    app.Write("/Data", "a file where the folder should be");
    CollectionView* view = Open();
    EXPECT_EQ(view->CountText(), QStringLiteral("(0)"));
    EXPECT_EQ(view->Model()->rowCount(), 0);
    QSignalSpy started(collection_, &CollectionWindow::SignalStartHistoryDiagnosis);
    // A click in the empty table must not emit anything.
    QTest::mouseClick(view->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(started.count(), 0);
}

// Installing a translator retitles the page and its window; removing it brings back the English
// texts.
TEST_F(CollectionViewTest, ALanguageChangeRetitlesThePage) {
    Save(kSeven.mid(0, 2));
    CollectionView* view = Open();
    GermanTexts german;
    QCoreApplication::installTranslator(&german);
    // The title changes only after the language-change event is handled, so it is waited for.
    const bool translated = shelltest::WaitFor([&] { return view->Title() == QStringLiteral("Favoriten"); });
    QStringList labels;
    for (QLabel* label : view->findChildren<QLabel*>(QStringLiteral("view_title"))) labels << label->text();
    labels.sort();
    const QString windowTitle = collection_->Title()->Text();
    // Removed before the checks, so the last wait can see the English texts return and the local
    // translator is never left installed.
    QCoreApplication::removeTranslator(&german);

    EXPECT_TRUE(translated);
    // "[2]" is the translated count pattern filled with the two saved records.
    EXPECT_EQ(labels, (QStringList{"Favoriten", "[2]"}));
    EXPECT_EQ(windowTitle, QStringLiteral("Favoriten"));
    EXPECT_TRUE(shelltest::WaitFor([&] { return view->Title() == QStringLiteral("Favorites"); }));
}

// The model line of a card: two text rows for names of 17 characters or more.
TEST_F(CollectionViewTest, CardLinesFollowTheModelNameLength) {
    // Geometry needs only a cell and a record, so a delegate not attached to any view is enough.
    UIAdapter* ui = UIAdapter::instance();
    VehicleListDelegate delegate;
    const QRect cell(ui->Scaled(320), ui->Scaled(180), ui->Scaled(320), ui->Scaled(180));
    const struct {
        QString model;
        int lineHeight;
    } cases[] = {
        {"", ui->LayoutSize("space_30")},
        {"Nordwind Touring", ui->LayoutSize("space_30")},                                       // 16
        {"Nordwind Touring ", ui->LayoutSize("space_50")},                                      // 17
        {QString::fromUtf8("草原草原草原草原草原草原草原草原草"), ui->LayoutSize("space_50")},  // 17
        {"Nordwind Touring Estate Long", ui->LayoutSize("space_50")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model.toStdString());
        const auto g = delegate.Geometry(cell, Vehicle("1/2/3", "Arden", c.model, "2013", "104"));
        // The card is the cell shrunk by space_30 on the right and space_15 at the bottom; that
        // gap lies inside the cell.
        EXPECT_EQ(g.card, cell.adjusted(0, 0, -ui->LayoutSize("space_30"), -ui->LayoutSize("space_15")));
        // The make line starts space_20 in and space_40 down from the card's corner and is one
        // space_30 line high.
        EXPECT_EQ(g.brand,
                  QRect(g.card.left() + ui->LayoutSize("space_20"), g.card.top() + ui->LayoutSize("space_40"),
                        g.card.width() - ui->LayoutSize("space_30"), ui->LayoutSize("space_30")));
        EXPECT_EQ(g.model.height(), c.lineHeight);
        // QRect's bottom is top + height − 1, so a top at bottom + 1 means the lines touch with no
        // gap.
        EXPECT_EQ(g.model.top(), g.brand.bottom() + 1);
        EXPECT_EQ(g.year.top(), g.model.bottom() + 1);
        EXPECT_EQ(g.year.height(), ui->LayoutSize("space_50"));
        EXPECT_TRUE(g.card.contains(g.star)) << "the star sits on the card";
        // The star's top margin equals its right margin, measured from the card's top-right
        // corner.
        EXPECT_EQ(g.star.right(), g.card.right() - (g.star.top() - g.card.top()))
            << "equally inset from the corner";
        EXPECT_LT(g.star.bottom(), g.brand.top()) << "and above the make";
    }
}
