#pragma once

#include <QLocale>
#include <QString>

// The few localised texts. A key missing in a language falls back to English.
class S {
public:
    explicit S(QString languageCode);

    QString authenticatingMessage() const;
    QString hello() const;
    QString helloFriend(const QString& name) const;
    QString login() const;
    QString theme() const;

    QString languageCode() const { return m_language; }

    // The accessor made current by the last load; used where no lookup is at hand.
    static const S& current();

private:
    friend class AppLocalizationDelegate;
    QString lookup(const char* key) const;
    QString m_language;
};

// The application's own localisation source.
class AppLocalizationDelegate {
public:
    static bool isSupported(const QLocale& locale);
    // Makes the locale the default for messages and dates and returns the accessor for it.
    static const S& load(const QLocale& locale);
    static bool shouldReload() { return false; }
};
