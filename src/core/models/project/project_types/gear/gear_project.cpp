/*
 * Reads and writes a whole gear project: the shared envelope from Project, three drawer flags, the
 * geometry and sizing stages, and the list of simulations. fromJson runs inside nested withContext
 * calls naming each part, and decodes a stage's input or output only when stageEntry finds it, so
 * missing parts keep their defaults. The remaining methods answer stage and plotting questions
 * over the loaded members.
 */
#include "models/project/project_types/gear/gear_project.h"

#include "models/project/record_json.h"

#include <algorithm>

using namespace gear;

GearProject GearProject::empty(const QString& userId) {
    GearProject project;
    project.initEmpty(QStringLiteral("gear"), userId);
    return project;
}

GearProject GearProject::fromJson(const JsonView& json) {
    return withContext("gear project", [&] {
        const RecordReader reader(json, "envelope");
        GearProject project;
        project.readEnvelope(reader);
        // A missing flag keeps the member's initial value: geometry open, sizing and fem closed.
        project.isGeomtry = reader.flagOr("isGeomtry", project.isGeomtry);
        project.isSizing = reader.flagOr("isSizing", project.isSizing);
        project.isFem = reader.flagOr("isFem", project.isFem);

        // The data object is read before any stage; each stage below is decoded under its own
        // context name.
        const RecordReader data(reader.object("data"), "data");
        withContext("data.geometry", [&] {
            const StageEntry geometry = stageEntry(data, "geometry");
            if (geometry.input)
                project.geometryInput = GeometryInput::fromJson(*geometry.input);
            if (geometry.output)
                project.geometryOutput = GeometryOutput::fromJson(*geometry.output);
        });
        withContext("data.sizing", [&] {
            const StageEntry sizing = stageEntry(data, "sizing");
            if (sizing.input)
                project.sizingInput = SizingInput::fromJson(*sizing.input);
            if (sizing.output)
                project.sizingOutput = SizingOutput::fromJson(*sizing.output);
        });
        withContext("data.femList", [&] {
            const auto femList = data.find("femList");
            // Accepts either an array of entries or a single object taken as a one-entry list; an
            // absent key or any other kind leaves the list empty.
            if (femList && femList->isList()) {
                for (const JsonView fem : *femList)
                    project.femList.append(Fem::fromJson(fem));
            } else if (femList && femList->isObject()) {
                project.femList.append(Fem::fromJson(*femList));
            }
        });
        return project;
    });
}

void GearProject::write(JsonWriter& writer) const {
    writer.beginObject();
    writeIdentity(writer);
    putFlag(writer, "isGeomtry", isGeomtry);
    putFlag(writer, "isSizing", isSizing);
    putFlag(writer, "isFem", isFem);
    writeTimes(writer);
    writer.key("data");
    writer.beginObject();
    putStage(writer, "geometry", geometryInput, geometryOutput);
    putStage(writer, "sizing", sizingInput, sizingOutput);
    writer.key("femList");
    // Always written as an array, even when it was read from a single object or is empty.
    writer.beginArray();
    for (const Fem& fem : femList)
        fem.write(writer);
    writer.endArray();
    writer.endObject();
    writeStamp(writer);
    writer.endObject();
}

bool GearProject::hasOutput(const QString& stage) const {
    if (stage == QLatin1String("geometry"))
        return !geometryOutput.isEmpty();
    if (stage == QLatin1String("sizing"))
        return !sizingOutput.isEmpty();
    // Only the first simulation is checked, so results held by later entries alone do not count.
    if (stage == QLatin1String("fem"))
        return !femList.isEmpty() && !femList.first().output.isEmpty();
    return false;
}

QList<ResultData> GearProject::getAllResultData() const {
    // Simulation series are not included; only geometry and sizing results are joined, geometry
    // first.
    return geometryOutput.getAllResultData() + sizingOutput.getAllResultData();
}

bool GearProject::AreSelectedToPlot() const {
    return std::any_of(femList.begin(), femList.end(), [](const Fem& fem) { return fem.isSelectedToPlot; });
}

void GearProject::deSelect() {
    for (Fem& fem : femList)
        fem.isSelectedToPlot = false;
}
