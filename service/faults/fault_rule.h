#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct FaultAction {
    enum class Kind { Status, Answer, Malformed, Delay, Close };
    Kind kind = Kind::Status;
    int status = 0;
    int delayMs = 0;
    QByteArray body; // canned answer
};

// A misbehaviour to stage for tests: "[METHOD ]PATH=ACTION[,ACTION...]" with the actions
// status:N, answer:N:FILE, malformed, delay:MS and close. Only delays may precede another action.
struct FaultRule {
    QByteArray method; // empty: any method
    QString path;      // exact, including the /api or /beta-api root
    std::vector<FaultAction> actions;

    static std::optional<FaultRule> parse(const QString& spec, QString* error);
    bool matches(const QByteArray& requestMethod, const QString& requestPath) const;
};
