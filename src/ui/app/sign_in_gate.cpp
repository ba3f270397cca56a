#include "app/sign_in_gate.h"

#include "app/authenticating_page.h"
#include "app/restart_widget.h"
#include "bloc/app_blocs.h"
#include "bloc/auth/auth_bloc.h"
#include "resources/utils/preference_store.h"
#include "screens/login/login_screen.h"
#include "screens/my_projects/my_projects_screen.h"

#include <QCoroFuture>
#include <QVBoxLayout>
#include <QtConcurrent>

SignInGate::SignInGate(AppBlocs& blocs, QWidget* parent) : QWidget(parent), m_blocs(blocs) {
    setObjectName(QStringLiteral("sign-in-gate"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    AuthBloc& auth = m_blocs.auth();
    connect(&auth, &BlocBase::stateChanged, this, &SignInGate::render);
    connect(&auth, &BlocBase::stateChanged, this, &SignInGate::onAuthState);
    render();
}

void SignInGate::render() {
    const AuthState& state = m_blocs.auth().state();
    Page wanted = Page::Login;
    if (std::holds_alternative<AuthenticatingState>(state))
        wanted = Page::Authenticating;
    if (std::holds_alternative<AuthenticatedState>(state))
        wanted = Page::MyProjects;
    if (wanted == m_shown)
        return; // the page redraws itself within its own kind

    if (m_page) {
        // Deferred: this may run inside a slot of the old page (the login button's click).
        m_layout->removeWidget(m_page);
        m_page->hide();
        m_page->deleteLater();
    }
    switch (wanted) {
    case Page::Authenticating:
        m_page = authenticatingScreen();
        break;
    case Page::MyProjects:
        m_page = new MyProjectsScreen(m_blocs);
        break;
    default:
        m_page = new LoginScreen(m_blocs);
        break;
    }
    m_shown = wanted;
    m_layout->addWidget(m_page);
    m_page->show();
}

void SignInGate::onAuthState() {
    const AuthState& state = m_blocs.auth().state();
    if (std::holds_alternative<AuthenticatedState>(state))
        onSignedIn();
    if (std::holds_alternative<NotAuthenticatedState>(state))
        onSignedOut();
}

void SignInGate::onSignedIn() {
    // The workstation channel connects here with Manager::instance().user.id once it exists.
}

void SignInGate::onSignedOut() {
    // The workstation channel disconnects here once it exists, before anything below.
    // The store is cleared off the interface thread; the restart follows only if this page
    // is still there by then (QCoro::connect drops the call otherwise).
    QCoro::connect(QtConcurrent::run(&PreferenceStore::clear), this,
                   [this] { RestartWidget::restartApp(this); });
}
