#pragma once

#include "auth/token_check.h"
#include "json.h"

#include <QFile>
#include <QString>

struct HttpRequest;

// One JSON line per arriving request, written and flushed before anything else happens to it,
// so tests can assert what a client sent even when the answer is a fault. Credentials never
// reach the file: tokens become the id of the account they belong to, passwords become "***".
class RequestJournal {
public:
    bool open(const QString& fileName, QString* error);
    bool isOpen() const { return m_file.isOpen(); }
    void record(const HttpRequest& request, const TokenCheck& token);

    static Json entry(const HttpRequest& request, const TokenCheck& token);
    static Json redactedAuthorization(const QByteArray* header, const TokenCheck& token);
    static Json redactedBody(const QByteArray& body);

private:
    QFile m_file;
};
