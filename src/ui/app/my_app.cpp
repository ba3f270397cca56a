/*
 * Sets up the application root, which owns the holders, keeps messages, colours and palette in
 * step with the locale and theme holders, and hosts a page stack whose home is the sign-in gate.
 */
#include "app/my_app.h"

#include "app/app_colors.h"
#include "app/page_stack.h"
#include "app/palettes.h"
#include "app/routes.h"
#include "app/sign_in_gate.h"
#include "bloc/app_blocs.h"
#include "cubit/locale_cubit.h"
#include "cubit/theme_cubit.h"
#include "generated/messages.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QVBoxLayout>

MyApp::MyApp(AppBlocs* blocs, QWidget* parent) : QWidget(parent), m_blocs(blocs ? blocs : new AppBlocs) {
    // Parenting the holders here makes this widget their owner, whether they were passed in or
    // made here.
    m_blocs->setParent(this);
    setObjectName(QStringLiteral("my-app"));
    setWindowTitle(QStringLiteral("Zentrik App"));

    // First use creates the holders, in the provider order: locale, theme, then sign-in.
    connect(&m_blocs->locale(), &BlocBase::stateChanged, this, &MyApp::applyLocale);
    connect(&m_blocs->theme(), &BlocBase::stateChanged, this, [this] {
        crossFadeFromCurrentLook();
        applyTheme();
    });
    // Applied once now, so the first frame already uses the current language and theme.
    applyLocale();
    applyTheme();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_gate = new SignInGate(*m_blocs);
    m_pages = new PageStack(
        m_gate, [this](const RouteSettings& settings) { return generateRoute(settings, *m_blocs); });
    layout->addWidget(m_pages);
}

// The stack is deleted by hand because the holders, parented before it, would otherwise be deleted
// first by the child cleanup.
MyApp::~MyApp() {
    // Screens go before the holders they watch.
    delete m_pages;
}

void MyApp::applyLocale() {
    const QLocale locale(m_blocs->locale().languageCode());
    // An unsupported language code falls back to English.
    AppLocalizationDelegate::load(AppLocalizationDelegate::isSupported(locale) ? locale
                                                                               : QLocale(QLocale::English));
}

void MyApp::applyTheme() {
    const bool dark = m_blocs->theme().isDark();
    const AppColors colors = AppColors::forTheme(dark);
    // The colours are set before the palette so widgets repainting on the palette change read the
    // new ones.
    AppColors::setCurrent(colors);
    QApplication::setPalette(paletteFor(colors, dark));
}

void MyApp::crossFadeFromCurrentLook() {
    // There is nothing to fade while the window is hidden.
    if (!isVisible())
        return;
    // A picture of the old look lies on top and fades out over the new one.
    auto* veil = new QLabel(this);
    veil->setObjectName(QStringLiteral("theme-fade"));
    veil->setAttribute(Qt::WA_TransparentForMouseEvents);
    veil->setPixmap(grab());
    veil->setGeometry(rect());
    auto* effect = new QGraphicsOpacityEffect(veil);
    veil->setGraphicsEffect(effect);
    veil->show();
    veil->raise();
    auto* animation = new QPropertyAnimation(effect, "opacity", veil);
    animation->setDuration(kThemeFadeMs);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    connect(animation, &QPropertyAnimation::finished, veil, &QObject::deleteLater);
    animation->start();
}
