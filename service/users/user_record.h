#pragma once

#include "json.h"
#include "users/module_record.h"

#include <QString>
#include <vector>

// An account as stored; never carries password material.
struct UserRecord {
    QString id;
    QString name;
    QString surname;
    QString username;
    QString universityCompany;
    QString post;
    QString email;
    QString role;
    std::vector<ModuleRecord> modules;
    bool temporary = false;
    bool online = false;

    // Reads the client's user JSON; ignores id, online and token, which the service decides.
    static UserRecord fromJson(const Json& json); // throws BadRequest
    Json toJson() const;

    Json modulesJson() const;
    static std::vector<ModuleRecord> modulesFromJson(const Json& list); // throws BadRequest
};
