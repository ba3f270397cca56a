/*
 * Writes the spline coupling geometry as one flat JSON object; toJson hands the object to
 * jsonTreeOf.
 */
#include "models/project/project_types/spline/geometry_input.h"

#include "models/project/record_json.h"

namespace spline {

Json GeometryInput::toJson() const {
    return jsonTreeOf(*this);
}

// Keys match the member names. numOfTeeth is the only integer; every other number, toleranceClass
// included, is written as a real. No field is optional, so no key is ever written as null.
void GeometryInput::write(JsonWriter& writer) const {
    writer.beginObject();
    putText(writer, "referenceGeometry", referenceGeometry);
    putText(writer, "referenceProfile", referenceProfile);
    putReal(writer, "module", this->module);
    putReal(writer, "pressureAngle", pressureAngle);
    putInteger(writer, "numOfTeeth", numOfTeeth);
    putReal(writer, "effectiveCommonFace", effectiveCommonFace);
    putReal(writer, "profileShiftCoefficient", profileShiftCoefficient);
    putReal(writer, "designMisalignment", designMisalignment);
    putReal(writer, "toleranceClass", toleranceClass);
    putReal(writer, "Ae", Ae);
    putReal(writer, "As", As);
    putReal(writer, "TG", TG);
    putReal(writer, "Tact", Tact);
    putReal(writer, "Teff", Teff);
    putReal(writer, "fp", fp);
    putReal(writer, "Fp", Fp);
    putReal(writer, "Falpha", Falpha);
    putReal(writer, "Fbeta", Fbeta);
    writer.endObject();
}

} // namespace spline
