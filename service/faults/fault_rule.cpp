/*
 * Parses a rule spec of the form [METHOD ]PATH=ACTION[,ACTION...] into a FaultRule and matches
 * rules against requests. parse splits off the target, upper-cases the method and checks the path.
 * It then parses each comma-separated action with parseAction, which checks the action's number
 * range or reads its answer file. Any failure writes a message to error and returns an empty
 * optional.
 */
#include "faults/fault_rule.h"

#include <QFile>
#include <QStringList>

namespace {
constexpr int kMaxDelayMs = 10 * 60 * 1000;
// A 1xx answer is interim: the client would wait for a final one that never comes.
constexpr int kMinStatus = 200;

// Accepts only text that parses entirely as an int within min..max inclusive. For example, "404"
// with 200..599 gives 404, while "99x" or "600" give nothing.
std::optional<int> number(const QString& text, int min, int max) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<FaultAction> parseAction(const QString& text, QString* error) {
    const auto fail = [error](const QString& message) {
        *error = message;
        return std::nullopt;
    };
    const QStringList parts = text.split(':');
    const QString& name = parts.first();
    FaultAction action;
    if (name == "status" && parts.size() == 2) {
        const auto status = number(parts[1], kMinStatus, 599);
        if (!status)
            return fail("status must be 200..599");
        action.kind = FaultAction::Kind::Status;
        action.status = *status;
    } else if (name == "answer" && parts.size() >= 3) {
        const auto status = number(parts[1], kMinStatus, 599);
        if (!status)
            return fail("answer status must be 200..599");
        // The colons after the status are rejoined so that a file name containing colons survives
        // the split: answer:200:C:/x.json reads C:/x.json.
        const QString fileName = parts.mid(2).join(':');
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return fail("cannot read answer file " + fileName);
        action.kind = FaultAction::Kind::Answer;
        action.status = *status;
        action.body = file.readAll();
    } else if (name == "malformed" && parts.size() == 1) {
        action.kind = FaultAction::Kind::Malformed;
    } else if (name == "delay" && parts.size() == 2) {
        const auto delay = number(parts[1], 0, kMaxDelayMs);
        if (!delay)
            return fail("delay must be 0..600000 ms");
        action.kind = FaultAction::Kind::Delay;
        action.delayMs = *delay;
    } else if (name == "close" && parts.size() == 1) {
        action.kind = FaultAction::Kind::Close;
    } else {
        return fail("unknown action \"" + text + "\"");
    }
    return action;
}
} // namespace

std::optional<FaultRule> FaultRule::parse(const QString& spec, QString* error) {
    const auto fail = [error](const QString& message) {
        *error = message;
        return std::nullopt;
    };
    const qsizetype equals = spec.indexOf('=');
    if (equals < 0)
        return fail("expected [METHOD ]PATH=ACTION[,ACTION...]");

    FaultRule rule;
    const QString target = spec.left(equals).trimmed();
    const qsizetype space = target.indexOf(' ');
    if (space >= 0) {
        // The first space separates method from path, so "post /api/users" gives method POST and
        // path /api/users. Without a space, the method stays empty and any method matches.
        rule.method = target.left(space).toUpper().toLatin1();
        rule.path = target.mid(space + 1).trimmed();
    } else {
        rule.path = target;
    }
    if (!rule.path.startsWith('/'))
        return fail("the path must start with /");

    for (const QString& text : spec.mid(equals + 1).split(',')) {
        // This is checked before the next action is parsed: only a delay may come before another
        // action, so "delay:100,status:503" passes but "status:503,delay:100" fails.
        if (!rule.actions.empty() && rule.actions.back().kind != FaultAction::Kind::Delay)
            return fail("only a delay may be followed by another action");
        std::optional<FaultAction> action = parseAction(text.trimmed(), error);
        if (!action)
            return std::nullopt;
        rule.actions.push_back(std::move(*action));
    }
    return rule;
}

bool FaultRule::matches(const QByteArray& requestMethod, const QString& requestPath) const {
    return (method.isEmpty() || method == requestMethod) && path == requestPath;
}
