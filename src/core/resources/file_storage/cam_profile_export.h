#pragma once

#include "models/project/project_types/cam/sizing_output.h"

#include <QString>

#include <qcorotask.h>

// Cam profile files. Both throw std::runtime_error with the reason when nothing could be written.
namespace CamProfileExport {
QCoro::Task<> writeDxf(QString kind, QString pathWithoutExtension, cam::SizingOutput output);
QCoro::Task<> writeAnimationCsv(QString name, QString pathWithoutExtension, cam::SizingOutput output);
} // namespace CamProfileExport
