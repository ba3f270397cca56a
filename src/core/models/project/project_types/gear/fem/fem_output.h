#pragma once

#include "models/project/json_view.h"
#include "models/project/result_data.h"
#include "resources/utils/json.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class JsonWriter;

namespace gear {

class Fem;

// Results of one gear simulation and the workstation's references to its files.
struct FemOutput {
    ResultData LD;
    ResultData TRS_C;
    ResultData TRS_T;
    ResultData TRS_C_g;
    ResultData TRS_T_g;
    ResultData TE;
    QString meshPath; // set once a mesh exists
    QString femPath;  // sent as the run command's file path
    QString command;  // sent as the run command's command line
    QString error;

    // Result key to series, in the order the results panel shows its chips.
    static const QList<QPair<QString, ResultData FemOutput::*>>& chipDefs();

    static FemOutput empty() { return FemOutput{}; }
    // Throws DecodeError when "plotData" is not an object or a series cannot be read.
    static FemOutput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;
    bool isEmpty() const { return LD.isEmpty(); }

    // For a chip key: the `key` series and the names of the simulations marked for plotting, in list
    // order, go to `onSeries` and `onNames`, then the key to `onKey`. An unknown key calls nothing.
    static void getFemResultsByKey(const QList<Fem>& list, const QString& key,
                                   const std::function<void(const QList<ResultData>&)>& onSeries,
                                   const std::function<void(const QString&)>& onKey,
                                   const std::function<void(const QStringList&)>& onNames);
};

} // namespace gear
