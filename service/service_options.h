/*
 * Carries the validated settings of one service run; parse returns either these or an OptionError.
 */
#pragma once

#include "faults/fault_rule.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <chrono>
#include <variant>
#include <vector>

struct OptionError {
    int exitCode = 2; // 0 when the "error" is --help or --version output
    QString message;
};

// Member defaults repeat the command-line defaults, so a default-constructed value has the same
// bind address, guest code, token lifetime and body limit as a parse that omits those options.
struct ServiceOptions {
    quint16 port = 0;
    QString dataDir;
    QString certFile;
    QString keyFile;
    QHostAddress bind{QHostAddress::LocalHost};
    QString journalFile;
    std::vector<FaultRule> faults;
    QString seedFile;
    QString localAccount;
    bool resetLocalPassword = false;
    QString guestCode = QStringLiteral("qevt83");
    std::chrono::seconds tokenLifetime{43200};
    qint64 maxBody = 64 * 1024 * 1024;

    static std::variant<ServiceOptions, OptionError> parse(const QStringList& arguments);
};
