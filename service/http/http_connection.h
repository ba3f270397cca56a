#pragma once

#include "http/http_request.h"

#include <QObject>
#include <functional>

class QSslSocket;
struct HttpResponse;

// Reads HTTP/1.1 requests from one TLS socket, one at a time: the next request is read only
// after the current one is answered, so a delayed answer never overtakes or follows another.
class HttpConnection final : public QObject {
    Q_OBJECT
public:
    struct Limits {
        qint64 maxBody = 64 * 1024 * 1024;
        qint64 maxHead = 64 * 1024;
    };
    using Handler = std::function<void(HttpConnection*, HttpRequest)>;

    HttpConnection(QSslSocket* socket, Limits limits, Handler handler, QObject* parent = nullptr);

    void respond(const HttpResponse& response);
    void closeWithoutAnswer();

private:
    enum class State { Head, Body, Waiting, Answering, Closed };

    void readMore();
    bool readHead();
    bool parseHead(const QByteArray& head);
    void dispatch();
    void refuse(int status, const char* reason);
    void writeMore();

    QSslSocket* m_socket;
    Limits m_limits;
    Handler m_handler;
    State m_state = State::Head;
    HttpRequest m_request;
    qint64 m_expectedBody = 0;
    bool m_keepAlive = true;
    QByteArray m_answerBody; // the body being written
    qsizetype m_answerWritten = 0;
};
