/*
 * Reads and writes the users table through prepared statements, with kUserColumns fixing both the
 * SELECT list and the column order readUser relies on. Lookups go through findOne, which returns
 * the first matching row or nothing. create refuses a username that findByUsername already finds,
 * then assigns a fresh UUID and inserts the record with its password hash. Password material is
 * read only by passwordOf and never goes into a UserRecord.
 */
#include "storage/user_store.h"

#include "storage/database.h"

#include <QDateTime>
#include <QUuid>
#include <QVariant>

namespace {
// readUser reads by position, so this order must match its indexes 0 to 10.
const char* const kUserColumns =
    "id, name, surname, username, university_company, post, email, role, modules, temporary, online";

// A null QString binds as SQL NULL; the text columns hold "" instead.
QString text(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}

UserRecord readUser(const QSqlQuery& query) {
    UserRecord user;
    user.id = query.value(0).toString();
    user.name = query.value(1).toString();
    user.surname = query.value(2).toString();
    user.username = query.value(3).toString();
    user.universityCompany = query.value(4).toString();
    user.post = query.value(5).toString();
    user.email = query.value(6).toString();
    user.role = query.value(7).toString();
    // Stored modules were validated on the way in; a damaged cell reads as no modules.
    const Json modules = Json::parse(query.value(8).toString().toStdString(), nullptr, false);
    if (modules.is_array()) {
        try {
            user.modules = UserRecord::modulesFromJson(modules);
        } catch (const std::exception&) {
        }
    }
    user.temporary = query.value(9).toBool();
    user.online = query.value(10).toBool();
    return user;
}
} // namespace

std::optional<UserRecord> UserStore::findOne(const char* column, const QString& value) const {
    // The column name comes from this file only; the value is bound.
    QSqlQuery query = m_db.prepare(
        QStringLiteral("SELECT %1 FROM users WHERE %2 = ?").arg(kUserColumns, QLatin1String(column)));
    query.addBindValue(value);
    Database::exec(query);
    // Only the first matching row is read; username lookups rely on create keeping names distinct.
    if (!query.next())
        return std::nullopt;
    return readUser(query);
}

std::optional<UserRecord> UserStore::findById(const QString& id) const {
    return findOne("id", id);
}

std::optional<UserRecord> UserStore::findByUsername(const QString& username) const {
    return findOne("username", username);
}

std::optional<PasswordHash> UserStore::passwordOf(const QString& id) const {
    QSqlQuery query = m_db.prepare(
        QStringLiteral("SELECT password_hash, password_salt, password_iterations FROM users WHERE id = ?"));
    query.addBindValue(id);
    Database::exec(query);
    if (!query.next())
        return std::nullopt;
    // Hash and salt come back as raw bytes and the iteration count as an int, in the order of the
    // SELECT.
    return PasswordHash{query.value(0).toByteArray(), query.value(1).toByteArray(), query.value(2).toInt()};
}

std::optional<UserRecord> UserStore::create(UserRecord user, const PasswordHash& password) {
    // An existing username ends creation with nothing, before any id is made or any row is
    // written.
    if (findByUsername(user.username))
        return std::nullopt;
    user.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The stored row always starts offline (the literal 0 below), and the returned record is set
    // to match.
    user.online = false;
    QSqlQuery query = m_db.prepare(QStringLiteral(
        "INSERT INTO users (id, name, surname, username, university_company, post, email, role, modules,"
        " password_hash, password_salt, password_iterations, temporary, online, created_at)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"));
    // Text fields bind in column order, with null strings turned into "" and modules stored as a
    // JSON array text.
    for (const QString& value : {user.id, user.name, user.surname, user.username, user.universityCompany,
                                 user.post, user.email, user.role, toQString(user.modulesJson().dump())})
        query.addBindValue(text(value));
    query.addBindValue(password.hash);
    query.addBindValue(password.salt);
    query.addBindValue(password.iterations);
    // Booleans are written as 1 or 0.
    query.addBindValue(user.temporary ? 1 : 0);
    query.addBindValue(QDateTime::currentMSecsSinceEpoch());
    Database::exec(query);
    return user;
}

void UserStore::setPassword(const QString& id, const PasswordHash& password) {
    QSqlQuery query = m_db.prepare(QStringLiteral(
        "UPDATE users SET password_hash = ?, password_salt = ?, password_iterations = ? WHERE id = ?"));
    query.addBindValue(password.hash);
    query.addBindValue(password.salt);
    query.addBindValue(password.iterations);
    query.addBindValue(id);
    Database::exec(query);
}

void UserStore::setOnline(const QString& id, bool online) {
    QSqlQuery query = m_db.prepare(QStringLiteral("UPDATE users SET online = ? WHERE id = ?"));
    query.addBindValue(online ? 1 : 0);
    query.addBindValue(id);
    Database::exec(query);
}

bool UserStore::remove(const QString& id) {
    QSqlQuery query = m_db.prepare(QStringLiteral("DELETE FROM users WHERE id = ?"));
    query.addBindValue(id);
    Database::exec(query);
    // False when no row had this id, which the routes turn into a not-found answer.
    return query.numRowsAffected() > 0;
}
