/*
 * Checks the ballscrew project's JSON records. It covers the default encoding of a new project,
 * how LoadBcInput reads values of the wrong kind, and how outputs and model parameters appear in
 * hasOutput, the result list and a round trip.
 */
#include "models/decode_error.h"
#include "models/project/project_types/ballscrew/ballscrew_project.h"

#include <gtest/gtest.h>

using namespace ballscrew;

TEST(BallscrewTest, NewProjectEncoding) {
    const Json data = BallscrewProject::empty(QStringLiteral("u1")).toJson()["data"];
    EXPECT_EQ(data["loadbc"]["input"].dump(),
              R"({"r_izq":0,"r_der":0,"brida":0,"fa":0.0,"Ca":0.0,"CaP":25.0})");
    EXPECT_EQ(data["geometry"]["input"].dump(), R"({"familia":null,"i":null,"ph":null,"N":null})");
    EXPECT_EQ(data["loadbc"]["output"]["plotData"]["load_distribution"]["xData"], Json::array());
}

TEST(BallscrewTest, LoadInputDecodingRules) {
    struct Case {
        const char* name;
        Json json;
        const char* written;
    };
    // Integer fields truncate toward zero (1.9 becomes 1, -1.5 becomes -1). On a wrong kind they
    // become null, except r_izq, which falls back to 0. Float fields read integers as doubles.
    const std::vector<Case> cases{
        {"wrong kinds fall back", Json{{"r_izq", "x"}, {"r_der", "x"}, {"brida", true}, {"fa", "x"}},
         R"({"r_izq":0,"r_der":null,"brida":null,"fa":null,"Ca":null,"CaP":null})"},
        {"numbers truncated",
         Json{{"r_izq", 1.9}, {"r_der", 2}, {"brida", -1.5}, {"fa", 3}, {"Ca", 5}, {"CaP", 30}},
         R"({"r_izq":1,"r_der":2,"brida":-1,"fa":3.0,"Ca":5.0,"CaP":30.0})"},
        {"nulls", Json{{"r_izq", nullptr}, {"Ca", nullptr}, {"CaP", nullptr}},
         R"({"r_izq":null,"r_der":null,"brida":null,"fa":null,"Ca":null,"CaP":null})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadBcInput::fromJson(c.json).toJson().dump(), c.written);
    }
    // Ca and CaP are stricter: a string or an array throws DecodeError instead of falling back.
    EXPECT_THROW(LoadBcInput::fromJson(Json{{"Ca", "52000"}}), DecodeError);
    EXPECT_THROW(LoadBcInput::fromJson(Json{{"CaP", Json::array()}}), DecodeError);
    EXPECT_THROW(GeometryInput::fromJson(Json{{"familia", 1}}), DecodeError);
}

TEST(BallscrewTest, OutputsAndModelParameters) {
    BallscrewProject project = BallscrewProject::empty(QStringLiteral("u1"));
    project.modelparametersInput.numCPUs = 8;
    project.modelparametersInput.meshSize = 0.5;
    // numCPUs is written under d0 and meshSize under ph, while dpw stays null.
    EXPECT_EQ(project.modelparametersInput.toJson().dump(), R"({"d0":8,"dpw":null,"ph":0.5})");
    EXPECT_EQ(project.toJsonText().find("d0"), std::string::npos); // never sent

    EXPECT_FALSE(project.hasOutput(QStringLiteral("loadbc")));
    project.loadBcOutput.loadDistribution.appendPoint(1, 300);
    EXPECT_TRUE(project.hasOutput(QStringLiteral("loadbc")));
    EXPECT_FALSE(project.hasOutput(QStringLiteral("geometry")));
    project.geometryOutput.test_2d.appendPoint(0, 0);
    EXPECT_TRUE(project.hasOutput(QStringLiteral("geometry")));
    EXPECT_FALSE(project.hasOutput(QStringLiteral("fem")));
    ASSERT_EQ(project.getAllResultData().size(), 1);
    EXPECT_FALSE(project.getAllResultData().first().isEmpty());

    const BallscrewProject decoded = BallscrewProject::fromJson(project.toJson());
    // numCPUs is lost in the round trip because the project encoding leaves d0 out.
    EXPECT_FALSE(decoded.modelparametersInput.numCPUs.has_value());
    EXPECT_EQ(decoded.loadBcOutput.loadDistribution.id, QStringLiteral("load_distribution"));
}
