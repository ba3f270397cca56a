#include "shared_service_test.h"

#include <QRandomGenerator>

namespace {
// A random 32-bit value in lower-case hex, left-padded to eight digits and put after "qevt83_".
// The refusal cases show that the service accepts only that exact suffix shape.
std::string guestName() {
    return "qevt83_" +
           QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0').toStdString();
}

// Password and role are both "qevt83", the pairing the tests accept without a token. The creation
// reply echoes the module list, which the guest tests compare.
Json guestBody(const std::string& username) {
    Json body = userBody(username, "qevt83", "qevt83");
    body["modules"] = Json::array({{{"type", "cam"},
                                    {"moduleActive", true},
                                    {"expirationDate", "2030-01-03"},
                                    {"analyticActive", true}},
                                   {{"type", "gear"},
                                    {"moduleActive", true},
                                    {"expirationDate", "2030-01-03"},
                                    {"analyticActive", true},
                                    {"femActive", true}}});
    return body;
}

QString userPath(const Json& user) {
    return "/api/user/" + QString::fromStdString(user["id"]);
}
QString temporaryPath(const Json& user) {
    return "/api/user/temporary/" + QString::fromStdString(user["id"]);
}
} // namespace

class UserAdminTest : public SharedServiceTest<UserAdminTest> {
public:
    static StandInService::Options sharedOptions() {
        StandInService::Options options;
        options.seed = Json::array({StandInService::seedUser("root", "root-pw", "admin"),
                                    StandInService::seedUser("ana", "ana-pw", "user")});
        return options;
    }

protected:
    // Signs in once per test: every sign-in costs a password hash.
    const QByteArray& admin() {
        // Empty until the first call. A fixture object exists for one test only, so each test
        // signs root in at most once.
        if (m_admin.isEmpty())
            m_admin = ServiceClient::bearer(client().signIn("root", "root-pw"));
        return m_admin;
    }

    // A guest account as the client makes one: created without a token, then signed in.
    Json signedInGuest() {
        const std::string name = guestName();
        // No token is sent; a guest-shaped body alone is enough for the service to accept it.
        EXPECT_EQ(client().post("/api/user", guestBody(name)).status, 200);
        return client().signIn(QString::fromStdString(name), "qevt83");
    }

private:
    QByteArray m_admin;
};

TEST_F(UserAdminTest, AdminCreatesAndDeletesAccounts) {
    Json body = userBody("carmen", "carmen-pw", "user");
    body["name"] = "Carmen";
    body["modules"] = Json::array({{{"type", "screw"},
                                    {"moduleActive", true},
                                    {"expirationDate", "2029-12-31"},
                                    {"analyticActive", false},
                                    {"femActive", false}}});
    // The service ignores a client-chosen id and a jwtToken sent in the body, as the checks below
    // show.
    body["id"] = "chosen-by-client"; // the service decides ids
    body["jwtToken"] = "not-a-token";

    const Reply created = client().post("/api/user", body, admin());
    ASSERT_EQ(created.status, 200) << created.body.toStdString();
    const Json user = created.json();
    EXPECT_NE(user["id"], "chosen-by-client");
    EXPECT_EQ(user["name"], "Carmen");
    EXPECT_EQ(user["online"], false);
    EXPECT_FALSE(user.contains("password"));
    EXPECT_FALSE(user.contains("jwtToken"));
    // The stored module holds only these four keys, even though femActive was sent.
    EXPECT_EQ(user["modules"][0], (Json{{"type", "screw"},
                                        {"moduleActive", true},
                                        {"expirationDate", "2029-12-31"},
                                        {"analyticActive", false}}));

    const Json signedIn = client().signIn("carmen", "carmen-pw");
    EXPECT_EQ(signedIn["id"], user["id"]);
    // The same body again is refused with 400 because the username already exists.
    EXPECT_EQ(client().post("/api/user", body, admin()).status, 400) << "the name is taken";

    const Reply deleted = client().remove(userPath(user), admin());
    EXPECT_EQ(deleted.status, 200);
    EXPECT_EQ(deleted.json(), (Json{{"message", "deleted"}}));
    // A deleted account's sign-in answers 404, as does a second delete.
    EXPECT_EQ(client().post("/api/user/auth", {{"username", "carmen"}, {"password", "carmen-pw"}}).status,
              404);
    EXPECT_EQ(client().remove(userPath(user), admin()).status, 404);
    // The deleted account's token went with it.
    EXPECT_EQ(client().remove(temporaryPath(user), ServiceClient::bearer(signedIn)).status, 401);
}

TEST_F(UserAdminTest, AccountWithoutModulesGetsAnEmptyList) {
    // An admin created with no modules key gets an empty array, not a missing key.
    const Reply created = client().post("/api/user", userBody("dora", "dora-pw", "admin"), admin());
    ASSERT_EQ(created.status, 200);
    EXPECT_EQ(created.json()["modules"], Json::array());
}

TEST_F(UserAdminTest, BadAccountFieldsAreRefused) {
    const Json module = {
        {"type", "cam"}, {"moduleActive", true}, {"expirationDate", "2030-01-01"}, {"analyticActive", true}};
    // Each helper starts from a valid body and changes or removes one key, so each case breaks
    // exactly one rule.
    auto with = [](const char* key, Json value) {
        Json body = userBody("eva", "eva-pw", "user");
        body[key] = std::move(value);
        return body;
    };
    auto withModule = [&](const char* key, Json value) {
        Json changed = module;
        changed[key] = std::move(value);
        return with("modules", Json::array({changed}));
    };
    auto withoutModuleKey = [&](const char* key) {
        Json changed = module;
        changed.erase(key);
        return with("modules", Json::array({changed}));
    };
    struct Case {
        const char* what;
        Json body;
    };
    // Each body breaks one rule: missing or empty credentials, a non-string role or email, or a
    // malformed module entry.
    for (const Case& c : {Case{"no username", Json{{"password", "x"}, {"role", "user"}}},
                          {"empty username", with("username", "")},
                          {"no password", Json{{"username", "eva"}, {"role", "user"}}},
                          {"empty password", with("password", "")},
                          {"numeric role", with("role", 3)},
                          {"numeric email", with("email", 3)},
                          {"modules not a list", with("modules", module)},
                          {"unknown module type", withModule("type", "lathe")},
                          {"module without moduleActive", withoutModuleKey("moduleActive")},
                          {"textual analyticActive", withModule("analyticActive", "yes")},
                          {"expirationDate not text", withModule("expirationDate", 20300101)}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(client().post("/api/user", c.body, admin()).status, 400);
    }
    // eva succeeds now only because no refused body stored it.
    EXPECT_EQ(client().post("/api/user", userBody("eva", "eva-pw", "user"), admin()).status, 200)
        << "none of the refused bodies was stored";
}

TEST_F(UserAdminTest, OnlyAdminsAdministerAccounts) {
    const QByteArray ana = ServiceClient::bearer(client().signIn("ana", "ana-pw"));
    const Reply created = client().post("/api/user", userBody("fede", "fede-pw", "user"), admin());
    ASSERT_EQ(created.status, 200);

    EXPECT_EQ(client().post("/api/user", userBody("gil", "gil-pw", "user"), ana).status, 401);
    // A guest-shaped body is refused when a valid user token is present, so guest creation is open
    // only to requests that carry no valid user.
    EXPECT_EQ(client().post("/api/user", guestBody(guestName()), ana).status, 401)
        << "a signed-in user is not a guest";
    EXPECT_EQ(client().remove(userPath(created.json()), ana).status, 401);
    // An unknown id gives 404 to an admin, which separates "absent" from "not allowed".
    EXPECT_EQ(client().remove("/api/user/no-such-id", admin()).status, 404);
}

TEST_F(UserAdminTest, WithoutAValidTokenOnlyAGuestAccountCanBeMade) {
    struct Case {
        const char* what;
        std::optional<QByteArray> authorization;
        Json body;
        int status;
    };
    // Makes a fresh guest body and overrides one field, so each refused case differs from a valid
    // guest in exactly that field.
    auto guestWith = [&](const char* key, const char* value) {
        Json body = guestBody(guestName());
        body[key] = value;
        return body;
    };
    // The first three rows show that a missing, empty or unknown bearer counts as no token. Every
    // later row leaves the guest shape in one way and gets 401. The name must be "qevt83_"
    // followed by exactly eight lower-case hex digits.
    for (const Case& c : {
             Case{"no header", std::nullopt, guestBody(guestName()), 200},
             {"empty bearer", QByteArray("Bearer "), guestBody(guestName()), 200},
             {"unknown token", QByteArray("Bearer bm90LWEtdG9rZW4"), guestBody(guestName()), 200},
             {"wrong password", std::nullopt, guestWith("password", "qevt84"), 401},
             {"wrong role", std::nullopt, guestWith("role", "user"), 401},
             {"upper-case suffix", std::nullopt, guestWith("username", "qevt83_0A1B2C3D"), 401},
             {"short suffix", std::nullopt, guestWith("username", "qevt83_0a1b2c3"), 401},
             {"long suffix", std::nullopt, guestWith("username", "qevt83_0a1b2c3d4"), 401},
             {"no prefix", std::nullopt, guestWith("username", "0a1b2c3d"), 401},
             {"other prefix", std::nullopt, guestWith("username", "qevt84_0a1b2c3d"), 401},
             {"ordinary account", std::nullopt, userBody("hugo", "hugo-pw", "user"), 401},
             {"admin account", QByteArray("Bearer "), userBody("ines", "ines-pw", "admin"), 401},
         }) {
        SCOPED_TRACE(c.what);
        const Reply reply = client().post("/api/user", c.body, c.authorization);
        EXPECT_EQ(reply.status, c.status) << reply.body.toStdString();
        if (c.status == 200) {
            // A guest's module rights come back as they were sent.
            EXPECT_EQ(reply.json()["modules"], c.body["modules"]);
        }
    }
}

TEST_F(UserAdminTest, SignedOutGuestTokenOnlyDeletesItsOwnAccount) {
    const Json guest = signedInGuest();
    const QByteArray token = ServiceClient::bearer(guest);
    const Json other = signedInGuest();
    // Logout needs only the username and no token, and it revokes the guest's token.
    ASSERT_EQ(client().post("/api/user/logout/", {{"username", guest["username"]}}).status, 200);

    EXPECT_EQ(client().remove(userPath(other), token).status, 401);
    EXPECT_EQ(client().remove(temporaryPath(other), token).status, 401);
    EXPECT_EQ(client().post("/api/user", userBody("ivan", "ivan-pw", "user"), token).status, 401);

    // A revoked guest token can still delete its own account through the temporary route, and only
    // that.
    const Reply deleted = client().remove(temporaryPath(guest), token);
    EXPECT_EQ(deleted.status, 200);
    EXPECT_EQ(deleted.json(), (Json{{"message", "deleted"}}));
    // The account is gone, so the same token is now refused, and the name no longer signs in.
    EXPECT_EQ(client().remove(temporaryPath(guest), token).status, 401) << "the token went with the account";
    EXPECT_EQ(
        client().post("/api/user/auth", {{"username", guest["username"]}, {"password", "qevt83"}}).status,
        404);
}

TEST_F(UserAdminTest, SignedOutOrdinaryTokenDeletesNothing) {
    const Json created = client().post("/api/user", userBody("juan", "juan-pw", "user"), admin()).json();
    const QByteArray token = ServiceClient::bearer(client().signIn("juan", "juan-pw"));
    ASSERT_EQ(client().post("/api/user/logout/", {{"username", "juan"}}).status, 200);
    // A revoked token of an ordinary account cannot use the temporary route, not even on its own
    // account.
    EXPECT_EQ(client().remove(temporaryPath(created), token).status, 401);
}

TEST_F(UserAdminTest, TemporaryDeleteIsForTheGuestItselfOrAnAdmin) {
    const Json guest = signedInGuest();
    const Json other = signedInGuest();
    const Json ana = client().signIn("ana", "ana-pw");

    // A non-admin trying to delete someone else's temporary account gets 404, not 401. A
    // non-temporary account gives 404 even to an admin.
    EXPECT_EQ(client().remove(temporaryPath(other), ServiceClient::bearer(guest)).status, 404);
    EXPECT_EQ(client().remove(temporaryPath(other), ServiceClient::bearer(ana)).status, 404);
    EXPECT_EQ(client().remove(temporaryPath(ana), ServiceClient::bearer(ana)).status, 404) << "not temporary";
    EXPECT_EQ(client().remove(temporaryPath(ana), admin()).status, 404) << "not temporary";
    EXPECT_EQ(client().remove("/api/user/temporary/no-such-id", admin()).status, 404);

    // An admin may delete any guest, and a guest whose token is still valid may delete itself.
    EXPECT_EQ(client().remove(temporaryPath(other), admin()).status, 200);
    EXPECT_EQ(client().remove(temporaryPath(guest), ServiceClient::bearer(guest)).status, 200)
        << "a guest still signed in may delete itself too";
}

TEST_F(UserAdminTest, RoutesThatNeedAUserRefuseMissingOrBadTokens) {
    const Json target = client().post("/api/user", userBody("kim", "kim-pw", "user"), admin()).json();
    const Json guest = signedInGuest();
    const Json root = client().signIn("root", "root-pw");
    // A signed-out admin token: revoked, and not a guest's, so good for nothing.
    const QByteArray revokedAdmin = ServiceClient::bearer(root);
    client().post("/api/user/logout/", {{"username", "root"}});

    struct Case {
        const char* what;
        std::optional<QByteArray> authorization;
    };
    // Each header names no valid user, and all three user routes answer 401 to each one.
    for (const Case& c : {Case{"no header", std::nullopt},
                          {"empty bearer", QByteArray("Bearer ")},
                          {"unknown token", QByteArray("Bearer AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")},
                          {"not base64url", QByteArray("Bearer {\"sub\":1}")},
                          {"other scheme", QByteArray("Basic cm9vdDpyb290LXB3")},
                          {"revoked admin token", revokedAdmin}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(client().remove(userPath(target), c.authorization).status, 401);
        EXPECT_EQ(client().remove(temporaryPath(guest), c.authorization).status, 401);
        EXPECT_EQ(client().post("/api/user", userBody("lola", "lola-pw", "user"), c.authorization).status,
                  401);
    }
}
