/*
 * Checks that /beta-api serves the same interface as /api, against one service seeded with an
 * admin and a plain user. Requests from a table are sent under both roots, and the answers must
 * match in status and body and be labelled JSON. Accounts and tokens made under one root must work
 * under the other. Paths outside the two roots, or past the end of a route, answer 404.
 */
#include "shared_service_test.h"

// The /beta-api root is the same interface as /api: same routes, same answers, same accounts.
class InterfaceRootsTest : public SharedServiceTest<InterfaceRootsTest> {
public:
    // Seeds one admin, root, and one plain user, ana. Every sign-in below uses these passwords.
    static StandInService::Options sharedOptions() {
        StandInService::Options options;
        options.seed = Json::array({StandInService::seedUser("root", "root-pw", "admin"),
                                    StandInService::seedUser("ana", "ana-pw", "user")});
        return options;
    }
};

TEST_F(InterfaceRootsTest, BothRootsAnswerAlike) {
    // An admin token lets the delete cases pass the token check and reach the lookup of an unknown
    // id, which answers 404.
    const QByteArray admin = ServiceClient::bearer(client().signIn("root", "root-pw"));
    struct Case {
        const char* method;
        const char* path; // under the root
        std::optional<Json> body;
        std::optional<QByteArray> authorization;
        int status;
    };
    const Json wrongPassword = {{"username", "ana"}, {"password", "nope"}};
    // A bare "Bearer " header with nothing after it is refused like a missing one (401). Known
    // paths with a method they don't take give 405.
    for (const Case& c : {
             Case{"POST", "/user/auth", wrongPassword, std::nullopt, 404},
             {"POST", "/user/auth", Json{{"username", "ana"}}, std::nullopt, 400},
             {"POST", "/user/logout/", Json{{"username", "nobody"}}, std::nullopt, 404},
             {"POST", "/user", userBody("x", "y", "user"), std::nullopt, 401},
             {"DELETE", "/user/no-such-id", std::nullopt, admin, 404},
             {"DELETE", "/user/no-such-id", std::nullopt, QByteArray("Bearer "), 401},
             {"DELETE", "/user/temporary/no-such-id", std::nullopt, admin, 404},
             {"GET", "/user/auth", std::nullopt, std::nullopt, 405},
             {"PUT", "/user", Json::object(), admin, 405},
             {"GET", "/no/such/route", std::nullopt, admin, 404},
         }) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        // Both roots get the same method, body and header, so any difference in the replies can
        // only come from the root.
        const Reply api = client().send(c.method, QString("/api") + c.path, c.body, c.authorization);
        const Reply beta = client().send(c.method, QString("/beta-api") + c.path, c.body, c.authorization);
        EXPECT_EQ(api.status, c.status);
        EXPECT_EQ(beta.status, api.status);
        EXPECT_EQ(beta.body, api.body);
        // Every case here is an error, and each must still be labelled JSON.
        EXPECT_EQ(beta.contentType, "application/json");
    }
}

TEST_F(InterfaceRootsTest, AccountsAndTokensAreShared) {
    const Json viaBeta =
        client().post("/beta-api/user/auth", {{"username", "ana"}, {"password", "ana-pw"}}).json();
    const Json viaApi = client().signIn("ana", "ana-pw");
    EXPECT_EQ(viaBeta["id"], viaApi["id"]);
    const QByteArray betaToken = ServiceClient::bearer(viaBeta);
    // A valid non-admin token deleting someone else's temporary account: 404 (401 would mean rejected).
    EXPECT_EQ(client().remove("/api/user/temporary/no-such-id", betaToken).status, 404);

    // The admin sign-in and the creation both go through /beta-api; signing beto in through /api
    // then shows one account store.
    const Reply created = client().post(
        "/beta-api/user", userBody("beto", "beto-pw", "user"),
        ServiceClient::bearer(
            client().post("/beta-api/user/auth", {{"username", "root"}, {"password", "root-pw"}}).json()));
    ASSERT_EQ(created.status, 200);
    EXPECT_EQ(client().signIn("beto", "beto-pw")["id"], created.json()["id"]);
}

TEST_F(InterfaceRootsTest, PathsOutsideTheRootsAreNotFound) {
    // Covers a path with no root, a root alone, names that only begin like a root, and a known
    // route with an extra segment.
    for (const char* path :
         {"/user/auth", "/api", "/apix/user/auth", "/beta/user/auth", "/", "/api/user/auth/x"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(client().post(path, {{"username", "ana"}, {"password", "ana-pw"}}).status, 404);
    }
}
