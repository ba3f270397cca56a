#include "screens/modules/module_layout.h"

namespace {

constexpr int kLarge = 1200;
constexpr int kMedium = 875;
constexpr int kTablet = 790;

ModuleLayout make(bool drawerPanel, ModuleArrangement arrangement, bool slideIn,
                  bool dividerAfterDrawer = false) {
    ModuleLayout layout;
    layout.hasDrawerPanel = drawerPanel;
    layout.arrangement = arrangement;
    layout.offersSlideIn = slideIn;
    layout.dividerAfterDrawer = dividerAfterDrawer;
    return layout;
}

// Cam and ball screw share one rule: the slide-in drawer stands in exactly where no panel is shown.
ModuleLayout fourBandLayout(int width) {
    if (width >= kLarge)
        return make(true, ModuleArrangement::Row, false);
    if (width >= kMedium)
        return make(false, ModuleArrangement::Row, true);
    if (width >= kTablet)
        return make(true, ModuleArrangement::DrawerThenColumn, false);
    return make(false, ModuleArrangement::Column, true);
}

} // namespace

bool ModuleLayout::sameBodyAs(const ModuleLayout& other) const {
    return hasDrawerPanel == other.hasDrawerPanel && arrangement == other.arrangement &&
           dividerAfterDrawer == other.dividerAfterDrawer;
}

ModuleLayout gearModuleLayout(int width) {
    if (width >= kLarge)
        return make(true, ModuleArrangement::Row, false, true);
    // The gear screen keeps its panel down to the tablet width and still offers the slide-in
    // drawer above the medium width.
    if (width >= kTablet)
        return make(true, ModuleArrangement::DrawerThenColumn, width > kMedium);
    return make(false, ModuleArrangement::Column, true);
}

ModuleLayout camModuleLayout(int width) {
    return fourBandLayout(width);
}

ModuleLayout ballscrewModuleLayout(int width) {
    return fourBandLayout(width);
}
