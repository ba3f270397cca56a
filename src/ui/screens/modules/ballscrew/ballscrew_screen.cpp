#include "screens/modules/ballscrew/ballscrew_screen.h"

#include "models/project/project_types/ballscrew/ballscrew_project.h"
#include "screens/modules/module_drawer_header.h"
#include "screens/modules/module_stand_ins.h"

BallscrewScreen::BallscrewScreen(AppBlocs& blocs, const QVariant& arguments, QWidget* parent)
    : ModuleScreen(blocs, arguments, QStringLiteral("screw"), ballscrewModuleLayout, parent) {
    setObjectName(QStringLiteral("ballscrew-screen"));
    finishScaffold(ModuleStandIns::emptyPage(), ModuleStandIns::emptyResults());
}

std::shared_ptr<BallscrewProject> BallscrewScreen::project() const {
    // Returns null when no project is shown or when the shown project is not a ball screw project.
    return std::dynamic_pointer_cast<BallscrewProject>(shownProject());
}

QWidget* BallscrewScreen::buildDrawer() {
    auto* header = new ModuleDrawerHeader(QStringLiteral(":/assets/images/ballscrew.png"), QStringLiteral("Ball screw"),
                                          shownProject(), manager(), ModuleDrawerHeader::NameEdits::WriteTitleAndSave);
    return ModuleStandIns::drawer(header);
}
