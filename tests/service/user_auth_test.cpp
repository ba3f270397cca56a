#include "shared_service_test.h"

#include <QRegularExpression>

namespace {
// The second entry has no femActive key, so comparing the answer to this array checks that the key
// is left out rather than written as false.
const Json kAnaModules = Json::array({
    {{"type", "gear"},
     {"moduleActive", true},
     {"expirationDate", "2031-05-01T00:00:00.000"},
     {"analyticActive", true},
     {"femActive", true}},
    {{"type", "cam"},
     {"moduleActive", false},
     {"expirationDate", "2020-01-01T00:00:00.000"},
     {"analyticActive", false}},
});

// Keys come back in the object's own iteration order, so comparing this list checks the order of
// the fields as well as their set.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}
} // namespace

class UserAuthTest : public SharedServiceTest<UserAuthTest> {
public:
    // Only the first account gets profile fields and modules; seedUser gives the others just a
    // username, a password and a role.
    static StandInService::Options sharedOptions() {
        Json ana = StandInService::seedUser("ana", "ana-pw", "user");
        ana["name"] = "Ana";
        ana["surname"] = "Ruiz";
        ana["email"] = "ana@example.test";
        ana["universityCompany"] = "UPV";
        ana["post"] = "engineer";
        ana["modules"] = kAnaModules;
        StandInService::Options options;
        options.seed = Json::array({ana, StandInService::seedUser("leo", "leo-pw", "user"),
                                    StandInService::seedUser("root", "root-pw", "admin")});
        return options;
    }
};

TEST_F(UserAuthTest, SignInAnswersTheStoredUserWithAFreshToken) {
    const Reply reply = client().post("/api/user/auth", {{"username", "ana"}, {"password", "ana-pw"}});
    ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    EXPECT_EQ(reply.contentType, "application/json");
    const Json user = reply.json();
    // The whole key list is compared, so an added, missing or reordered field fails here.
    EXPECT_EQ(keysOf(user),
              (std::vector<std::string>{"id", "name", "surname", "username", "universityCompany", "post",
                                        "email", "role", "modules", "online", "jwtToken"}));
    EXPECT_EQ(user["name"], "Ana");
    EXPECT_EQ(user["surname"], "Ruiz");
    EXPECT_EQ(user["email"], "ana@example.test");
    EXPECT_EQ(user["universityCompany"], "UPV");
    EXPECT_EQ(user["post"], "engineer");
    EXPECT_EQ(user["role"], "user");
    EXPECT_EQ(user["modules"], kAnaModules); // femActive only where true, keys in the client's order
    EXPECT_EQ(user["online"], true);
    // The id must be lowercase hex in the hyphenated 8-4-4-4-12 UUID layout.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                    .match(QString::fromStdString(user["id"].get<std::string>()))
                    .hasMatch());
    // 32 random bytes as unpadded base64url.
    const std::string token = user["jwtToken"];
    // 32 bytes are 256 bits and base64url carries 6 bits per character, so 256/6 rounds up to 43
    // characters with no padding.
    EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9_-]{43}$").match(QString::fromStdString(token)).hasMatch())
        << token;

    // A second sign-in of the same account must get a new token but the same id.
    const Json again = client().signIn("ana", "ana-pw");
    EXPECT_NE(again["jwtToken"], user["jwtToken"]);
    EXPECT_EQ(again["id"], user["id"]);
}

// The wrong password differs from the right one only in letter case. Both failures must give the
// same status and the same body bytes, so the answer does not show whether the username exists.
TEST_F(UserAuthTest, UnknownUserAndWrongPasswordGetTheSameAnswer) {
    const Reply wrongPassword =
        client().post("/api/user/auth", {{"username", "ana"}, {"password", "ana-PW"}});
    const Reply unknownUser =
        client().post("/api/user/auth", {{"username", "nobody"}, {"password", "ana-pw"}});
    EXPECT_EQ(wrongPassword.status, 404);
    EXPECT_EQ(unknownUser.status, 404);
    EXPECT_EQ(wrongPassword.body, unknownUser.body);
    EXPECT_EQ(wrongPassword.json().count("jwtToken"), 0u);
}

TEST_F(UserAuthTest, MalformedBodiesAreBadRequests) {
    // The cases are an empty body, non-JSON text, a JSON array, a missing password, a numeric
    // password and a missing username.
    for (const char* body : {"", "not json", "[\"ana\", \"ana-pw\"]", "{\"username\": \"ana\"}",
                             "{\"username\": \"ana\", \"password\": 7}", "{\"password\": \"ana-pw\"}"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(client().sendRaw("POST", "/api/user/auth", body).status, 400);
    }
    // Logout reads only a username, so a differently named key or a numeric username is refused as
    // well.
    for (const char* body : {"", "not json", "[\"ana\"]", "{\"name\": \"ana\"}", "{\"username\": 7}"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(client().sendRaw("POST", "/api/user/logout/", body).status, 400);
    }
}

TEST_F(UserAuthTest, SignOutRevokesEveryTokenOfThatUser) {
    const QByteArray first = ServiceClient::bearer(client().signIn("leo", "leo-pw"));
    const QByteArray second = ServiceClient::bearer(client().signIn("leo", "leo-pw"));
    const Json root = client().signIn("root", "root-pw");
    // The admin is not a temporary account, so an ordinary signed-in user deleting it gets 404.
    // That 404 shows the bearer token passed authentication.
    const QString othersAccountPath = "/api/user/temporary/" + QString::fromStdString(root["id"]);
    // A signed-in non-temporary user deleting a temporary account that is not theirs: 404, not 401.
    ASSERT_EQ(client().remove(othersAccountPath, first).status, 404);

    // Logout is called with the username alone and no token.
    const Reply logout = client().post("/api/user/logout/", {{"username", "leo"}});
    EXPECT_EQ(logout.status, 200);
    EXPECT_EQ(logout.json(), (Json{{"message", "logged out"}}));
    // Both earlier tokens now get 401 on the same path, which shows that every token of the
    // account was dropped, not only the latest one.
    for (const QByteArray& token : {first, second})
        EXPECT_EQ(client().remove(othersAccountPath, token).status, 401);

    // Signing in again works and gives a usable token.
    const QByteArray fresh = ServiceClient::bearer(client().signIn("leo", "leo-pw"));
    // 404 again, not 401: the token from the new sign-in is accepted.
    EXPECT_EQ(client().remove(othersAccountPath, fresh).status, 404);
    // Other users keep their sessions.
    EXPECT_EQ(
        client().remove("/api/user/00000000-0000-0000-0000-000000000000", ServiceClient::bearer(root)).status,
        404);
}

// A logout for a username absent from the seed answers 404.
TEST_F(UserAuthTest, SignOutOfAnUnknownUserIsNotFound) {
    EXPECT_EQ(client().post("/api/user/logout/", {{"username", "nobody"}}).status, 404);
}
