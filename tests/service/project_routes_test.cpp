/*
 * Exercises the project routes with four accounts, root among them as the admin. A project is kept
 * as the client's own JSON text. The service only writes an envelope of id, owner and two UTC
 * millisecond stamps, strips a beta- prefix from the type, and answers reads with the stored
 * bytes. The tests trace create, list, rename, duplicate, update and delete, show that other users
 * and the admin get 404 for a project not their own, require a token on every route, and pin the
 * 400 reasons for bad bodies.
 */
#include "project_service_test.h"

#include <QDateTime>
#include <QTest>
#include <regex>

namespace {
// The members of a list entry, in this order; rename and duplicate answer with the same shape.
const std::vector<std::string> kSummaryKeys = {"id",    "userId",    "type",     "version",
                                               "title", "updatedAt", "createdAt"};
// The members the service owns and overwrites; leaving them out compares only the client's part.
const std::vector<std::string> kEnvelope = {"id", "userId", "updatedAt", "createdAt"};

QString projectPath(const Json& project) {
    return "/project/" + QString::fromStdString(project.at("id").get<std::string>());
}

// A stamp of the service: UTC with milliseconds, within a minute of now.
::testing::AssertionResult isServiceStamp(const Json& value) {
    // Requires exactly three fraction digits and a Z, so an offset or a stamp without milliseconds
    // fails before any parsing.
    static const std::regex shape(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)");
    if (!value.is_string() || !std::regex_match(value.get<std::string>(), shape))
        return ::testing::AssertionFailure() << value.dump() << " is not a UTC stamp with milliseconds";
    // Once the shape has matched, Qt's ISO parse with milliseconds reads the text as UTC.
    const QDateTime stamp = QDateTime::fromString(QString::fromStdString(value), Qt::ISODateWithMs);
    // Allows a minute either way, so a slow run passes, but a stamp copied from the client, such
    // as one from 2000, does not.
    if (std::abs(stamp.secsTo(QDateTime::currentDateTimeUtc())) > 60)
        return ::testing::AssertionFailure() << value.dump() << " is not now";
    return ::testing::AssertionSuccess();
}

Json withoutEnvelope(Json project) {
    // Erasing an absent key does nothing, so bodies missing part of the envelope still compare.
    for (const std::string& key : kEnvelope)
        project.erase(key);
    return project;
}

std::vector<std::string> titlesOf(const Json& summaries) {
    std::vector<std::string> titles;
    // at() throws on an entry without a title, which fails the test instead of listing an empty
    // title.
    for (const Json& summary : summaries)
        titles.push_back(summary.at("title"));
    return titles;
}

// Lets the clock move on, so that the next stamp sorts after the last one.
void nextMillisecond() {
    // Waits at least two milliseconds, so the next millisecond stamp is strictly greater.
    QTest::qWait(2);
}
} // namespace

class ProjectRoutesTest : public ProjectServiceTest<ProjectRoutesTest> {
public:
    // The accounts the fixture provides, reached by name through account().
    static constexpr const char* kAccounts[] = {"ana", "bob", "cleo", "root"};
};

TEST_F(ProjectRoutesTest, CreateKeepsTheClientsTextAndWritesTheServiceEnvelope) {
    const Account& ana = account("ana");
    // The client's text is sent as raw bytes, not re-serialised, so its own layout reaches the
    // service.
    const QByteArray sent = fixtureText("service/gear_project.json");
    const Json sentJson = Json::parse(sent.constBegin(), sent.constEnd());

    const Reply created = send("POST", "/project", sent, ana);
    ASSERT_EQ(created.status, 200) << created.body.toStdString();
    const Json stored = created.json();
    // The fixture already holds the envelope members, so the service overwrites them in place and
    // adds or moves no key.
    EXPECT_EQ(keysOf(stored), keysOf(sentJson));
    EXPECT_EQ(withoutEnvelope(stored), withoutEnvelope(sentJson));
    // The client's id is replaced, never kept.
    EXPECT_NE(stored["id"], sentJson["id"]);
    EXPECT_FALSE(stored["id"].get<std::string>().empty());
    EXPECT_EQ(stored["userId"], ana.id);
    EXPECT_TRUE(isServiceStamp(stored["createdAt"]));
    // A new project has had no change since it was made, so both stamps are equal.
    EXPECT_EQ(stored["updatedAt"], stored["createdAt"]);
    // Beyond the envelope the text is the client's own, down to indentation and number spelling.
    EXPECT_TRUE(created.body.endsWith(sent.mid(sent.indexOf("\"data\""))));

    const Reply read = get(projectPath(stored), ana);
    EXPECT_EQ(read.status, 200);
    EXPECT_EQ(read.contentType, "application/json");
    // A read returns exactly the bytes that create answered with.
    EXPECT_EQ(read.body, created.body);
}

TEST_F(ProjectRoutesTest, MissingEnvelopeMembersAreAddedAndTheBetaPrefixDropped) {
    const Json sent = {
        {"title", "bare"}, {"type", "beta-cam"}, {"extra", {{"z", 1}, {"a", {true, nullptr}}}}};
    const Json stored = create(account("ana"), sent);
    // A body without an envelope gets all four members appended after its own, in the order id,
    // userId, updatedAt, createdAt.
    EXPECT_EQ(keysOf(stored),
              (std::vector<std::string>{"title", "type", "extra", "id", "userId", "updatedAt", "createdAt"}));
    // Only the type loses its beta- prefix; nested members come back unchanged.
    EXPECT_EQ(stored["type"], "cam");
    EXPECT_EQ(stored["extra"], sent["extra"]);
}

TEST_F(ProjectRoutesTest, AUserWithoutProjectsHasAnEmptyList) {
    const Account& cleo = account("cleo");
    // A user with nothing stored still gets 200 and an empty array, not 404.
    const Reply reply = get(QString::fromStdString("/project/userId/" + cleo.id + "/summary"), cleo);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "[]");
}

TEST_F(ProjectRoutesTest, ListFollowsCreateRenameDuplicateAndDelete) {
    const Account& bob = account("bob");
    const Json first = create(bob, projectOf("gear", "first"));
    const Json second = create(bob, projectOf("screw", "second"));
    Json list = summaries(bob, bob);
    EXPECT_EQ(titlesOf(list), (std::vector<std::string>{"second", "first"})) << "newest change first";
    ASSERT_EQ(list.size(), 2u);
    // A summary holds exactly the seven members of kSummaryKeys and none of the project data.
    EXPECT_EQ(keysOf(list[1]), kSummaryKeys);
    EXPECT_EQ(list[1], (Json{{"id", first["id"]},
                             {"userId", bob.id},
                             {"type", "gear"},
                             {"version", "6.3.0"},
                             {"title", "first"},
                             {"updatedAt", first["updatedAt"]},
                             {"createdAt", first["createdAt"]}}));

    // Waits so the rename stamps an updatedAt later than the one from create.
    nextMillisecond();
    // The rename body is the whole list entry with only the title changed.
    Json renaming = list[1];
    renaming["title"] = "renamed";
    const Reply renamed =
        send("PUT", "/project/rename/" + QString::fromStdString(first["id"]), renaming, bob);
    ASSERT_EQ(renamed.status, 200) << renamed.body.toStdString();
    EXPECT_EQ(keysOf(renamed.json()), kSummaryKeys);
    EXPECT_EQ(renamed.json()["title"], "renamed");
    // Stamps are fixed-width UTC text, so comparing the strings orders them by time.
    EXPECT_GT(renamed.json()["updatedAt"], first["updatedAt"]) << "a rename is a change";
    // The renamed project moves ahead of second because its updatedAt is now the newest.
    EXPECT_EQ(titlesOf(summaries(bob, bob)), (std::vector<std::string>{"renamed", "second"}));
    const Json firstNow = get(projectPath(first), bob).json();
    EXPECT_EQ(firstNow["title"], "renamed");
    // A rename touches only the title and updatedAt of the stored project; createdAt and the
    // member set stay.
    EXPECT_EQ(firstNow["createdAt"], first["createdAt"]);
    EXPECT_EQ(keysOf(firstNow), keysOf(first));

    nextMillisecond();
    // list[0] is the summary of second, so the duplicate copies the screw project.
    Json copying = list[0];
    copying["title"] = "copy";
    const Reply copied = send("POST", "/project/duplicate", copying, bob);
    ASSERT_EQ(copied.status, 200) << copied.body.toStdString();
    const Json copy = copied.json();
    EXPECT_EQ(keysOf(copy), kSummaryKeys);
    EXPECT_NE(copy["id"], second["id"]);
    EXPECT_EQ(copy["type"], "screw");
    EXPECT_EQ(copy["title"], "copy");
    EXPECT_TRUE(isServiceStamp(copy["createdAt"]));
    // The copy is a new project whose createdAt is its own, later than the original's because of
    // the wait.
    EXPECT_GT(copy["createdAt"], second["createdAt"]);
    EXPECT_EQ(titlesOf(summaries(bob, bob)), (std::vector<std::string>{"copy", "renamed", "second"}));
    Json copyProject = get(projectPath(copy), bob).json();
    EXPECT_EQ(copyProject["createdAt"], copy["createdAt"]);
    // Beyond the envelope only the title should differ, so setting it back allows a whole
    // comparison.
    copyProject["title"] = "second";
    EXPECT_EQ(withoutEnvelope(copyProject), withoutEnvelope(second)) << "the copy holds the same data";

    const Reply deleted = send("DELETE", projectPath(first), QByteArray(), bob);
    EXPECT_EQ(deleted.status, 200);
    EXPECT_EQ(deleted.json(), (Json{{"message", "deleted"}}));
    EXPECT_EQ(titlesOf(summaries(bob, bob)), (std::vector<std::string>{"copy", "second"}));
    // After the delete, both a read and a second delete answer 404.
    EXPECT_EQ(get(projectPath(first), bob).status, 404);
    EXPECT_EQ(send("DELETE", projectPath(first), QByteArray(), bob).status, 404);
}

TEST_F(ProjectRoutesTest, UpdateReplacesTheProjectButKeepsIdOwnerAndCreation) {
    const Account& ana = account("ana");
    const Json original = create(ana, projectOf("gear", "before"));
    nextMillisecond();

    // Forges the id, owner and creation stamp, prefixes the type with beta-, and adds a member the
    // service doesn't know.
    Json changed = projectOf("beta-gear", "after");
    changed["id"] = "forged";
    changed["userId"] = account("bob").id;
    changed["createdAt"] = "2000-01-01T00:00:00.000Z";
    changed["data"] = {{"geometry", {{"input", {{"z_1", 17}}}}}};
    changed["unknownToTheService"] = {1, 2.5, "three"};
    // The path names the project; the forged id in the body doesn't redirect the update.
    const Reply updated = send("PUT", projectPath(original), changed, ana);
    ASSERT_EQ(updated.status, 200) << updated.body.toStdString();
    const Json stored = updated.json();
    // No member is added or dropped; the envelope members the client sent are overwritten in
    // place.
    EXPECT_EQ(keysOf(stored), keysOf(changed));
    EXPECT_EQ(stored["id"], original["id"]);
    EXPECT_EQ(stored["userId"], ana.id);
    EXPECT_EQ(stored["createdAt"], original["createdAt"]);
    EXPECT_TRUE(isServiceStamp(stored["updatedAt"]));
    EXPECT_GT(stored["updatedAt"], original["updatedAt"]);
    // beta-gear is stored as gear.
    EXPECT_EQ(stored["type"], "gear");
    EXPECT_EQ(stored["data"], changed["data"]);
    EXPECT_EQ(stored["unknownToTheService"], changed["unknownToTheService"]);
    EXPECT_EQ(get(projectPath(original), ana).body, updated.body);

    // lathe is no project type, so the update is refused with 400.
    EXPECT_EQ(send("PUT", projectPath(original), Json{{"type", "lathe"}}, ana).status, 400);
    EXPECT_EQ(get(projectPath(original), ana).body, updated.body) << "a refused update changes nothing";
}

TEST_F(ProjectRoutesTest, OtherUsersCannotReachAProject) {
    const Account& ana = account("ana");
    const Account& bob = account("bob");
    const Account& root = account("root");
    const Json project = create(ana, projectOf("cam", "ana's"));
    const QString path = projectPath(project);
    const QString id = QString::fromStdString(project["id"]);
    // A summary body shared by the rename and duplicate cases, pointing at ana's project.
    const Json summary = {{"id", project["id"]}, {"title", "taken"}};

    struct Case {
        const char* what;
        QByteArray method;
        QString path;
        std::optional<Json> body;
    };
    // Every route, even listing ana's summaries, answers bob with 404, as for an id that does not
    // exist.
    for (const Case& c :
         {Case{"read", "GET", path, std::nullopt},
          {"update", "PUT", path, projectOf("cam", "taken")},
          {"rename", "PUT", "/project/rename/" + id, summary},
          {"duplicate", "POST", "/project/duplicate", summary},
          {"delete", "DELETE", path, std::nullopt},
          {"list", "GET", QString::fromStdString("/project/userId/" + ana.id + "/summary"), std::nullopt}}) {
        SCOPED_TRACE(c.what);
        // Sent through the client directly, with the /api root and bob's token.
        EXPECT_EQ(client().send(c.method, "/api" + c.path, c.body, bob.bearer).status, 404);
    }
    EXPECT_EQ(get(path, ana).json(), project) << "untouched";
    // bob's own list must not contain ana's project id anywhere in its text.
    EXPECT_EQ(summaries(bob, bob).dump().find(id.toStdString()), std::string::npos);

    // An admin may list anyone's projects, but reads and changes none of them.
    EXPECT_EQ(titlesOf(summaries(ana, root)), titlesOf(summaries(ana, ana)));
    // root reading or deleting ana's project gets 404, the same as any other user.
    EXPECT_EQ(get(path, root).status, 404);
    EXPECT_EQ(send("DELETE", path, QByteArray(), root).status, 404);
    // Listing for a user id that doesn't exist is 404 even for the admin, unlike the empty 200 for
    // an existing user.
    EXPECT_EQ(get("/project/userId/no-such-user/summary", root).status, 404);
}

TEST_F(ProjectRoutesTest, DeletingAUserTakesTheirProjectsAndMaterialsAlong) {
    const Account& root = account("root");
    // root creates dan so that dan can own rows before the account is removed.
    const Reply made = send("POST", "/user", userBody("dan", "dan-pw", "user"), root);
    ASSERT_EQ(made.status, 200);
    const Json dan = client().signIn("dan", "dan-pw");
    // Builds dan's Account by hand from the sign-in answer: the id and the bearer header.
    const Account danAccount{dan["id"], ServiceClient::bearer(dan)};
    create(danAccount, projectOf("gear", "dan's"));
    EXPECT_EQ(send("POST", "/material", Json{{"id", ""}, {"name", "steel"}}, danAccount).status, 200);

    // Stored rows of the user must not stand in the way of removing the account.
    EXPECT_EQ(send("DELETE", "/user/" + QString::fromStdString(dan["id"]), QByteArray(), root).status, 200);
    // Once dan is gone, even the admin's listing for that id answers 404.
    EXPECT_EQ(get(QString::fromStdString("/project/userId/" + danAccount.id + "/summary"), root).status, 404);
}

TEST_F(ProjectRoutesTest, EveryRouteNeedsAValidToken) {
    const std::string anaId = account("ana").id;
    const Json project = projectOf("gear", "x");
    struct Route {
        QByteArray method;
        QString path;
        std::optional<Json> body;
    };
    // With a valid token these ids and bodies would give 404 or 400, so a 401 shows the token is
    // checked first.
    const std::vector<Route> routes = {
        {"GET", "/project/some-id", std::nullopt},
        {"GET", QString::fromStdString("/project/userId/" + anaId + "/summary"), std::nullopt},
        {"POST", "/project", project},
        {"PUT", "/project/some-id", project},
        {"PUT", "/project/", project},
        {"PUT", "/project/rename/some-id", Json{{"title", "t"}}},
        {"POST", "/project/duplicate", Json{{"id", "some-id"}, {"title", "t"}}},
        {"DELETE", "/project/some-id", std::nullopt},
        {"POST", "/project/run/geometry", project},
        {"POST", "/material", Json{{"id", ""}}},
        {"PUT", "/material", Json{{"id", "some-id"}}},
        {"DELETE", "/material/some-id", std::nullopt},
        {"GET", "/serverlog", std::nullopt},
    };
    // No header, the bare Bearer prefix, and a token the service never issued.
    const std::vector<std::optional<QByteArray>> tokens = {
        std::nullopt, QByteArray("Bearer "),
        QByteArray("Bearer AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")};
    for (const Route& route : routes) {
        for (const std::optional<QByteArray>& token : tokens) {
            SCOPED_TRACE(route.method.toStdString() + " " + route.path.toStdString() + " with " +
                         token.value_or("no header").toStdString());
            EXPECT_EQ(client().send(route.method, "/api" + route.path, route.body, token).status, 401);
        }
    }
}

TEST_F(ProjectRoutesTest, EmptyIdsNameNothing) {
    const Account& ana = account("ana");
    const Json project = projectOf("gear", "x");
    // An empty id names no project or material, so these answer 404 rather than reaching a list or
    // create route.
    EXPECT_EQ(send("PUT", "/project/", project, ana).status, 404);
    EXPECT_EQ(get("/project/", ana).status, 404);
    EXPECT_EQ(send("DELETE", "/project/", QByteArray(), ana).status, 404);
    EXPECT_EQ(send("PUT", "/project/rename/", Json{{"id", ""}, {"title", "t"}}, ana).status, 404);
    EXPECT_EQ(send("DELETE", "/material/", QByteArray(), ana).status, 404);
    // The run route instead reads the empty segment as a stage name and refuses it with 400,
    // naming the stage and the project type.
    const Reply run = send("POST", "/project/run/", project, ana);
    EXPECT_EQ(run.status, 400);
    EXPECT_EQ(run.json()["message"], "unknown stage \"\" for a gear project");
}

TEST_F(ProjectRoutesTest, BadBodiesAreRefusedWithAReason) {
    const Account& ana = account("ana");
    const Json target = create(ana, projectOf("gear", "target"));
    // Counts ana's projects first, so the end can show that no refused body was stored.
    const std::size_t listed = summaries(ana, ana).size();
    // Builds 600 levels of arrays, past the 512-level limit in the reason below.
    const std::string tooDeep =
        R"({"type":"gear","d":)" + std::string(600, '[') + std::string(600, ']') + "}";
    struct Case {
        const char* what;
        QByteArray body;
        const char* reason;
    };
    // Each reason is matched as a substring of the message.
    const char* const notJson = "the body is not valid JSON";
    // All syntax and encoding errors share one reason. Only depth, a non-object body and bad type,
    // title or version members have reasons of their own.
    for (const Case& c : {
             Case{"empty", "", notJson},
             {"truncated", R"({"type":"gear")", notJson},
             {"trailing comma", R"({"type":"gear",})", notJson},
             {"single quotes", R"({'type':'gear'})", notJson},
             {"capitalised literal", R"({"type":"gear","f":True})", notJson},
             {"leading zero", R"({"type":"gear","n":01})", notJson},
             {"bare fraction", R"({"type":"gear","n":1.})", notJson},
             {"bare exponent", R"({"type":"gear","n":1e})", notJson},
             {"plus sign", R"({"type":"gear","n":+1})", notJson},
             {"control character",
              "{\"type\":\"ge\x01"
              "ar\"}",
              notJson},
             {"unknown escape", R"({"type":"gear","t":"\x41"})", notJson},
             {"short unicode escape", R"({"type":"gear","t":"\u12"})", notJson},
             {"lone high surrogate", R"({"type":"gear","t":"\ud800x"})", notJson},
             {"lone low surrogate", R"({"type":"gear","t":"\udc00"})", notJson},
             {"broken UTF-8", "{\"type\":\"gear\",\"t\":\"\xc3\x28\"}", notJson},
             {"overlong UTF-8", "{\"type\":\"gear\",\"t\":\"\xc0\xaf\"}", notJson},
             {"UTF-8 surrogate", "{\"type\":\"gear\",\"t\":\"\xed\xa0\x80\"}", notJson},
             {"UTF-8 beyond U+10FFFF", "{\"type\":\"gear\",\"t\":\"\xf4\x90\x80\x80\"}", notJson},
             {"cut UTF-8", "{\"type\":\"gear\",\"t\":\"\xe2\x82\"}", notJson},
             {"byte order mark", "\xef\xbb\xbf{\"type\":\"gear\"}", notJson},
             {"two values", R"({"type":"gear"} {})", notJson},
             {"unclosed list", R"({"type":"gear","l":[1,2})", notJson},
             {"missing colon", R"({"type" "gear"})", notJson},
             {"too deep", QByteArray::fromStdString(tooDeep), "nested deeper than 512 levels"},
             {"a list", R"([{"type":"gear"}])", "the body must be a JSON object"},
             {"a text", R"("gear")", "the body must be a JSON object"},
             {"no type", R"({"title":"x"})", "\"type\" must be a string"},
             {"numeric type", R"({"type":3})", "\"type\" must be a string"},
             {"unknown type", R"({"type":"bearing"})", "unknown project type \"bearing\""},
             {"capitalised type", R"({"type":"Gear"})", "unknown project type \"Gear\""},
             {"doubled prefix", R"({"type":"beta-beta-gear"})", "unknown project type \"beta-beta-gear\""},
             {"numeric title", R"({"type":"gear","title":5})", "\"title\" must be a string"},
             {"list as version", R"({"type":"gear","version":["6"]})", "\"version\" must be a string"},
         }) {
        SCOPED_TRACE(c.what);
        // Create, update of an existing project and a stage run must all parse and check a body
        // the same way.
        for (const auto& [method, path] : {std::pair<QByteArray, QString>{"POST", "/project"},
                                           {"PUT", projectPath(target)},
                                           {"POST", "/project/run/geometry"}}) {
            const Reply reply = send(method, path, c.body, ana);
            EXPECT_EQ(reply.status, 400) << method.toStdString() << ": " << reply.body.toStdString();
            EXPECT_NE(reply.json().value("message", std::string()).find(c.reason), std::string::npos)
                << reply.body.toStdString();
        }
    }
    EXPECT_EQ(summaries(ana, ana).size(), listed) << "nothing was stored";
    // The update attempts left the target exactly as it was created.
    EXPECT_EQ(get(projectPath(target), ana).json(), target);

    const QString renamePath = "/project/rename/" + QString::fromStdString(target["id"]);
    // Titles that are empty, blank, missing or not a string are refused by both rename and
    // duplicate. Duplicate also gets the target's id, so only the title is wrong.
    for (const Json& summary :
         {Json{{"title", ""}}, Json{{"title", " \t"}}, Json{{"id", target["id"]}}, Json{{"title", 7}}}) {
        SCOPED_TRACE(summary.dump());
        EXPECT_EQ(send("PUT", renamePath, summary, ana).status, 400);
        Json duplicate = summary;
        duplicate["id"] = target["id"];
        EXPECT_EQ(send("POST", "/project/duplicate", duplicate, ana).status, 400);
    }
    // A duplicate without an id is refused with 400, not 404.
    EXPECT_EQ(send("POST", "/project/duplicate", Json{{"title", "no id"}}, ana).status, 400);
    // A list instead of an object is refused by rename too.
    EXPECT_EQ(send("PUT", renamePath, QByteArray("[]"), ana).status, 400);
}

TEST_F(ProjectRoutesTest, UnusualButValidJsonIsStoredAsSent) {
    const Account& ana = account("ana");
    // Builds 500 levels of arrays, under the 512 limit that the too-deep case exceeds.
    const std::string deep = std::string(500, '[') + std::string(500, ']');
    struct Case {
        const char* what;
        QByteArray body;
    };
    // Each body is valid JSON at an edge (escapes, raw UTF-8, extreme numbers, deep nesting, odd
    // or repeated keys) and must be stored as sent.
    for (const Case& c : {
             Case{"escapes", R"({"type":"gear","t":"a\"b\\c\/d\b\f\n\r\t\u00e9\ud83d\ude00"})"},
             {"raw UTF-8",
              "{\"type\":\"gear\",\"t\":\"\xc3\xb1\xe2\x82\xac\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf\"}"},
             {"numbers",
              R"({"type":"gear","n":[0,-0,1e5,1E-5,-1.25e+300,0.0,123456789012345678901234567890]})"},
             {"deep nesting", QByteArray::fromStdString(R"({"type":"gear","d":)" + deep + "}")},
             {"escaped envelope key", R"({"type":"gear","\u0069d":"client's"})"},
             {"empty key", R"({"":"","type":"gear","id":null})"},
             {"repeated key", R"({"type":"gear","userId":"a","x":1,"userId":"b"})"},
             {"prefix inside the text", R"({"type":"beta-screw","title":"beta-"})"},
         }) {
        SCOPED_TRACE(c.what);
        const Reply created = send("POST", "/project", c.body, ana);
        ASSERT_EQ(created.status, 200) << created.body.toStdString();
        const Json stored = created.json();
        ASSERT_TRUE(stored.is_object()) << created.body.toStdString();
        // The expectation is the client's own body, parsed, with only the beta- prefix of the type
        // undone. A title of "beta-" shows the prefix is stripped from the type alone.
        Json expected = Json::parse(c.body.constBegin(), c.body.constEnd());
        if (expected["type"] == "beta-screw")
            expected["type"] = "screw";
        // withoutEnvelope drops whatever the parse produced for envelope members, so keys that
        // collide with the envelope don't affect the comparison.
        EXPECT_EQ(withoutEnvelope(stored), withoutEnvelope(expected));
        // The id is always replaced by a 36-character one, whatever the client sent.
        EXPECT_EQ(stored["id"].get<std::string>().size(), 36u) << "a fresh id of the service";
        EXPECT_EQ(stored["userId"], ana.id);
        EXPECT_TRUE(isServiceStamp(stored["createdAt"]));
        EXPECT_EQ(get(projectPath(stored), ana).body, created.body);
    }
}

TEST_F(ProjectRoutesTest, LayoutOutsideTheEnvelopeIsKept) {
    // Whitespace around the object, spaces around separators and the spelling 1.50E+3 must all
    // survive.
    const QByteArray sent = " \n\t{ \"type\" : \"gear\" ,\n  \"n\" : 1.50E+3 , \"id\" : \"\" }\r\n";
    const Reply created = send("POST", "/project", sent, account("ana"));
    ASSERT_EQ(created.status, 200);
    const std::string id = created.json()["id"];
    // The client's empty id is replaced in place. The three missing envelope members go in
    // compactly after the last value, ahead of the client's own space before the closing brace.
    EXPECT_EQ(created.body.toStdString(),
              " \n\t{ \"type\" : \"gear\" ,\n  \"n\" : 1.50E+3 , \"id\" : \"" + id + "\",\"userId\":\"" +
                  account("ana").id + "\",\"updatedAt\":" + created.json()["updatedAt"].dump() +
                  ",\"createdAt\":" + created.json()["createdAt"].dump() + " }\r\n");
}

// With a valid token, both roots must give the same answers, whether a success, a 404, a 400 or a
// 500 from the run route.
TEST_F(ProjectRoutesTest, BothRootsAnswerAlike) {
    const Account& cleo = account("cleo");
    const Json project = projectOf("gear", "x");
    struct Case {
        QByteArray method;
        QString path; // under the root
        std::optional<Json> body;
        int status;
    };
    for (const Case& c : {
             Case{"GET", QString::fromStdString("/project/userId/" + cleo.id + "/summary"), std::nullopt,
                  200},
             {"GET", "/project/no-such-id", std::nullopt, 404},
             {"PUT", "/project/", project, 404},
             {"PUT", "/project/rename/no-such-id", Json{{"title", "t"}}, 404},
             {"POST", "/project/duplicate", Json{{"id", "no-such-id"}, {"title", "t"}}, 404},
             {"POST", "/project/run/nope", project, 400},
             {"POST", "/project/run/geometry", project, 500},
             {"DELETE", "/material/no-such-id", std::nullopt, 404},
         }) {
        SCOPED_TRACE(c.method.toStdString() + " " + c.path.toStdString());
        // Both sends carry cleo's token, so any difference can only come from the root.
        const Reply api = client().send(c.method, "/api" + c.path, c.body, cleo.bearer);
        const Reply beta = client().send(c.method, "/beta-api" + c.path, c.body, cleo.bearer);
        EXPECT_EQ(api.status, c.status);
        EXPECT_EQ(beta.status, api.status);
        EXPECT_EQ(beta.body, api.body);
    }

    // Created under /beta-api, read back under /api and deleted under /beta-api again.
    const Reply viaBeta = client().send("POST", "/beta-api/project", project, cleo.bearer);
    ASSERT_EQ(viaBeta.status, 200);
    EXPECT_EQ(get(projectPath(viaBeta.json()), cleo).body, viaBeta.body) << "one store behind both roots";
    EXPECT_EQ(
        client().send("DELETE", "/beta-api" + projectPath(viaBeta.json()), std::nullopt, cleo.bearer).status,
        200);
}
