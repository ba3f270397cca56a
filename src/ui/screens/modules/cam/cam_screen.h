#pragma once

#include "screens/modules/module_screen.h"

#include <memory>

class CamProject;

// The cam module: its stage drawer, the page of the selected stage and the results, arranged by the
// window's width, under the module bar.
class CamScreen : public ModuleScreen {
    Q_OBJECT
public:
    // A project carried by the route's argument comes first, then the session's current project.
    explicit CamScreen(AppBlocs& blocs, const QVariant& arguments = {}, QWidget* parent = nullptr);

    std::shared_ptr<CamProject> project() const;

private:
    QWidget* buildDrawer() override;
};
