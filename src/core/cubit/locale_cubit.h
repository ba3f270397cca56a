#pragma once

#include "bloc/bloc.h"

#include <QString>

struct AppLocale {
    QString languageCode; // no country
};
using LocaleState = std::variant<AppLocale>;

// The application's language; every start begins in English.
class LocaleCubit final : public Cubit<LocaleState> {
    Q_OBJECT
public:
    explicit LocaleCubit(QObject* parent = nullptr) : Cubit(AppLocale{QStringLiteral("en")}, parent) {}

    void changeLocale(const QString& code) { emitState(AppLocale{code}); }
    QString languageCode() const { return std::get<AppLocale>(state()).languageCode; }

protected:
    // Locales are one kind of state, so they compare by their language.
    bool sameState(const LocaleState& current, const LocaleState& next) const override {
        return std::get<AppLocale>(current).languageCode == std::get<AppLocale>(next).languageCode;
    }
};
