/*
 * Declares the builder that turns one BuildSettings value into the HTTPS root, full request paths
 * and the per-user socket address.
 */
#pragma once

#include "resources/utils/build_settings.h"

#include <QString>

// Builds every service address from the build settings.
class ApiPathBuilder {
public:
    explicit ApiPathBuilder(BuildSettings settings = BuildSettings::current());

    bool isBeta() const;
    QString buildHttpUrl() const;
    QString fullApiPath(const QString& path) const;
    QString buildWebSocketUrl(const QString& userId) const;

private:
    QString root(const QString& scheme) const;
    BuildSettings m_settings;
};
