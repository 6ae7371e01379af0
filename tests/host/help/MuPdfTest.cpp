// The MuPDF wrappers against real files: sizes, pixels, damaged input.
#include "MuPdf.h"
#include "TestPdf.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class MuPdfTest : public ::testing::Test {
protected:
    // Maps a bare file name into the per-test temporary folder, which is removed with the fixture.
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(MuPdfTest, OpensAFileWithItsPageCountAndPageSize) {
    ASSERT_TRUE(WriteTestPdf(Path("three.pdf"), 3, QSizeF(300, 400)));
    QString error;
    // open returns null on failure and, when given a string, fills it with the reason, which is
    // printed if the assert fails.
    auto document = MuPDF::Document::open(Path("three.pdf"), &error);
    ASSERT_NE(document, nullptr) << error.toStdString();
    EXPECT_EQ(document->numPages(), 3);
    for (int i = 0; i < 3; ++i) {
        auto page = document->page(i);
        ASSERT_NE(page, nullptr);
        // A tolerance of one point allows for rounding of the page size as written.
        EXPECT_NEAR(page->size().width(), 300, 1);
        EXPECT_NEAR(page->size().height(), 400, 1);
    }
    // Indexes past either end give no page rather than failing.
    EXPECT_EQ(document->page(3), nullptr);
    EXPECT_EQ(document->page(-1), nullptr);
}

TEST_F(MuPdfTest, RendersAtTheScaleOfEachDirection) {
    ASSERT_TRUE(WriteTestPdf(Path("one.pdf"), 1, QSizeF(300, 400)));
    auto document = MuPDF::Document::open(Path("one.pdf"));
    ASSERT_NE(document, nullptr);
    auto page = document->page(0);
    ASSERT_NE(page, nullptr);
    // The two scales apply separately: 300 x 400 points at 2.0 across and 0.5 down give a 600 x
    // 200 image.
    const QImage image = page->renderImage(2.0f, 0.5f);
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.width(), 600, 1);
    EXPECT_NEAR(image.height(), 200, 1);
    // The dark red square at (10..30, 10..30) points, and the grey page elsewhere.
    const QColor square = image.pixelColor(40, 10);
    // Pixel (40, 10) maps back to (20, 20) points at these scales, the middle of the square.
    EXPECT_GT(square.red(), 120);
    EXPECT_LT(square.green(), 30);
    // Pixel (300, 40) maps back to (150, 80) points, well outside the square.
    const QColor grey = image.pixelColor(300, 40);
    EXPECT_NEAR(grey.red(), 230, 3);
    EXPECT_NEAR(grey.blue(), 230, 3);
}

TEST_F(MuPdfTest, BackgroundColourShowsWhereThePagePaintsNothing) {
    // A page without content: nothing but the background.
    ASSERT_TRUE(WriteTestPdf(Path("blank.pdf"), 0, QSizeF(100, 100)));
    auto document = MuPDF::Document::open(Path("blank.pdf"));
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->numPages(), 1);  // QPdfWriter always writes one page
    // The background colour is held by the document and used by renders made after it is set;
    // setting it again changes the next render.
    document->setBackgroundColor(16, 16, 19);
    const QImage image = document->page(0)->renderImage(1.0f, 1.0f);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(50, 50), QColor(16, 16, 19));
    document->setBackgroundColor(255, 255, 255);
    EXPECT_EQ(document->page(0)->renderImage(1.0f, 1.0f).pixelColor(50, 50), QColor(255, 255, 255));
}

TEST_F(MuPdfTest, RefusesImagesItCannotOrShouldNotMake) {
    ASSERT_TRUE(WriteTestPdf(Path("one.pdf"), 1, QSizeF(300, 400)));
    auto document = MuPDF::Document::open(Path("one.pdf"));
    ASSERT_NE(document, nullptr);
    auto page = document->page(0);
    ASSERT_NE(page, nullptr);
    // A zero or negative scale in either direction gives a null image.
    EXPECT_TRUE(page->renderImage(0.0f, 1.0f).isNull());
    EXPECT_TRUE(page->renderImage(1.0f, -1.0f).isNull());
    // 300 x 400 points at 30 pixels per point: 108 million pixels.
    EXPECT_TRUE(page->renderImage(30.0f, 30.0f).isNull());
    // The refused render leaves a reason in lastError, and the same page still renders at a normal
    // scale afterwards, so a refusal does not spoil the page.
    EXPECT_FALSE(document->lastError().isEmpty());
    EXPECT_FALSE(page->renderImage(1.0f, 1.0f).isNull());
}

TEST_F(MuPdfTest, APageOutlivesItsDocument) {
    ASSERT_TRUE(WriteTestPdf(Path("one.pdf"), 1, QSizeF(300, 400)));
    auto document = MuPDF::Document::open(Path("one.pdf"));
    ASSERT_NE(document, nullptr);
    auto page = document->page(0);
    // Dropping the document pointer must not free what the page still needs to render.
    document.reset();
    EXPECT_FALSE(page->renderImage(0.5f, 0.5f).isNull());
}

// One bad-input case: the file name to use and the kind of damage to write.
struct BadFile {
    const char* name;
    const char* what;
};

class MuPdfBadFileTest : public MuPdfTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(MuPdfBadFileTest, FailsWithAReasonAndNoDocument) {
    const QString path = Path(GetParam().name);
    const QString what = GetParam().what;
    // For "missing" nothing is written, so the file does not exist at all.
    if (what == "random") ASSERT_TRUE(WriteRandomBytes(path, 4096));
    if (what == "empty") {
        QFile file(path);
        // Opening for writing and letting the QFile close at scope end leaves a file of zero
        // bytes.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    if (what == "header only") {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only the header lines are written, with no objects after them.
        file.write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    }
    QString error;
    EXPECT_EQ(MuPDF::Document::open(path, &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, MuPdfBadFileTest,
                         ::testing::Values(BadFile{"missing.pdf", "missing"}, BadFile{"random.pdf", "random"},
                                           BadFile{"empty.pdf", "empty"},
                                           BadFile{"header.pdf", "header only"}),
                         [](const auto& info) {
                             // The test name is the file name up to its first dot, giving missing,
                             // random, empty and header.
                             const std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

// A file cut short: MuPDF may repair what is left. Either way every call
// returns, and every page it claims either renders or fails cleanly.
TEST_F(MuPdfTest, ATruncatedFileNeverCrashes) {
    // Four pages make the cuts at a quarter, a half and 40 bytes short of the end fall in
    // different parts of the file.
    ASSERT_TRUE(WriteTestPdf(Path("whole.pdf"), 4, QSizeF(300, 400)));
    QFile whole(Path("whole.pdf"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    for (int cut : {bytes.size() / 4, bytes.size() / 2, bytes.size() - 40}) {
        QFile part(Path("part.pdf"));
        // Truncate makes each round start from an empty part.pdf rather than overwriting only the
        // front of the last one.
        ASSERT_TRUE(part.open(QIODevice::WriteOnly | QIODevice::Truncate));
        part.write(bytes.left(cut));
        part.close();
        auto document = MuPDF::Document::open(Path("part.pdf"));
        // Refusing a truncated file is an accepted outcome; only a crash or a hang fails the test.
        if (document == nullptr) continue;
        for (int i = 0; i < document->numPages(); ++i) {
            // The render result is ignored: each page only has to return, whether as an image or a
            // null image.
            if (auto page = document->page(i)) (void)page->renderImage(0.25f, 0.25f);
        }
    }
}

}  // namespace
