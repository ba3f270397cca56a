#pragma once

#include "auth/token_check.h"

#include <QString>
#include <chrono>

class Database;

// Bearer tokens: 32 random bytes, handed out once as base64url text and kept only as their
// SHA-256, so a copy of the data file does not let anyone sign in.
class TokenStore {
public:
    explicit TokenStore(Database& db) : m_db(db) {}

    QString issue(const QString& userId, std::chrono::seconds lifetime);
    TokenCheck check(const QString& token) const;
    void revokeAllOf(const QString& userId);

private:
    Database& m_db;
};
