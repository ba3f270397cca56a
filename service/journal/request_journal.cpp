#include "journal/request_journal.h"

#include "http/http_request.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cctype>

namespace {
// Keys whose values are secrets wherever they appear in a body.
bool secretKey(const std::string& key) {
    return key == "password" || key == "jwtToken";
}

void redactSecrets(Json& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (secretKey(it.key()))
                it.value() = "***";
            else
                redactSecrets(it.value());
        }
    } else if (value.is_array()) {
        for (Json& child : value)
            redactSecrets(child);
    }
}

std::string owner(const char* state, const TokenCheck& token) {
    std::string text = "Bearer <user:" + toStd(token.userId);
    if (state)
        text += std::string(",") + state;
    return text + ">";
}
} // namespace

bool RequestJournal::open(const QString& fileName, QString* error) {
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    m_file.setFileName(fileName);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        *error = QStringLiteral("cannot open journal %1: %2").arg(fileName, m_file.errorString());
        return false;
    }
    return true;
}

void RequestJournal::record(const HttpRequest& request, const TokenCheck& token) {
    if (!m_file.isOpen())
        return;
    // Replace rather than throw on bytes that are not UTF-8: a strange request must still be recorded.
    const std::string line = entry(request, token).dump(-1, ' ', false, Json::error_handler_t::replace);
    m_file.write(QByteArray::fromStdString(line) + '\n');
    m_file.flush();
}

Json RequestJournal::entry(const HttpRequest& request, const TokenCheck& token) {
    const QByteArray* contentType = request.header("content-type");
    // Header bytes are Latin-1 by HTTP's rules; going through QString keeps the JSON valid UTF-8.
    Json line{{"method", toStd(QString::fromLatin1(request.method))},
              {"path", toStd(request.path)},
              {"authorization", redactedAuthorization(request.header("authorization"), token)},
              {"contentType", contentType ? Json(toStd(QString::fromLatin1(*contentType))) : Json(nullptr)},
              {"body", redactedBody(request.body)}};
    if (!request.query.isEmpty())
        line["query"] = toStd(request.query);
    return line;
}

Json RequestJournal::redactedAuthorization(const QByteArray* header, const TokenCheck& token) {
    using State = TokenCheck::State;
    switch (token.state) {
    case State::Absent:
        return nullptr;
    case State::Empty:
        return header->toStdString(); // "Bearer " and blanks: nothing secret in it
    case State::NotBearer: {
        // Echo the scheme only when it looks like one: a bare token sent without "Bearer"
        // must not land in the file.
        const QByteArray value = header->trimmed();
        const qsizetype space = value.indexOf(' ');
        const QByteArray scheme = value.left(space);
        const bool plausible =
            space > 0 && scheme.size() <= 16 && std::all_of(scheme.begin(), scheme.end(), [](char c) {
                return std::isalpha(static_cast<unsigned char>(c));
            });
        return plausible ? scheme.toStdString() + " <redacted>" : std::string("<redacted>");
    }
    case State::Unknown:
        return "Bearer <invalid>";
    case State::Valid:
        return owner(nullptr, token);
    case State::Revoked:
        return owner("revoked", token);
    case State::Expired:
        return owner("expired", token);
    }
    return nullptr;
}

Json RequestJournal::redactedBody(const QByteArray& body) {
    if (body.isEmpty())
        return nullptr;
    Json parsed = Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (parsed.is_discarded())
        return "<non-json " + std::to_string(body.size()) + " bytes>";
    redactSecrets(parsed);
    return parsed;
}
