#include "screens/modules/cam/cam_screen.h"

#include "models/project/project_types/cam/cam_project.h"
#include "screens/modules/module_drawer_header.h"
#include "screens/modules/module_stand_ins.h"

CamScreen::CamScreen(AppBlocs& blocs, const QVariant& arguments, QWidget* parent)
    : ModuleScreen(blocs, arguments, QStringLiteral("cam"), camModuleLayout, parent) {
    setObjectName(QStringLiteral("cam-screen"));
    finishScaffold(ModuleStandIns::emptyPage(), ModuleStandIns::emptyResults());
}

std::shared_ptr<CamProject> CamScreen::project() const {
    // dynamic_pointer_cast yields null when no project is shown or the shown one is of another
    // type, so callers must check.
    return std::dynamic_pointer_cast<CamProject>(shownProject());
}

QWidget* CamScreen::buildDrawer() {
    auto* header = new ModuleDrawerHeader(QStringLiteral(":/assets/images/cam.png"), QStringLiteral("Cam Follower"),
                                          shownProject(), manager(), ModuleDrawerHeader::NameEdits::WriteTitleAndSave);
    return ModuleStandIns::drawer(header);
}
