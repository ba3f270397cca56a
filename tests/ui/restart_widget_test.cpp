/*
 * Tests RestartWidget, a root that builds its one child from a factory and rebuilds it when
 * restartApp is called with any widget inside that child. In the first test a button inside the
 * child asks for a restart twice during one click. The old child must still be there right after
 * the click. Once the event loop runs, exactly one rebuild must follow: the factory has run twice
 * in total, the restart key is new and the new child is visible. In the second test, calls with a
 * widget that has no RestartWidget above it, or with nullptr, must leave every tree untouched.
 */
#include "app/restart_widget.h"
#include "eventually.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A child whose button restarts the tree it belongs to, from inside its own click.
QWidget* childWithRestartButton(int& built) {
    // Counts every factory call, so a test can tell how many times the tree was built.
    ++built;
    auto* child = new QWidget;
    auto* button = new QPushButton(QStringLiteral("restart"), child);
    button->setObjectName(QStringLiteral("restart-button"));
    (new QVBoxLayout(child))->addWidget(button);
    // The button is the connection's context object, so the connection ends when the old child and
    // its button are destroyed.
    QObject::connect(button, &QPushButton::clicked, button, [button] {
        RestartWidget::restartApp(button);
        RestartWidget::restartApp(button); // a second request in the same turn adds nothing
    });
    return child;
}

} // namespace

TEST(RestartWidgetTest, RestartFromInsideTheTreeRebuildsItOnceAndLater) {
    int built = 0;
    RestartWidget root([&built] { return childWithRestartButton(built); });
    root.show();
    const QPointer<QWidget> first = root.child();
    const QUuid firstKey = root.restartKey();

    QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("restart-button")), Qt::LeftButton);
    // The rebuild does not happen inside restartApp: right after the click the first child is
    // still in place.
    EXPECT_EQ(root.child(), first.data());

    ASSERT_TRUE(eventually([&] { return first.isNull(); }));
    EXPECT_EQ(built, 2);
    EXPECT_NE(root.child(), nullptr);
    EXPECT_NE(root.restartKey(), firstKey);
    EXPECT_TRUE(root.child()->isVisible());
}

TEST(RestartWidgetTest, RestartWithNoRestartWidgetAboveDoesNothing) {
    int built = 0;
    RestartWidget elsewhere([&built] { return childWithRestartButton(built); });
    const QPointer<QWidget> elsewhereChild = elsewhere.child();
    const QUuid key = elsewhere.restartKey();

    QWidget lone;
    auto* inner = new QWidget(&lone);
    // `lone` has no RestartWidget above it, and `elsewhere` is not an ancestor of `inner`, so
    // neither call may touch `elsewhere`. The 50 ms wait gives any deferred rebuild a chance to
    // run before the checks.
    RestartWidget::restartApp(inner);
    RestartWidget::restartApp(nullptr);
    QTest::qWait(50);

    EXPECT_EQ(elsewhere.child(), elsewhereChild.data());
    EXPECT_EQ(elsewhere.restartKey(), key);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(inner->parentWidget(), &lone);
}
