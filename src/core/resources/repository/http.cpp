#include "resources/repository/http.h"

#include "models/manager.h"
#include "resources/utils/api_path_builder.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QCoroTimer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <vector>

#include <memory>

Q_LOGGING_CATEGORY(lcHttp, "zentrik.http")

namespace {

// What came back from one exchange; status 0 means that no response arrived.
struct HttpAnswer {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    QByteArray location;
    QString error;
};

// Bytes taken from a reply per turn of the event loop. Copying into fresh memory costs a few
// milliseconds per megabyte, so a large answer is taken in slices with other events in between.
constexpr qint64 kSliceBytes = qint64(256) << 10;
// Answers from this size on are put together on a worker thread, for the same reason.
constexpr qint64 kJoinInBackgroundFrom = qint64(4) << 20;

struct AnswerReceiver {
    std::vector<QByteArray> chunks;
    qint64 size = 0;

    // Takes at most one slice; answers whether more is waiting.
    bool takeSlice(QNetworkReply* reply) {
        const qint64 available = reply->bytesAvailable();
        if (available <= 0) return false;
        QByteArray chunk = reply->read(std::min(available, kSliceBytes));
        size += chunk.size();
        chunks.push_back(std::move(chunk));
        return reply->bytesAvailable() > 0;
    }
};

QByteArray joinChunks(std::vector<QByteArray> chunks) {
    if (chunks.size() == 1) return std::move(chunks.front());
    qsizetype total = 0;
    for (const QByteArray& chunk : chunks) total += chunk.size();
    QByteArray joined;
    joined.reserve(total);
    for (QByteArray& chunk : chunks) {
        joined.append(chunk);
        chunk = QByteArray(); // give each slice back as soon as it is copied
    }
    return joined;
}

QCoro::Task<HttpAnswer> exchange(const HttpCall& call) {
    HttpAnswer answer;
    QNetworkRequest request(QUrl(ApiPathBuilder().fullApiPath(call.path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (call.authorize) {
        // Read now, so that each request carries the token of whoever is signed in at this moment.
        request.setRawHeader("Authorization", "Bearer " + Manager::instance().user.jwtToken.toUtf8());
    }
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         call.followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                              : QNetworkRequest::ManualRedirectPolicy);
    QByteArray payload = call.encodedBody;
    if (call.body) {
        try {
            payload = QByteArray::fromStdString(call.body->dump());
        } catch (const std::exception& error) {
            answer.error = QString::fromUtf8(error.what());
            co_return answer;
        }
    }

    // One client per call: nothing is shared between calls. It hangs off the application, so that
    // a request still under way when the application ends goes with it instead of outliving it.
    const QPointer<QNetworkAccessManager> client = new QNetworkAccessManager(QCoreApplication::instance());
    // Later, not at once: the application may be tearing it down already. The reply is its child.
    const auto release = qScopeGuard([&client] {
        if (client) client->deleteLater();
    });
    const QPointer<QNetworkReply> reply = client->sendCustomRequest(request, call.method, payload);
    AnswerReceiver receiver;
    QTimer pump; // takes the next slice on a later turn of the event loop
    pump.setSingleShot(true);
    pump.setInterval(0);
    QObject::connect(&pump, &QTimer::timeout, reply.data(), [&receiver, &pump, r = reply.data()] {
        if (receiver.takeSlice(r)) pump.start();
    });
    QObject::connect(reply.data(), &QNetworkReply::readyRead, reply.data(), [&receiver, &pump, r = reply.data()] {
        if (!pump.isActive() && receiver.takeSlice(r)) pump.start();
    });
    co_await reply.data();
    pump.stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        answer.error = reply->errorString();
        co_return answer;
    }
    answer.status = status.toInt();
    while (receiver.takeSlice(reply.data())) co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (receiver.size >= kJoinInBackgroundFrom) {
        QFuture<QByteArray> joining = QtConcurrent::run(joinChunks, std::move(receiver.chunks));
        answer.body = co_await joining;
    } else {
        answer.body = joinChunks(std::move(receiver.chunks));
    }
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    answer.location = reply->rawHeader("Location");
    co_return answer;
}

void logFailure(const HttpCall& call, const QString& error, const HttpAnswer* withResponse) {
    qCWarning(lcHttp).noquote() << QStringLiteral("Error %1: %2").arg(call.operation, error);
    if (!call.logResponseOnFailure || withResponse == nullptr) return;
    const QString unknown = QStringLiteral("Desconocido");
    qCWarning(lcHttp).noquote() << QStringLiteral("❌ logout error");
    qCWarning(lcHttp).noquote() << QStringLiteral("🔹 Código de estado: ") +
                                       (withResponse->status ? QString::number(withResponse->status) : unknown);
    qCWarning(lcHttp).noquote() << QStringLiteral("🔹 Redirección a: ") +
                                       (withResponse->location.isEmpty() ? unknown
                                                                         : QString::fromUtf8(withResponse->location));
}

bool saysJson(const QByteArray& contentType) {
    const QByteArray type = contentType.toLower();
    return type.contains("application/json") || type.contains("+json");
}

// Logs the line that goes with the status and returns it, except 200, whose body is returned.
int classifyStatus(int status) {
    const char* line = nullptr;
    switch (status) {
    case 204: line = "OK and NO response."; break;
    case 400: line = "Error: Bad request, malformed syntax from client."; break;
    case 401: line = "Error: Unauthorized."; break;
    case 404: line = "Error: Not found."; break;
    case 405: line = "Error: Method not allowed."; break;
    case 415: line = "Error: Unsupported media type."; break;
    case 500: line = "Error: Internal server error."; break;
    default: break;
    }
    if (line) {
        qCInfo(lcHttp).noquote() << line;
    } else {
        qCInfo(lcHttp).noquote() << QString::number(status);
    }
    return status;
}

} // namespace

HttpCall httpCall(QByteArray method, QString path, QString operation) {
    HttpCall call;
    call.method = std::move(method);
    call.path = std::move(path);
    call.operation = std::move(operation);
    return call;
}

QCoro::Task<ApiResult> sendRequest(HttpCall call) {
    const HttpAnswer answer = co_await exchange(call);
    if (answer.status == 0) {
        logFailure(call, answer.error, nullptr);
        co_return 0;
    }
    Json body;
    if (answer.status == 200) {
        // Only a successful answer's body is used, so only it has to decode.
        if (saysJson(answer.contentType)) {
            try {
                body = parseJson(std::string_view(answer.body.constData(), size_t(answer.body.size())));
            } catch (const JsonParseError& error) {
                logFailure(call, QStringLiteral("the answer is not valid JSON (%1)").arg(error.what()), &answer);
                co_return 0;
            }
        } else {
            body = QString::fromUtf8(answer.body).toStdString();
        }
    }
    if (!call.responseLogPrefix.isEmpty()) {
        // An excerpt only: whole projects run to many megabytes.
        qCInfo(lcHttp).noquote() << call.responseLogPrefix + QString::number(answer.status) + QLatin1Char(' ') +
                                        QString::fromUtf8(answer.body.left(300));
    }
    qCInfo(lcHttp).noquote() << "processing response:";
    if (answer.status == 200) {
        qCInfo(lcHttp).noquote() << "OK and RESPONSE.";
        co_return body;
    }
    co_return classifyStatus(answer.status);
}

QCoro::Task<RawAnswer> sendRawRequest(HttpCall call) {
    HttpAnswer answer = co_await exchange(call);
    co_return RawAnswer{answer.status, std::move(answer.body), std::move(answer.error)};
}

void trustBuiltInCertificates() {
    Q_INIT_RESOURCE(dev_ca);
    QFile file(QStringLiteral(":/zentrik/dev-ca.pem"));
    if (!file.open(QIODevice::ReadOnly)) return; // release builds carry no extra CA
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
}
