/*
 * Serves the application's texts in English or Spanish. Each accessor looks a key up in its own
 * language's table and falls back to English. A single process-wide accessor, which starts in
 * English, is replaced whenever the delegate loads a locale, and S::current() returns it.
 */
#include "generated/messages.h"

#include <QHash>

namespace {

// "es" picks Spanish; any other code, including an empty one, picks English.
const QHash<QString, QString>& table(const QString& language) {
    static const QHash<QString, QString> english{
        {QStringLiteral("authenticatingMessage"), QStringLiteral("Authenticating...")},
        {QStringLiteral("hello"), QStringLiteral("hello")},
        {QStringLiteral("helloFriend"), QStringLiteral("Hello %1")},
        {QStringLiteral("login"), QStringLiteral("Login")},
        {QStringLiteral("theme"), QStringLiteral("Theme")},
    };
    static const QHash<QString, QString> spanish{
        {QStringLiteral("hello"), QStringLiteral("Hola")},
        {QStringLiteral("helloFriend"), QStringLiteral("Hola %1")},
        {QStringLiteral("login"), QStringLiteral("Iniciar sesión")},
        {QStringLiteral("theme"), QStringLiteral("Tema")},
    };
    return language == QLatin1String("es") ? spanish : english;
}

S& currentSlot() {
    static S accessor(QStringLiteral("en"));
    return accessor;
}

} // namespace

S::S(QString languageCode) : m_language(std::move(languageCode)) {}

// A key found in neither table gives an empty string. E.g. authenticatingMessage under "es" finds
// no Spanish entry and returns "Authenticating...".
QString S::lookup(const char* key) const {
    const QString name = QString::fromLatin1(key);
    const auto& own = table(m_language);
    if (const auto found = own.find(name); found != own.end()) return *found;
    return table(QStringLiteral("en")).value(name);
}

QString S::authenticatingMessage() const { return lookup("authenticatingMessage"); }
QString S::hello() const { return lookup("hello"); }
// Fills the %1 placeholder, e.g. "Hola %1" with "Ana" gives "Hola Ana".
QString S::helloFriend(const QString& name) const { return lookup("helloFriend").arg(name); }
QString S::login() const { return lookup("login"); }
QString S::theme() const { return lookup("theme"); }

const S& S::current() { return currentSlot(); }

bool AppLocalizationDelegate::isSupported(const QLocale& locale) {
    const QString language = QLocale::languageToCode(locale.language());
    return language == QLatin1String("en") || language == QLatin1String("es");
}

const S& AppLocalizationDelegate::load(const QLocale& locale) {
    QLocale::setDefault(locale);
    const QString language = QLocale::languageToCode(locale.language());
    // The slot is overwritten in place, so references obtained earlier from current() see the new
    // language. Any language other than Spanish loads English.
    currentSlot() = S(language == QLatin1String("es") ? QStringLiteral("es") : QStringLiteral("en"));
    return currentSlot();
}
