/*
 * Issues, checks and revokes bearer tokens in the tokens table, keyed by the SHA-256 hex of the
 * token text rather than by the token itself. issue draws 32 random bytes, encodes them, stores
 * their digest with the user and expiry, and returns the text. check recomputes the same digest to
 * find the row, and revokeAllOf flags every row of a user.
 */
#include "storage/token_store.h"

#include "storage/database.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>
#include <QVariant>
#include <array>

namespace {
// Eight 32-bit words make 32 bytes, which base64url without padding turns into 43 characters.
constexpr int kTokenWords = 8; // 8 x 32 bits = 32 bytes

QString digest(const QString& token) {
    return QString::fromLatin1(
        QCryptographicHash::hash(token.toLatin1(), QCryptographicHash::Sha256).toHex());
}

// Accepts only the base64url alphabet, so any other text is answered Unknown without hashing or
// querying; an empty string also fails.
bool looksLikeToken(const QString& token) {
    for (const QChar c : token) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '-' || c == '_';
        if (!allowed)
            return false;
    }
    return !token.isEmpty();
}
} // namespace

QString TokenStore::issue(const QString& userId, std::chrono::seconds lifetime) {
    std::array<quint32, kTokenWords> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    const QByteArray raw(reinterpret_cast<const char*>(words.data()), sizeof(words));
    const QString token =
        QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));

    // Stored in milliseconds since the epoch, the same unit check compares against.
    const qint64 expiresAt = QDateTime::currentMSecsSinceEpoch() +
                             std::chrono::duration_cast<std::chrono::milliseconds>(lifetime).count();
    QSqlQuery query = m_db.prepare(
        QStringLiteral("INSERT INTO tokens (token_hash, user_id, expires_at, revoked) VALUES (?, ?, ?, 0)"));
    query.addBindValue(digest(token));
    query.addBindValue(userId);
    query.addBindValue(expiresAt);
    Database::exec(query);
    return token;
}

TokenCheck TokenStore::check(const QString& token) const {
    if (!looksLikeToken(token))
        return {TokenCheck::State::Unknown, {}};
    QSqlQuery query =
        m_db.prepare(QStringLiteral("SELECT user_id, expires_at, revoked FROM tokens WHERE token_hash = ?"));
    query.addBindValue(digest(token));
    Database::exec(query);
    if (!query.next())
        return {TokenCheck::State::Unknown, {}};

    const QString userId = query.value(0).toString();
    // Expiry is tested before revocation, so a token that is both reports Expired; at exactly
    // expires_at it already counts as expired.
    if (query.value(1).toLongLong() <= QDateTime::currentMSecsSinceEpoch())
        return {TokenCheck::State::Expired, userId};
    if (query.value(2).toBool())
        return {TokenCheck::State::Revoked, userId};
    return {TokenCheck::State::Valid, userId};
}

void TokenStore::revokeAllOf(const QString& userId) {
    QSqlQuery query = m_db.prepare(QStringLiteral("UPDATE tokens SET revoked = 1 WHERE user_id = ?"));
    query.addBindValue(userId);
    Database::exec(query);
}
