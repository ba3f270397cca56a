/*
 * A new spline coupling project writes only its id, title and type at the top level, and each
 * stage record carries its own defaults. The checks cover the order of the geometry keys, reals
 * and integers kept apart, empty result lists and the default material. Across all stages there
 * are four result series, with the animation last.
 */
#include "models/project/project_types/spline/spline_coupling_project.h"

#include <gtest/gtest.h>

TEST(SplineCouplingTest, NewProjectAndItsStageRecords) {
    const SplineCouplingProject project = SplineCouplingProject::empty(QStringLiteral("u1"));
    EXPECT_EQ(project.toJson().dump(), R"({"id":"","title":"","type":"spline_coupling"})");
    EXPECT_EQ(project.version, QStringLiteral("6.3.0"));

    // The key order is checked in full, so adding or moving a field breaks this test.
    const Json geometry = project.geometryInput.toJson();
    std::vector<std::string> keys;
    for (const auto& item : geometry.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "referenceGeometry", "referenceProfile", "module", "pressureAngle", "numOfTeeth",
                        "effectiveCommonFace", "profileShiftCoefficient", "designMisalignment",
                        "toleranceClass", "Ae", "As", "TG", "Tact", "Teff", "fp", "Fp", "Falpha", "Fbeta"}));
    EXPECT_EQ(geometry["referenceGeometry"], "Spherical");
    // dump shows the number kind: module is a real and numOfTeeth an integer.
    EXPECT_EQ(geometry["module"].dump(), "3.0");
    EXPECT_EQ(geometry["numOfTeeth"].dump(), "0");
    EXPECT_EQ(geometry["Tact"].dump(), "0.344");

    const Json output = project.geometryOutput.toJson();
    EXPECT_EQ(output["unknown"], Json::array());
    EXPECT_TRUE(output["plotData"].contains("unknown"));
    EXPECT_EQ(project.sizingInput.toJson()["material"]["name"], "User defined");
    const Json sizing = project.sizingOutput.toJson();
    EXPECT_EQ(sizing["beta"].dump(), "0.0");
    // The sizing plotData has no animation entry, yet getAllResultData still ends with the
    // animation series.
    EXPECT_FALSE(sizing["plotData"].contains("animation"));

    const QList<ResultData> all = project.getAllResultData();
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[3].title, QStringLiteral("Animation "));
    EXPECT_FALSE(project.hasOutput(QStringLiteral("geometry")));
}
