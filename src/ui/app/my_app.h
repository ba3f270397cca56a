#pragma once

#include <QWidget>

class AppBlocs;
class PageStack;
class SignInGate;

// The application root below the restart holder: it owns the long-lived holders, applies
// theme and language whenever they change, and hosts the page stack whose home page is the
// sign-in gate.
class MyApp : public QWidget {
    Q_OBJECT
public:
    // Takes the holders' owner when given one (tests hand in holders that answer without the
    // network); otherwise makes its own.
    explicit MyApp(AppBlocs* blocs = nullptr, QWidget* parent = nullptr);
    ~MyApp() override;

    AppBlocs& blocs() const { return *m_blocs; }
    PageStack* pages() const { return m_pages; }
    SignInGate* gate() const { return m_gate; }

    static constexpr int kThemeFadeMs = 200;

private:
    void applyTheme();
    void applyLocale();
    void crossFadeFromCurrentLook();

    AppBlocs* m_blocs;
    PageStack* m_pages = nullptr;
    SignInGate* m_gate = nullptr;
};
