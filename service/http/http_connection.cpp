#include "http/http_connection.h"

#include "http/http_response.h"
#include "service_log.h"

#include <QSslSocket>
#include <QTimer>
#include <algorithm>

namespace {
// Answer bytes handed to the socket but not yet sent, at most; and per write.
constexpr qint64 kWriteWindow = 1024 * 1024;
constexpr qint64 kWriteChunk = 256 * 1024;
} // namespace

HttpConnection::HttpConnection(QSslSocket* socket, Limits limits, Handler handler, QObject* parent)
    : QObject(parent), m_socket(socket), m_limits(limits), m_handler(std::move(handler)) {
    m_socket->setParent(this);
    connect(m_socket, &QSslSocket::readyRead, this, &HttpConnection::readMore);
    connect(m_socket, &QSslSocket::encryptedBytesWritten, this, &HttpConnection::writeMore);
    connect(m_socket, &QSslSocket::disconnected, this, [this] {
        m_state = State::Closed;
        deleteLater();
    });
    // Bytes may have arrived together with the end of the handshake.
    QTimer::singleShot(0, this, &HttpConnection::readMore);
}

void HttpConnection::respond(const HttpResponse& response) {
    if (m_state != State::Waiting)
        return;
    m_state = State::Answering;
    m_socket->write(response.head(m_keepAlive));
    m_answerBody = response.carriesBody() ? response.body : QByteArray();
    m_answerWritten = 0;
    writeMore();
}

void HttpConnection::writeMore() {
    if (m_state != State::Answering)
        return;
    // A window at a time: handed over whole, a body of tens of megabytes would be copied whole
    // into the TLS layer and again into the socket before the first byte left.
    while (m_answerWritten < m_answerBody.size() &&
           m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite() < kWriteWindow) {
        const qint64 chunk = std::min<qint64>(kWriteChunk, m_answerBody.size() - m_answerWritten);
        m_socket->write(m_answerBody.constData() + m_answerWritten, chunk);
        m_answerWritten += chunk;
    }
    if (m_answerWritten < m_answerBody.size())
        return; // on when the socket has sent some
    m_answerBody = {};
    if (!m_keepAlive) {
        m_state = State::Closed;
        m_socket->disconnectFromHost();
        return;
    }
    m_state = State::Head;
    m_request = {};
    // A pipelined request may already wait in the socket's buffer without a new readyRead.
    QTimer::singleShot(0, this, &HttpConnection::readMore);
}

void HttpConnection::closeWithoutAnswer() {
    m_state = State::Closed;
    m_socket->disconnectFromHost();
}

void HttpConnection::readMore() {
    while (m_state == State::Head || m_state == State::Body) {
        if (m_state == State::Head && !readHead())
            return;
        if (m_state != State::Body)
            return;
        // Only what has arrived: read(n) would set aside n bytes on every call, and a large body
        // arrives in many small pieces.
        const qsizetype had = m_request.body.size();
        const qint64 wanted = std::min<qint64>(m_expectedBody - had, m_socket->bytesAvailable());
        if (wanted > 0) {
            m_request.body.resize(had + wanted);
            const qint64 got = m_socket->read(m_request.body.data() + had, wanted);
            m_request.body.resize(had + std::max<qint64>(got, 0));
        }
        if (m_request.body.size() < m_expectedBody)
            return;
        dispatch();
    }
}

bool HttpConnection::readHead() {
    // The head is only peeked until it is complete, so that the socket still holds an untouched
    // handshake if a later version hands upgrade requests over to a WebSocket server.
    const QByteArray peeked = m_socket->peek(m_limits.maxHead);
    const qsizetype end = peeked.indexOf("\r\n\r\n");
    if (end < 0) {
        if (peeked.size() >= m_limits.maxHead)
            refuse(431, "request head too large");
        return false;
    }
    m_socket->read(end + 4);
    QByteArray head = peeked.left(end);
    while (head.startsWith("\r\n"))
        head.remove(0, 2); // blank lines between requests are allowed
    m_request = {};
    if (!parseHead(head))
        return false; // already refused

    if (m_expectedBody == 0) {
        dispatch();
        return false;
    }
    m_state = State::Body;
    m_request.body.reserve(m_expectedBody); // within --max-body, checked above
    return true;
}

bool HttpConnection::parseHead(const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || requestLine[0].isEmpty() || !requestLine[1].startsWith('/')) {
        refuse(400, "malformed request line");
        return false;
    }
    const QByteArray& version = requestLine[2];
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        refuse(505, "unsupported HTTP version");
        return false;
    }
    m_request.method = requestLine[0];
    const QByteArray& target = requestLine[1];
    const qsizetype question = target.indexOf('?');
    m_request.path = QString::fromLatin1(question < 0 ? target : target.left(question));
    if (question >= 0)
        m_request.query = QString::fromLatin1(target.mid(question + 1));

    m_keepAlive = version == "HTTP/1.1";
    m_expectedBody = 0;
    bool hasLength = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || line.front() == ' ' || line.front() == '\t' || line.left(colon).contains(' ')) {
            refuse(400, "malformed header");
            return false;
        }
        const QByteArray name = line.left(colon).toLower();
        QByteArray value = line.mid(colon + 1);
        while (value.startsWith(' ') || value.startsWith('\t'))
            value.remove(0, 1);

        if (name == "content-length") {
            bool ok = false;
            const qint64 length = value.trimmed().toLongLong(&ok);
            if (!ok || length < 0 || (hasLength && length != m_expectedBody)) {
                refuse(400, "bad content-length");
                return false;
            }
            hasLength = true;
            m_expectedBody = length;
        } else if (name == "transfer-encoding") {
            refuse(501, "transfer-encoding is not supported; send content-length");
            return false;
        } else if (name == "connection") {
            const QByteArray token = value.trimmed().toLower();
            if (token == "close")
                m_keepAlive = false;
            if (token == "keep-alive")
                m_keepAlive = true;
        }
        m_request.headers.append({name, value});
    }
    if (m_expectedBody > m_limits.maxBody) {
        refuse(413, "body larger than --max-body");
        return false;
    }
    if (const QByteArray* expect = m_request.header("expect");
        expect && expect->trimmed().toLower() == "100-continue" && m_expectedBody > 0) {
        m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    }
    return true;
}

void HttpConnection::dispatch() {
    m_state = State::Waiting;
    m_request.receivedAt = std::chrono::system_clock::now();
    m_handler(this, std::move(m_request));
}

void HttpConnection::refuse(int status, const char* reason) {
    qCInfo(lcService, "refused a request: %s (%d)", reason, status);
    m_state = State::Waiting;
    m_keepAlive = false;
    respond(HttpResponse::message(status, reason));
}
