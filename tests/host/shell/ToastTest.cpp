// The toast queue: texts queued twice appear once, notices appear in order
// (the first after 100 ms, a later one after its own duration), a notice fades
// in, stays and fades out and then closes itself, and long texts wrap.
#include "ShellTestSupport.h"
#include "SingleToast.h"
#include "Toast.h"

#include <QAbstractAnimation>
#include <QLabel>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Every test in this fixture shares the single queue behind Toast::instance(), so a notice queued
// by one test could otherwise appear while the next test is counting shown texts.
class ToastTest : public ::testing::Test {
protected:
    // The 10000 ms limit is longer than the longest wait below, so a queue still draining two 3000
    // ms notices can empty before the check fails.
    void TearDown() override {
        // Leave no queued text to the next test.
        EXPECT_TRUE(shelltest::WaitFor([] { return Toast::instance()->Queued().isEmpty(); }, 10000));
    }
};

TEST_F(ToastTest, ATextQueuedTwiceBeforeItIsShownAppearsOnce) {
    // The test reads shown.Texts() as the texts that have appeared so far, in the order they
    // appeared.
    shelltest::ShownToasts shown;
    ShowToast(QStringLiteral("Collected"), 1000);
    // The second call arrives while "Collected" is still waiting in the queue, so the queue keeps
    // one entry instead of two.
    ShowToast(QStringLiteral("Collected"), 1000);
    EXPECT_EQ(Toast::instance()->Queued(), QStringList{QStringLiteral("Collected")});
    ASSERT_TRUE(shelltest::WaitFor([&] { return !shown.Texts().isEmpty(); }));
    // A text leaves Queued() once it appears, so the queue is empty again here.
    EXPECT_TRUE(Toast::instance()->Queued().isEmpty());
    EXPECT_EQ(shown.Texts(), QStringList{QStringLiteral("Collected")});
}

TEST_F(ToastTest, AnEmptyTextIsIgnored) {
    // Both a null QString and an empty literal are rejected before they reach the queue.
    ShowToast(QString(), 1000);
    ShowToast(QStringLiteral(""), 1000);
    EXPECT_TRUE(Toast::instance()->Queued().isEmpty());
}

TEST_F(ToastTest, TheSecondTextWaitsItsOwnDurationBehindTheFirst) {
    shelltest::ShownToasts shown;
    ShowToast(QStringLiteral("first"), 3000);
    ShowToast(QStringLiteral("second"), 3000);
    // Both texts are queued before either appears, so they sit in the queue in the order they were
    // added.
    EXPECT_EQ(Toast::instance()->Queued(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    // The first comes after 100 ms, long before the second's 3000 ms.
    ASSERT_TRUE(shelltest::WaitFor([&] { return !shown.Texts().isEmpty(); }, 2000));
    // At this point only "first" has appeared, and "second" is still waiting behind it.
    EXPECT_EQ(shown.Texts(), QStringList{QStringLiteral("first")});
    EXPECT_EQ(Toast::instance()->Queued(), QStringList{QStringLiteral("second")});
    // The 8000 ms limit leaves room for the 3000 ms wait behind "first".
    ASSERT_TRUE(shelltest::WaitFor([&] { return shown.Texts().size() == 2; }, 8000));
    EXPECT_EQ(shown.Texts(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

TEST_F(ToastTest, ATextShownAlreadyMayBeQueuedAgain) {
    shelltest::ShownToasts shown;
    ShowToast(QStringLiteral("Collection cancelled"), 500);
    ASSERT_TRUE(shelltest::WaitFor([&] { return shown.Texts().size() == 1; }));
    // Duplicates are dropped only while the same text is still queued, so a text that has already
    // appeared can be queued again.
    ShowToast(QStringLiteral("Collection cancelled"), 500);
    ASSERT_TRUE(shelltest::WaitFor([&] { return shown.Texts().size() == 2; }));
}

// The three steps add up to 198 + 990 + 792 = 1980 ms, which is just under two seconds, in a 1:5:4
// ratio. The fade-in animates windowOpacity up to 0.8, and the fade-out takes it down to 0.
TEST(SingleToastTest, FadesInStaysAndFadesOutOverItsTwoSeconds) {
    auto* toast = new SingleToast;
    auto* group = toast->findChild<QSequentialAnimationGroup*>();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->animationCount(), 3);
    auto* fadeIn = qobject_cast<QPropertyAnimation*>(group->animationAt(0));
    auto* hold = qobject_cast<QPauseAnimation*>(group->animationAt(1));
    auto* fadeOut = qobject_cast<QPropertyAnimation*>(group->animationAt(2));
    ASSERT_TRUE(fadeIn != nullptr && hold != nullptr && fadeOut != nullptr);
    EXPECT_EQ(fadeIn->duration(), 198);
    EXPECT_EQ(hold->duration(), 990);
    EXPECT_EQ(fadeOut->duration(), 792);
    EXPECT_EQ(fadeIn->propertyName(), QByteArray("windowOpacity"));
    EXPECT_DOUBLE_EQ(fadeIn->endValue().toDouble(), 0.8);
    EXPECT_DOUBLE_EQ(fadeOut->endValue().toDouble(), 0.0);
    EXPECT_TRUE(toast->testAttribute(Qt::WA_DeleteOnClose));
    // The toast is never shown or closed, so WA_DeleteOnClose never deletes it and the test
    // deletes it itself.
    delete toast;
}

TEST(SingleToastTest, ClosesItselfWhenTheFadeEnds) {
    // The QPointer becomes null when close() deletes the widget through WA_DeleteOnClose, which is
    // how the wait below sees that the toast closed itself.
    QPointer<SingleToast> toast = new SingleToast;
    toast->SetText(QStringLiteral("Collected"));
    // The spy is attached before show() so that it cannot miss the signal.
    QSignalSpy finished(toast.data(), &SingleToast::signalAnimationFinished);
    toast->show();
    // Six seconds is about three times the 1980 ms animation.
    ASSERT_TRUE(shelltest::WaitFor([&] { return toast.isNull(); }, 6000));
    ASSERT_EQ(finished.size(), 1);
    // The signal's first argument carries the text of the toast that finished.
    EXPECT_EQ(finished.at(0).at(0).toString(), QStringLiteral("Collected"));
}

TEST(SingleToastTest, AShortTextStaysOnOneLine) {
    SingleToast toast;
    toast.SetText(QStringLiteral("Collected"));
    EXPECT_FALSE(toast.Label()->wordWrap());
    // The toast is the label plus a margin of 50 px across and 30 px down.
    EXPECT_EQ(toast.size(), toast.Label()->size() + QSize(50, 30));
}

TEST(SingleToastTest, ALongTextWrapsWithin540Pixels) {
    SingleToast toast;
    // Eight copies of the sentence give a text far wider than kTextWidthLimit on a single line.
    const QString text = QStringLiteral("Under diagnosis... You can't upgrade. ").repeated(8);
    toast.SetText(text);
    EXPECT_TRUE(toast.Label()->wordWrap());
    EXPECT_LE(toast.Label()->width(), SingleToast::kTextWidthLimit);
    // A label taller than one line of its font shows that the text wrapped onto at least two
    // lines.
    EXPECT_GT(toast.Label()->height(), QFontMetrics(toast.Label()->font()).height());
    EXPECT_EQ(toast.size(), toast.Label()->size() + QSize(50, 30));
}

}  // namespace
