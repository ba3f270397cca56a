#pragma once

#include "resources/repository/api_result.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <optional>

#include <qcorotask.h>

Q_DECLARE_LOGGING_CATEGORY(lcHttp)

// What a repository says about one call; the helper does the rest.
struct HttpCall {
    QByteArray method;             // "GET", "POST", "PUT", "DELETE"
    QString path;                  // under the interface root, starting with "/"
    std::optional<Json> body;      // encoded as UTF-8 JSON text when present
    QString operation;             // names the call in the failure log line
    bool authorize = true;         // sends "Authorization: Bearer <token>"
    bool followRedirects = true;
    bool logResponseOnFailure = false; // adds status and redirect lines to a failure with a response
    QByteArray encodedBody;        // sent as it is when `body` is empty: large projects come encoded
    QString responseLogPrefix;     // when set, the answer is logged after it before classification
};

// The bare answer of one exchange: status 0 when no response arrived, with the reason in `error`.
struct RawAnswer {
    int status = 0;
    QByteArray body;
    QString error;
};

// A call with the given method, path and operation name, and every other field at its default.
HttpCall httpCall(QByteArray method, QString path, QString operation);

// Sends one request with its own network client and returns the answer by the standard
// classification: the decoded body for 200, otherwise the status, or 0 without a response.
// Never throws for transport or service failures.
QCoro::Task<ApiResult> sendRequest(HttpCall call);

// Sends one request and hands back status and raw bytes, without classifying or logging.
QCoro::Task<RawAnswer> sendRawRequest(HttpCall call);

// Trusts the development CA built into the client, if any, next to the system's own.
void trustBuiltInCertificates();
