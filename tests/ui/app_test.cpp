/*
 * Builds the application as main() does, inside a RestartWidget whose factory creates MyApp over
 * the fixture's fake repository, and waits until it is exposed. TearDown destroys it and runs
 * pending deferred deletions. The session singleton's user is emptied at both ends, so each test
 * starts at sign-in and leaves no signed-in user behind.
 */
#include "app_test.h"

#include "app/my_app.h"
#include "app/restart_widget.h"
#include "app/sign_in_gate.h"
#include "bloc/app_blocs.h"
#include "models/manager.h"
#include "screens/login/login_screen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

void AppTest::SetUp() {
    Manager::instance().user = User::empty();
    // The lambda holds its own copy of the shared pointer, so the repository lives as long as the
    // factory does.
    const auto repo = m_repo;
    m_root = std::make_unique<RestartWidget>([repo] { return new MyApp(new AppBlocs(repo)); });
    m_root->resize(1024, 720);
    m_root->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_root.get()));
}

void AppTest::TearDown() {
    m_root.reset();
    // Objects queued with deleteLater are destroyed here, before the user is reset and before the
    // next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Manager::instance().user = User::empty();
}

MyApp* AppTest::app() const {
    return qobject_cast<MyApp*>(m_root->child());
}

// Null when the root's child is not a MyApp.
QWidget* AppTest::home() const {
    return app() ? app()->gate()->page() : nullptr;
}

void AppTest::signIn(const QString& username, const QString& password) {
    auto* screen = homeAs<LoginScreen>();
    ASSERT_NE(screen, nullptr);
    QTest::keyClicks(screen->findChild<QLineEdit*>(QStringLiteral("username-field")), username);
    QTest::keyClicks(screen->findChild<QLineEdit*>(QStringLiteral("password-field")), password);
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("login-button")), Qt::LeftButton);
}
