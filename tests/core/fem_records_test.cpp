/*
 * Checks how gear FEM simulation records and the cam FEM input and output convert to and from
 * JSON, and how their runtime parts behave. A helper builds a fully set, completed simulation. The
 * tests read partial JSON, write an empty record, clone a finished record, drive the log listeners
 * and collect plot series across a list. Reading is expected to fill defaults for only some fields
 * and to reject missing sections or values of the wrong kind with DecodeError. Writing emits a
 * fixed key order and a fixed layout for an empty plot.
 */
#include "models/decode_error.h"
#include "models/project/project_types/cam/fem/fem_input.h"
#include "models/project/project_types/cam/fem/fem_output.h"
#include "models/project/project_types/gear/fem/fem.h"

#include <gtest/gtest.h>

using gear::Fem;

namespace {

// Builds a simulation whose state flags, input, output and logs all differ from Fem::empty(), so a
// test can see what a later operation resets and what it keeps; TE gets one point, so it counts as
// a non-empty result.
Fem completedFem(const char* name) {
    Fem fem = Fem::empty();
    fem.name = QString::fromLatin1(name);
    fem.status = QStringLiteral("completed");
    fem.isSelectedToRun = true;
    fem.isSelectedToPlot = true;
    fem.input.tMesh = QStringLiteral("Multiblock");
    fem.input.nTeeth = 3.0;
    fem.input.elementType = QStringLiteral("quad8");
    fem.output.TE.appendPoint(1, 2);
    fem.output.TE.id = QStringLiteral("TE");
    fem.output.meshPath = QStringLiteral("/ws/mesh");
    fem.logs.set({QStringLiteral("step 1")});
    return fem;
}

} // namespace

// A minimal document needs only an input and an output that holds plotData. Omitted fields come
// back unnamed, unselected and pending, yet optional inputs such as tMesh and flank stay absent
// instead of taking the defaults used when writing.
TEST(FemTest, ReadingAppliesItsDefaultsOnlyWhereGiven) {
    const Fem fem = Fem::fromJson(
        Json{{"input", {{"tSimulation1", "3D"}, {"tip", 1}}}, {"output", {{"plotData", Json::object()}}}});
    EXPECT_EQ(fem.name, QString());
    EXPECT_FALSE(fem.isSelectedToRun);
    EXPECT_EQ(fem.status, QStringLiteral("pending"));
    EXPECT_EQ(fem.input.tSimulation1, QStringLiteral("3D"));
    EXPECT_FALSE(fem.input.tMesh.has_value()); // no default when reading
    EXPECT_EQ(fem.input.tip, 1.0);
    EXPECT_FALSE(fem.input.flank.has_value());
    EXPECT_EQ(fem.output.meshPath, QString());
    EXPECT_TRUE(fem.output.isEmpty());
    EXPECT_TRUE(fem.logs.value().isEmpty());

    struct Case {
        const char* name;
        Json json;
    };
    // The failing cases start from valid empty sections, so each case breaks exactly one rule: a
    // missing section, a missing plotData, or a value of the wrong JSON kind.
    const Json input = gear::FemInput::empty().toJson();
    const Json output = gear::FemOutput::empty().toJson();
    for (const Case& c : {Case{"no input", Json{{"output", output}}},
                          {"no output", Json{{"input", input}}},
                          {"output without plotData", Json{{"input", input}, {"output", Json::object()}}},
                          {"name a number", Json{{"name", 1}, {"input", input}, {"output", output}}},
                          {"tMesh a number", Json{{"input", {{"tMesh", 2}}}, {"output", output}}},
                          {"tip a text", Json{{"input", {{"tip", "2"}}}, {"output", output}}}}) {
        // Labels a failure with its case name, because all cases share one expectation.
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Fem::fromJson(c.json), DecodeError);
    }
}

// An empty record writes exactly these five top-level keys in this order, so logs and
// isSelectedToPlot are not written. elementType goes out as null while tMesh gets Basic, so
// writing applies defaults that reading does not.
TEST(FemTest, EmptyElementTypeIsWrittenAsNull) {
    const Json json = Fem::empty().toJson();
    std::vector<std::string> keys;
    for (const auto& item : json.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "isSelectedToRun", "status", "input", "output"}));
    EXPECT_TRUE(json["input"]["elementType"].is_null());
    EXPECT_EQ(json["input"]["tMesh"], "Basic");
    // Comparing the dump also checks that increments is written as a float, 0.0 and not 0.
    EXPECT_EQ(json["input"]["increments"].dump(), "0.0");
    // Reading the null back leaves elementType absent, so an empty record survives a round trip.
    EXPECT_FALSE(Fem::fromJson(json).input.elementType.has_value());
    // Pins the whole output text: six series in this order, each with nine empty fields, then four
    // empty strings. Any change to field order or to the shape of an empty series breaks this.
    EXPECT_EQ(
        json["output"].dump(),
        R"({"plotData":{"LD":{"title":"","subtitle":"","xMeasure":"","yMeasure":"","xTitle":"","yTitle":"","id":"","xData":[],"yData":[]},)"
        R"("TRS_C":{"title":"","subtitle":"","xMeasure":"","yMeasure":"","xTitle":"","yTitle":"","id":"","xData":[],"yData":[]},)"
        R"("TRS_T":{"title":"","subtitle":"","xMeasure":"","yMeasure":"","xTitle":"","yTitle":"","id":"","xData":[],"yData":[]},)"
        R"("TRS_C_g":{"title":"","subtitle":"","xMeasure":"","yMeasure":"","xTitle":"","yTitle":"","id":"","xData":[],"yData":[]},)"
        R"("TRS_T_g":{"title":"","subtitle":"","xMeasure":"","yMeasure":"","xTitle":"","yTitle":"","id":"","xData":[],"yData":[]},)"
        R"("TE":{"title":"","subtitle":"","xMeasure":"","yMeasure":"","xTitle":"","yTitle":"","id":"","xData":[],"yData":[]}},)"
        R"("meshPath":"","femPath":"","command":"","error":""})");
}

// A clone keeps the name and the input settings but resets status to pending, clears both
// selection flags and drops the results, mesh path and log lines, so it can be run again.
TEST(FemTest, CloneStartsAgainFromTheSettings) {
    const Fem source = completedFem("fine");
    const Fem copy = Fem::clone(source);
    EXPECT_EQ(copy.name, QStringLiteral("fine"));
    EXPECT_EQ(copy.status, QStringLiteral("pending"));
    EXPECT_FALSE(copy.isSelectedToRun);
    EXPECT_FALSE(copy.isSelectedToPlot);
    EXPECT_EQ(copy.input.toJson(), source.input.toJson());
    EXPECT_TRUE(copy.output.isEmpty());
    EXPECT_EQ(copy.output.meshPath, QString());
    EXPECT_TRUE(copy.logs.value().isEmpty());
}

// Each set replaces the whole list and calls each listener with the new list, even when the new
// list only extends the old one.
TEST(FemTest, LogsTellTheirListenersOnEveryReplacement) {
    Fem fem = Fem::empty();
    QList<QStringList> heard;
    const auto token = fem.logs.listen([&](const QStringList& lines) { heard.append(lines); });
    fem.logs.set({QStringLiteral("a")});
    fem.logs.set({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(heard, (QList<QStringList>{{"a"}, {"a", "b"}}));

    Fem copy = fem; // copies the lines, not the listeners
    EXPECT_EQ(copy.logs.value(), QStringList({"a", "b"}));
    copy.logs.set({});
    // The copy's set reached nobody, since heard still holds only the two earlier lists.
    EXPECT_EQ(heard.size(), 2);

    // A listener that leaves while being told does not disturb the others.
    int later = 0;
    // Declared before the lambda and assigned afterwards so the listener, which captures by
    // reference, reads its own token when it runs.
    std::size_t selfToken = 0;
    selfToken = fem.logs.listen([&](const QStringList&) { fem.logs.unlisten(selfToken); });
    fem.logs.listen([&](const QStringList&) { ++later; });
    fem.logs.set({QStringLiteral("c")});
    fem.logs.set({QStringLiteral("d")});
    // later counted both sets, so a listener removing itself during the call for c did not cause
    // the following listener to be skipped.
    EXPECT_EQ(later, 2);
    fem.logs.unlisten(token);
    fem.logs.set({});
    // heard grew from two to four with the c and d sets; after unlisten, the empty set adds
    // nothing.
    EXPECT_EQ(heard.size(), 4);
}

// getFemResultsByKey gathers the series for one plot key from the simulations ticked for plotting
// and reports them through three callbacks, in the order series, names, key.
TEST(FemTest, ResultsByKeyCollectTheTickedSimulations) {
    // The middle simulation is empty and not ticked, so only a and c contribute their TE series.
    QList<Fem> list{completedFem("a"), Fem::empty(), completedFem("c")};
    list[1].name = QStringLiteral("b");
    QStringList calls;
    const auto onSeries = [&](const QList<ResultData>& series) {
        calls << QString("series:%1").arg(series.size());
    };
    const auto onKey = [&](const QString& key) { calls << "key:" + key; };
    const auto onNames = [&](const QStringList& names) { calls << "names:" + names.join(','); };

    gear::FemOutput::getFemResultsByKey(list, QStringLiteral("TE"), onSeries, onKey, onNames);
    EXPECT_EQ(calls, QStringList({"series:2", "names:a,c", "key:TE"}));
    calls.clear();
    // An unknown key fires no callback at all, not even with empty lists.
    gear::FemOutput::getFemResultsByKey(list, QStringLiteral("XX"), onSeries, onKey, onNames);
    EXPECT_TRUE(calls.isEmpty());
    for (Fem& fem : list)
        fem.isSelectedToPlot = false;
    // With nothing ticked, a known key still fires all three callbacks, with an empty series list
    // and an empty name list.
    gear::FemOutput::getFemResultsByKey(list, QStringLiteral("TE"), onSeries, onKey, onNames);
    EXPECT_EQ(calls, QStringList({"series:0", "names:", "key:TE"}));

    QStringList keys;
    // chipDefs lists the plot keys in the same order as the written output shown in the
    // empty-record test.
    for (const auto& chip : gear::FemOutput::chipDefs())
        keys << chip.first;
    EXPECT_EQ(keys, QStringList({"LD", "TRS_C", "TRS_T", "TRS_C_g", "TRS_T_g", "TE"}));
}

// The cam input writes its own snake_case keys and nests whole inputs under simulations, which are
// read back recursively.
TEST(CamFemTest, InputRequiredKeysAndNestedSimulations) {
    cam::FemInput input = cam::FemInput::empty();
    input.simulations.push_back(cam::FemInput::empty());
    input.simulations.front().name = QStringLiteral("inner");
    Json json = input.toJson();
    EXPECT_EQ(json["public"], false);
    EXPECT_EQ(json["element_type"], ""); // written unchanged, unlike the gear input
    EXPECT_EQ(cam::FemInput::fromJson(json).simulations.at(0).name, QStringLiteral("inner"));

    // A mixed array keeps only its object entries, and a simulations value that is not an array
    // yields an empty list instead of an error.
    json["simulations"] = Json::array({1, "x", cam::FemInput::empty().toJson()});
    EXPECT_EQ(cam::FemInput::fromJson(json).simulations.size(), 1u); // non-objects are skipped
    json["simulations"] = Json{{"name", "not a list"}};
    EXPECT_TRUE(cam::FemInput::fromJson(json).simulations.empty());
    // Removing t_mesh and nulling tip shows that the cam reader fills defaults, Basic and 0.0,
    // unlike the gear reader.
    json.erase("simulations");
    json.erase("t_mesh");
    json["tip"] = nullptr;
    const cam::FemInput defaults = cam::FemInput::fromJson(json);
    EXPECT_EQ(defaults.t_mesh, QStringLiteral("Basic"));
    EXPECT_EQ(defaults.tip, 0.0);

    // Each of these keys is required on its own: dropping any one from an otherwise valid input
    // throws DecodeError.
    for (const char* key :
         {"id", "code", "name", "userId", "public", "isChecked", "viewResults", "runResults"}) {
        SCOPED_TRACE(key);
        Json missing = cam::FemInput::empty().toJson();
        missing.erase(key);
        EXPECT_THROW(cam::FemInput::fromJson(missing), DecodeError);
    }
    // An empty object inside simulations lacks the required keys, so the nested read's error
    // reaches the outer read.
    Json wrongNested = cam::FemInput::empty().toJson();
    wrongNested["simulations"] = Json::array({Json::object()});
    EXPECT_THROW(cam::FemInput::fromJson(wrongNested), DecodeError);
}

// Each cam output series is optional. A missing series reads as empty, a present one takes its key
// as its id, and only a plotData that is not an object is rejected.
TEST(CamFemTest, OutputLacksNothing) {
    const cam::FemOutput output =
        cam::FemOutput::fromJson(Json{{"plotData", {{"ld", {{"xData", {1}}, {"yData", {2}}}}}}});
    EXPECT_FALSE(output.ld.isEmpty());
    EXPECT_EQ(output.ld.id, QStringLiteral("ld"));
    EXPECT_TRUE(output.te.isEmpty());
    EXPECT_THROW(cam::FemOutput::fromJson(Json{{"plotData", Json::array()}}), DecodeError);
}
