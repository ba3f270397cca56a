#pragma once

#include <QByteArray>
#include <QString>

struct PasswordHash {
    QByteArray hash;
    QByteArray salt;
    int iterations = 0;
};

// Salted PBKDF2-HMAC-SHA256. The iteration count is stored with every hash, so it can be raised
// later without invalidating existing accounts.
class PasswordHasher {
public:
    // Qt's PBKDF2 needs about 80 ms for this on the reference machine: costly for offline
    // guessing, yet cheap enough that the test suite's many sign-ins stay quick.
    static constexpr int kIterations = 60'000;

    static PasswordHash hash(const QString& password);
    static bool verify(const QString& password, const PasswordHash& stored);
    // Spends the same time as a real check, so an unknown user name cannot be told apart.
    static void verifyAgainstNothing(const QString& password);

private:
    static QByteArray derive(const QString& password, const QByteArray& salt, int iterations);
};
