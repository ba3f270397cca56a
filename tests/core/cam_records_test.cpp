/*
 * Checks the cam project's JSON records and choice enumerations. It covers which keys the input
 * and output records require, which values they default or coerce, what CamProject reports per
 * stage, and how texts and numbers map to FollowerType, FollowerMotion, MomentDirection and Koin.
 * The helpers start from a record's empty() encoding so each test changes one key at a time.
 */
#include "models/decode_error.h"
#include "models/project/project_types/cam/cam_project.h"
#include "models/project/project_types/cam/follower_motion.h"
#include "models/project/project_types/cam/follower_type.h"
#include "models/project/project_types/cam/koin.h"
#include "models/project/project_types/cam/moment_direction.h"

#include <gtest/gtest.h>

using namespace cam;

namespace {

// Starts from the empty LoadInput encoding and sets one key. A discarded Json value erases the key
// instead.
Json loadInputWith(const char* key, Json value) {
    Json json = LoadInput::empty().toJson();
    if (value.is_discarded()) {
        json.erase(key);
    } else {
        json[key] = value;
    }
    return json;
}

// Builds a plot series whose x and y lists both hold the given values.
Json series(const std::vector<double>& xs) {
    return Json{{"xData", Json(xs)}, {"yData", Json(xs)}};
}

// The smallest sizing output that decodes: an x list plus the pressure and curvature series.
Json sizingOutputJson() {
    return Json{{"x", {1, 2}}, {"plotData", {{"pressure", series({1})}, {"curvature", series({2})}}}};
}

} // namespace

TEST(CamLoadInputTest, ForceListsAcceptASingleInteger) {
    struct Case {
        const char* name;
        Json value; // discarded: key left out
        Json read;
    };
    // A single integer is wrapped into a one-element list, and a missing or null key reads as an
    // empty list.
    const std::vector<Case> cases{
        {"single integer", 500, Json::array({500})},
        {"list", Json::array({500, 120.5}), Json::array({500, 120.5})},
        {"missing", Json(Json::value_t::discarded), Json::array()},
        {"null", nullptr, Json::array()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadInput input = LoadInput::fromJson(loadInputWith("extForces", c.value));
        EXPECT_EQ(input.extForces.dump(), c.read.dump());
    }
    // For begins, a fractional number, a string or an object throws DecodeError.
    for (const Json& wrong : {Json(500.5), Json("500"), Json::object()}) {
        SCOPED_TRACE(wrong.dump());
        EXPECT_THROW(LoadInput::fromJson(loadInputWith("begins", wrong)), DecodeError);
    }
    // Each of these keys is required: leaving it out or giving an empty array throws.
    for (const char* required : {"m", "N", "k", "kx0", "momentDirection", "l", "mat1", "mat2", "E1", "E2"}) {
        SCOPED_TRACE(required);
        EXPECT_THROW(LoadInput::fromJson(loadInputWith(required, Json(Json::value_t::discarded))),
                     DecodeError);
        EXPECT_THROW(LoadInput::fromJson(loadInputWith(required, Json::array())), DecodeError);
    }
    // Setting extForces leaves begins at its empty-list default.
    const LoadInput row = LoadInput::fromJson(loadInputWith("extForces", 500));
    EXPECT_EQ(row.begins, Json::array());
}

TEST(CamSizingTest, InputDefaultsAndRequiredKeys) {
    Json json = SizingInput::empty().toJson();
    // A whole-number double such as 150.0 is read as the integer 150. A missing beta and a null r0
    // both read as 0.0.
    json["nPoints"] = 150.0;
    json.erase("beta");
    json["r0"] = nullptr;
    const SizingInput input = SizingInput::fromJson(json);
    EXPECT_EQ(input.nPoints, 150);
    EXPECT_EQ(input.beta, 0.0);
    EXPECT_EQ(input.r0, 0.0);
    const Json written = input.toJson();
    EXPECT_EQ(written["nPoints"].dump(), "150");
    EXPECT_EQ(written["beta"].dump(), "0.0");
    EXPECT_EQ(written["r0"].dump(), "0.0");
    // Unlike beta and r0, each of these keys must be present.
    for (const char* key : {"followerType", "followerMotion", "nPoints", "rb", "rollerRadius", "koin",
                            "rollerOffset", "r1", "r3", "f", "who"}) {
        SCOPED_TRACE(key);
        Json missing = SizingInput::empty().toJson();
        missing.erase(key);
        EXPECT_THROW(SizingInput::fromJson(missing), DecodeError);
    }
    Json textBeta = SizingInput::empty().toJson();
    // A numeric string for beta is not converted and throws.
    textBeta["beta"] = "0";
    EXPECT_THROW(SizingInput::fromJson(textBeta), DecodeError);
}

TEST(CamSizingTest, OutputOptionalPartsAndClearing) {
    Json json = sizingOutputJson();
    // An empty array for beta reads as 0.0, and the missing last, rc and animation get defaults.
    json["beta"] = Json::array();
    SizingOutput output = SizingOutput::fromJson(json);
    EXPECT_EQ(output.beta, 0.0);
    EXPECT_EQ(output.last, 0.0);
    EXPECT_EQ(output.rc, Json::array());
    EXPECT_EQ(output.animation.title, QStringLiteral("Animation "));
    EXPECT_TRUE(output.animation.isEmpty());
    EXPECT_FALSE(output.isEmpty());
    // An empty animation is left out of the written plotData.
    EXPECT_FALSE(output.toJson()["plotData"].contains("animation"));

    json["plotData"]["animation"] = Json{{"title", "Turn"}, {"xData", {1}}, {"yData", {2}}};
    EXPECT_EQ(SizingOutput::fromJson(json).animation.title, QStringLiteral("Turn"));
    json["plotData"]["animation"] = Json{{"xData", {1, 2}}, {"yData", {2}}}; // unreadable
    // An animation whose x and y lengths differ falls back to the default title instead of
    // throwing.
    EXPECT_EQ(SizingOutput::fromJson(json).animation.title, QStringLiteral("Animation "));

    json["beta"] = 0.75;
    json["last"] = nullptr;
    output = SizingOutput::fromJson(json);
    EXPECT_EQ(output.beta, 0.75);
    // clearOutput resets beta to 0.0 and empties the lists and series, but the animation keeps its
    // id.
    output.clearOutput();
    EXPECT_EQ(output.beta, 0.0);
    EXPECT_TRUE(output.x.empty());
    EXPECT_TRUE(output.pressure.isEmpty());
    EXPECT_EQ(output.animation.id, QStringLiteral("animation"));

    // Each change breaks one required part: a number where a list belongs, a string for beta, a
    // missing pressure series or a missing plotData.
    for (const auto& [name, change] : std::vector<std::pair<const char*, std::function<void(Json&)>>>{
             {"list key a number", [](Json& j) { j["x"] = 3; }},
             {"beta text", [](Json& j) { j["beta"] = "0"; }},
             {"no pressure", [](Json& j) { j["plotData"].erase("pressure"); }},
             {"no plotData", [](Json& j) { j.erase("plotData"); }}}) {
        SCOPED_TRACE(name);
        Json wrong = sizingOutputJson();
        change(wrong);
        EXPECT_THROW(SizingOutput::fromJson(wrong), DecodeError);
    }
}

TEST(CamKinematicTest, ListsAndSeriesAreRequired) {
    const Json good = KinematicOutput::empty().toJson();
    EXPECT_NO_THROW(KinematicOutput::fromJson(good));
    for (const char* key : {"motions", "velocity", "acceleration", "jerk", "limits", "T"}) {
        SCOPED_TRACE(key);
        Json wrong = good;
        // Any of these keys set to null throws.
        wrong[key] = nullptr;
        EXPECT_THROW(KinematicOutput::fromJson(wrong), DecodeError);
    }
    // Each of these four series must be present inside plotData.
    for (const char* key : {"displacement", "velocity", "acceleration", "jerk"}) {
        SCOPED_TRACE(key);
        Json wrong = good;
        wrong["plotData"].erase(key);
        EXPECT_THROW(KinematicOutput::fromJson(wrong), DecodeError);
    }
    for (const char* key : {"motionTypes", "motionDurations", "displacements"}) {
        SCOPED_TRACE(key);
        Json wrong = KinematicInput::empty().toJson();
        // These input lists reject a lone string rather than wrapping it, unlike extForces with a
        // single integer.
        wrong[key] = "DWL";
        EXPECT_THROW(KinematicInput::fromJson(wrong), DecodeError);
    }
}

TEST(CamProjectTest, OutputsAndAvailableSeries) {
    CamProject project = CamProject::empty(QStringLiteral("u1"));
    // A new project has 100 points, E1 of 210.0 and a femInput named "User defined".
    EXPECT_EQ(project.sizingInput.nPoints, 100);
    EXPECT_EQ(project.loadInput.E1, 210.0);
    EXPECT_EQ(project.femInput.name, QStringLiteral("User defined"));
    EXPECT_TRUE(project.getAvailableResultData(QStringLiteral("sizing")).isEmpty());
    // getAllResultData lists 9 series before any output exists, while getAvailableResultData for a
    // stage is empty.
    EXPECT_EQ(project.getAllResultData().size(), 9);

    project.kinematicOutput.motions = Json::array({1});
    project.sizingOutput = SizingOutput::fromJson(sizingOutputJson());
    project.loadOutput.nb = Json::array({0});
    // femOutput gets one point, yet the fem stage still reports no output.
    project.femOutput.te.appendPoint(1, 1);
    for (const char* stage : {"kinematic", "sizing", "load"}) {
        EXPECT_TRUE(project.hasOutput(QString::fromLatin1(stage))) << stage;
    }
    EXPECT_FALSE(project.hasOutput(QStringLiteral("fem")));
    EXPECT_EQ(project.getAvailableResultData(QStringLiteral("kinematic")).size(), 4);
    // The third available sizing series is the animation, which keeps its default title.
    EXPECT_EQ(project.getAvailableResultData(QStringLiteral("sizing"))[2].title,
              QStringLiteral("Animation "));
    EXPECT_EQ(project.getAvailableResultData(QStringLiteral("load")).size(), 2);
    EXPECT_TRUE(project.getAvailableResultData(QStringLiteral("fem")).isEmpty());

    // Clearing the load output removes its available series. The load input was never filled,
    // while the sizing input has its defaults.
    project.loadOutput.clearOutput();
    EXPECT_FALSE(project.hasOutput(QStringLiteral("load")));
    EXPECT_TRUE(project.getAvailableResultData(QStringLiteral("load")).isEmpty());
    EXPECT_TRUE(project.loadInput.isEmpty());
    EXPECT_FALSE(project.sizingInput.isEmpty());
}

TEST(CamChoicesTest, TextsReadAsTheirEnumerations) {
    EXPECT_EQ(followerTypeOf(QStringLiteral("flatface")), FollowerType::flatface);
    // Texts are matched case-sensitively, and an unmatched text falls back to roller, oscillating
    // or vertical.
    EXPECT_EQ(followerTypeOf(QStringLiteral("Flatface")), FollowerType::roller);
    EXPECT_EQ(followerMotionOf(QStringLiteral("linear")), FollowerMotion::linear);
    EXPECT_EQ(followerMotionOf(QString()), FollowerMotion::oscillating);
    EXPECT_EQ(momentDirectionOf(QStringLiteral("horizontal")), MomentDirection::horizontal);
    EXPECT_EQ(momentDirectionOf(QStringLiteral("up")), MomentDirection::vertical);
    // Koin reads 0.0 as exterior and other values such as 0.5 as interior. Interior is written
    // back as 1.0.
    EXPECT_EQ(koinOf(0.0), Koin::exterior);
    EXPECT_EQ(koinOf(0.5), Koin::interior);
    EXPECT_EQ(valueOf(Koin::interior), 1.0);
    EXPECT_EQ(nameOf(FollowerMotion::oscillating), QStringLiteral("oscillating"));
    // printed gives the enumeration's value name prefixed by its type name and a dot.
    EXPECT_EQ(printed(FollowerType::flatface), QStringLiteral("FollowerType.flatface"));
    EXPECT_EQ(printed(MomentDirection::vertical), QStringLiteral("MomentDirection.vertical"));
    EXPECT_EQ(printed(Koin::exterior), QStringLiteral("Koin.exterior"));
}
