#pragma once

#include "auth/password_hasher.h"
#include "users/user_record.h"

#include <QString>
#include <optional>

class Database;

class UserStore {
public:
    explicit UserStore(Database& db) : m_db(db) {}

    std::optional<UserRecord> findById(const QString& id) const;
    std::optional<UserRecord> findByUsername(const QString& username) const;
    std::optional<PasswordHash> passwordOf(const QString& id) const;

    // Gives the user a fresh random id; returns the stored record, or nothing if the name is taken.
    std::optional<UserRecord> create(UserRecord user, const PasswordHash& password);
    void setPassword(const QString& id, const PasswordHash& password);
    void setOnline(const QString& id, bool online);
    bool remove(const QString& id); // also drops the user's tokens

private:
    std::optional<UserRecord> findOne(const char* column, const QString& value) const;

    Database& m_db;
};
