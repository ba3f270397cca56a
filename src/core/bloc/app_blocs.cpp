/*
 * Creates each shared holder lazily on first access and parents it to this object, so Qt deletes
 * them along with it.
 */
#include "bloc/app_blocs.h"

#include "bloc/auth/auth_bloc.h"
#include "bloc/data_manager/manager_bloc.h"
#include "cubit/locale_cubit.h"
#include "cubit/theme_cubit.h"

// Without an injected repository, a fresh UserRepo is made here.
AppBlocs::AppBlocs(QObject* parent) : AppBlocs(std::make_shared<UserRepo>(), parent) {}

AppBlocs::AppBlocs(std::shared_ptr<const UserRepo> userRepo, QObject* parent)
    : QObject(parent), m_userRepo(std::move(userRepo)) {}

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
    if (!m_auth) m_auth = new AuthBloc(m_userRepo, this);
    return *m_auth;
}

ManagerBloc& AppBlocs::manager() {
    // The project and material repositories are made here rather than injected, and only once,
    // when the manager is first needed.
    if (!m_manager) m_manager = new ManagerBloc(std::make_shared<ProjectRepo>(), std::make_shared<MaterialRepo>(), this);
    return *m_manager;
}
