#include "service_client.h"
#include "stand_in_service.h"

#include <QElapsedTimer>
#include <QTest>

class TokenExpiryTest : public StandInServiceTest {
protected:
    StandInService::Options options() const override {
        StandInService::Options options;
        options.seed = Json::array({StandInService::seedUser("root", "root-pw", "admin")});
        options.extraArgs = {"--token-ttl", "2"};
        return options;
    }
};

TEST_F(TokenExpiryTest, TokensStopWorkingWhenTheirLifetimeEnds) {
    ServiceClient client(service().baseUrl());
    const Json root = client.signIn("root", "root-pw");
    // The token was issued before the answer arrived, so its lifetime ends at most 2 s from now.
    QElapsedTimer sinceSignIn;
    sinceSignIn.start();
    const QByteArray token = ServiceClient::bearer(root);
    // 404 for an unknown id means the token was accepted.
    EXPECT_EQ(client.remove("/api/user/no-such-id", token).status, 404);

    QTest::qWait(static_cast<int>(std::max<qint64>(0, 2100 - sinceSignIn.elapsed())));
    EXPECT_EQ(client.remove("/api/user/no-such-id", token).status, 401);
    EXPECT_EQ(service().journal().back()["authorization"],
              "Bearer <user:" + root["id"].get<std::string>() + ",expired>");
    EXPECT_EQ(
        client.remove("/api/user/no-such-id", ServiceClient::bearer(client.signIn("root", "root-pw"))).status,
        404)
        << "a new sign-in gives a new lifetime";
}
