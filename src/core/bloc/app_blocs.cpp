#include "bloc/app_blocs.h"

#include "bloc/auth/auth_bloc.h"
#include "cubit/locale_cubit.h"
#include "cubit/theme_cubit.h"

AppBlocs::AppBlocs(QObject* parent) : QObject(parent) {}

AppBlocs::~AppBlocs() = default; // holders are QObject children

LocaleCubit& AppBlocs::locale() {
    if (!m_locale) m_locale = new LocaleCubit(this);
    return *m_locale;
}

ThemeCubit& AppBlocs::theme() {
    if (!m_theme) m_theme = new ThemeCubit(this);
    return *m_theme;
}

AuthBloc& AppBlocs::auth() {
    if (!m_auth) m_auth = new AuthBloc(std::make_shared<UserRepo>(), this);
    return *m_auth;
}
