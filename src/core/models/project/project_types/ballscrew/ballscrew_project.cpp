/*
 * Creates, decodes and encodes ball screw projects, with a geometry stage and a loadbc stage.
 * Decoding reads the shared envelope, then each stage's input and output from "data", with each
 * part run under a withContext label naming it. Encoding writes the identity and time keys, the
 * two stages under "data", and the stamp last. hasOutput decides whether a stage has results from
 * whether one of its output lists is non-empty.
 */
#include "models/project/project_types/ballscrew/ballscrew_project.h"

#include "models/project/record_json.h"

using namespace ballscrew;

BallscrewProject BallscrewProject::empty(const QString& userId) {
    BallscrewProject project;
    project.initEmpty(QStringLiteral("screw"), userId);
    return project;
}

BallscrewProject BallscrewProject::fromJson(const JsonView& json) {
    return withContext("ball screw project", [&] {
        const RecordReader reader(json, "envelope");
        BallscrewProject project;
        project.readEnvelope(reader);
        // Both stages are read from this one "data" reader, each inside its own context label.
        const RecordReader data(reader.object("data"), "data");
        withContext("data.geometry", [&] {
            const StageEntry stage = stageEntry(data, "geometry");
            // A stage side that is absent keeps the default value set at construction instead of
            // throwing.
            if (stage.input)
                project.geometryInput = GeometryInput::fromJson(*stage.input);
            if (stage.output)
                project.geometryOutput = GeometryOutput::fromJson(*stage.output);
        });
        withContext("data.loadbc", [&] {
            const StageEntry stage = stageEntry(data, "loadbc");
            if (stage.input)
                project.loadBcInput = LoadBcInput::fromJson(*stage.input);
            if (stage.output)
                project.loadBcOutput = LoadBcOutput::fromJson(*stage.output);
        });
        return project;
    });
}

// The key order is identity, then times, then "data", then the stamp.
void BallscrewProject::write(JsonWriter& writer) const {
    writer.beginObject();
    writeIdentity(writer);
    writeTimes(writer);
    writer.key("data");
    writer.beginObject();
    putStage(writer, "geometry", geometryInput, geometryOutput);
    putStage(writer, "loadbc", loadBcInput, loadBcOutput);
    writer.endObject();
    writeStamp(writer);
    writer.endObject();
}

// Only "geometry" and "loadbc" can have output, and any other stage name gives false.
bool BallscrewProject::hasOutput(const QString& stage) const {
    if (stage == QLatin1String("geometry"))
        return !geometryOutput.test_2d.isEmpty();
    if (stage == QLatin1String("loadbc"))
        return !loadBcOutput.loadDistribution.isEmpty();
    return false;
}
