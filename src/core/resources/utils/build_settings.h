#pragma once

#include <QString>

// Settings fixed when the client is built. Everything that needs one reads it through
// BuildSettings::current(), the one place tests replace to aim the client elsewhere.
struct BuildSettings {
    QString serviceHost;
    QString buildChannel = QStringLiteral("release");
    QString guestAccessCode = QStringLiteral("qevt83");
    int servicePort = 443;

    static BuildSettings fromBuild();
    static const BuildSettings& current();
    static void setCurrent(const BuildSettings& settings);
};
