/*
 * Declares the service object that owns every store, the authenticator, journal, router, route
 * groups, fault injector and listener. Member order matters: the database precedes the stores
 * built on it, and the listener, whose callback calls into this object, comes last.
 */
#pragma once

#include "auth/authenticator.h"
#include "http/router.h"
#include "journal/request_journal.h"
#include "materials/material_store.h"
#include "projects/project_store.h"
#include "storage/database.h"
#include "storage/token_store.h"
#include "storage/user_store.h"
#include "usage/usage_log_store.h"

#include <QObject>
#include <QString>
#include <memory>

class FaultInjector;
class HttpConnection;
class HttpListener;
class MaterialRoutes;
class ProjectRoutes;
class UsageRoutes;
class UserRoutes;
struct ServiceOptions;

// Wires storage, routes, journal and faults to the TLS listener.
class DesignService final : public QObject {
    Q_OBJECT
public:
    struct StartError {
        // start returns 1 for every failing step, so any non-zero value means the service is not
        // listening.
        int exitCode = 0; // 0: started
        QString message;
    };

    explicit DesignService(QObject* parent = nullptr);
    ~DesignService() override;

    // Prints the local-account line (if asked for) and then the "listening" line on stdout.
    StartError start(const ServiceOptions& options);

private:
    void handle(HttpConnection* connection, HttpRequest request);
    void answer(HttpConnection* connection, const HttpRequest& request);

    // Every store below is constructed from m_db, so it must stay declared first.
    Database m_db;
    UserStore m_users{m_db};
    TokenStore m_tokens{m_db};
    ProjectStore m_projects{m_db};
    MaterialStore m_materials{m_db};
    UsageLogStore m_usage{m_db};
    // Built from m_tokens, which must be declared above it.
    Authenticator m_auth{m_tokens};
    RequestJournal m_journal;
    Router m_router;
    std::unique_ptr<UserRoutes> m_userRoutes;
    std::unique_ptr<ProjectRoutes> m_projectRoutes;
    std::unique_ptr<MaterialRoutes> m_materialRoutes;
    std::unique_ptr<UsageRoutes> m_usageRoutes;
    std::unique_ptr<FaultInjector> m_faults;
    std::unique_ptr<HttpListener> m_listener;
};
