#pragma once

#include <QObject>

#include <memory>

class LocaleCubit;
class ThemeCubit;
class AuthBloc;
class ManagerBloc;
class UserRepo;

// Owns the long-lived holders shared by every screen. Each is created on first use, in the
// provider order; the whole object is discarded and rebuilt when the application restarts.
// Holders of later modules (channel, administration) join here in that order:
// LocaleCubit, ThemeCubit, WsConnectionBloc, WsMessageBloc, AuthBloc, AdminBloc, ManagerBloc.
class AppBlocs : public QObject {
    Q_OBJECT
public:
    explicit AppBlocs(QObject* parent = nullptr);
    // Holders that call the service use this repository (tests answer without the network).
    explicit AppBlocs(std::shared_ptr<const UserRepo> userRepo, QObject* parent = nullptr);
    ~AppBlocs() override;

    LocaleCubit& locale();
    ThemeCubit& theme();
    AuthBloc& auth();
    ManagerBloc& manager();

private:
    LocaleCubit* m_locale = nullptr;
    ThemeCubit* m_theme = nullptr;
    AuthBloc* m_auth = nullptr;
    ManagerBloc* m_manager = nullptr;
    std::shared_ptr<const UserRepo> m_userRepo;
};
