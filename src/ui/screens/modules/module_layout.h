#pragma once

#include <functional>

// How a module screen places its drawer panel, page area and results area for one body width.
enum class ModuleArrangement {
    Row,              // drawer | page (4 parts) | divider | results (5 parts)
    DrawerThenColumn, // drawer | column of page (4 parts) / divider / results (5 parts)
    Column,           // page (4 parts) / divider / results (5 parts)
};

struct ModuleLayout {
    bool hasDrawerPanel = false;
    ModuleArrangement arrangement = ModuleArrangement::Column;
    bool offersSlideIn = false;
    // A divider between the drawer panel and the page area, where the module draws one.
    bool dividerAfterDrawer = false;

    // Whether the body is put together differently; the slide-in offer alone does not count.
    bool sameBodyAs(const ModuleLayout& other) const;
    bool operator==(const ModuleLayout&) const = default;
};

using ModuleLayoutRule = std::function<ModuleLayout(int bodyWidth)>;

ModuleLayout gearModuleLayout(int bodyWidth);
ModuleLayout camModuleLayout(int bodyWidth);
ModuleLayout ballscrewModuleLayout(int bodyWidth);
