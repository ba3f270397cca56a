/*
 * Implements the blocking test client. Each call builds a QNetworkRequest and hands it to the
 * exchange coroutine. runSync waits for that coroutine to finish, and the reply's status, network
 * error, content type and body are copied into a Reply.
 */
#include "service_client.h"

#include "run_sync.h"

#include <QCoroSignal>
#include <QNetworkRequest>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {
// unique_ptr owns the QNetworkReply, so it is deleted when the coroutine ends. The finished signal
// is awaited only if the reply has not already finished, so the coroutine never waits for a signal
// that was already emitted.
QCoro::Task<Reply> exchange(QNetworkAccessManager& network, QNetworkRequest request, QByteArray method,
                            QByteArray body) {
    std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body));
    if (!reply->isFinished())
        co_await qCoro(reply.get(), &QNetworkReply::finished);
    Reply result;
    // With no HTTP answer the attribute is an invalid QVariant, and toInt gives the 0 that Reply
    // documents.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.error = reply->error();
    result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    result.body = reply->readAll();
    co_return result;
}
} // namespace

Json Reply::json() const {
    // allow_exceptions is false, so a body that is not JSON gives a discarded value instead of
    // throwing.
    return Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
}

Reply ServiceClient::send(const QByteArray& method, const QString& path, const std::optional<Json>& body,
                          const std::optional<QByteArray>& authorization) {
    return sendRaw(method, path, body ? QByteArray::fromStdString(body->dump()) : QByteArray(),
                   authorization);
}

Reply ServiceClient::sendRaw(const QByteArray& method, const QString& path, const QByteArray& body,
                             const std::optional<QByteArray>& authorization) {
    QNetworkRequest request(QUrl(m_baseUrl + path));
    // An empty body sends no Content-Type, which is why a body-less DELETE is journalled with a
    // null content type.
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (authorization)
        request.setRawHeader("Authorization", *authorization);
    return runSync(exchange(m_network, request, method, body));
}

Json ServiceClient::signIn(const QString& username, const QString& password) {
    const Reply reply = post(
        "/api/user/auth", Json{{"username", username.toStdString()}, {"password", password.toStdString()}});
    EXPECT_EQ(reply.status, 200) << "signing in " << username.toStdString() << ": "
                                 << reply.body.toStdString();
    return reply.json();
}

QByteArray ServiceClient::bearer(const Json& signedIn) {
    // With no jwtToken, the result is "Bearer " with nothing after it.
    return "Bearer " + QByteArray::fromStdString(signedIn.value("jwtToken", std::string()));
}
