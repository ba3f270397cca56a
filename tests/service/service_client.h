#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

using Json = nlohmann::ordered_json;

struct Reply {
    int status = 0; // 0: no HTTP answer at all
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray contentType;
    QByteArray body;

    Json json() const; // discarded value when the body is not JSON
};

// Talks to a stand-in service the way the client does: QNetworkAccessManager, TLS verified
// against the development CA.
class ServiceClient {
public:
    explicit ServiceClient(QString baseUrl) : m_baseUrl(std::move(baseUrl)) {}

    // authorization: the whole header value, or nothing to leave the header out.
    Reply send(const QByteArray& method, const QString& path, const std::optional<Json>& body = std::nullopt,
               const std::optional<QByteArray>& authorization = std::nullopt);
    Reply sendRaw(const QByteArray& method, const QString& path, const QByteArray& body,
                  const std::optional<QByteArray>& authorization = std::nullopt);

    Reply post(const QString& path, const Json& body,
               const std::optional<QByteArray>& authorization = std::nullopt) {
        return send("POST", path, body, authorization);
    }
    Reply remove(const QString& path, const std::optional<QByteArray>& authorization = std::nullopt) {
        return send("DELETE", path, std::nullopt, authorization);
    }

    // Signs in and returns the answer; fails the test unless it is 200.
    Json signIn(const QString& username, const QString& password);
    static QByteArray bearer(const Json& signedIn);

private:
    QNetworkAccessManager m_network;
    QString m_baseUrl;
};
