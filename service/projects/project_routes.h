/*
 * Binds the project endpoints to their data: addTo registers handlers on a router, and each
 * handler works through the stores it references. Only references are held, so the project and
 * usage stores, user store, authenticator and catalog must outlive this object. Each handler takes
 * a user id; summaries also takes an owner id, separate from it. isAdmin and mayRun are checks the
 * handlers share.
 */
#pragma once

#include "http/router.h"

#include <QString>

class Authenticator;
class ProjectStore;
class StageCatalog;
class UsageLogStore;
class UserStore;

// A user's projects under /project, and stage runs under /project/run.
class ProjectRoutes {
public:
    ProjectRoutes(ProjectStore& projects, UsageLogStore& usage, const UserStore& users,
                  const Authenticator& auth, const StageCatalog& catalog)
        : m_projects(projects), m_usage(usage), m_users(users), m_auth(auth), m_catalog(catalog) {}

    void addTo(Router& router);

private:
    HttpResponse get(const QString& id, const QString& userId) const;
    HttpResponse summaries(const QString& ownerId, const QString& userId) const;
    HttpResponse create(const HttpRequest& request, const QString& userId);
    HttpResponse update(const HttpRequest& request, const QString& id, const QString& userId);
    HttpResponse rename(const HttpRequest& request, const QString& id, const QString& userId);
    HttpResponse duplicate(const HttpRequest& request, const QString& userId);
    HttpResponse remove(const QString& id, const QString& userId);
    HttpResponse run(const HttpRequest& request, const QString& stage, const QString& userId);

    bool isAdmin(const QString& userId) const;
    // Whether the user holds an active, unexpired right to the module of this kind.
    bool mayRun(const QString& userId, const QString& kind) const;

    ProjectStore& m_projects;
    UsageLogStore& m_usage;
    const UserStore& m_users;
    const Authenticator& m_auth;
    const StageCatalog& m_catalog;
};
