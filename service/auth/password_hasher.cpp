/*
 * Salted PBKDF2 over SHA-256 that yields 32-byte keys. hash makes a fresh 16-byte salt from the
 * system generator and stores salt, iteration count and key together; verify derives again with
 * the stored salt and count, then compares all bytes by or-ing their XORs, with no early exit once
 * the sizes match. verifyAgainstNothing spends one derivation on a fixed salt.
 */
#include "auth/password_hasher.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace {
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

QByteArray randomBytes(int count) {
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return bytes;
}

bool equalInConstantTime(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
    return difference == 0;
}
} // namespace

QByteArray PasswordHasher::derive(const QString& password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kKeyBytes);
}

PasswordHash PasswordHasher::hash(const QString& password) {
    PasswordHash result;
    result.salt = randomBytes(kSaltBytes);
    result.iterations = kIterations;
    result.hash = derive(password, result.salt, result.iterations);
    return result;
}

bool PasswordHasher::verify(const QString& password, const PasswordHash& stored) {
    // A record with no salt or no iterations never verifies.
    if (stored.iterations <= 0 || stored.salt.isEmpty())
        return false;
    return equalInConstantTime(derive(password, stored.salt, stored.iterations), stored.hash);
}

void PasswordHasher::verifyAgainstNothing(const QString& password) {
    // Salt made once per process and reused.
    static const QByteArray salt = randomBytes(kSaltBytes);
    derive(password, salt, kIterations);
}
