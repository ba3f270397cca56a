#pragma once

#include "models/module/module.h"
#include "models/user/role.h"
#include "resources/utils/json.h"

#include <QList>
#include <QString>

// The signed-in person as the service describes them.
struct User {
    QString id;
    QString name;
    QString surname;
    QString username;
    QString universityCompany;
    QString post;
    QString email = QStringLiteral("-");
    Role role = Role::student;
    QList<Module> modules;
    QString jwtToken;
    QString password;
    bool online = false;

    static User empty() { return User{}; }
    // Throws DecodeError when "role" is missing or not text, when "modules" is not a list,
    // or when a module of a known type is incomplete.
    static User fromJson(const Json& json);
    // The token is never written; the password only matters when an account is created.
    Json toJson() const;

    void initModules();
    void initModulesByRole(std::optional<Role> forRole = std::nullopt);
    bool isAdmin() const { return role == Role::admin; }
};
