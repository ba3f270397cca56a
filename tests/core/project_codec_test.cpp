/*
 * Checks the project codec: decoding fixture files and small hand-built envelopes through
 * Project::fromJson or fromJsonText, and encoding them back through toJson or toJsonText. The
 * helpers turn an encoding into comparable text, dropping the per-call clientButtonPressedAt stamp
 * and, for repeat trips, restoring series ids from their keys. The tests cover exact round trips,
 * how the type string picks the project kind, the reason carried by each DecodeError, date
 * handling, the stamp, new projects of each kind, envelope key order, and ProjectSummary.
 */
#include "models/decode_error.h"
#include "models/project/project.h"
#include "models/project/project_summary.h"
#include "models/project/project_types/ballscrew/ballscrew_project.h"
#include "models/project/project_types/cam/cam_project.h"
#include "models/project/project_types/gear/gear_project.h"
#include "models/project/project_types/spline/spline_coupling_project.h"
#include "resources/utils/json.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

Json fixture(const QString& name) {
    // Reads from the fixtures directory given at build time; a missing file throws with its name.
    QFile file(QStringLiteral(ZENTRIK_TEST_FIXTURES "/projects/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + name.toStdString());
    return parseJson(file.readAll().toStdString());
}

// The encoding as comparable text: the stamp of the moment is dropped, key order and number kinds stay.
std::string comparable(Json json) {
    json.erase("clientButtonPressedAt");
    return json.dump();
}

std::string encodedText(const Project& project) {
    // Goes through the text form and parses it again, so the result reflects what toJsonText
    // actually writes.
    return comparable(parseJson(project.toJsonText()));
}

// An absent series is written with the id "" and read back with its key as id. That is the one
// difference a second trip may show; from then on the encoding stays as it is.
std::string withKeysAsIds(const std::string& text) {
    // The std::function is captured by reference so the lambda can call itself. Scalars end the
    // walk. An object whose plotData is an object gets each series' id set to its key, e.g.
    // {"plotData":{"torque":{"id":""}}} gets the id "torque". Then every child is visited, so
    // nested plotData is reached too.
    const std::function<void(Json&)> visit = [&visit](Json& json) {
        if (!json.is_object() && !json.is_array())
            return;
        if (json.is_object() && json.contains("plotData") && json["plotData"].is_object()) {
            for (auto& [key, series] : json["plotData"].items())
                series["id"] = key;
        }
        for (auto& child : json)
            visit(child);
    };
    Json json = parseJson(text);
    visit(json);
    return json.dump();
}

// A minimal gear envelope with an empty data object; updatedAt ends in Z while createdAt has no
// zone, so both date forms are read.
Json gearEnvelope() {
    return Json{{"id", "p1"},
                {"title", "t"},
                {"type", "gear"},
                {"userId", "u1"},
                {"version", "6.3.0"},
                {"useTimeHours", 1.5},
                {"updatedAt", "2024-01-02T03:04:05.000Z"},
                {"createdAt", "2024-01-01T00:00:00.000"},
                {"data", Json::object()}};
}

} // namespace

// Each fixture decodes and re-encodes to the expected JSON, in key order and number kinds; further trips
// through the encoding change nothing but the ids of absent series.
TEST(ProjectCodecTest, FixturesRoundTripExactly) {
    struct Case {
        const char* input;
        const char* expected;
        const char* type;
    };
    // Full fixtures must re-encode to themselves; sparse ones have a separate expected file
    // holding what the encoder writes for the fields they lack.
    for (const Case c : {Case{"gear_full.json", "gear_full.json", "gear"},
                         {"gear_sparse.json", "gear_sparse.expected.json", "gear"},
                         {"cam_full.json", "cam_full.json", "cam"},
                         {"cam_sparse.json", "cam_sparse.expected.json", "cam"},
                         {"screw_full.json", "screw_full.json", "screw"},
                         {"screw_sparse.json", "screw_sparse.expected.json", "screw"}}) {
        SCOPED_TRACE(c.input);
        Json input = fixture(QString::fromLatin1(c.input));
        const auto project = Project::fromJson(input);
        EXPECT_EQ(project->type, QString::fromLatin1(c.type));
        const std::string first = encodedText(*project);
        EXPECT_EQ(first, comparable(fixture(QString::fromLatin1(c.expected))));
        EXPECT_EQ(comparable(project->toJson()), first); // the tree and the text agree

        QFile file(QStringLiteral(ZENTRIK_TEST_FIXTURES "/projects/") + QString::fromLatin1(c.input));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(encodedText(*Project::fromJsonText(file.readAll().toStdString())), first); // no tree built

        // The second trip may differ from the first only where absent series now carry their keys
        // as ids, and the third must equal the second exactly.
        const auto again = Project::fromJson(parseJson(project->toJsonText()));
        const std::string second = encodedText(*again);
        EXPECT_EQ(second, withKeysAsIds(first));
        EXPECT_EQ(encodedText(*Project::fromJson(parseJson(again->toJsonText()))), second);
    }
}

TEST(ProjectCodecTest, TypeLosesItsFirstBetaPrefixAndPicksTheKind) {
    struct Case {
        const char* type;
        const char* cleaned;  // written back into the object
        const char* recorded; // the project's own type
        const char* kind;
    };
    // Only the first "beta-" is cut, wherever it stands: "gearbeta-" becomes "gear", and
    // "beta-beta-cam" is written back as "beta-cam". Types that are neither gear nor screw, such
    // as "bearing", still decode as a CamProject.
    for (const Case c : {Case{"beta-gear", "gear", "gear", "gear"},
                         {"beta-screw", "screw", "screw", "screw"},
                         {"cam", "cam", "cam", "cam"},
                         {"beta-beta-cam", "beta-cam", "cam", "cam"}, // the cam reader drops one more
                         {"spline_coupling", "spline_coupling", "spline_coupling", "cam"},
                         {"gearbeta-", "gear", "gear", "gear"},
                         {"bearing", "bearing", "bearing", "cam"}}) {
        SCOPED_TRACE(c.type);
        Json json = gearEnvelope();
        json["type"] = c.type;
        const auto project = Project::fromJson(json);
        // Decoding a non-const object writes the cleaned type back into the caller's JSON.
        EXPECT_EQ(json["type"], c.cleaned);
        EXPECT_EQ(project->type, QString::fromLatin1(c.recorded));
        const char* kind = dynamic_cast<GearProject*>(project.get())        ? "gear"
                           : dynamic_cast<BallscrewProject*>(project.get()) ? "screw"
                           : dynamic_cast<CamProject*>(project.get())       ? "cam"
                                                                            : "other";
        EXPECT_STREQ(kind, c.kind);

        const Json untouched = [&] {
            Json original = gearEnvelope();
            original["type"] = c.type;
            return original;
        }();
        // A const object goes through without being changed, yet the project still records the
        // cleaned type.
        EXPECT_EQ(Project::fromJson(untouched)->type, QString::fromLatin1(c.recorded)); // const object kept
        EXPECT_EQ(untouched["type"], c.type);
    }
}

TEST(ProjectCodecTest, UnreadableProjectsFailWithAReason) {
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        const char* reason; // part of the message
    };
    // Each reason is a substring of the error text. The two range cases have in-range written
    // years: 0000-01-01T00:30:00+01:00 is 23:30 UTC on the day before year 0, and
    // 9999-12-31T23:00:00-02:00 is 01:00 UTC in year 10000.
    const std::vector<Case> cases{
        {"not an object", [](Json& j) { j = Json::array(); }, "expected an object"},
        {"missing title", [](Json& j) { j.erase("title"); }, "\"title\" is missing"},
        {"id not text", [](Json& j) { j["id"] = 7; }, "\"id\" is a number, not text"},
        {"type null", [](Json& j) { j["type"] = nullptr; }, "\"type\" is null, not text"},
        {"useTimeHours text", [](Json& j) { j["useTimeHours"] = "1"; }, "\"useTimeHours\""},
        {"bad date", [](Json& j) { j["updatedAt"] = "yesterday"; }, "not an ISO 8601 date: yesterday"},
        {"date not text", [](Json& j) { j["createdAt"] = 0; }, "\"createdAt\""},
        {"date before year 0 in UTC", [](Json& j) { j["createdAt"] = "0000-01-01T00:30:00+01:00"; },
         "out of range"},
        {"date after year 9999 in UTC", [](Json& j) { j["updatedAt"] = "9999-12-31T23:00:00-02:00"; },
         "out of range"},
        {"no data", [](Json& j) { j.erase("data"); }, "\"data\" is missing"},
        {"stage without input",
         [](Json& j) {
             // Output without input; the reason names the path data.geometry and the stage rule.
             j["data"]["geometry"] = Json{{"output", Json::object()}};
         },
         "data.geometry: stage: \"input\" is missing"},
        {"stage input a list",
         [](Json& j) {
             j["data"]["sizing"] = Json{{"input", Json::array()}};
         },
         "\"input\" is a list, not an object"},
        {"stage not an object", [](Json& j) { j["data"]["geometry"] = nullptr; }, "\"geometry\""},
        {"flag not a boolean", [](Json& j) { j["isFem"] = 1; }, "\"isFem\""},
        {"femList entry not an object", [](Json& j) { j["data"]["femList"] = Json::array({1}); },
         "data.femList"},
        {"cam fem without input",
         [](Json& j) {
             // With the type cam, data.fem is read by the cam reader, whose errors carry the "cam
             // project: " prefix.
             j["type"] = "cam";
             j["data"]["fem"] = Json::object();
         },
         "cam project: data.fem"},
        {"screw output without plotData",
         [](Json& j) {
             // A screw loadbc output must hold plotData, which this empty output lacks.
             j["type"] = "screw";
             j["data"]["loadbc"] = Json{{"input", Json::object()}, {"output", Json::object()}};
         },
         "\"plotData\" is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json json = gearEnvelope();
        c.change(json);
        // From a tree and straight from the text alike.
        for (const auto& decode : std::vector<std::function<void()>>{
                 [&] { Project::fromJson(json); }, [&] { Project::fromJsonText(json.dump()); }}) {
            try {
                decode();
                ADD_FAILURE() << "decoded";
            } catch (const DecodeError& error) {
                EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
            }
        }
    }
    // Text that is not even JSON, here missing its closing brace, raises JsonParseError rather
    // than DecodeError.
    EXPECT_THROW(Project::fromJsonText("{\"type\": \"gear\""), JsonParseError);
}

TEST(ProjectCodecTest, DatesKeepMicrosecondsAndInstants) {
    struct Case {
        const char* written;
        const char* encoded;
    };
    // Microseconds and the zone kind are kept as written. An offset is moved to UTC: 07:08:09 at
    // +01:30 is 05:38:09Z, and 07:08:09 at -05:00 is 12:08:09Z, written with .000 since it had no
    // fraction. A bare date becomes local midnight.
    for (const Case c : {Case{"2024-03-05T07:08:09.123456Z", "2024-03-05T07:08:09.123456Z"},
                         {"2024-03-05T07:08:09.123456", "2024-03-05T07:08:09.123456"},
                         {"2024-03-05T07:08:09.000001+01:30", "2024-03-05T05:38:09.000001Z"},
                         {"2024-03-05T07:08:09-05:00", "2024-03-05T12:08:09.000Z"},
                         {"2024-03-05", "2024-03-05T00:00:00.000"}}) {
        SCOPED_TRACE(c.written);
        Json json = gearEnvelope();
        json["updatedAt"] = c.written;
        const Json encoded = Project::fromJson(json)->toJson();
        EXPECT_EQ(encoded["updatedAt"], c.encoded);
        // Decoding the encoding again must give the same text, so the conversion happens only
        // once.
        EXPECT_EQ(Project::fromJson(encoded)->toJson()["updatedAt"], c.encoded);
    }
}

TEST(ProjectCodecTest, EveryEncodingIsStampedWithItsOwnUtcTime) {
    const auto project = Project::fromJson(gearEnvelope());
    // Taken before toJson, so a stamp made during the call cannot be earlier.
    const DateTime before = DateTime::nowUtc();
    const Json first = project->toJson();
    const auto stamp =
        DateTime::parse(QString::fromStdString(first["clientButtonPressedAt"].get<std::string>()));
    ASSERT_TRUE(stamp.has_value());
    EXPECT_TRUE(stamp->isUtc());
    EXPECT_FALSE(stamp->isBefore(before));
    EXPECT_EQ(first.items().begin().key(), "id");
    EXPECT_EQ((--first.end()).key(), "clientButtonPressedAt"); // always last

    // A stamp present in the input is ignored; each encoding writes a fresh one.
    Json withStamp = first;
    withStamp["clientButtonPressedAt"] = "1999-01-01T00:00:00.000Z";
    const Json second = Project::fromJson(withStamp)->toJson();
    EXPECT_NE(second["clientButtonPressedAt"], "1999-01-01T00:00:00.000Z");
}

TEST(ProjectCodecTest, NewProjectsOfEveryKind) {
    struct Case {
        const char* asked;
        const char* type;
    };
    // An unknown or empty kind, like "lathe" or "", makes a cam project.
    for (const Case c : {Case{"gear", "gear"},
                         {"cam", "cam"},
                         {"screw", "screw"},
                         {"spline_coupling", "spline_coupling"},
                         {"lathe", "cam"},
                         {"", "cam"}}) {
        SCOPED_TRACE(c.asked);
        const DateTime before = DateTime::nowUtc();
        const auto project = Project::empty(QString::fromLatin1(c.asked), QStringLiteral("u9"));
        EXPECT_EQ(project->type, QString::fromLatin1(c.type));
        EXPECT_EQ(project->id, QString());
        EXPECT_EQ(project->title, QString());
        EXPECT_EQ(project->userId, QStringLiteral("u9"));
        EXPECT_EQ(project->version, QStringLiteral("6.3.0"));
        EXPECT_EQ(project->useTimeHours, 0.0);
        EXPECT_FALSE(project->createdAt.isUtc()); // local time
        EXPECT_EQ(project->createdAt, project->updatedAt);
        EXPECT_FALSE(project->createdAt.isBefore(before));
        // None of the stage names, in any kind, has output on a new project.
        for (const char* stage : {"geometry", "sizing", "fem", "kinematic", "load", "loadbc", "mesh"}) {
            EXPECT_FALSE(project->hasOutput(QString::fromLatin1(stage))) << stage;
        }
        const Json json = project->toJson();
        EXPECT_EQ(json["id"], "");
        EXPECT_EQ(json["type"], c.type);
        // spline_coupling is skipped here because its encoding has only id, title and type, as the
        // key-order test shows.
        if (std::string(c.type) != "spline_coupling") {
            EXPECT_EQ(json["version"], "6.3.0");
            EXPECT_EQ(json["useTimeHours"].dump(), "0.0");
            // A new project reads back as what it is.
            EXPECT_EQ(encodedText(*Project::fromJson(json)), withKeysAsIds(encodedText(*project)));
        }
    }
}

TEST(ProjectCodecTest, EnvelopeKeysInOrderForEachKind) {
    const auto keysOf = [](const Json& json) {
        std::vector<std::string> keys;
        for (const auto& item : json.items())
            keys.push_back(item.key());
        return keys;
    };
    using Keys = std::vector<std::string>;
    // Gear alone inserts its three flags, spelled as the encoder writes them, between version and
    // the shared tail, and the stamp is always last.
    const Keys common{"id", "title", "type", "userId", "version"};
    const Keys tail{"useTimeHours", "updatedAt", "createdAt", "data", "clientButtonPressedAt"};
    Keys gear = common;
    gear.insert(gear.end(), {"isGeomtry", "isSizing", "isFem"});
    gear.insert(gear.end(), tail.begin(), tail.end());
    Keys plain = common;
    plain.insert(plain.end(), tail.begin(), tail.end());

    const Json gearJson = GearProject::empty("u").toJson();
    EXPECT_EQ(keysOf(gearJson), gear);
    EXPECT_EQ(keysOf(gearJson["data"]), (Keys{"geometry", "sizing", "femList"}));
    const Json camJson = CamProject::empty("u").toJson();
    EXPECT_EQ(keysOf(camJson), plain);
    EXPECT_EQ(keysOf(camJson["data"]), (Keys{"kinematic", "sizing", "load", "fem"}));
    const Json screwJson = BallscrewProject::empty("u").toJson();
    EXPECT_EQ(keysOf(screwJson), plain);
    EXPECT_EQ(keysOf(screwJson["data"]), (Keys{"geometry", "loadbc"}));
    // A spline coupling project encodes only these three keys.
    EXPECT_EQ(keysOf(SplineCouplingProject::empty("u").toJson()), (Keys{"id", "title", "type"}));
}

TEST(ProjectSummaryTest, DecodesEncodesAndCopiesFromAProject) {
    const Json json{{"id", "p1"},
                    {"userId", "u1"},
                    {"type", "beta-screw"},
                    {"version", "6.3.0"},
                    {"title", "Husillo"},
                    {"updatedAt", "2024-05-06T07:08:09.123456Z"},
                    {"createdAt", "2024-05-01T10:00:00.000"}};
    const ProjectSummary summary = ProjectSummary::fromJson(json);
    // The beta- prefix is dropped on decode. Apart from that type, the encoding reproduces the
    // input text, microseconds included.
    EXPECT_EQ(summary.type, QStringLiteral("screw"));
    Json expected = json;
    expected["type"] = "screw";
    EXPECT_EQ(summary.toJson().dump(), expected.dump());

    // Every field is required and must be text; a missing key or the number 1 in its place throws.
    for (const char* key : {"id", "userId", "type", "version", "title", "updatedAt", "createdAt"}) {
        SCOPED_TRACE(key);
        Json missing = json;
        missing.erase(key);
        EXPECT_THROW(ProjectSummary::fromJson(missing), DecodeError);
        Json wrong = json;
        wrong[key] = 1;
        EXPECT_THROW(ProjectSummary::fromJson(wrong), DecodeError);
    }
    Json badDate = json;
    // Month 13 is rejected as a date.
    badDate["createdAt"] = "2024-13-01";
    EXPECT_THROW(ProjectSummary::fromJson(badDate), DecodeError);

    GearProject project = GearProject::fromJson(fixture("gear_full.json"));
    // projectToSummary copies each envelope field from a full gear project.
    const ProjectSummary copied = projectToSummary(project);
    EXPECT_EQ(copied.id, project.id);
    EXPECT_EQ(copied.userId, project.userId);
    EXPECT_EQ(copied.type, QStringLiteral("gear"));
    EXPECT_EQ(copied.version, project.version);
    EXPECT_EQ(copied.title, project.title);
    EXPECT_EQ(copied.updatedAt, project.updatedAt);
    EXPECT_EQ(copied.createdAt, project.createdAt);
}
