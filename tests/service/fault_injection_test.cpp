#include "service_client.h"
#include "stand_in_service.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
const QByteArray kCannedAnswer = R"({"id":"canned","jwtToken":"not-real"})";

// The temporary directory is static, so the file lasts until the program ends; the path is
// returned even when writing fails.
QString cannedAnswerFile() {
    static QTemporaryDir dir;
    const QString path = dir.filePath("answer.json");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(kCannedAnswer);
    return path;
}
} // namespace

class FaultInjectionTest : public StandInServiceTest {
protected:
    StandInService::Options options() const override {
        StandInService::Options options;
        options.seed = Json::array({StandInService::seedUser("ana", "ana-pw", "user")});
        // A spec without a method matches any method, and a method matches ignoring case.
        options.faults = {
            "POST /api/user/auth=status:500",
            "/beta-api/user/logout/=status:204",
            "POST /beta-api/user/auth=answer:201:" + cannedAnswerFile(),
            "POST /api/user=malformed",
            "DELETE /api/user/slow=delay:400",
            "post /api/user/logout/=delay:300,status:503",
            "DELETE /api/user/gone=close",
        };
        return options;
    }
};

TEST_F(FaultInjectionTest, StagedAnswersReplaceTheHandler) {
    ServiceClient client(service().baseUrl());
    struct Case {
        const char* method;
        const char* path;
        int status;
        QByteArray body;
    };
    const Json credentials = {{"username", "ana"}, {"password", "ana-pw"}};
    for (const Case& c : {
             Case{"POST", "/api/user/auth", 500, R"({"message":"injected"})"},
             {"POST", "/beta-api/user/logout/", 204, ""},
             {"DELETE", "/beta-api/user/logout/", 204, ""}, // no method: any method
             {"POST", "/beta-api/user/auth", 201, kCannedAnswer},
             {"POST", "/api/user", 200, R"({"broken": )"},
         }) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        const Reply reply = client.send(c.method, c.path, credentials);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.body, c.body);
        // A 204 answer carries no body, so its content type is not checked.
        if (c.status != 204) {
            EXPECT_EQ(reply.contentType, "application/json");
        }
    }
    // Only the exact method and path are affected.
    EXPECT_EQ(client.send("GET", "/api/user/auth").status, 405);
    EXPECT_EQ(client.post("/api/user/auth/", credentials).status, 200) << "another path";

    const StandInService::Journal journal = service().journal();
    // The five cases plus the two requests after them make seven.
    ASSERT_EQ(journal.size(), 7u) << "faulted requests are journaled too";
    // The password is masked in the journal.
    EXPECT_EQ(journal[0]["body"], (Json{{"username", "ana"}, {"password", "***"}}));
}

TEST_F(FaultInjectionTest, DelayWaitsThenCarriesOn) {
    QNetworkAccessManager network;
    QElapsedTimer timer;
    timer.start();
    // Sent through QNetworkAccessManager rather than ServiceClient so the test can look at the
    // reply before it finishes.
    std::unique_ptr<QNetworkReply> pending(
        network.deleteResource(QNetworkRequest(QUrl(service().baseUrl() + "/api/user/slow"))));
    // Journaled on arrival, while the answer is still held back.
    EXPECT_TRUE(service().waitForJournal([](const auto& journal) { return journal.size() == 1; }, 5000));
    EXPECT_FALSE(pending->isFinished());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pending->isFinished(); }, 5000));
    EXPECT_GE(timer.elapsed(), 400);
    EXPECT_EQ(pending->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 401)
        << "the normal handler answers after the delay";

    ServiceClient client(service().baseUrl());
    timer.restart();
    // ServiceClient returns only after the reply, so the elapsed time covers the whole delay.
    const Reply staged = client.post("/api/user/logout/", {{"username", "ana"}});
    EXPECT_GE(timer.elapsed(), 300);
    EXPECT_EQ(staged.status, 503) << "a method in lower case matches too";
}

TEST_F(FaultInjectionTest, CloseDropsTheConnectionWithoutAnswer) {
    ServiceClient client(service().baseUrl());
    const Reply reply = client.remove("/api/user/gone");
    // Status 0 means no HTTP answer reached the client.
    EXPECT_EQ(reply.status, 0);
    EXPECT_EQ(reply.error, QNetworkReply::RemoteHostClosedError);
    EXPECT_TRUE(reply.body.isEmpty());
    // The client resends after a dropped connection; each attempt is journaled.
    EXPECT_GE(service().journal().size(), 1u);
    // The service itself carries on.
    EXPECT_EQ(client.post("/api/user/auth", {{"username", "ana"}, {"password", "ana-pw"}}).status, 500);
    EXPECT_EQ(client.post("/api/user/auth/", {{"username", "ana"}, {"password", "ana-pw"}}).status, 200);
}
