/*
 * Holds a MaterialStore and an Authenticator by reference, so both must outlive it, and registers
 * the material routes on a Router through addTo.
 */
#pragma once

#include "http/router.h"

class Authenticator;
class MaterialStore;

// Create, replace and delete a user's materials under /material.
class MaterialRoutes {
public:
    MaterialRoutes(MaterialStore& materials, const Authenticator& auth)
        : m_materials(materials), m_auth(auth) {}

    void addTo(Router& router);

private:
    HttpResponse create(const HttpRequest& request, const QString& userId);
    HttpResponse replace(const HttpRequest& request, const QString& userId);
    HttpResponse remove(const QString& id, const QString& userId);

    MaterialStore& m_materials;
    const Authenticator& m_auth;
};
