#pragma once

class ModuleDrawerHeader;
class QWidget;

// The parts a module screen shows until its own arrive: the stage pages, the results panel
// and the stage list.
namespace ModuleStandIns {

QWidget* emptyPage();
QWidget* emptyResults();
// The header, then the place where the stages will be listed.
QWidget* drawer(ModuleDrawerHeader* header);

} // namespace ModuleStandIns
