/*
 * Decodes, creates and encodes projects of every module kind behind the abstract Project base.
 * Decoding reads "type", removes its first "beta-", and dispatches to the gear, ball screw or cam
 * decoder. Any type that is not "gear" or "screw" goes to the cam decoder. The base class supplies
 * the shared envelope steps that each kind calls from its own decoder and writer: initEmpty for
 * new projects, readEnvelope for reading, and writeIdentity, writeTimes and writeStamp for
 * writing.
 */
#include "models/project/project.h"

#include "models/decode_error.h"
#include "models/project/project_types/ballscrew/ballscrew_project.h"
#include "models/project/project_types/cam/cam_project.h"
#include "models/project/project_types/gear/gear_project.h"
#include "models/project/project_types/spline/spline_coupling_project.h"
#include "models/project/record_json.h"
#include "resources/utils/json_text_writer.h"

// Stamped into every project created through initEmpty. Decoded projects keep the version they
// were read with.
const QString Project::kDataVersion = QStringLiteral("6.3.0");

namespace {

// Decodes with the kind that `cleanedType` names; the cam reader drops one more "beta-".
std::unique_ptr<Project> decodeKind(const JsonView& json, const QString& cleanedType) {
    if (cleanedType == QLatin1String("gear")) {
        auto project = std::make_unique<GearProject>(GearProject::fromJson(json));
        project->type = cleanedType;
        return project;
    }
    if (cleanedType == QLatin1String("screw")) {
        auto project = std::make_unique<BallscrewProject>(BallscrewProject::fromJson(json));
        project->type = cleanedType;
        return project;
    }
    // A second strip is applied for cam only. "beta-beta-cam" is cleaned to "beta-cam" by the
    // caller and becomes "cam" here, while a gear or screw type has no further prefix to remove.
    auto project = std::make_unique<CamProject>(CamProject::fromJson(json));
    project->type = withoutBetaPrefix(cleanedType);
    return project;
}

QString typeOf(const JsonView& json) {
    const RecordReader reader(json, "project");
    return reader.text("type");
}

} // namespace

Project::~Project() = default;

// Removes the first "beta-" wherever it stands, not only at the front. For example, "x-beta-cam"
// becomes "x-cam", and a type without it is returned unchanged.
QString withoutBetaPrefix(const QString& text) {
    QString cleaned = text;
    const auto at = cleaned.indexOf(QLatin1String("beta-"));
    if (at >= 0)
        cleaned.remove(at, 5);
    return cleaned;
}

// Writes the cleaned type into the caller's tree before decoding. The caller's Json is therefore
// changed even when decoding then throws.
std::unique_ptr<Project> Project::fromJson(Json& json) {
    const QString cleaned = withoutBetaPrefix(typeOf(json));
    json["type"] = cleaned.toStdString();
    return decodeKind(json, cleaned);
}

std::unique_ptr<Project> Project::fromJson(const JsonView& json) {
    return decodeKind(json, withoutBetaPrefix(typeOf(json)));
}

// `project` is only assigned inside the callback. A parse error or a DecodeError propagates out of
// readText before anything is returned.
std::unique_ptr<Project> Project::fromJsonText(std::string_view text) {
    std::unique_ptr<Project> project;
    JsonView::readText(text, [&project](const JsonView& root) { project = fromJson(root); });
    return project;
}

// Unlike decoding, "spline_coupling" gets its own SplineCouplingProject here.
std::unique_ptr<Project> Project::empty(const QString& type, const QString& userId) {
    if (type == QLatin1String("gear"))
        return std::make_unique<GearProject>(GearProject::empty(userId));
    if (type == QLatin1String("screw"))
        return std::make_unique<BallscrewProject>(BallscrewProject::empty(userId));
    if (type == QLatin1String("spline_coupling")) {
        return std::make_unique<SplineCouplingProject>(SplineCouplingProject::empty(userId));
    }
    return std::make_unique<CamProject>(CamProject::empty(userId));
}

Json Project::toJson() const {
    return jsonTreeOf(*this);
}

std::string Project::toJsonText() const {
    JsonTextWriter writer;
    write(writer);
    return writer.take();
}

// updatedAt is copied from createdAt, so a new project starts with both times exactly equal.
void Project::initEmpty(const QString& fixedType, const QString& ownerId) {
    id.clear();
    title.clear();
    type = fixedType;
    userId = ownerId;
    version = kDataVersion;
    useTimeHours = 0.0;
    createdAt = DateTime::nowLocal();
    updatedAt = createdAt;
}

void Project::readEnvelope(const RecordReader& reader) {
    id = reader.text("id");
    title = reader.text("title");
    type = reader.text("type");
    userId = reader.text("userId");
    version = reader.text("version");
    useTimeHours = reader.number("useTimeHours");
    updatedAt = reader.date("updatedAt");
    createdAt = reader.date("createdAt");
}

void Project::writeIdentity(JsonWriter& writer) const {
    putText(writer, "id", id);
    putText(writer, "title", title);
    putText(writer, "type", type);
    putText(writer, "userId", userId);
    putText(writer, "version", version);
}

void Project::writeTimes(JsonWriter& writer) const {
    putReal(writer, "useTimeHours", useTimeHours);
    putText(writer, "updatedAt", updatedAt.toIso8601());
    putText(writer, "createdAt", createdAt.toIso8601());
}

// Reads the clock on every call, so two encodings of one unchanged project differ in this key.
void Project::writeStamp(JsonWriter& writer) {
    putText(writer, "clientButtonPressedAt", DateTime::nowUtc().toIso8601());
}
