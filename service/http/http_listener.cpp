#include "http/http_listener.h"

#include "service_log.h"

#include <QSslConfiguration>
#include <QSslSocket>

namespace {
// A client that connects and never finishes the handshake should not hold a socket forever.
constexpr int kHandshakeTimeoutMs = 10'000;
} // namespace

HttpListener::HttpListener(const QSslConfiguration& tls, HttpConnection::Limits limits,
                           HttpConnection::Handler handler, QObject* parent)
    : QObject(parent), m_limits(limits), m_handler(std::move(handler)) {
    m_server.setSslConfiguration(tls);
    m_server.setHandshakeTimeout(kHandshakeTimeoutMs);
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &HttpListener::acceptPending);
    connect(
        &m_server, &QSslServer::errorOccurred, this, [](QSslSocket* socket, QAbstractSocket::SocketError) {
            // Usually a client that does not trust the certificate; worth a line when diagnosing.
            qCInfo(lcService, "connection dropped before a request: %s", qPrintable(socket->errorString()));
        });
}

bool HttpListener::listen(const QHostAddress& address, quint16 port) {
    return m_server.listen(address, port);
}

void HttpListener::acceptPending() {
    while (m_server.hasPendingConnections()) {
        auto* socket = qobject_cast<QSslSocket*>(m_server.nextPendingConnection());
        if (!socket)
            continue;
        new HttpConnection(socket, m_limits, m_handler, this);
    }
}
