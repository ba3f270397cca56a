#include "service_client.h"
#include "stand_in_service.h"

#include <QFile>

namespace {
const char* const kAnaPassword = "ana-Secret-Pw-1";
const char* const kRootPassword = "root-Secret-Pw-2";
const char* const kNewPassword = "mia-Secret-Pw-3";
} // namespace

class RequestJournalTest : public StandInServiceTest {
protected:
    StandInService::Options options() const override {
        StandInService::Options options;
        options.seed = Json::array({StandInService::seedUser("root", kRootPassword, "admin"),
                                    StandInService::seedUser("ana", kAnaPassword, "user")});
        return options;
    }
};

TEST_F(RequestJournalTest, RecordsWhatArrivedWithoutCredentials) {
    ServiceClient client(service().baseUrl());
    const Json root = client.signIn("root", kRootPassword);
    const Json ana = client.signIn("ana", kAnaPassword);
    const QByteArray rootToken = ServiceClient::bearer(root);
    const QByteArray anaToken = ServiceClient::bearer(ana);
    const std::string anaId = ana["id"];
    const std::string rootId = root["id"];

    // Masking must reach nested objects: the inner password and jwtToken are checked as *** below.
    Json created = {{"username", "mia"},
                    {"password", kNewPassword},
                    {"role", "user"},
                    {"nested", {{"password", kNewPassword}, {"jwtToken", root["jwtToken"]}}}};
    client.post("/api/user", created, rootToken);
    client.remove("/api/user/x", QByteArray("Bearer "));
    client.remove("/api/user/x", QByteArray("Bearer bm90LWlzc3VlZA"));
    client.remove("/api/user/x", anaToken);
    client.post("/api/user/logout/", {{"username", "ana"}});
    client.remove("/api/user/x", anaToken);
    client.remove("/api/user/x", QByteArray("Basic ") + kAnaPassword);
    client.remove("/api/user/x", rootToken.mid(7)); // a token sent without its scheme
    client.sendRaw("POST", "/beta-api/user/auth", "hello");
    client.send("GET", "/api/user/auth?verbose=1");

    const StandInService::Journal journal = service().journal();
    // Two sign-ins plus ten requests. Entry 0 is root's sign-in, entry 1 is ana's, and entry 2 is
    // the account creation.
    ASSERT_EQ(journal.size(), 12u);
    EXPECT_EQ(journal[0], (Json{{"method", "POST"},
                                {"path", "/api/user/auth"},
                                {"authorization", nullptr},
                                {"contentType", "application/json"},
                                {"body", {{"username", "root"}, {"password", "***"}}}}));
    // A valid token is written as the id of the user it resolves to, never as the token itself.
    EXPECT_EQ(journal[2]["authorization"], "Bearer <user:" + rootId + ">");
    EXPECT_EQ(journal[2]["body"], (Json{{"username", "mia"},
                                        {"password", "***"},
                                        {"role", "user"},
                                        {"nested", {{"password", "***"}, {"jwtToken", "***"}}}}));
    // An empty bearer is kept as sent. A DELETE with no body has a null body and a null content
    // type.
    EXPECT_EQ(journal[3]["authorization"], "Bearer ");
    EXPECT_EQ(journal[3]["method"], "DELETE");
    EXPECT_EQ(journal[3]["path"], "/api/user/x");
    EXPECT_EQ(journal[3]["body"], nullptr);
    EXPECT_EQ(journal[3]["contentType"], nullptr);
    EXPECT_EQ(journal[4]["authorization"], "Bearer <invalid>");
    EXPECT_EQ(journal[5]["authorization"], "Bearer <user:" + anaId + ">");
    EXPECT_EQ(journal[6]["body"], (Json{{"username", "ana"}}));
    // The logout at entry 6 sent only a username, yet ana's token is now shown as revoked.
    EXPECT_EQ(journal[7]["authorization"], "Bearer <user:" + anaId + ",revoked>");
    EXPECT_EQ(journal[8]["authorization"], "Basic <redacted>");
    // A header without a scheme is redacted whole.
    EXPECT_EQ(journal[9]["authorization"], "<redacted>");
    EXPECT_EQ(journal[10]["path"], "/beta-api/user/auth");
    // A body that is not JSON is summed up by its length: "hello" is 5 bytes.
    EXPECT_EQ(journal[10]["body"], "<non-json 5 bytes>");
    EXPECT_EQ(journal[11]["path"], "/api/user/auth");
    EXPECT_EQ(journal[11]["query"], "verbose=1");

    QFile file(service().journalPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // mid(7) drops the 7-character "Bearer " prefix, leaving the raw token, which must not appear
    // in the file or in standard error.
    const QByteArray written = file.readAll() + service().standardError();
    for (const QByteArray& secret : {QByteArray(kAnaPassword), QByteArray(kRootPassword),
                                     QByteArray(kNewPassword), rootToken.mid(7), anaToken.mid(7)}) {
        EXPECT_FALSE(written.contains(secret)) << secret.toStdString();
    }
    EXPECT_TRUE(service().standardError().contains("POST /api/user/auth 200"))
        << "the log has a line per request";
}
