/*
 * Creates and writes spline coupling projects. write emits only the identifying text fields, so
 * the geometry and sizing members never reach the encoding.
 */
#include "models/project/project_types/spline/spline_coupling_project.h"

#include "models/project/record_json.h"

SplineCouplingProject SplineCouplingProject::empty(const QString& userId) {
    SplineCouplingProject project;
    project.initEmpty(QStringLiteral("spline_coupling"), userId);
    return project;
}

void SplineCouplingProject::write(JsonWriter& writer) const {
    writer.beginObject();
    putText(writer, "id", id);
    putText(writer, "title", title);
    putText(writer, "type", type);
    writer.endObject();
}

QList<ResultData> SplineCouplingProject::getAllResultData() const {
    // One series from the geometry output, then three from the sizing output.
    return {geometryOutput.unknownRD, sizingOutput.pressure, sizingOutput.curvature, sizingOutput.animation};
}
