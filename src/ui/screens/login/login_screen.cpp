/*
 * Builds the sign-in screen and keeps it in step with two state holders. Sign-in state changes
 * re-render the error line, and locale changes re-render the bar's title. The Login button sends
 * the typed name and password as an authentication event; the screen never checks the outcome
 * itself but waits for the next sign-in state. Both renders run once at construction, so the
 * screen starts from the holders' current state.
 */
#include "screens/login/login_screen.h"

#include "bloc/app_blocs.h"
#include "bloc/auth/auth_bloc.h"
#include "cubit/locale_cubit.h"
#include "generated/messages.h"
#include "screens/login/auth_error_display.h"
#include "screens/login/login_button.h"
#include "screens/login/password_field.h"
#include "screens/login/username_field.h"
#include "widgets/appearance_menu.h"
#include "widgets/icon_button.h"
#include "widgets/top_bar.h"

#include <QVBoxLayout>

LoginScreen::LoginScreen(AppBlocs& blocs, QWidget* parent)
    : QWidget(parent), m_auth(blocs.auth()), m_locale(blocs.locale()) {
    setObjectName(QStringLiteral("login-screen"));
    // The widgets must exist before the connections and first renders below, which dereference
    // them.
    buildUi(blocs);
    connect(&m_auth, &BlocBase::stateChanged, this, &LoginScreen::render);
    connect(&m_locale, &BlocBase::stateChanged, this, &LoginScreen::renderTexts);
    connect(m_loginButton, &QPushButton::clicked, this, [this] {
        // Exactly as typed: the service decides what a valid name is.
        m_auth.add(UserAuthenticateEvent{m_username->text(), m_password->text()});
    });
    renderTexts();
    render();
}

void LoginScreen::buildUi(AppBlocs& blocs) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    m_bar = new TopBar(TopBar::Look::Surface, this);
    auto* settings = new IconButton(QStringLiteral("settings"), m_bar->inkRole());
    settings->setDecorative(true);
    m_bar->setLeading(settings);
    auto* more = new IconButton(QStringLiteral("more_vert"), m_bar->inkRole());
    more->setObjectName(QStringLiteral("more-menu"));
    more->setToolTip(QStringLiteral("More"));
    more->setAccessibleName(QStringLiteral("More"));
    // InstantPopup opens the menu on a single press instead of needing a press-and-hold. The menu
    // is parented to the button, so it is deleted along with it.
    more->setPopupMode(QToolButton::InstantPopup);
    more->setMenu(new AppearanceMenu(blocs.theme(), blocs.locale(), more));
    m_bar->addTrailing(more);
    page->addWidget(m_bar);

    auto* form = new QVBoxLayout;
    form->setContentsMargins(24, 24, 24, 24);
    form->setSpacing(0);
    // Equal stretches above and below centre the form vertically, while the fixed spacings set the
    // gaps between its parts.
    form->addStretch(1);
    m_username = new UsernameField(this);
    form->addWidget(m_username, 0, Qt::AlignHCenter);
    form->addSpacing(16);
    m_password = new PasswordField(this);
    form->addWidget(m_password, 0, Qt::AlignHCenter);
    form->addSpacing(32);
    m_loginButton = new LoginButton(this);
    form->addWidget(m_loginButton, 0, Qt::AlignHCenter);
    form->addSpacing(20);
    m_error = new AuthErrorDisplay(this);
    form->addWidget(m_error, 0, Qt::AlignHCenter);
    form->addStretch(1);
    page->addLayout(form, 1);

    // Tab moves from name to password to the button, in that order, whatever the widgets' creation
    // order.
    setTabOrder(m_username, m_password);
    setTabOrder(m_password, m_loginButton);
}

void LoginScreen::render() {
    m_error->render(m_auth.state());
}

void LoginScreen::renderTexts() {
    // S picks the message catalogue for the current language code. Only the title is localised
    // here; the field hints and button text stay fixed.
    m_bar->setTitle(S(m_locale.languageCode()).login());
}
