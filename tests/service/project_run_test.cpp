#include "project_service_test.h"

#include <regex>

namespace {
// The keys a logged run row must have, in this exact order. keysOf walks the object in its stored
// order because Json is an ordered_json, so a row with the same keys in another order fails the
// comparison.
const std::vector<std::string> kLogKeys = {"id",
                                           "userId",
                                           "module",
                                           "stage",
                                           "dateLaunchedUtc",
                                           "clientButtonPressedAt",
                                           "apiReceivedAt",
                                           "apiCalledMatlabAt",
                                           "matlabStartedCalcAt",
                                           "matlabFinishedCalcAt",
                                           "apiReceivedMatlabResponseAt",
                                           "apiRespondedToClientAt"};

// True only for a string that is wholly YYYY-MM-DDTHH:MM:SS, then exactly six fractional digits,
// then Z. regex_match needs the whole string to match, so a three-digit fraction or an offset such
// as +01:00 is rejected. The pattern checks only the shape, not whether the month or hour is in
// range.
bool isMicrosecondStamp(const Json& value) {
    static const std::regex shape(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{6}Z)");
    return value.is_string() && std::regex_match(value.get<std::string>(), shape);
}
} // namespace

class ProjectRunTest : public ProjectServiceTest<ProjectRunTest> {
public:
    // Names seeded by sharedOptions. "root" becomes the admin, and "lapsed" gets the restricted
    // rights that the 403 test needs.
    static constexpr const char* kAccounts[] = {"ana", "bob", "root", "lapsed"};

protected:
    // Reads the whole log as the admin and flags any reply that is not 200. The size of the
    // returned array is what the before and after comparisons count.
    Json usageLog() {
        const Reply reply = get("/serverlog", account("root"));
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
        return reply.json();
    }
    // send puts /api in front, so this posts to /api/project/run/<stage>.
    Reply run(const std::string& stage, const Json& project, const Account& who) {
        return send("POST", QString::fromStdString("/project/run/" + stage), project, who);
    }
};

TEST_F(ProjectRunTest, EveryStageOfEveryKindIsLoggedAndNotAvailableYet) {
    const Account& ana = account("ana");
    const std::size_t before = usageLog().size();
    struct Case {
        const char* type;
        const char* stage;
    };
    // Type and stage pairs the service accepts. A beta- type runs against the module named after
    // the dash.
    const std::vector<Case> cases = {{"cam", "kinematic"}, {"cam", "sizing"},     {"beta-cam", "load"},
                                     {"cam", "fem"},       {"gear", "geometry"},  {"gear", "sizing"},
                                     {"beta-gear", "fem"}, {"screw", "geometry"}, {"screw", "loadbc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.stage);
        Json project = projectOf(c.type, "run me");
        project["clientButtonPressedAt"] = "2024-05-06T07:08:09.123456Z";
        const Reply reply = run(c.stage, project, ana);
        // An accepted run still answers 500 "not available", but it adds a log row, which the
        // second loop checks.
        EXPECT_EQ(reply.status, 500);
        EXPECT_EQ(reply.json(), (Json{{"message", "not available"}}));
    }

    const Json log = usageLog();
    // Rows are appended in request order, so the row at before + i belongs to cases[i].
    ASSERT_EQ(log.size(), before + cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Json& row = log[before + i];
        SCOPED_TRACE(row.dump());
        EXPECT_EQ(keysOf(row), kLogKeys);
        EXPECT_FALSE(row["id"].get<std::string>().empty());
        EXPECT_EQ(row["userId"], ana.id);
        // The module is the type after its first dash. For "beta-cam", find gives 4, and substr(5)
        // is "cam". For "cam", find gives npos, npos + 1 wraps to 0, and the whole type is kept.
        EXPECT_EQ(row["module"], std::string(cases[i].type).substr(std::string(cases[i].type).find('-') + 1));
        EXPECT_EQ(row["stage"], cases[i].stage);
        EXPECT_EQ(row["clientButtonPressedAt"], "2024-05-06T07:08:09.123456Z");
        EXPECT_TRUE(isMicrosecondStamp(row["apiReceivedAt"]));
        EXPECT_TRUE(isMicrosecondStamp(row["apiRespondedToClientAt"]));
        // The two stamps have the same fixed-width shape, so a string comparison orders them in
        // time.
        EXPECT_GE(row["apiRespondedToClientAt"], row["apiReceivedAt"]);
        // Nothing was computed: every step of the computation is the arrival.
        for (const char* key : {"dateLaunchedUtc", "apiCalledMatlabAt", "matlabStartedCalcAt",
                                "matlabFinishedCalcAt", "apiReceivedMatlabResponseAt"})
            EXPECT_EQ(row[key], row["apiReceivedAt"]) << key;
        if (i > 0) {
            EXPECT_NE(row["id"], log[before + i - 1]["id"]);
            // Runs do not overlap: each arrival comes no earlier than the previous run's reply,
            // and each run gets a fresh id.
            EXPECT_GE(row["apiReceivedAt"], log[before + i - 1]["apiRespondedToClientAt"]) << "in run order";
        }
    }
}

TEST_F(ProjectRunTest, UnknownKindsAndStagesAreRefusedAndNotLogged) {
    const Account& ana = account("ana");
    const std::size_t before = usageLog().size();
    struct Case {
        const char* type;
        const char* stage;
        const char* message;
    };
    // Stages are matched with their case ("Geometry" is unknown for gear). A type is known only
    // with beta- in front, so "gear-beta" is reported as an unknown type instead of being read as
    // gear.
    for (const Case& c : {
             Case{"cam", "geometry", "unknown stage \"geometry\" for a cam project"},
             {"gear", "load", "unknown stage \"load\" for a gear project"},
             {"gear", "femList", "unknown stage \"femList\" for a gear project"},
             {"gear", "mesh", "unknown stage \"mesh\" for a gear project"},
             {"gear", "Geometry", "unknown stage \"Geometry\" for a gear project"},
             {"screw", "sizing", "unknown stage \"sizing\" for a screw project"},
             {"spline_coupling", "sizing", "unknown stage \"sizing\" for a spline_coupling project"},
             {"bearing", "geometry", "unknown project type \"bearing\""},
             {"gear-beta", "geometry", "unknown project type \"gear-beta\""},
         }) {
        SCOPED_TRACE(std::string(c.type) + " " + c.stage);
        const Reply reply = run(c.stage, projectOf(c.type, "x"), ana);
        EXPECT_EQ(reply.status, 400);
        EXPECT_EQ(reply.json(), (Json{{"message", c.message}}));
    }
    // Refused runs add no rows.
    EXPECT_EQ(usageLog().size(), before);
}

TEST_F(ProjectRunTest, RunsNeedAnActiveUnexpiredRightToTheModule) {
    const Account& lapsed = account("lapsed");
    const std::size_t before = usageLog().size();
    struct Case {
        const char* type;
        const char* stage;
        const char* why;
    };
    // Each case meets one restriction of "lapsed" from modulesOf. Its gear right expired in 2001,
    // its cam right is inactive (so beta-cam is refused too), and it has no screw entry at all.
    for (const Case& c : {Case{"gear", "geometry", "expired"}, {"beta-cam", "kinematic", "switched off"},
                          {"screw", "loadbc", "not granted"}}) {
        SCOPED_TRACE(c.why);
        const Reply reply = run(c.stage, projectOf(c.type, "x"), lapsed);
        EXPECT_EQ(reply.status, 403);
        // Same dash rule as in the log check: "beta-cam" names the cam module.
        const std::string kind = std::string(c.type).substr(std::string(c.type).find('-') + 1);
        EXPECT_EQ(reply.json(), (Json{{"message", "no right to the " + kind + " module"}}));
    }
    EXPECT_EQ(usageLog().size(), before); // nothing ran, nothing is logged
}

TEST_F(ProjectRunTest, AButtonTimeThatIsNoDateIsLoggedAsTheArrival) {
    const Account& bob = account("bob");
    struct Case {
        const char* what;
        std::optional<Json> pressed; // nothing: the key is left out
        bool kept;
    };
    // kept marks values that the service must log exactly as sent: parseable date-times, with or
    // without a fraction or a zone. A value that is missing, not a string, or not a valid
    // date-time (month 13, hour 24, a bare date) is replaced by the arrival time.
    for (const Case& c : {
             Case{"left out", std::nullopt, false},
             {"null", Json(nullptr), false},
             {"a number", Json(1715000000), false},
             {"empty", Json(""), false},
             {"words", Json("yesterday"), false},
             {"month 13", Json("2024-13-01T00:00:00Z"), false},
             {"date only", Json("2024-05-06"), false},
             {"hour 24", Json("2024-05-06T24:00:00Z"), false},
             {"milliseconds", Json("2024-05-06T07:08:09.123Z"), true},
             {"with offset", Json("2024-05-06T09:15:02.123+01:00"), true},
             {"without zone", Json("2024-05-06T07:08:09"), true},
         }) {
        SCOPED_TRACE(c.what);
        Json project = projectOf("gear", "x");
        if (c.pressed)
            project["clientButtonPressedAt"] = *c.pressed;
        else
            project.erase("clientButtonPressedAt");
        // gear geometry is an accepted run, so it answers 500 yet logs a row. back() is that row
        // because the requests run one at a time.
        EXPECT_EQ(run("geometry", project, bob).status, 500);
        const Json row = usageLog().back();
        EXPECT_EQ(row["userId"], bob.id);
        // *c.pressed is read only when kept is true, and every kept case holds a value.
        EXPECT_EQ(row["clientButtonPressedAt"], c.kept ? *c.pressed : row["apiReceivedAt"]);
    }
}

// A user token and a missing header are both refused. The same log is also reachable under
// /beta-api with root's token.
TEST_F(ProjectRunTest, TheUsageLogIsForAdminsOnly) {
    EXPECT_EQ(get("/serverlog", account("ana")).status, 401);
    EXPECT_EQ(client().send("GET", "/api/serverlog").status, 401);
    const Reply beta = client().send("GET", "/beta-api/serverlog", std::nullopt, account("root").bearer);
    EXPECT_EQ(beta.status, 200);
    EXPECT_TRUE(beta.json().is_array());
}
