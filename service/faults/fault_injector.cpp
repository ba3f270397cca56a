/*
 * Finds the first fault rule whose method and path fit a request and plays its actions one by one.
 * Delays reschedule run on a single-shot timer. A status, answer, malformed or close action ends
 * the chain and reports its status through answered, while running past the last action hands the
 * connection to carryOn.
 */
#include "faults/fault_injector.h"

#include "http/http_connection.h"

#include <QTimer>

FaultInjector::FaultInjector(std::vector<FaultRule> rules, QObject* parent)
    : QObject(parent), m_rules(std::move(rules)) {}

// The first matching rule in list order wins. The returned pointer stays valid while m_rules is
// unchanged.
const FaultRule* FaultInjector::match(const QByteArray& method, const QString& path) const {
    for (const FaultRule& rule : m_rules) {
        if (rule.matches(method, path))
            return &rule;
    }
    return nullptr;
}

void FaultInjector::play(const FaultRule& rule, HttpConnection* connection, CarryOn carryOn,
                         Answered answered) {
    run(connection, rule.actions, 0, std::move(carryOn), std::move(answered));
}

void FaultInjector::run(QPointer<HttpConnection> connection, const std::vector<FaultAction>& actions,
                        std::size_t next, CarryOn carryOn, Answered answered) {
    // After a delay the QPointer is null if the connection object was deleted, and the chain then
    // stops without calling either callback.
    if (!connection)
        return; // the client went away while we waited
    if (next == actions.size()) {
        carryOn(connection);
        return;
    }
    const FaultAction& action = actions[next];
    switch (action.kind) {
    case FaultAction::Kind::Delay:
        QTimer::singleShot(action.delayMs, this,
                           [=, this] { run(connection, actions, next + 1, carryOn, answered); });
        return;
    case FaultAction::Kind::Status:
        connection->respond(HttpResponse::message(action.status, "injected"));
        answered(action.status);
        return;
    case FaultAction::Kind::Answer:
        connection->respond(HttpResponse::raw(action.status, "application/json", action.body));
        answered(action.status);
        return;
    case FaultAction::Kind::Malformed:
        connection->respond(HttpResponse::raw(200, "application/json", "{\"broken\": "));
        answered(200);
        return;
    case FaultAction::Kind::Close:
        connection->closeWithoutAnswer();
        answered(0);
        return;
    }
}
