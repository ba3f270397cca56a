/*
 * Covers the gear project records: the geometry input with its two racks, the geometry and sizing
 * outputs, and the project that holds them together with its FEM list. Helpers build a minimal
 * valid geometry document, a series of a given length, and the id list of a series list. The tests
 * check JSON key order, new-record values, which keys are required or nullable, and how numbers
 * are truncated or rejected. They also check how outputs fix titles and group series for plotting,
 * and how the project combines outputs and selection.
 */
#include "models/decode_error.h"
#include "models/project/project_types/gear/gear_project.h"

#include <gtest/gtest.h>

using namespace gear;

namespace {

// The keys a gear geometry input must carry, at their new-project values.
Json requiredGeometryKeys() {
    // Starts from the written empty input and removes the pair fields a read may lack, so what
    // remains are the keys a read requires.
    Json json = GeometryInput::empty().toJson();
    for (const char* optional : {"z_1", "z_2", "m_n", "alpha_n", "beta", "a_w", "b_1", "b_2", "x_1", "x_2",
                                 "E_sns1", "E_sns2", "E_sni1", "E_sni2"}) {
        json.erase(optional);
    }
    return json;
}

// Point i is (i, 2i), so a count of 3 gives three points and a non-empty series.
ResultData seriesWithPoints(const char* id, int count) {
    ResultData series = ResultData::empty(QString::fromLatin1(id));
    for (int i = 0; i < count; ++i)
        series.appendPoint(i, i * 2.0);
    return series;
}

QStringList idsOf(const QList<ResultData>& list) {
    QStringList ids;
    for (const ResultData& series : list)
        ids << series.id;
    return ids;
}

} // namespace

// A new input writes 38 keys in this fixed order. The eight pair parameters are null, a_w and x_2
// start at 0.0, and the rack and relief fields checked here carry numeric defaults.
TEST(GearGeometryInputTest, NewInputWritesNullsExceptCentreDistanceAndShift) {
    const Json json = GeometryInput::empty().toJson();
    std::vector<std::string> keys;
    for (const auto& item : json.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"z_1",
                                              "z_2",
                                              "m_n",
                                              "alpha_n",
                                              "beta",
                                              "a_w",
                                              "b_1",
                                              "b_2",
                                              "x_1",
                                              "x_2",
                                              "E_sns1",
                                              "E_sns2",
                                              "E_sni1",
                                              "E_sni2",
                                              "Std1",
                                              "Std2",
                                              "Ch_aP01",
                                              "Ch_aP02",
                                              "Ch_fP01",
                                              "Ch_fP02",
                                              "Crho_aP01",
                                              "Crho_aP02",
                                              "Cc_P01",
                                              "Cc_P02",
                                              "alpha_kP01",
                                              "alpha_kP02",
                                              "Ch_FfP01",
                                              "Ch_FfP02",
                                              "alpha_prP01",
                                              "alpha_prP02",
                                              "Ch_prP01",
                                              "Ch_prP02",
                                              "kappa_P01",
                                              "kappa_P02",
                                              "TipReliefType_1",
                                              "TipReliefType_2",
                                              "RootReliefType_1",
                                              "RootReliefType_2"}));
    for (const char* key : {"z_1", "z_2", "m_n", "alpha_n", "beta", "b_1", "b_2", "x_1"}) {
        EXPECT_TRUE(json[key].is_null()) << key;
    }
    // dump() tells 0.0 from 0 and 1 from 1.0, so these lines also pin which defaults are written
    // as integers (Std1, the relief types) and which as floats.
    EXPECT_EQ(json["a_w"].dump(), "0.0");
    EXPECT_EQ(json["x_2"].dump(), "0.0");
    EXPECT_EQ(json["Std1"].dump(), "1");
    EXPECT_EQ(json["Ch_aP01"].dump(), "1.25");
    EXPECT_EQ(json["Ch_FfP02"].dump(), "1.0");
    EXPECT_EQ(json["TipReliefType_2"].dump(), "0");
}

// Std1 chooses the pinion rack type. The values 0 to 4 map to user defined and profiles A to D.
// Any other value, whether out of range, negative, fractional or huge, falls back to profile A,
// and 2.0 still counts as 2.
TEST(GearGeometryInputTest, StandardIdPicksTheRackButCoefficientsStayAsSent) {
    struct Case {
        Json std1;
        const RackType* type;
    };
    for (const Case& c : {Case{0, &RackType::userDefined()},
                          {1, &RackType::profileA()},
                          {2, &RackType::profileB()},
                          {3, &RackType::profileC()},
                          {4, &RackType::profileD()},
                          {7, &RackType::profileA()},
                          {-1, &RackType::profileA()},
                          {2.0, &RackType::profileB()},
                          {2.5, &RackType::profileA()},
                          {1e300, &RackType::profileA()}}) {
        SCOPED_TRACE(c.std1.dump());
        Json json = requiredGeometryKeys();
        json["Std1"] = c.std1;
        json["Ch_aP01"] = 1.33;
        json["Crho_aP01"] = nullptr;
        const GeometryInput input = GeometryInput::fromJson(json);
        EXPECT_EQ(input.pinionRack.rackType, c.type);
        EXPECT_EQ(input.pinionRack.Ch_aP, 1.33);
        // The coefficients sent alongside stay as given, and a null Crho_aP01 stays absent instead
        // of being filled from the chosen profile.
        EXPECT_FALSE(input.pinionRack.Crho_aP.has_value());
        // The gear rack, left at its written default, resolves to profile A.
        EXPECT_EQ(input.gearRack.rackType, &RackType::profileA());
    }
}

// Tooth counts and relief types are truncated toward zero (20.9 to 20, -3.2 to -3, 2.7 to 2). An
// integer module reads as 2.0, a null x_1 stays absent, and a null E_sns1 becomes 0.0 instead.
TEST(GearGeometryInputTest, DecodingRules) {
    Json json = requiredGeometryKeys();
    json["z_1"] = 20.9;
    json["z_2"] = -3.2;
    json["m_n"] = 2;
    json["x_1"] = nullptr;
    json["E_sns1"] = nullptr;
    json["E_sni2"] = -4;
    json["TipReliefType_1"] = 2.7;
    const GeometryInput input = GeometryInput::fromJson(json);
    EXPECT_EQ(input.z_1, 20);
    EXPECT_EQ(input.z_2, -3);
    EXPECT_EQ(input.m_n, 2.0);
    EXPECT_FALSE(input.x_1.has_value());
    // a_w was removed by requiredGeometryKeys and reads back absent.
    EXPECT_FALSE(input.a_w.has_value());
    EXPECT_EQ(input.E_sns1, 0.0);
    EXPECT_EQ(input.E_sni2, -4.0);
    EXPECT_EQ(input.TipReliefType_1, 2);

    // Text where a number belongs, a boolean, a null rack coefficient, or a count too large for an
    // integer each makes the read throw.
    for (const auto& [key, value] : std::vector<std::pair<std::string, Json>>{{"z_1", "20"},
                                                                              {"m_n", "2"},
                                                                              {"z_2", 1e300},
                                                                              {"E_sns2", true},
                                                                              {"alpha_kP01", nullptr},
                                                                              {"RootReliefType_2", "1"}}) {
        SCOPED_TRACE(key);
        Json wrong = requiredGeometryKeys();
        wrong[key] = value;
        EXPECT_THROW(GeometryInput::fromJson(wrong), DecodeError);
    }
    // Rack and relief keys are required. A sample from each family is checked here, and removing
    // any one of them throws.
    for (const char* key :
         {"Std1", "Std2", "Ch_aP01", "Ch_fP02", "Crho_aP01", "Cc_P02", "alpha_kP01", "Ch_FfP02",
          "alpha_prP01", "Ch_prP02", "kappa_P01", "TipReliefType_2", "RootReliefType_1"}) {
        SCOPED_TRACE(key);
        Json missing = requiredGeometryKeys();
        missing.erase(key);
        EXPECT_THROW(GeometryInput::fromJson(missing), DecodeError);
    }
}

// changeType copies the given profile's coefficients, here profile D's 1.0, 1.4, 0.39 and 0.4, but
// keeps the rack's own type, which stays profile A.
TEST(GearRackTest, ChangeTypeCopiesCoefficientsOnly) {
    Rack rack = Rack::empty();
    EXPECT_EQ(rack.rackType, &RackType::profileA());
    rack.changeType(RackType::profileD());
    EXPECT_EQ(rack.rackType, &RackType::profileA());
    EXPECT_EQ(rack.Ch_fP, 1.0);
    EXPECT_EQ(rack.Ch_aP, 1.4);
    EXPECT_EQ(rack.Crho_aP, 0.39);
    EXPECT_EQ(rack.Cc_P, 0.4);

    QStringList names;
    // getAll lists the five rack types in Std1 order, with user defined first.
    for (const RackType* type : RackType::getAll())
        names << type->displayName;
    EXPECT_EQ(names, QStringList({"User defined", "Profile A", "Profile B", "Profile C", "Profile D"}));
}

// Outline series take Pinion or Gear as their title whatever the document says, even when absent.
// The tip diameter series keeps the title it was sent, and a present series takes its key as its
// id.
TEST(GearGeometryOutputTest, OutlinesAreAlwaysTitledPinionOrGear) {
    Json plotData = Json::object();
    for (const char* key : {"pinion_full_2d", "gear_tooth_2d", "pinion_tip_circumference"}) {
        plotData[key] = Json{{"title", "whatever"}, {"xData", {1, 2}}, {"yData", {3, 4}}};
    }
    GeometryOutput output = GeometryOutput::fromJson(Json{{"plotData", plotData}});
    EXPECT_EQ(output.pinionFull2d.title, QStringLiteral("Pinion"));
    EXPECT_EQ(output.gearTooth2d.title, QStringLiteral("Gear"));
    EXPECT_EQ(output.pinionDiamTip.title, QStringLiteral("whatever"));
    EXPECT_EQ(output.pinionHalfTooth2d.title, QStringLiteral("Pinion")); // absent, yet titled
    EXPECT_EQ(output.pinionHalfTooth2d.id, QString());
    EXPECT_EQ(output.pinionFull2d.id, QStringLiteral("pinion_full_2d"));
    EXPECT_TRUE(output.isEmpty()); // the pinion tooth has no points

    output.gearFull2d.title = QStringLiteral("renamed");
    // Writing also forces the fixed title, so a renamed outline still goes out as Gear.
    EXPECT_EQ(output.toJson()["plotData"]["gear_full_2d"]["title"], "Gear");
    // clearOutput empties the points but keeps the fixed titles.
    output.clearOutput();
    EXPECT_EQ(output.gearFull2d.title, QStringLiteral("Gear"));
    EXPECT_TRUE(output.pinionFull2d.isEmpty());
    EXPECT_EQ(GeometryOutput::empty().gearHalfTooth2d.title, QStringLiteral("Gear"));

    EXPECT_THROW(GeometryOutput::fromJson(Json::object()), DecodeError); // no "plotData"
}

// Each of the 14 series gets a short id, so the order of each grouping can be read back.
TEST(GearGeometryOutputTest, GroupsAndChips) {
    GeometryOutput output;
    const char* ids[] = {"pt", "pht",  "pf", "gt", "ght", "gf",   "pb",
                         "pp", "ptip", "pr", "gb", "gp",  "gtip", "gr"};
    ResultData* fields[] = {&output.pinionTooth2d,  &output.pinionHalfTooth2d, &output.pinionFull2d,
                            &output.gearTooth2d,    &output.gearHalfTooth2d,   &output.gearFull2d,
                            &output.pinionDiamBase, &output.pinionDiamPitch,   &output.pinionDiamTip,
                            &output.pinionDiamRoot, &output.gearDiamBase,      &output.gearDiamPitch,
                            &output.gearDiamTip,    &output.gearDiamRoot};
    for (int i = 0; i < 14; ++i)
        fields[i]->id = QString::fromLatin1(ids[i]);

    // Each side's list puts the full outline first, then tooth, half tooth and the four diameters.
    EXPECT_EQ(idsOf(output.getPinionResultDataList()),
              QStringList({"pf", "pt", "pht", "pb", "pp", "ptip", "pr"}));
    EXPECT_EQ(idsOf(output.getGearResultDataList()),
              QStringList({"gf", "gt", "ght", "gb", "gp", "gtip", "gr"}));
    EXPECT_EQ(idsOf(output.getAnimationData()), QStringList({"pf", "gf"}));
    // The combined list interleaves pinion and gear outlines, then lists the pinion diameters
    // followed by the gear diameters.
    EXPECT_EQ(idsOf(output.getAllResultData()), QStringList({"pf", "gf", "pt", "gt", "pht", "ght", "pb", "pp",
                                                             "ptip", "pr", "gb", "gp", "gtip", "gr"}));

    QStringList labels;
    for (const auto& chip : GeometryOutput::chipDefs())
        labels << chip.first;
    EXPECT_EQ(labels, QStringList({"Pinion", "Gear", "Animation"}));

    QStringList calls;
    const auto onSeries = [&](const QList<ResultData>& list) { calls << "series:" + idsOf(list).join(','); };
    const auto onTitle = [&](const QString& key) { calls << "title:" + key; };
    // Animation reports its two full outlines and then the key, while an unknown key such as
    // Stress calls neither callback.
    GeometryOutput::getGeometryResultsByKey(output, QStringLiteral("Animation"), onSeries, onTitle);
    GeometryOutput::getGeometryResultsByKey(output, QStringLiteral("Stress"), onSeries, onTitle);
    EXPECT_EQ(calls, QStringList({"series:pf,gf", "title:Animation"}));
}

// A wrong-kind n_1 falls back to 3000, while a wrong-kind, null or absent T_1 or eta, and an
// absent or null n_1, stay absent. Fractions truncate toward zero, and isEmpty is true whenever
// any of the three is absent.
TEST(GearSizingTest, InputDecodingRules) {
    struct Case {
        const char* name;
        Json json;
        std::optional<std::int64_t> n1;
        std::optional<std::int64_t> t1;
        std::optional<double> eta;
    };
    const std::vector<Case> cases{
        {"wrong kinds", Json{{"n_1", "fast"}, {"T_1", "x"}, {"eta", nullptr}}, 3000, std::nullopt,
         std::nullopt},
        {"fractions truncated", Json{{"n_1", 1500.7}, {"T_1", -20.9}, {"eta", 1}}, 1500, -20, 1.0},
        {"all absent", Json::object(), std::nullopt, std::nullopt, std::nullopt},
        {"null speed", Json{{"n_1", nullptr}, {"T_1", 300}, {"eta", 0.9}}, std::nullopt, 300, 0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SizingInput input = SizingInput::fromJson(c.json);
        EXPECT_EQ(input.n_1, c.n1);
        EXPECT_EQ(input.T_1, c.t1);
        EXPECT_EQ(input.eta, c.eta);
        EXPECT_EQ(input.isEmpty(), !c.n1 || !c.t1 || !c.eta);
    }
    EXPECT_THROW(SizingInput::fromJson(Json{{"n_1", 1e300}}), DecodeError); // no integer holds it
    // A default-built input writes the new-project values 3000, 300 and 0.998 in this key order.
    EXPECT_EQ(SizingInput{}.toJson().dump(), R"({"n_1":3000,"T_1":300,"eta":0.998})");
}

// Six of the seven sizing series are sent. stiffness is missing, so it reads as an empty series
// with no id, yet one filled series is enough to make the output non-empty.
TEST(GearSizingTest, OutputSeriesAndGroups) {
    Json plotData = Json::object();
    for (const char* key : {"pinion_specific_sliding", "gear_specific_sliding", "load_distribution",
                            "pinion_root_bending_stress", "gear_root_bending_stress", "contact_stress"}) {
        plotData[key] = Json{{"xData", {1}}, {"yData", {2}}};
    }
    SizingOutput output = SizingOutput::fromJson(Json{{"plotData", plotData}});
    EXPECT_TRUE(output.stiffness.isEmpty());
    EXPECT_EQ(output.stiffness.id, QString());
    EXPECT_FALSE(output.isEmpty());
    // stiffness comes last in the combined list and in the LCS group, where it shows as the empty
    // id.
    EXPECT_EQ(idsOf(output.getAllResultData()),
              QStringList({"pinion_specific_sliding", "gear_specific_sliding", "pinion_root_bending_stress",
                           "gear_root_bending_stress", "load_distribution", "contact_stress", ""}));
    EXPECT_EQ(idsOf(output.getSpecificSliding()),
              QStringList({"pinion_specific_sliding", "gear_specific_sliding"}));
    EXPECT_EQ(idsOf(output.getBendingStress()),
              QStringList({"pinion_root_bending_stress", "gear_root_bending_stress"}));
    EXPECT_EQ(idsOf(output.getLCS()), QStringList({"load_distribution", "contact_stress", ""}));
    output.clearOutput();
    EXPECT_TRUE(output.isEmpty());
    EXPECT_TRUE(output.contactStress.isEmpty());
    // Without plotData the read throws.
    EXPECT_THROW(SizingOutput::fromJson(Json::object()), DecodeError);
}

// A new project starts with geometry on, sizing and FEM off, the default sizing values, and an
// empty FEM list written as an empty array.
TEST(GearProjectTest, NewProjectDefaults) {
    const GearProject project = GearProject::empty(QStringLiteral("u1"));
    EXPECT_TRUE(project.isGeomtry);
    EXPECT_FALSE(project.isSizing);
    EXPECT_FALSE(project.isFem);
    EXPECT_EQ(project.sizingInput.n_1, 3000);
    EXPECT_EQ(project.sizingInput.T_1, 300);
    EXPECT_EQ(project.sizingInput.eta, 0.998);
    EXPECT_TRUE(project.femList.isEmpty());
    EXPECT_EQ(project.toJson()["data"]["femList"], Json::array());
}

// hasOutput matches the exact lowercase section name, and for FEM it looks only at the first
// simulation.
TEST(GearProjectTest, OutputsAndResultLists) {
    GearProject project = GearProject::empty(QStringLiteral("u1"));
    project.geometryOutput.pinionTooth2d = seriesWithPoints("pinion_tooth_2d", 3);
    project.sizingOutput.pinionSpecificSliding = seriesWithPoints("pinion_specific_sliding", 2);
    EXPECT_TRUE(project.hasOutput(QStringLiteral("geometry")));
    EXPECT_TRUE(project.hasOutput(QStringLiteral("sizing")));
    EXPECT_FALSE(project.hasOutput(QStringLiteral("fem")));
    // Case matters: Geometry with a capital is not recognised.
    EXPECT_FALSE(project.hasOutput(QStringLiteral("Geometry")));

    project.femList = {Fem::empty(), Fem::empty()};
    project.femList[1].output.LD = seriesWithPoints("LD", 1);
    EXPECT_FALSE(project.hasOutput(QStringLiteral("fem"))); // only the first simulation counts
    project.femList[0].output.LD = seriesWithPoints("LD", 1);
    EXPECT_TRUE(project.hasOutput(QStringLiteral("fem")));

    const QList<ResultData> all = project.getAllResultData();
    // 21 series means geometry's 14 plus sizing's 7, with none from the FEM list. Indices 2 and 14
    // show that geometry comes first in its own order, followed by sizing.
    ASSERT_EQ(all.size(), 21);
    EXPECT_EQ(all[2].id, QStringLiteral("pinion_tooth_2d"));
    EXPECT_EQ(all[14].id, QStringLiteral("pinion_specific_sliding"));

    // AreSelectedToPlot turns true once any simulation is ticked for plotting, and deSelect clears
    // it again.
    EXPECT_FALSE(project.AreSelectedToPlot());
    project.femList[1].isSelectedToPlot = true;
    EXPECT_TRUE(project.AreSelectedToPlot());
    project.deSelect();
    EXPECT_FALSE(project.AreSelectedToPlot());
}

// femList may be an array, or a single object read as a one-item list. Any other kind, or a
// missing key, yields an empty list instead of an error.
TEST(GearProjectTest, FemListShapes) {
    Json json = GearProject::empty(QStringLiteral("u1")).toJson();
    const Json fem = Fem::empty().toJson();
    struct Case {
        const char* name;
        Json femList;
        qsizetype count;
    };
    for (const Case& c : {Case{"list", Json::array({fem, fem, fem}), 3},
                          {"single object", fem, 1},
                          {"number", 3, 0},
                          {"text", "none", 0},
                          {"null", nullptr, 0}}) {
        SCOPED_TRACE(c.name);
        json["data"]["femList"] = c.femList;
        EXPECT_EQ(GearProject::fromJson(json).femList.size(), c.count);
    }
    json["data"].erase("femList");
    EXPECT_TRUE(GearProject::fromJson(json).femList.isEmpty());
}
