/*
 * Assembles service addresses from a copy of the build settings taken at construction, so later
 * changes to the current settings do not reach an existing builder.
 */
#include "resources/utils/api_path_builder.h"

ApiPathBuilder::ApiPathBuilder(BuildSettings settings) : m_settings(std::move(settings)) {}

// The channel is compared after lowering its case, so "Beta" and "BETA" also select the beta root.
bool ApiPathBuilder::isBeta() const { return m_settings.buildChannel.toLower() == QLatin1String("beta"); }

QString ApiPathBuilder::root(const QString& scheme) const {
    // The port is always written, even when it is the scheme's default.
    return scheme + QStringLiteral("://") + m_settings.serviceHost + QLatin1Char(':') +
           QString::number(m_settings.servicePort) + (isBeta() ? QStringLiteral("/beta-api") : QStringLiteral("/api"));
}

QString ApiPathBuilder::buildHttpUrl() const { return root(QStringLiteral("https")); }

QString ApiPathBuilder::fullApiPath(const QString& path) const { return buildHttpUrl() + path; }

QString ApiPathBuilder::buildWebSocketUrl(const QString& userId) const {
    // The socket address shares host, port and root with the HTTPS one, differing only in the wss
    // scheme and the appended "/websocket/" plus user id.
    return root(QStringLiteral("wss")) + QStringLiteral("/websocket/") + userId;
}
