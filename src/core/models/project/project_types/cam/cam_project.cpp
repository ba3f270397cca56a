/*
 * Decodes, encodes and queries a cam project with four stages. fromJson reads the shared envelope
 * and then the data object, decoding a stage's input and output only when stageEntry returns them.
 * write emits the same four stages between the identity and times and the stamp. hasOutput and
 * both result-data getters consider only the kinematic, sizing and load stages.
 */
#include "models/project/project_types/cam/cam_project.h"

#include "models/project/record_json.h"

using namespace cam;

CamProject CamProject::empty(const QString& userId) {
    CamProject project;
    project.initEmpty(QStringLiteral("cam"), userId);
    return project;
}

CamProject CamProject::fromJson(const JsonView& json) {
    return withContext("cam project", [&] {
        const RecordReader reader(json, "envelope");
        CamProject project;
        project.readEnvelope(reader);
        // This must follow readEnvelope, because readEnvelope is what sets type.
        project.type = withoutBetaPrefix(project.type);

        const RecordReader data(reader.object("data"), "data");
        // Each stage decodes under its own withContext label, such as data.kinematic. A stage part
        // that stageEntry does not return keeps the value of a default-constructed project.
        withContext("data.kinematic", [&] {
            const StageEntry stage = stageEntry(data, "kinematic");
            if (stage.input)
                project.kinematicInput = KinematicInput::fromJson(*stage.input);
            if (stage.output)
                project.kinematicOutput = KinematicOutput::fromJson(*stage.output);
        });
        withContext("data.sizing", [&] {
            const StageEntry stage = stageEntry(data, "sizing");
            if (stage.input)
                project.sizingInput = SizingInput::fromJson(*stage.input);
            if (stage.output)
                project.sizingOutput = SizingOutput::fromJson(*stage.output);
        });
        withContext("data.load", [&] {
            const StageEntry stage = stageEntry(data, "load");
            if (stage.input)
                project.loadInput = LoadInput::fromJson(*stage.input);
            if (stage.output)
                project.loadOutput = LoadOutput::fromJson(*stage.output);
        });
        withContext("data.fem", [&] {
            const StageEntry stage = stageEntry(data, "fem");
            if (stage.input)
                project.femInput = FemInput::fromJson(*stage.input);
            if (stage.output)
                project.femOutput = FemOutput::fromJson(*stage.output);
        });
        return project;
    });
}

// Stages are written in the same order in which fromJson reads them.
void CamProject::write(JsonWriter& writer) const {
    writer.beginObject();
    writeIdentity(writer);
    writeTimes(writer);
    writer.key("data");
    writer.beginObject();
    putStage(writer, "kinematic", kinematicInput, kinematicOutput);
    putStage(writer, "sizing", sizingInput, sizingOutput);
    putStage(writer, "load", loadInput, loadOutput);
    putStage(writer, "fem", femInput, femOutput);
    writer.endObject();
    writeStamp(writer);
    writer.endObject();
}

// fem is not checked, so hasOutput("fem") and any unknown stage name give false.
bool CamProject::hasOutput(const QString& stage) const {
    if (stage == QLatin1String("kinematic"))
        return !kinematicOutput.isEmpty();
    if (stage == QLatin1String("sizing"))
        return !sizingOutput.isEmpty();
    if (stage == QLatin1String("load"))
        return !loadOutput.isEmpty();
    return false;
}

// Concatenates the series in stage order; fem results are not included.
QList<ResultData> CamProject::getAllResultData() const {
    return kinematicOutput.getAllResultData() + sizingOutput.getAllResultData() +
           loadOutput.getAllResultData();
}

QList<ResultData> CamProject::getAvailableResultData(const QString& stage) const {
    if (!hasOutput(stage))
        return {};
    if (stage == QLatin1String("kinematic"))
        return kinematicOutput.getAllResultData();
    if (stage == QLatin1String("sizing"))
        return sizingOutput.getAllResultData();
    // Reached only for "load". The hasOutput guard has already returned an empty list for "fem"
    // and for unknown names, because hasOutput gives false for them.
    return loadOutput.getAllResultData();
}
