/*
 * Tests how sendRequest classifies HTTP answers, using a local service that replies to each probe
 * path as configured. Each test points the build settings at the service's port, sends a GET
 * through runSync, and checks the ApiResult together with the lines logged to the http category.
 * The result is a status code for most answers, the decoded JSON body for a 200, and 0 when no
 * usable response arrives. The last tests read the service journal to see which headers and body a
 * request carried.
 */
#include "log_capture.h"
#include "models/manager.h"
#include "resources/utils/build_settings.h"
#include "resources/repository/http.h"
#include "run_sync.h"
#include "stand_in_service.h"

#include <gtest/gtest.h>

namespace {

// Points requests at localhost on the given port, with the other settings passed as written.
void aimAt(int port) {
    BuildSettings::setCurrent({QStringLiteral("localhost"), QStringLiteral("release"), QStringLiteral("qevt83"), port});
}

// Builds an authorised GET with the name probe, which is the word that error log lines begin with.
HttpCall probe(const QString& path) {
    return httpCall("GET", path, QStringLiteral("probe"));
}

// One service answers every probe path with the status the path names.
class HttpClassificationTest : public StandInServiceTest {
protected:
    // Each rule maps a method and path to a reply: a bare status, a malformed answer, a closed
    // connection, or a 200 whose body is a fixture file.
    StandInService::Options options() const override {
        StandInService::Options o;
        for (int status : {201, 204, 302, 400, 401, 403, 404, 405, 415, 500, 503}) {
            o.faults << QStringLiteral("GET /api/probe/%1=status:%1").arg(status);
        }
        o.faults << QStringLiteral("GET /api/probe/broken=malformed") << QStringLiteral("GET /api/probe/closed=close");
        o.faults << QStringLiteral("GET /api/probe/object=answer:200:%1/probe_object.json").arg(ZENTRIK_TEST_FIXTURES);
        o.faults << QStringLiteral("GET /api/probe/list=answer:200:%1/probe_list.json").arg(ZENTRIK_TEST_FIXTURES);
        return o;
    }
    void SetUp() override {
        StandInServiceTest::SetUp();
        aimAt(service().port());
        // Resets the signed-in user, so the bearer token is empty in every test.
        Manager::instance().user = User::empty();
    }
};

} // namespace

TEST_F(HttpClassificationTest, StatusesAreReturnedWithTheirLogLines) {
    struct Case {
        int status;
        const char* line;
    };
    // Seven statuses have their own log text and the rest log only the number. Each status comes
    // back as an int.
    for (const Case c : {Case{204, "OK and NO response."},
                         {400, "Error: Bad request, malformed syntax from client."},
                         {401, "Error: Unauthorized."},
                         {404, "Error: Not found."},
                         {405, "Error: Method not allowed."},
                         {415, "Error: Unsupported media type."},
                         {500, "Error: Internal server error."},
                         {201, "201"},
                         {302, "302"},
                         {403, "403"},
                         {503, "503"}}) {
        SCOPED_TRACE(c.status);
        LogCapture log("zentrik.http");
        const ApiResult result = runSync(sendRequest(probe(QStringLiteral("/probe/%1").arg(c.status))));
        ASSERT_TRUE(std::holds_alternative<int>(result));
        EXPECT_EQ(std::get<int>(result), c.status);
        // Each request logs exactly two lines: a header, then the status text.
        EXPECT_EQ(log.lines(), QStringList({QStringLiteral("processing response:"), QString::fromUtf8(c.line)}));
    }
}

TEST_F(HttpClassificationTest, OkAnswersReturnTheDecodedBody) {
    for (const char* path : {"/probe/object", "/probe/list"}) {
        SCOPED_TRACE(path);
        LogCapture log("zentrik.http");
        const ApiResult result = runSync(sendRequest(probe(QString::fromLatin1(path))));
        ASSERT_TRUE(isJson(result));
        const Json& body = std::get<Json>(result);
        // Bodies are decoded as sent: an object for one path and an array for the other.
        EXPECT_EQ(body.is_array(), std::string(path) == "/probe/list");
        EXPECT_EQ(log.lines(), QStringList({QStringLiteral("processing response:"), QStringLiteral("OK and RESPONSE.")}));
    }
    const Json object = std::get<Json>(runSync(sendRequest(probe(QStringLiteral("/probe/object")))));
    EXPECT_EQ(object.dump(), R"({"zeta":1,"alpha":0.0,"nested":{"b":[1,2.5,"x"],"a":null}})"); // order and kinds kept
}

TEST_F(HttpClassificationTest, NoUsableResponseGivesZeroAndOneLogLine) {
    for (const char* path : {"/probe/broken", "/probe/closed"}) {
        SCOPED_TRACE(path);
        LogCapture log("zentrik.http");
        const ApiResult result = runSync(sendRequest(probe(QString::fromLatin1(path))));
        // A malformed or closed answer gives 0 and only the error line, without the processing
        // header.
        EXPECT_EQ(result, ApiResult(0));
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("Error probe: ")));
    }
}

TEST_F(HttpClassificationTest, UnreachableServiceGivesZero) {
    const int port = service().port();
    // Stopping the service and aiming at its old port makes the connection fail, which is treated
    // like a broken answer.
    service().stop();
    aimAt(port);
    LogCapture log("zentrik.http");
    EXPECT_EQ(runSync(sendRequest(probe(QStringLiteral("/probe/204")))), ApiResult(0));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("Error probe: ")));
}

// The header is built from the current user's token when the request is built, so with no user it
// reads Bearer followed by nothing. Setting authorize to false omits the header.
TEST_F(HttpClassificationTest, BearerHeaderCarriesTheTokenReadWhenTheRequestIsBuilt) {
    runSync(sendRequest(probe(QStringLiteral("/probe/204"))));
    HttpCall unauthorised = probe(QStringLiteral("/probe/204"));
    unauthorised.authorize = false;
    runSync(sendRequest(unauthorised));
    const auto journal = service().journal();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0]["authorization"], "Bearer "); // nobody signed in: the blank stays
    EXPECT_EQ(journal[0]["contentType"], "application/json");
    EXPECT_TRUE(journal[1]["authorization"].is_null());
}

TEST_F(HttpClassificationTest, BodyIsSentAsJsonText) {
    HttpCall call = probe(QStringLiteral("/probe/204"));
    call.method = "POST";
    call.body = Json{{"b", 1}, {"a", 0.0}, {"text", "ñandú"}};
    // The service is restarted with a POST rule because the class rules cover only GET; the port
    // may change, so the settings are aimed again.
    service().stop();
    StandInService::Options o;
    o.faults << QStringLiteral("POST /api/probe/204=status:204");
    ASSERT_TRUE(service().start(o));
    aimAt(service().port());
    EXPECT_EQ(runSync(sendRequest(call)), ApiResult(204));
    const auto journal = service().journal();
    ASSERT_EQ(journal.size(), 1u);
    // The journal holds the parsed body, so this compares JSON values, including the non-ASCII
    // text.
    EXPECT_EQ(journal[0]["body"], *call.body);
}
