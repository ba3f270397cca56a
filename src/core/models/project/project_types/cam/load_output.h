#pragma once

#include "models/project/json_view.h"
#include "models/project/result_data.h"
#include "resources/utils/json.h"

#include <QList>

class JsonWriter;

namespace cam {

// Load stage output: contact force and stress over the revolution.
struct LoadOutput {
    Json nb = Json::array(); // carried for the service
    ResultData force;
    ResultData stress;

    static LoadOutput empty() { return LoadOutput{}; }
    // Throws DecodeError when "nb" is not a list or "force" or "stress" is missing.
    static LoadOutput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;
    bool isEmpty() const { return nb.empty(); }
    void clearOutput() { *this = LoadOutput{}; }
    QList<ResultData> getAllResultData() const { return {force, stress}; }
};

} // namespace cam
