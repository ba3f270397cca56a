/*
 * Creates accounts in the user store, either from a JSON list of accounts or as one local admin
 * account. Passwords go through PasswordHasher, so only their hashes reach the store. seedFromFile
 * skips user names that already exist; ensureLocalAccount makes a random password when it creates
 * an account or resets an existing one, and a reset also revokes that user's tokens.
 */
#include "accounts/account_seeder.h"

#include "auth/password_hasher.h"
#include "storage/token_store.h"
#include "storage/user_store.h"
#include "users/json_fields.h"

#include <QDate>
#include <QFile>
#include <QRandomGenerator>

namespace {
constexpr int kLocalPasswordLength = 16;
} // namespace

// Stops at the first bad entry and returns false with a message; entries created before it stay
// created.
bool AccountSeeder::seedFromFile(const QString& fileName, QString* error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read seed file %1: %2").arg(fileName, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    // The last argument turns exceptions off, so invalid text yields a value that fails the
    // is_array check below.
    const Json list = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (!list.is_array()) {
        *error = QStringLiteral("seed file %1 must hold a JSON list of accounts").arg(fileName);
        return false;
    }
    try {
        for (const Json& entry : list) {
            if (!entry.is_object())
                throw std::runtime_error("each account must be a JSON object");
            // Any exception from reading the record or its password ends the seeding at this
            // entry.
            const UserRecord user = UserRecord::fromJson(entry);
            const QString password = json_fields::requiredString(entry, "password");
            // An existing name is skipped and its password left alone; a second entry with the
            // same name in one file is skipped too.
            if (m_users.findByUsername(user.username))
                continue;
            m_users.create(user, PasswordHasher::hash(password));
        }
    } catch (const std::exception& e) {
        *error = QStringLiteral("seed file %1: %2").arg(fileName, QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

QString AccountSeeder::ensureLocalAccount(const QString& username, bool resetPassword) {
    const std::optional<UserRecord> existing = m_users.findByUsername(username);
    // Only the hash is stored, so an existing password cannot be shown again.
    if (existing && !resetPassword) {
        return QStringLiteral("local account: %1 (password shown when it was created; "
                              "--reset-local-password makes a new one)")
            .arg(username);
    }
    const QString password = randomPassword();
    if (existing) {
        // New hash and all tokens revoked, so sessions signed in with the old password stop
        // working.
        m_users.setPassword(existing->id, PasswordHasher::hash(password));
        m_tokens.revokeAllOf(existing->id);
    } else {
        UserRecord user;
        user.username = username;
        user.role = QStringLiteral("admin");
        // The modules that have screens, for a year; the others are listed but not granted.
        const QString nextYear = QDate::currentDate().addYears(1).toString(Qt::ISODate);
        for (const char* type : {"cam", "gear", "spline_coupling", "screw", "bearing"}) {
            ModuleRecord module;
            module.type = QString::fromLatin1(type);
            module.moduleActive = module.type == QLatin1String("cam") || module.type == QLatin1String("gear") ||
                                  module.type == QLatin1String("screw");
            // Modules that are not active expire today instead of next year.
            module.expirationDate = module.moduleActive ? nextYear : QDate::currentDate().toString(Qt::ISODate);
            module.analyticActive = module.moduleActive;
            // FEM is granted for gear only.
            module.femActive = module.type == QLatin1String("gear");
            user.modules.push_back(module);
        }
        m_users.create(user, PasswordHasher::hash(password));
    }
    return QStringLiteral("local account: %1 / password: %2").arg(username, password);
}

// 16 characters from a 56-letter alphabet (24 lower case, 24 upper case, 8 digits): about 93 bits.
QString AccountSeeder::randomPassword() {
    // No look-alike characters (0/O, 1/l/I): the developer may type it in by hand.
    static const QString alphabet =
        QStringLiteral("abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    QString password;
    for (int i = 0; i < kLocalPasswordLength; ++i)
        password += alphabet.at(QRandomGenerator::system()->bounded(static_cast<int>(alphabet.size())));
    return password;
}
