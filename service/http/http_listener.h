#pragma once

#include "http/http_connection.h"

#include <QHostAddress>
#include <QObject>
#include <QSslServer>

class QSslConfiguration;

// Accepts TLS connections and gives each its own HttpConnection; plain HTTP is never served.
class HttpListener final : public QObject {
    Q_OBJECT
public:
    HttpListener(const QSslConfiguration& tls, HttpConnection::Limits limits, HttpConnection::Handler handler,
                 QObject* parent = nullptr);

    bool listen(const QHostAddress& address, quint16 port);
    QString errorString() const { return m_server.errorString(); }
    quint16 port() const { return m_server.serverPort(); }

private:
    void acceptPending();

    QSslServer m_server;
    HttpConnection::Limits m_limits;
    HttpConnection::Handler m_handler;
};
