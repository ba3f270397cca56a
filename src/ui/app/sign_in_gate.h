#pragma once

#include <QWidget>

class AppBlocs;
class QVBoxLayout;

// The home page: the sign-in screen, the authenticating page or the my-projects screen,
// whichever the sign-in state calls for. It also keeps the session in step with sign-in and
// sign-out, and restarts the application after a sign-out.
class SignInGate : public QWidget {
    Q_OBJECT
public:
    explicit SignInGate(AppBlocs& blocs, QWidget* parent = nullptr);

    QWidget* page() const { return m_page; }

private:
    enum class Page { None, Login, Authenticating, MyProjects };

    void render();
    void onAuthState();
    void onSignedIn();
    void onSignedOut();

    AppBlocs& m_blocs;
    QVBoxLayout* m_layout;
    Page m_shown = Page::None;
    QWidget* m_page = nullptr;
};
