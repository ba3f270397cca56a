/*
 * Tests the tutorial dialog inside a plain 1000×700 window that also holds a button, so stray
 * clicks through the backdrop can be detected. The fixture opens the dialog from that button and
 * waits for it to show. Each test then drives the dialog by scroll position, arrow buttons, keys,
 * drags or clicks, and reads its state back through children found by object name. settledOn is
 * the shared wait condition: no animation running, and both the index and the position on a whole
 * page.
 */
#include "app/app_colors.h"
#include "eventually.h"
#include "qt_printers.h"
#include "screens/my_projects/tutorial_dialog.h"
#include "widgets/page_dots.h"
#include "widgets/page_view.h"

#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds the window and its button for each test and resets the colour set afterwards, because one
// test switches it to dark.
class TutorialDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 700);
        // Something to hit if a click went through the backdrop.
        m_underneath = new QPushButton(QStringLiteral("underneath"), m_window.get());
        m_underneath->setGeometry(0, 0, 200, 100);
        m_window->show();
        // The dialog is opened from the button, yet the first test expects its parent to be the
        // window itself.
        m_dialog = TutorialDialog::open(m_underneath);
        ASSERT_TRUE(eventually([&] { return m_dialog->isVisible(); }));
    }
    void TearDown() override { AppColors::setCurrent(AppColors::light()); }

    QToolButton* back() const { return m_dialog->findChild<QToolButton*>(QStringLiteral("tutorial-back")); }
    QToolButton* forward() const {
        return m_dialog->findChild<QToolButton*>(QStringLiteral("tutorial-forward"));
    }
    PageDots* dots() const { return m_dialog->findChild<PageDots*>(QStringLiteral("tutorial-dots")); }
    PageView* pages() const { return m_dialog->findChild<PageView*>(QStringLiteral("tutorial-pages")); }

    // For page 0, qFuzzyCompare matches only an exact 0.0, so the position must land exactly on
    // zero.
    bool settledOn(int page) const {
        return !pages()->isAnimating() && m_dialog->currentIndex() == page &&
               qFuzzyCompare(m_dialog->scrollPosition(), qreal(page));
    }

    std::unique_ptr<QWidget> m_window;
    QPushButton* m_underneath = nullptr;
    // A QPointer, so tests can see the dialog being deleted when it closes.
    QPointer<TutorialDialog> m_dialog;
};

} // namespace

// The card is centred at eight tenths of the window: 1000×700 gives 800×560 at (100, 70), and
// 600×500 gives 480×400 at (60, 50).
TEST_F(TutorialDialogTest, CoversTheWindowWithACardOfEightTenthsOfItsSize) {
    EXPECT_EQ(m_dialog->parentWidget(), m_window.get());
    EXPECT_EQ(m_dialog->geometry(), m_window->rect());
    EXPECT_EQ(m_dialog->cardGeometry(), QRect(100, 70, 800, 560));
    EXPECT_EQ(m_dialog->currentIndex(), 0);

    m_window->resize(600, 500);
    ASSERT_TRUE(eventually([&] { return m_dialog->size() == QSize(600, 500); }));
    EXPECT_EQ(m_dialog->cardGeometry(), QRect(60, 50, 480, 400));
    const QWidget* card = m_dialog->findChild<QWidget*>(QStringLiteral("tutorial-card"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->geometry(), m_dialog->cardGeometry());

    // On a tall window the pictures stop growing at 400 pixels.
    m_window->resize(1600, 1400);
    ASSERT_TRUE(eventually([&] { return m_dialog->size() == QSize(1600, 1400); }));
    const QWidget* picture = m_dialog->findChild<QWidget*>(QStringLiteral("tutorial-picture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(eventually([&] { return picture->height() == 400; }));
}

// The index is the rounded position clamped to 0..8: 0.4→0, 0.6→1, 7.6→8, −1→0 and 12→8. The back
// arrow hides only on page 0 and the forward arrow only on page 8.
TEST_F(TutorialDialogTest, ArrowsBelongToTheNearerPage) {
    struct Case {
        qreal position;
        int index;
        bool back;
        bool forward;
    };
    for (const Case c : {Case{0.0, 0, false, true},
                         {0.4, 0, false, true},
                         {0.6, 1, true, true},
                         {4.0, 4, true, true},
                         {7.4, 7, true, true},
                         {7.6, 8, true, false},
                         {8.0, 8, true, false},
                         {-1.0, 0, false, true},
                         {12.0, 8, true, false}}) {
        SCOPED_TRACE(c.position);
        m_dialog->setScrollPosition(c.position);
        EXPECT_EQ(m_dialog->currentIndex(), c.index);
        EXPECT_EQ(back()->isVisible(), c.back);
        EXPECT_EQ(forward()->isVisible(), c.forward);
    }
}

TEST_F(TutorialDialogTest, ArrowsTurnOnePageWithAnAnimation) {
    // Counts index changes. The turns 0→1→2→1 give three signals, the last one carrying 1.
    QSignalSpy shown(m_dialog.data(), &TutorialDialog::currentIndexChanged);
    QTest::mouseClick(forward(), Qt::LeftButton);
    EXPECT_TRUE(pages()->isAnimating());
    // Right after the click the position is still below 1, which shows the turn animates instead
    // of jumping.
    EXPECT_LT(m_dialog->scrollPosition(), 1.0);
    ASSERT_TRUE(eventually([&] { return settledOn(1); }));

    QTest::mouseClick(forward(), Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return settledOn(2); }));
    QTest::mouseClick(back(), Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return settledOn(1); }));
    EXPECT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.last().at(0).toInt(), 1);

    // From the second to last page the forward arrow leads to the last, where it goes away.
    m_dialog->setScrollPosition(7.0);
    QTest::mouseClick(forward(), Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return settledOn(8); }));
    EXPECT_FALSE(forward()->isVisible());
    EXPECT_TRUE(back()->isVisible());
}

TEST_F(TutorialDialogTest, KeysTurnPagesAndEscapeCloses) {
    // Keys go straight to the dialog widget, so it handles them itself and needs no focused child.
    QTest::keyClick(m_dialog.data(), Qt::Key_Right);
    ASSERT_TRUE(eventually([&] { return settledOn(1); }));
    QTest::keyClick(m_dialog.data(), Qt::Key_Left);
    ASSERT_TRUE(eventually([&] { return settledOn(0); }));
    QTest::keyClick(m_dialog.data(), Qt::Key_Left); // nothing before the first page
    // Left on the first page starts no animation.
    EXPECT_FALSE(pages()->isAnimating());
    QTest::keyClick(m_dialog.data(), Qt::Key_Escape);
    // Escape deletes the dialog rather than only hiding it, which is why the QPointer becomes
    // null.
    EXPECT_TRUE(eventually([&] { return m_dialog.isNull(); }));
}

// A positive `pages` drags to the left. From 0, a drag of 0.3 shows 0.3 and settles back on 0,
// while 0.7 settles on 1. From 3, a drag of −0.6 shows 2.4 and settles on 2. Dragging past either
// end stays clamped at 0 or 8.
TEST_F(TutorialDialogTest, DragFollowsThePointerAndSettlesOnTheNearestPage) {
    struct Case {
        qreal start;
        qreal pages; // dragged to the left, in page widths
        qreal during;
        int settles;
    };
    for (const Case c : {Case{0.0, 0.3, 0.3, 0},
                         {0.0, 0.7, 0.7, 1},
                         {3.0, -0.6, 2.4, 2},
                         {0.0, -0.5, 0.0, 0},
                         {8.0, 0.5, 8.0, 8}}) {
        SCOPED_TRACE(testing::Message() << c.start << " by " << c.pages);
        m_dialog->setScrollPosition(c.start);
        PageView* view = pages();
        const int width = view->width();
        const QPoint from(width / 2, view->height() / 3);
        // The pointer ends `pages` page widths to the left of the start; for example, 0.7 × width
        // pixels.
        const QPoint to = from - QPoint(qRound(c.pages * width), 0);
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        // The first step goes beyond the distance that tells a drag from a click.
        QTest::mouseMove(view, from - QPoint(c.pages > 0 ? 20 : -20, 0));
        QTest::mouseMove(view, to);
        // The tolerance is one pixel expressed in pages.
        EXPECT_NEAR(m_dialog->scrollPosition(), c.during, 1.0 / width);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        ASSERT_TRUE(eventually([&] { return settledOn(c.settles); }));
    }
    // Presses on the page view never close the dialog, even though they happen inside it.
    EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(TutorialDialogTest, ClickOutsideTheCardClosesItAndReachesNothingBelow) {
    QSignalSpy underneath(m_underneath, &QPushButton::clicked);
    const QRect card = m_dialog->cardGeometry();
    // Inside the card, away from the arrows: stays open.
    QTest::mouseClick(m_dialog.data(), Qt::LeftButton, {}, card.center());
    QTest::mouseClick(m_dialog.data(), Qt::LeftButton, {}, card.bottomLeft() + QPoint(card.width() / 3, -4));
    // The wait gives any deferred close time to happen before the dialog is checked.
    QTest::qWait(50);
    ASSERT_FALSE(m_dialog.isNull());
    EXPECT_TRUE(m_dialog->isVisible());

    // On the backdrop, over the button of the page underneath.
    QTest::mouseClick(m_dialog.data(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(eventually([&] { return m_dialog.isNull(); }));
    EXPECT_EQ(underneath.size(), 0);
}

// Nine dots, five shown, with the window centred on the current page and clamped to the ends:
// first = clamp(page − 2, 0, 4). Page 0 shows 0..4, page 4 shows 2..6, page 8 shows 4..8. The
// current dot is kDotSize × kCurrentScale wide, and the dot just past the window has an empty
// rect.
TEST_F(TutorialDialogTest, DotsShowAtMostFiveAroundTheCurrentPage) {
    struct Case {
        int page;
        int first; // of the five dots shown
    };
    PageDots* row = dots();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->count(), 9);
    for (const Case c : {Case{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 4}, {8, 4}}) {
        SCOPED_TRACE(c.page);
        m_dialog->setScrollPosition(c.page);
        EXPECT_EQ(row->currentIndex(), c.page);
        const QList<int> shown = row->visibleDots();
        EXPECT_EQ(shown, QList<int>({c.first, c.first + 1, c.first + 2, c.first + 3, c.first + 4}));
        const QRectF current = row->dotRect(c.page);
        EXPECT_TRUE(QRectF(row->rect()).contains(current));
        EXPECT_DOUBLE_EQ(current.width(), PageDots::kDotSize * PageDots::kCurrentScale);
        for (const int other : shown) {
            if (other != c.page) {
                EXPECT_DOUBLE_EQ(row->dotRect(other).width(), PageDots::kDotSize);
            }
        }
        EXPECT_TRUE(row->dotRect(c.first + 5).isEmpty());
    }
    // Sitting 16 pixels above the card's lower edge.
    const QRect inDialog(row->mapTo(m_dialog.data(), QPoint(0, 0)), row->size());
    EXPECT_EQ(m_dialog->cardGeometry().bottom() - inDialog.bottom(), 16);
}

// Page 0 puts the current dot first in its window, and page 5 puts it in the middle of 3..7, so
// both positions are checked. Another visible dot must be grey, meaning red, green and blue are
// equal.
TEST_F(TutorialDialogTest, CurrentDotTakesThePrimaryColourOfTheTheme) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        const AppColors colors = AppColors::forTheme(dark);
        AppColors::setCurrent(colors);
        m_dialog->setScrollPosition(dark ? 5.0 : 0.0);
        PageDots* row = dots();
        // grab may return more pixels than the widget has when the device pixel ratio is above 1,
        // so dot centres are scaled by the image-to-widget size ratio before sampling.
        const QImage picture = row->grab().toImage();
        const QPointF scale(qreal(picture.width()) / row->width(), qreal(picture.height()) / row->height());
        auto colourAt = [&](int page) {
            const QPointF centre = row->dotRect(page).center();
            return picture.pixelColor(QPointF(centre.x() * scale.x(), centre.y() * scale.y()).toPoint());
        };
        EXPECT_EQ(colourAt(row->currentIndex()).rgb(), colors.primary.rgb());
        // The dot compared is the first visible one, or the last when the first is the current
        // dot.
        const int other = row->visibleDots().constFirst() == row->currentIndex()
                              ? row->visibleDots().constLast()
                              : row->visibleDots().constFirst();
        const QColor grey = colourAt(other);
        EXPECT_EQ(grey.red(), grey.green());
        EXPECT_EQ(grey.green(), grey.blue());
    }
}

// Each of the kPageCount picture widgets must report a true "loaded" property.
TEST_F(TutorialDialogTest, EveryPageShowsItsPicture) {
    const QList<QWidget*> pictures = m_dialog->findChildren<QWidget*>(QStringLiteral("tutorial-picture"));
    ASSERT_EQ(pictures.size(), TutorialDialog::kPageCount);
    for (QWidget* picture : pictures) EXPECT_TRUE(picture->property("loaded").toBool());
}

// Loads each file through the ":/" resource prefix; a null image means the resource is missing or
// cannot be decoded.
TEST(TutorialPicturesTest, EveryPictureTheScreensNameLoads) {
    for (const char* asset :
         {"assets/images/tutorial/login.png", "assets/images/tutorial/module.png",
          "assets/images/tutorial/parameters.png", "assets/images/tutorial/send_data.png",
          "assets/images/tutorial/save.png", "assets/images/tutorial/export.png",
          "assets/images/tutorial/back.png", "assets/images/tutorial/saved.png",
          "assets/images/tutorial/logout.png", "assets/images/cam.png", "assets/images/gear.png",
          "assets/images/spline.png", "assets/images/ballscrew.png", "assets/images/bearing.png"}) {
        SCOPED_TRACE(asset);
        // The path is Latin-1, appended to ":/" to form a resource path.
        const QImage picture(QStringLiteral(":/") + QString::fromLatin1(asset));
        EXPECT_FALSE(picture.isNull());
    }
}
