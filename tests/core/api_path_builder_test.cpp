/*
 * Checks how ApiPathBuilder turns BuildSettings into URLs. The channel picks the interface root,
 * host and port are joined as given, and a default-constructed builder reads the process-wide
 * settings.
 */
#include "resources/utils/api_path_builder.h"

#include <gtest/gtest.h>

TEST(ApiPathBuilderTest, ChannelSelectsInterfaceRoot) {
    struct Case {
        const char* channel;
        bool beta;
    };
    // Only a channel equal to "beta", ignoring case, selects /beta-api. A prefix, a suffix, a
    // leading space or an empty channel falls back to /api.
    for (const Case c : {Case{"release", false}, {"beta", true}, {"BeTa", true}, {"BETA", true}, {"beta2", false},
                         {"my-beta", false}, {" beta", false}, {"", false}}) {
        SCOPED_TRACE(c.channel);
        const ApiPathBuilder builder({QStringLiteral("host.test"), QString::fromLatin1(c.channel)});
        EXPECT_EQ(builder.isBeta(), c.beta);
        const QString root = c.beta ? QStringLiteral("/beta-api") : QStringLiteral("/api");
        EXPECT_EQ(builder.buildHttpUrl(), QStringLiteral("https://host.test:443") + root);
        EXPECT_EQ(builder.fullApiPath(QStringLiteral("/user/auth")),
                  QStringLiteral("https://host.test:443") + root + QStringLiteral("/user/auth"));
        EXPECT_EQ(builder.buildWebSocketUrl(QStringLiteral("u-17")),
                  QStringLiteral("wss://host.test:443") + root + QStringLiteral("/websocket/u-17"));
    }
}

TEST(ApiPathBuilderTest, PortAndIdentifiersAreWrittenAsGiven) {
    // Port 8443 appears in the URL as given, and a path with a space and a question mark is
    // appended without escaping.
    BuildSettings settings{QStringLiteral("localhost"), QStringLiteral("release"), QStringLiteral("qevt83"), 8443};
    const ApiPathBuilder builder(settings);
    EXPECT_EQ(builder.fullApiPath(QStringLiteral("/project/a b?c")),
              QStringLiteral("https://localhost:8443/api/project/a b?c"));
}

TEST(ApiPathBuilderTest, DefaultsComeFromTheOneInjectablePlace) {
    // The global settings are saved and restored so later tests see their own values. Port 9 shows
    // that the port is taken from these settings.
    const BuildSettings saved = BuildSettings::current();
    BuildSettings::setCurrent({QStringLiteral("elsewhere.test"), QStringLiteral("beta"), QStringLiteral("abcd12"), 9});
    EXPECT_EQ(ApiPathBuilder().buildHttpUrl(), QStringLiteral("https://elsewhere.test:9/beta-api"));
    BuildSettings::setCurrent(saved);
}
