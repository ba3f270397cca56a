#pragma once

#include "faults/fault_rule.h"
#include "http/http_response.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class HttpConnection;

// Plays the staged misbehaviour for matching requests; a rule that ends in a delay (or a
// request no rule matches) goes on to the normal handler.
class FaultInjector final : public QObject {
    Q_OBJECT
public:
    using CarryOn = std::function<void(HttpConnection*)>;
    using Answered = std::function<void(int status)>; // 0: closed without an answer

    explicit FaultInjector(std::vector<FaultRule> rules, QObject* parent = nullptr);

    const FaultRule* match(const QByteArray& method, const QString& path) const;
    void play(const FaultRule& rule, HttpConnection* connection, CarryOn carryOn, Answered answered);

private:
    void run(QPointer<HttpConnection> connection, const std::vector<FaultAction>& actions, std::size_t next,
             CarryOn carryOn, Answered answered);

    std::vector<FaultRule> m_rules;
};
