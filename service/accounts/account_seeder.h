#pragma once

#include <QString>

class UserStore;
class TokenStore;

// Creates accounts from the command line, so no password is ever built into the service.
class AccountSeeder {
public:
    AccountSeeder(UserStore& users, TokenStore& tokens) : m_users(users), m_tokens(tokens) {}

    // A JSON list of accounts ({"username","password","role", optional profile fields and
    // "modules"}); those that already exist are left as they are.
    bool seedFromFile(const QString& fileName, QString* error);

    // Returns the line to show the developer: the password only when it was just made.
    QString ensureLocalAccount(const QString& username, bool resetPassword);

    static QString randomPassword();

private:
    UserStore& m_users;
    TokenStore& m_tokens;
};
