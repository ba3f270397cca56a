#pragma once

#include <QWidget>

class AppBlocs;
class AuthBloc;
class AuthErrorDisplay;
class LocaleCubit;
class LoginButton;
class PasswordField;
class TopBar;
class UsernameField;

// The sign-in screen: a bar with the localised title and the appearance menu, and a centred
// form that sends the typed name and password to the sign-in holder.
class LoginScreen : public QWidget {
    Q_OBJECT
public:
    explicit LoginScreen(AppBlocs& blocs, QWidget* parent = nullptr);

private:
    void buildUi(AppBlocs& blocs);
    void render();
    void renderTexts();

    AuthBloc& m_auth;
    LocaleCubit& m_locale;
    TopBar* m_bar = nullptr;
    UsernameField* m_username = nullptr;
    PasswordField* m_password = nullptr;
    LoginButton* m_loginButton = nullptr;
    AuthErrorDisplay* m_error = nullptr;
};
