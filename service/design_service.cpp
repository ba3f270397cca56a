/*
 * Starts the HTTPS service and answers every request it reads. start loads the TLS certificate and
 * key, opens the database and, if one is named, the request journal, then registers the four route
 * groups on the shared router and builds the fault injector. Only after that does it bind the
 * listener, and accounts are seeded after the bind. Each parsed request reaches handle, which
 * journals it and then either routes it directly or hands it to a matching fault rule, whose
 * continuation routes it the same way.
 */
#include "design_service.h"

#include "accounts/account_seeder.h"
#include "faults/fault_injector.h"
#include "http/http_connection.h"
#include "http/http_listener.h"
#include "materials/material_routes.h"
#include "projects/project_routes.h"
#include "projects/stage_catalog.h"
#include "service_log.h"
#include "service_options.h"
#include "storage/storage_error.h"
#include "usage/usage_routes.h"
#include "users/user_routes.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <cstdio>

namespace {
void printLine(const QString& line) {
    std::fputs(qPrintable(line + '\n'), stdout);
    std::fflush(stdout);
}

// Fills tls from the PEM certificate chain and private key named in the options. On any failure it
// sets error, leaves tls untouched and returns false.
bool loadTls(const ServiceOptions& options, QSslConfiguration* tls, QString* error) {
    QFile certFile(options.certFile);
    if (!certFile.open(QIODevice::ReadOnly)) {
        *error =
            QStringLiteral("cannot read certificate %1: %2").arg(options.certFile, certFile.errorString());
        return false;
    }
    const QList<QSslCertificate> chain = QSslCertificate::fromData(certFile.readAll(), QSsl::Pem);
    if (chain.isEmpty() || chain.first().isNull()) {
        *error = QStringLiteral("no PEM certificate in %1").arg(options.certFile);
        return false;
    }
    QFile keyFile(options.keyFile);
    if (!keyFile.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read key %1: %2").arg(options.keyFile, keyFile.errorString());
        return false;
    }
    const QByteArray keyBytes = keyFile.readAll();
    // A key's algorithm must be given up front, so an EC parse is tried first and an RSA parse
    // only if that yields a null key. Neither attempt supplies a passphrase.
    QSslKey key(keyBytes, QSsl::Ec, QSsl::Pem);
    if (key.isNull())
        key = QSslKey(keyBytes, QSsl::Rsa, QSsl::Pem);
    if (key.isNull()) {
        *error = QStringLiteral("no unencrypted EC or RSA PEM key in %1").arg(options.keyFile);
        return false;
    }
    *tls = QSslConfiguration::defaultConfiguration();
    tls->setLocalCertificateChain(chain);
    tls->setPrivateKey(key);
    tls->setProtocol(QSsl::TlsV1_2OrLater);
    return true;
}
} // namespace

DesignService::DesignService(QObject* parent) : QObject(parent) {}

DesignService::~DesignService() = default;

// Returns exit code 1 and a message from the first step that fails, or a default StartError (exit
// code 0) once listening. No later step runs after a failure.
DesignService::StartError DesignService::start(const ServiceOptions& options) {
    QSslConfiguration tls;
    QString error;
    if (!loadTls(options, &tls, &error))
        return {1, error};
    if (!m_db.open(options.dataDir, &error))
        return {1, error};
    if (!options.journalFile.isEmpty() && !m_journal.open(options.journalFile, &error))
        return {1, error};

    m_userRoutes = std::make_unique<UserRoutes>(
        m_users, m_tokens, m_auth, UserRoutes::Settings{options.guestCode, options.tokenLifetime});
    m_userRoutes->addTo(m_router);
    m_projectRoutes =
        std::make_unique<ProjectRoutes>(m_projects, m_usage, m_users, m_auth, StageCatalog::standard());
    m_projectRoutes->addTo(m_router);
    m_materialRoutes = std::make_unique<MaterialRoutes>(m_materials, m_auth);
    m_materialRoutes->addTo(m_router);
    m_usageRoutes = std::make_unique<UsageRoutes>(m_usage, m_users, m_auth);
    m_usageRoutes->addTo(m_router);
    m_faults = std::make_unique<FaultInjector>(options.faults);

    HttpConnection::Limits limits;
    limits.maxBody = options.maxBody;
    // Every complete request from any connection is handed to handle by value. m_listener is
    // declared last, so it is destroyed before the members this callback reaches.
    m_listener =
        std::make_unique<HttpListener>(tls, limits, [this](HttpConnection* connection, HttpRequest request) {
            handle(connection, std::move(request));
        });
    // Listen before touching accounts: a failed start must not swallow a freshly made password.
    if (!m_listener->listen(options.bind, options.port))
        return {1, QStringLiteral("cannot listen on %1:%2: %3")
                       .arg(options.bind.toString())
                       .arg(options.port)
                       .arg(m_listener->errorString())};

    // StorageError thrown by the seeder becomes an exit-code-1 result instead of escaping start.
    // The local-account line is printed before the listening line.
    try {
        AccountSeeder seeder(m_users, m_tokens);
        if (!options.seedFile.isEmpty() && !seeder.seedFromFile(options.seedFile, &error))
            return {1, error};
        if (!options.localAccount.isEmpty())
            printLine(seeder.ensureLocalAccount(options.localAccount, options.resetLocalPassword));
    } catch (const StorageError& e) {
        return {1, QString::fromUtf8(e.what())};
    }

    printLine(QStringLiteral("zentrik-service listening on https://localhost:%1").arg(m_listener->port()));
    return {};
}

void DesignService::handle(HttpConnection* connection, HttpRequest request) {
    // The authenticator's verdict is recorded before any fault is played, so injected requests are
    // journalled too.
    if (m_journal.isOpen())
        m_journal.record(request, m_auth.check(request));
    const FaultRule* rule = m_faults->match(request.method, request.path);
    if (!rule) {
        answer(connection, request);
        return;
    }
    // Copied before request is moved into the carry-on lambda, so the logging callback still has
    // them.
    const QByteArray method = request.method;
    const QString path = request.path;
    m_faults->play(
        *rule, connection,
        [this, request = std::move(request)](HttpConnection* live) { answer(live, request); },
        [method, path](int status) {
            if (status == 0)
                qCInfo(lcService, "%s %s closed (injected)", method.constData(), qPrintable(path));
            else
                qCInfo(lcService, "%s %s %d (injected)", method.constData(), qPrintable(path), status);
        });
}

// Routing is synchronous; the status is logged and then the answer is written to the connection.
void DesignService::answer(HttpConnection* connection, const HttpRequest& request) {
    const HttpResponse response = m_router.route(request);
    qCInfo(lcService, "%s %s %d", request.method.constData(), qPrintable(request.path), response.status);
    connection->respond(response);
}
