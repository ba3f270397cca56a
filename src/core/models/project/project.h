#pragma once

#include "models/project/json_view.h"
#include "models/project/result_data.h"
#include "resources/utils/date_time.h"
#include "resources/utils/json.h"

#include <QList>
#include <QString>

#include <memory>
#include <string>
#include <string_view>

class JsonWriter;
class RecordReader;

// One design of one module kind as the service stores it: the envelope below, common to every kind,
// and the kind's stages under "data".
class Project {
public:
    // Data version of the projects this client creates.
    static const QString kDataVersion;

    QString id;
    QString title;
    QString type; // without any "beta-" prefix
    QString userId;
    QString version;
    double useTimeHours = 0.0;
    DateTime updatedAt;
    DateTime createdAt;

    virtual ~Project();

    // Picks the kind by "type" once its first "beta-" is gone: "cam", "gear", "screw"; any other type,
    // "spline_coupling" included, decodes as a cam project. The cleaned type is written back into
    // `json`. Throws DecodeError with the reason when the project cannot be read.
    static std::unique_ptr<Project> fromJson(Json& json);
    // The same, leaving the value as it is.
    static std::unique_ptr<Project> fromJson(const JsonView& json);
    // The same from JSON text, read without building a Json tree: the fast way for large answers.
    // Throws JsonParseError on malformed text, DecodeError as above.
    static std::unique_ptr<Project> fromJsonText(std::string_view text);
    // A new project of the kind named by `type` ("cam", "gear", "spline_coupling", "screw"; any other
    // text gives a cam project).
    static std::unique_ptr<Project> empty(const QString& type, const QString& userId);

    // Every encoding carries the UTC time of that encoding as "clientButtonPressedAt".
    Json toJson() const;
    std::string toJsonText() const; // the same content as compact UTF-8 text, written in one pass
    virtual void write(JsonWriter& writer) const = 0;

    virtual bool hasOutput(const QString& stage) const = 0;
    virtual QList<ResultData> getAllResultData() const = 0;

protected:
    Project() = default;
    Project(const Project&) = default;
    Project(Project&&) = default;
    Project& operator=(const Project&) = default;
    Project& operator=(Project&&) = default;

    void initEmpty(const QString& fixedType, const QString& ownerId);
    void readEnvelope(const RecordReader& reader);
    // "id", "title", "type", "userId", "version"
    void writeIdentity(JsonWriter& writer) const;
    // "useTimeHours", "updatedAt", "createdAt"
    void writeTimes(JsonWriter& writer) const;
    // "clientButtonPressedAt"
    static void writeStamp(JsonWriter& writer);
};

// `text` without its first "beta-", wherever it stands.
QString withoutBetaPrefix(const QString& text);
