#include "screens/modules/gear/gear_screen.h"

#include "models/project/project_types/gear/gear_project.h"
#include "screens/modules/module_drawer_header.h"
#include "screens/modules/module_stand_ins.h"

GearScreen::GearScreen(AppBlocs& blocs, const QVariant& arguments, QWidget* parent)
    : ModuleScreen(blocs, arguments, QStringLiteral("gear"), gearModuleLayout, parent) {
    setObjectName(QStringLiteral("gear-screen"));
    finishScaffold(ModuleStandIns::emptyPage(), ModuleStandIns::emptyResults());
}

std::shared_ptr<GearProject> GearScreen::project() const {
    // Returns null when nothing is shown or when the shown project is not a gear project.
    return std::dynamic_pointer_cast<GearProject>(shownProject());
}

QWidget* GearScreen::buildDrawer() {
    // Name edits change the project in place; the gear screen sends no save event for them.
    auto* header = new ModuleDrawerHeader(QStringLiteral(":/assets/images/gear.png"), QStringLiteral("Gear"),
                                          shownProject(), manager(), ModuleDrawerHeader::NameEdits::WriteTitle);
    return ModuleStandIns::drawer(header);
}
