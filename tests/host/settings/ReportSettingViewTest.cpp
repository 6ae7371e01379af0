// The service report page in a fresh application directory with a real
// preference file: the stored shop details shown, edits stored cleaned when
// an entry's editing finishes or the page is left, the settings row following
// the shop's name, entries cut at their maximum, and the logo chosen through
// the real file dialog (stored small as Data/ShopLogo.png, refused files
// changing nothing), removed, and read back by the report's reader.
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "ReportSettingView.h"
#include "SettingsButton.h"
#include "SettingsView.h"
#include "SettingsWindow.h"
#include "ShellTestSupport.h"
#include "ShopLogo.h"
#include "TempAppDir.h"
#include "TitlePanel.h"
#include "UIAdapter.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using namespace PreferenceKeys;

QString Key(const char* key) {
    return QString::fromLatin1(key);
}

// The report's row in the settings list; the row after it is About, as
// TheRowShowsTheShopNameOrNotSet checks.
constexpr int kReportRow = 4;

// Types the text key by key; unlike QTest::keyClicks also letters outside ASCII.
void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // The character travels as the event's text: a space with Key_Space, any other character
        // with Key_unknown. The entry inserts it, so umlauts type as well.
        QTest::sendKeyEvent(QTest::Click, widget, c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
    }
}

// A settings window in the size of the home window's page area, on screen and
// active (so that focus moves), with the report page open.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QSize windowSize = UIAdapter::instance()->WindowSize();
        // The host gets the page area of the home window: its size without the right-hand column.
        host_.resize(windowSize.width() - UIAdapter::instance()->LayoutSize(QStringLiteral("right_width")),
                     windowSize.height());
        // MakePicture and MakeFile write into pictures_, so it must exist before any test uses
        // them.
        ASSERT_TRUE(pictures_.isValid());
    }
    // The window is a child of host_ and is deleted here, before the fixture's members go. If it
    // is already gone, the QPointer is null and the delete does nothing.
    void TearDown() override { delete window_.data(); }

    // Opens the window when there is none yet, then the page from its row.
    ReportSettingView* OpenPage() {
        // The window is made and activated once. Later calls, usually after Back, only click the
        // row again.
        if (window_ == nullptr) {
            window_ = new SettingsWindow(&host_);
            host_.show();
            host_.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&host_));
        }
        List()->Rows().at(kReportRow)->click();
        // Null when the current view is not the report page; each test asserts against that before
        // using it.
        return qobject_cast<ReportSettingView*>(window_->CurrentView());
    }
    SettingsView* List() const { return window_->FirstView(); }
    void Back() { window_->Title()->BackButton()->click(); }

    // A picture file outside the application directory.
    QString MakePicture(const QString& name, const QSize& size, const char* format,
                        const QColor& colour = QColor(237, 89, 49)) const {
        QImage image(size, QImage::Format_RGB32);
        // A single flat colour, so a scaled copy can be checked by its middle pixel.
        image.fill(colour);
        const QString path = pictures_.filePath(name);
        EXPECT_TRUE(image.save(path, format)) << qPrintable(path);
        return path;
    }
    QString MakeFile(const QString& name, const QByteArray& bytes) const {
        const QString path = pictures_.filePath(name);
        QFile file(path);
        // The file closes when the QFile goes out of scope, so the bytes are on disk before the
        // path is used.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QByteArray LogoCopy() const { return appDir_.Read(QStringLiteral("/Data/ShopLogo.png")); }

    TempAppDir appDir_;
    QTemporaryDir pictures_;
    QWidget host_;
    // A QPointer, so TearDown sees null if the window was destroyed elsewhere.
    QPointer<SettingsWindow> window_;
};

// Once the page's file dialog is visible, picks the path in it (or cancels
// with an empty path), from inside the dialog's own event loop.
class FileDialogAnswerer : public QObject {
public:
    // Must be made before the click that opens the dialog, because the click does not return until
    // the dialog closes. The 10 ms polling runs inside the dialog's event loop.
    explicit FileDialogAnswerer(const QString& path) : path_(path), deadline_(shelltest::kWaitMs) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }
    bool Answered() const { return answered_; }
    QStringList Filters() const { return filters_; }

private:
    void Poll() {
        // Past the deadline polling stops, answered_ stays false, and the test fails on
        // Answered().
        if (deadline_.hasExpired()) {
            timer_.stop();
            return;
        }
        auto* dialog = shelltest::FindVisible<QFileDialog>();
        if (dialog == nullptr) return;
        timer_.stop();
        answered_ = true;
        // The filters are taken while the dialog still exists, for the check in Choose.
        filters_ = dialog->nameFilters();
        if (path_.isEmpty()) {
            dialog->reject();
            return;
        }
        // Selecting the path puts it in the dialog's file name, so accept takes it as the choice.
        dialog->selectFile(path_);
        static_cast<QDialog*>(dialog)->accept();  // the file dialog's own check of the choice
    }

    QString path_;
    QDeadlineTimer deadline_;
    QTimer timer_;
    bool answered_ = false;
    QStringList filters_;
};

// Chooses the file through the page's dialog; the text of the message that
// followed, if any (answered with its single button).
QString Choose(ReportSettingView* page, const QString& path) {
    // Both answerers are set up before the click, since the click blocks through the file dialog
    // and any message that follows.
    FileDialogAnswerer chooser(path);
    shelltest::DialogAnswerer message(shelltest::ClickYes);
    page->ChooseLogoButton()->click();
    EXPECT_TRUE(chooser.Answered());
    EXPECT_EQ(chooser.Filters(), QStringList{"Pictures (*.png *.jpg *.jpeg *.bmp)"});
    // Empty when no message appeared, which is what a successful choice expects.
    return message.Text();
}

// ---- The stored values ----------------------------------------------------------

TEST_F(ReportTest, ThePageShowsTheStoredDetails) {
    SetPreference(Key(kReportShopName), QStringLiteral("Reifen Müller GmbH"));
    SetPreference(Key(kReportShopAddress), QStringLiteral("Hauptstraße 5\n70173 Stuttgart"));
    SetPreference(Key(kReportShopPhone), QStringLiteral("+49 711 123456"));
    SetPreference(Key(kReportTechnician), QStringLiteral("J. Weber"));
    ReportSettingView* page = OpenPage();
    ASSERT_NE(page, nullptr);

    EXPECT_EQ(window_->Title()->Text(), QStringLiteral("Service report"));
    // The address is a multi-line entry, so its line break shows as it was stored.
    EXPECT_EQ(page->ShopNameEntry()->text(), QStringLiteral("Reifen Müller GmbH"));
    EXPECT_EQ(page->AddressEntry()->toPlainText(), QStringLiteral("Hauptstraße 5\n70173 Stuttgart"));
    EXPECT_EQ(page->PhoneEntry()->text(), QStringLiteral("+49 711 123456"));
    EXPECT_EQ(page->TechnicianEntry()->text(), QStringLiteral("J. Weber"));
    // No logo preference: nothing is previewed, and there is nothing to remove.
    EXPECT_FALSE(page->ShowsLogo());
    EXPECT_EQ(page->LogoPreview()->text(), QStringLiteral("No logo"));
    EXPECT_FALSE(page->RemoveLogoButton()->isEnabled());
}

TEST_F(ReportTest, AStoredLogoIsPreviewedAndAMissingOneSaysSo) {
    ASSERT_EQ(ShopLogo::Store(MakePicture("logo.png", {400, 200}, "PNG")), ShopLogo::Result::Stored);
    ReportSettingView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->ShowsLogo());
    const QSize shown = page->LogoPreview()->pixmap(Qt::ReturnByValue).size();
    // The preview fits the picture inside the label, so a 400x200 logo is never shown larger than
    // the label.
    EXPECT_LE(shown.width(), page->LogoPreview()->width());
    EXPECT_LE(shown.height(), page->LogoPreview()->height());
    EXPECT_TRUE(page->RemoveLogoButton()->isEnabled());
    Back();

    ASSERT_TRUE(QFile::remove(ShopLogo::CopyPath()));  // deleted behind the program's back
    // The logo preference still names the deleted copy, so the page reports the file as missing
    // rather than as no logo.
    page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->ShowsLogo());
    EXPECT_EQ(page->LogoPreview()->text(), QStringLiteral("Logo file missing"));
    EXPECT_TRUE(page->RemoveLogoButton()->isEnabled()) << "so that the preference can be cleared";
}

// ---- Editing ----------------------------------------------------------------------

// One entry of the page, as a text field.
struct Entry {
    // name makes the test names, key is the preference, widget and text reach the entry, and
    // multiLine is set only for the address, whose QPlainTextEdit reads back through toPlainText.
    const char* name;
    const char* key;
    std::function<QWidget*(ReportSettingView*)> widget;
    std::function<QString(ReportSettingView*)> text;
    bool multiLine;
};

// LimitTest picks these by index, so the order ShopName, Address, Phone, Technician matters there.
const Entry kEntries[] = {
    {"ShopName", kReportShopName, [](ReportSettingView* p) { return p->ShopNameEntry(); },
     [](ReportSettingView* p) { return p->ShopNameEntry()->text(); }, false},
    {"Address", kReportShopAddress, [](ReportSettingView* p) { return p->AddressEntry(); },
     [](ReportSettingView* p) { return p->AddressEntry()->toPlainText(); }, true},
    {"Phone", kReportShopPhone, [](ReportSettingView* p) { return p->PhoneEntry(); },
     [](ReportSettingView* p) { return p->PhoneEntry()->text(); }, false},
    {"Technician", kReportTechnician, [](ReportSettingView* p) { return p->TechnicianEntry(); },
     [](ReportSettingView* p) { return p->TechnicianEntry()->text(); }, false},
};

// Lets gtest print a parameter by its name instead of its bytes.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.name;
}

// What ends the editing.
struct Finish {
    const char* name;
    std::function<void(ReportTest*, ReportSettingView*, QWidget*)> act;
    // Set for Enter, which in the address starts a new line instead of ending the editing.
    bool singleLineOnly;
};

void PrintTo(const Finish& f, std::ostream* os) {
    *os << f.name;
}

// Back and host_ are protected in ReportTest. A lambda at namespace scope cannot reach them, but a
// static member of a derived class can, through a pointer cast to that class.
class EditTest : public ReportTest, public ::testing::WithParamInterface<std::tuple<Entry, Finish>> {
public:
    static void Leave(ReportTest* test, ReportSettingView*, QWidget*) {
        static_cast<EditTest*>(test)->Back();
    }
    static void Hide(ReportTest* test, ReportSettingView*, QWidget*) {
        static_cast<EditTest*>(test)->host_.hide();
    }
};

const Finish kFinishes[] = {
    {"EnterKey",
     [](ReportTest*, ReportSettingView*, QWidget* entry) { QTest::keyClick(entry, Qt::Key_Return); }, true},
    {"FocusLeaves",
     [](ReportTest*, ReportSettingView* page, QWidget* entry) {
         // Focus goes to the phone entry, or to the technician entry when the phone entry is the
         // one edited, so it always leaves the edited entry.
         QWidget* other = entry == page->PhoneEntry() ? static_cast<QWidget*>(page->TechnicianEntry())
                                                      : static_cast<QWidget*>(page->PhoneEntry());
         other->setFocus(Qt::TabFocusReason);
     },
     false},
    {"BackButton", &EditTest::Leave, false},
    {"PageHidden", &EditTest::Hide, false},
};

TEST_P(EditTest, TheCleanedTextIsStoredWhenTheEditingFinishes) {
    const Entry& entry = std::get<0>(GetParam());
    const Finish& finish = std::get<1>(GetParam());
    SetPreference(Key(entry.key), QStringLiteral("old"));
    ReportSettingView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    QWidget* widget = entry.widget(page);
    widget->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(widget->hasFocus());
    // Ctrl+A then Delete clears the "old" text in the widget without storing anything.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);

    // (A tab would move the focus on.)
    const QStringList typed = entry.multiLine
                                  ? QStringList{"  Hauptstraße 5  ", "", "   ", "  70173   Stuttgart ", ""}
                                  : QStringList{QStringLiteral("  Reifen   Müller  ")};
    // Single-line text is trimmed and inner runs of spaces become one. In the address, each line
    // is trimmed and blank lines are dropped, but runs inside a line stay: "  70173   Stuttgart "
    // becomes "70173   Stuttgart".
    const QString stored = entry.multiLine ? QStringLiteral("Hauptstraße 5\n70173   Stuttgart")
                                           : QStringLiteral("Reifen Müller");
    for (int line = 0; line < typed.size(); ++line) {
        // Only the address has more than one line, so Enter never reaches a single-line entry
        // here.
        if (line > 0) QTest::keyClick(widget, Qt::Key_Return);
        Type(widget, typed.at(line));
    }
    // Focus must still be in the entry, so nothing so far could have ended the editing.
    ASSERT_TRUE(widget->hasFocus());
    // Typing alone stores nothing.
    EXPECT_EQ(GetPreferenceString(Key(entry.key), QString()), QStringLiteral("old"));

    finish.act(this, page, widget);

    EXPECT_EQ(GetPreferenceString(Key(entry.key), QString()), stored);
    // After Back or hiding, the page is no longer shown, so only the stored value is checked.
    if (window_->CurrentView() == page && page->isVisible()) EXPECT_EQ(entry.text(page), stored);
    for (const Entry& other : kEntries) {
        if (std::string(other.name) != entry.name)
            EXPECT_EQ(GetPreferenceString(Key(other.key), QStringLiteral("<none>")), QStringLiteral("<none>"))
                << other.name;
    }
}

// Every entry with every way of finishing, but Enter (a new line) in the address.
std::vector<std::tuple<Entry, Finish>> EditCases() {
    // Four entries times four finishes, less Enter in the address: 15 cases.
    std::vector<std::tuple<Entry, Finish>> cases;
    for (const Entry& entry : kEntries) {
        for (const Finish& finish : kFinishes) {
            if (!(entry.multiLine && finish.singleLineOnly)) cases.emplace_back(entry, finish);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Entries, EditTest, ::testing::ValuesIn(EditCases()),
                         [](const ::testing::TestParamInfo<std::tuple<Entry, Finish>>& info) {
                             // Names such as ShopName_EnterKey.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST_F(ReportTest, UnchangedTextsRewriteNothing) {
    SetPreference(Key(kReportShopName), QStringLiteral("Reifen Müller"));
    ReportSettingView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The file's bytes before any edit; Enter and Back with the same text must leave them as they
    // were.
    const QByteArray bytes = appDir_.Read(QStringLiteral("/Data/Preference.ini"));
    QTest::keyClick(page->ShopNameEntry(), Qt::Key_Return);
    Back();
    EXPECT_EQ(appDir_.Read(QStringLiteral("/Data/Preference.ini")), bytes);
    // Nothing was written for the empty entries either.
    EXPECT_EQ(GetPreferenceString(Key(kReportTechnician), QStringLiteral("<none>")),
              QStringLiteral("<none>"));
}

// ---- The settings row --------------------------------------------------------------

TEST_F(ReportTest, TheRowShowsTheShopNameOrNotSet) {
    ReportSettingView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    SettingsButton* row = List()->Rows().at(kReportRow);
    EXPECT_EQ(row->Caption(), QStringLiteral("Service report"));
    // With no shop name stored, the row shows "Not set".
    EXPECT_EQ(row->Value(), QStringLiteral("Not set"));
    EXPECT_EQ(List()->Rows().at(kReportRow + 1)->Caption(), QStringLiteral("About"));

    // Typed with spaces around it; after Back the row shows the trimmed name.
    Type(page->ShopNameEntry(), QStringLiteral(" Reifen Müller "));
    Back();
    EXPECT_EQ(row->Value(), QStringLiteral("Reifen Müller"));
    EXPECT_TRUE(row->toolTip().isEmpty());

    // The longest name fits the row only cut, in full in its tool tip.
    const QString longest = QString(ReportSettingView::kShopNameMaxLength, QLatin1Char('W'));
    page = OpenPage();
    page->ShopNameEntry()->clear();
    Type(page->ShopNameEntry(), longest);
    Back();
    row = List()->Rows().at(kReportRow);
    EXPECT_EQ(row->Value(), longest);
    EXPECT_EQ(row->toolTip(), longest);
    // The row's second label shows the value, cut with an ellipsis (U+2026) so that it fits within
    // the label's width.
    auto* shown = row->findChildren<QLabel*>().at(1);
    EXPECT_TRUE(shown->text().endsWith(QChar(0x2026))) << qPrintable(shown->text());
    EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->width());

    page = OpenPage();
    // A name of spaces only counts as no name.
    page->ShopNameEntry()->setText(QStringLiteral("   "));
    Back();
    EXPECT_EQ(List()->Rows().at(kReportRow)->Value(), QStringLiteral("Not set"));
}

// ---- Maximum lengths -------------------------------------------------------------------

struct LimitCase {
    Entry entry;
    int maximum;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.entry.name;
}

class LimitTest : public ReportTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitTest, AnOverlongPasteIsCutToTheMaximum) {
    const LimitCase& c = GetParam();
    SetPreference(Key(c.entry.key), QStringLiteral("AB"));
    ReportSettingView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    QWidget* widget = c.entry.widget(page);
    widget->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(widget, Qt::Key_Home);
    // Home and then Right place the cursor one character in, so the paste lands inside existing
    // text.
    QTest::keyClick(widget, Qt::Key_Right);  // between A and B

    QString pasted;
    // The digits 0 to 9 repeated, 20 characters more than the maximum.
    for (int i = 0; pasted.size() < c.maximum + 20; ++i) pasted += QString::number(i % 10);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);

    // The two stored characters stay and the paste is cut to fill the rest. For the shop name's
    // 80, 100 digits are pasted, the first 78 are kept, and the total is 80.
    const QString expected = QStringLiteral("A") + pasted.left(c.maximum - 2) + QStringLiteral("B");
    EXPECT_EQ(c.entry.text(page), expected);
    // Typing at the maximum adds nothing.
    Type(widget, QStringLiteral("xyz"));
    EXPECT_EQ(c.entry.text(page), expected);
    Back();
    EXPECT_EQ(GetPreferenceString(Key(c.entry.key), QString()), expected);
}

INSTANTIATE_TEST_SUITE_P(Entries, LimitTest,
                         ::testing::Values(LimitCase{kEntries[0], 80}, LimitCase{kEntries[1], 300},
                                           LimitCase{kEntries[2], 40}, LimitCase{kEntries[3], 60}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) {
                             return std::string(info.param.entry.name);
                         });

TEST_F(ReportTest, AnOverlongStoredAddressIsCutAtItsEnd) {
    // 350 characters is more than the address maximum of 300 seen in LimitTest, so the page shows
    // only its start.
    const QString stored = QString(350, QLatin1Char('x'));
    SetPreference(Key(kReportShopAddress), stored);
    ReportSettingView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->AddressEntry()->toPlainText(), stored.left(ReportSettingView::kAddressMaxLength));
}

// ---- Choosing the logo ----------------------------------------------------------------

struct LogoCase {
    const char* name;
    const char* format;
    QSize size;
    // The size the stored copy must have after scaling.
    QSize stored;
};

void PrintTo(const LogoCase& c, std::ostream* os) {
    *os << c.name;
}

class LogoTest : public ReportTest, public ::testing::WithParamInterface<LogoCase> {};

TEST_P(LogoTest, AChosenPictureIsStoredAsASmallPngCopy) {
    const LogoCase& c = GetParam();
    // The extension is the format in lower case: chosen.png, chosen.jpeg or chosen.bmp.
    const QString source = MakePicture(QStringLiteral("chosen.") + QString::fromLatin1(c.format).toLower(),
                                       c.size, c.format, QColor(0, 128, 255));
    const QByteArray original = [&] {
        QFile file(source);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    ReportSettingView* page = OpenPage();
    ASSERT_NE(page, nullptr);

    EXPECT_EQ(Choose(page, source), QString()) << "no message";

    EXPECT_EQ(GetPreferenceString(Key(kReportShopLogo), QString()), appDir_.FilePath("/Data/ShopLogo.png"));
    QBuffer copy;
    copy.setData(LogoCopy());
    QImageReader reader(&copy);
    // The copy is PNG by content whatever the chosen format.
    EXPECT_EQ(reader.format(), QByteArray("png"));
    const QImage stored = reader.read();
    EXPECT_EQ(stored.size(), c.stored);
    const QColor middle = stored.pixelColor(stored.width() / 2, stored.height() / 2);
    // A tolerance of 8 allows for JPEG loss and for scaling.
    EXPECT_NEAR(middle.red(), 0, 8);
    EXPECT_NEAR(middle.green(), 128, 8);
    EXPECT_NEAR(middle.blue(), 255, 8);
    EXPECT_TRUE(page->ShowsLogo());
    EXPECT_TRUE(page->RemoveLogoButton()->isEnabled());

    // The original is left as it was, and the report no longer needs it.
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), original);
    // The copy is used from then on, so the page still shows the logo with the original gone.
    file.remove();
    Back();
    page = OpenPage();
    EXPECT_TRUE(page->ShowsLogo());
}

INSTANTIATE_TEST_SUITE_P(Pictures, LogoTest,
                         ::testing::Values(LogoCase{"WidePng", "PNG", {1200, 300}, {600, 150}},
                                           LogoCase{"TallJpeg", "JPEG", {200, 800}, {75, 300}},
                                           LogoCase{"BothTooLargeBmp", "BMP", {900, 900}, {300, 300}},
                                           LogoCase{"SmallIsNotEnlarged", "PNG", {120, 40}, {120, 40}},
                                           LogoCase{"ExactlyTheBounds", "PNG", {600, 300}, {600, 300}},
                                           LogoCase{"HairlineKeepsOnePixel", "PNG", {4000, 1}, {600, 1}}),
                         [](const ::testing::TestParamInfo<LogoCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ReportTest, AnotherPictureReplacesTheCopy) {
    ReportSettingView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Choose(page, MakePicture("first.png", {100, 100}, "PNG", Qt::red)), QString());
    EXPECT_EQ(Choose(page, MakePicture("second.jpg", {50, 20}, "JPEG", Qt::green)), QString());
    EXPECT_EQ(QImage::fromData(LogoCopy()).size(), QSize(50, 20));
    // Only these two files remain, so no temporary file from replacing the copy is left.
    EXPECT_EQ(QDir(appDir_.FilePath("/Data")).entryList(QDir::Files),
              (QStringList{"Preference.ini", "ShopLogo.png"}))
        << "no temporary files left";
}

// A PNG with bytes after its end, which readers ignore, to make the file size exact.
QByteArray PaddedPng(qint64 size) {
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The padding is the requested size minus the encoded PNG, so the size must be larger than
    // that PNG.
    bytes.append(QByteArray(int(size - bytes.size()), '\0'));
    return bytes;
}

// A BMP header that declares width x height pixels of 24 bits, with no pixel data.
QByteArray BmpHeader(qint32 width, qint32 height) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // A 14-byte file header and a 40-byte info header make 54. The declared file size counts 3
    // bytes per pixel, and the pixels would start at byte 54.
    out << quint32(54 + 3 * quint32(width) * quint32(height)) << quint32(0) << quint32(54);
    // One plane, 24 bits, no compression and an image size of 0; none of the declared pixel bytes
    // follow.
    out << quint32(40) << width << height << quint16(1) << quint16(24) << quint32(0) << quint32(0)
        << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    return bytes;
}

TEST_F(ReportTest, APngOfExactlyFiveMegabytesIsTaken) {
    ReportSettingView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // A file of exactly the limit is accepted; the refusal case one byte over it is refused.
    EXPECT_EQ(Choose(page, MakeFile("five.png", PaddedPng(ShopLogo::kMaxFileBytes))), QString());
    EXPECT_EQ(QImage::fromData(LogoCopy()).size(), QSize(64, 32));
}

struct RefusalCase {
    const char* name;
    // Called after the old logo is stored and before the page opens.
    std::function<QString(ReportTest*)> file;  // the path to choose
    const char* message;                       // %1: the copy's path
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusalTest : public ReportTest, public ::testing::WithParamInterface<RefusalCase> {
public:
    // MakeFile and appDir_ are protected; these public wrappers let the case lambdas reach them
    // through a cast.
    QString File(const QString& name, const QByteArray& bytes) { return MakeFile(name, bytes); }
    TempAppDir& App() { return appDir_; }
};

// A 1x1 GIF: a picture the reader knows, but not one of the three formats.
const QByteArray kGif = QByteArray::fromHex(
    "474946383961010001008000000000ffffff21f90401000000002c00000000010001000002024401003b");

TEST_P(RefusalTest, ARefusedFileIsExplainedAndChangesNothing) {
    const RefusalCase& c = GetParam();
    // A logo is stored first, so every refusal must keep the old copy and its preference.
    ASSERT_EQ(ShopLogo::Store(MakePicture("old.png", {300, 100}, "PNG")), ShopLogo::Result::Stored);
    const QString path = c.file(this);
    ReportSettingView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    const QByteArray preferences = appDir_.Read(QStringLiteral("/Data/Preference.ini"));
    const QByteArray copy = LogoCopy();
    const bool showsLogo = page->ShowsLogo();

    const QString message = Choose(page, path);

    EXPECT_EQ(message, QString::fromUtf8(c.message).replace(QStringLiteral("%1"),
                                                            QDir::toNativeSeparators(ShopLogo::CopyPath())));
    EXPECT_EQ(appDir_.Read(QStringLiteral("/Data/Preference.ini")), preferences);
    EXPECT_EQ(LogoCopy(), copy);
    EXPECT_EQ(page->ShowsLogo(), showsLogo);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusalTest,
    ::testing::Values(
        RefusalCase{"TextNamedPng",
                    [](ReportTest* t) {
                        return static_cast<RefusalTest*>(t)->File("logo.png", "not a picture at all\n");
                    },
                    "logo.png is not a PNG, JPEG or BMP picture, or it is damaged."},
        RefusalCase{"EmptyFile",
                    [](ReportTest* t) { return static_cast<RefusalTest*>(t)->File("empty.jpg", ""); },
                    "empty.jpg is not a PNG, JPEG or BMP picture, or it is damaged."},
        RefusalCase{"GifNamedPng",
                    [](ReportTest* t) { return static_cast<RefusalTest*>(t)->File("logo.png", kGif); },
                    "logo.png is not a PNG, JPEG or BMP picture, or it is damaged."},
        RefusalCase{
            "BmpWithoutPixels",
            [](ReportTest* t) { return static_cast<RefusalTest*>(t)->File("cut.bmp", BmpHeader(100, 50)); },
            "cut.bmp is not a PNG, JPEG or BMP picture, or it is damaged."},
        RefusalCase{"OneByteOverFiveMegabytes",
                    [](ReportTest* t) {
                        return static_cast<RefusalTest*>(t)->File("big.png",
                                                                  PaddedPng(ShopLogo::kMaxFileBytes + 1));
                    },
                    "big.png is larger than 5 MB. Please choose a smaller picture."},
        RefusalCase{"HugeDeclaredPicture",
                    [](ReportTest* t) {
                        // Declares 10000x10000 pixels with no data, refused for its size before
                        // any pixels are read.
                        return static_cast<RefusalTest*>(t)->File("huge.bmp", BmpHeader(10000, 10000));
                    },
                    "huge.bmp has too many pixels. Please choose a smaller picture."},
        RefusalCase{"CopyCannotBeWritten",
                    [](ReportTest* t) {
                        auto* test = static_cast<RefusalTest*>(t);
                        // A folder where the copy goes.
                        QFile::remove(ShopLogo::CopyPath());
                        QDir().mkpath(ShopLogo::CopyPath() + QStringLiteral("/in-the-way"));
                        QImage image(10, 10, QImage::Format_RGB32);
                        image.fill(Qt::white);
                        // Creates the empty file, which the save just below then overwrites with
                        // the picture.
                        const QString path = test->File("ok.png", "");
                        image.save(path, "PNG");
                        return path;
                    },
                    "The logo could not be saved as %1."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(ReportTest, CancellingTheFileDialogChangesNothing) {
    ReportSettingView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // An empty path cancels the dialog.
    FileDialogAnswerer chooser{QString()};
    page->ChooseLogoButton()->click();
    ASSERT_TRUE(chooser.Answered());
    // Any message would have been run (and seen) inside the click.
    EXPECT_EQ(shelltest::FindVisible<Dialog>(), nullptr);
    EXPECT_EQ(GetPreferenceString(Key(kReportShopLogo), QStringLiteral("<none>")), QStringLiteral("<none>"));
    EXPECT_FALSE(QFileInfo::exists(ShopLogo::CopyPath()));
}

// ---- Removing the logo ------------------------------------------------------------------

TEST_F(ReportTest, RemoveAsksThenDeletesTheCopyAndThePreference) {
    ReportSettingView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Choose(page, MakePicture("logo.bmp", {80, 40}, "BMP")), QString());
    const QByteArray preferences = appDir_.Read(QStringLiteral("/Data/Preference.ini"));

    {
        shelltest::DialogAnswerer answerer(shelltest::ClickNo);
        page->RemoveLogoButton()->click();
        ASSERT_TRUE(answerer.Answered());
        EXPECT_EQ(answerer.Text(), QStringLiteral("Remove the shop's logo from the service report?"));
    }
    EXPECT_EQ(appDir_.Read(QStringLiteral("/Data/Preference.ini")), preferences);
    EXPECT_TRUE(QFileInfo::exists(ShopLogo::CopyPath()));
    EXPECT_TRUE(page->ShowsLogo());

    {
        shelltest::DialogAnswerer answerer(shelltest::ClickYes);
        page->RemoveLogoButton()->click();
        ASSERT_TRUE(answerer.Answered());
    }
    EXPECT_FALSE(QFileInfo::exists(ShopLogo::CopyPath()));
    EXPECT_EQ(GetPreferenceString(Key(kReportShopLogo), QStringLiteral("<none>")), QString());
    EXPECT_FALSE(page->ShowsLogo());
    EXPECT_EQ(page->LogoPreview()->text(), QStringLiteral("No logo"));
    EXPECT_FALSE(page->RemoveLogoButton()->isEnabled());
}

// ---- The reader on its own ---------------------------------------------------------------

TEST(ShopLogoReadTest, ReadsOnlyTheThreeFormatsByContent) {
    // Read judges the bytes, not the name: PPM and XPM, though saved and readable by Qt, are
    // refused.
    const std::pair<const char*, ShopLogo::Result> cases[] = {
        {"PNG", ShopLogo::Result::Stored},     {"JPEG", ShopLogo::Result::Stored},
        {"BMP", ShopLogo::Result::Stored},     {"PPM", ShopLogo::Result::Unreadable},
        {"XPM", ShopLogo::Result::Unreadable},
    };
    for (const auto& [format, expected] : cases) {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&out, format)) << format;
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        // Starts as NotSaved, so every case must set the result.
        ShopLogo::Result result = ShopLogo::Result::NotSaved;
        const QImage read = ShopLogo::Read(&in, &result);
        EXPECT_EQ(result, expected) << format;
        // The image is null exactly when the result is not Stored.
        EXPECT_EQ(read.isNull(), expected != ShopLogo::Result::Stored) << format;
        if (!read.isNull()) EXPECT_EQ(read.size(), QSize(30, 20)) << format;
    }
}

// ---- Language ------------------------------------------------------------------------------

class ReportTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        static const QMap<QPair<QString, QString>, QString> table = {
            {{"ReportSettingView", "Service report"}, "Servicebericht"},
            {{"ReportSettingView", "Shop name"}, "Werkstatt"},
            {{"ReportSettingView", "Remove"}, "Entfernen"},
            {{"ReportSettingView", "No logo"}, "Kein Logo"},
            {{"SettingsView", "Service report"}, "Servicebericht"},
            {{"SettingsView", "Not set"}, "Nicht gesetzt"},
        };
        // Text not in the table comes back empty, which Qt takes as untranslated and keeps in
        // English.
        return table.value({QString::fromLatin1(context), QString::fromUtf8(source)});
    }
    // Reporting itself not empty makes installing the translator count as a change of language,
    // which sends the language change event.
    bool isEmpty() const override { return false; }
};

TEST_F(ReportTest, ThePageFollowsTheInstalledLanguage) {
    ReportSettingView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Typed but not yet stored; the change of language must not lose it.
    Type(page->TechnicianEntry(), QStringLiteral("J. Weber"));  // not yet stored
    ReportTranslator translator;
    QCoreApplication::installTranslator(&translator);

    // The title follows the language change event, so it is waited for rather than read at once.
    EXPECT_TRUE(
        shelltest::WaitFor([&] { return window_->Title()->Text() == QStringLiteral("Servicebericht"); }));
    QStringList captions;
    for (QLabel* label : page->findChildren<QLabel*>()) captions << label->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Werkstatt"))) << qPrintable(captions.join('|'));
    EXPECT_EQ(page->RemoveLogoButton()->text(), QStringLiteral("Entfernen"));
    EXPECT_EQ(page->LogoPreview()->text(), QStringLiteral("Kein Logo"));
    EXPECT_EQ(page->TechnicianEntry()->text(), QStringLiteral("J. Weber")) << "what was typed stays";
    EXPECT_EQ(List()->Rows().at(kReportRow)->Caption(), QStringLiteral("Servicebericht"));
    EXPECT_EQ(List()->Rows().at(kReportRow)->Value(), QStringLiteral("Nicht gesetzt"));

    // Removing the translator is also a change of language, and the texts return to English.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(
        shelltest::WaitFor([&] { return window_->Title()->Text() == QStringLiteral("Service report"); }));
}

}  // namespace
