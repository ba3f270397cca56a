#include "resources/file_storage/cam_profile_export.h"

#include <stdexcept>

// The writers arrive with the cam module; until then an export fails the way a refused
// directory does, and the holder reports it as such.
QCoro::Task<> CamProfileExport::writeDxf(QString, QString, cam::SizingOutput) {
    throw std::runtime_error("DXF export is not available yet");
    co_return;
}

QCoro::Task<> CamProfileExport::writeAnimationCsv(QString, QString, cam::SizingOutput) {
    throw std::runtime_error("CSV export is not available yet");
    co_return;
}
