/*
 * Builds the top of a module drawer: a fixed-size module picture beside a bold title, and below
 * them a shared text field holding the project's name. Typed edits are written straight into the
 * shared project's title. Depending on the NameEdits choice, each edit is also sent to the manager
 * as a save event. The header holds a share in the project, so the project lives at least as long
 * as the header.
 */
#include "screens/modules/module_drawer_header.h"

#include "bloc/data_manager/manager_bloc.h"
#include "models/project/project.h"
#include "widgets/field_line_edit.h"
#include "widgets/input_fields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

constexpr int kPicture = 56;

} // namespace

ModuleDrawerHeader::ModuleDrawerHeader(const QString& picture, const QString& title,
                                       std::shared_ptr<Project> project, ManagerBloc& manager,
                                       NameEdits edits, QWidget* parent)
    : QWidget(parent), m_project(std::move(project)) {
    setObjectName(QStringLiteral("module-drawer-header"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 20, 16, 16);
    column->setSpacing(16);

    auto* identity = new QHBoxLayout;
    identity->setSpacing(14);
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("module-picture"));
    image->setFixedSize(kPicture, kPicture);
    // Scaled once for the screen's pixel ratio, so the picture stays sharp on dense screens.
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(picture);
    // A path that loads nothing leaves the label empty but still 56 px square, so the title keeps
    // its place.
    if (!pixmap.isNull()) {
        // For example, at a ratio of 2 the image is scaled to fit 112 x 112 and tagged with ratio
        // 2, so it still covers 56 x 56 logical pixels.
        pixmap =
            pixmap.scaled(QSize(kPicture, kPicture) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
        image->setPixmap(pixmap);
    }
    identity->addWidget(image);

    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("module-title"));
    QFont headingFont = heading->font();
    headingFont.setPixelSize(22);
    headingFont.setWeight(QFont::DemiBold);
    heading->setFont(headingFont);
    identity->addWidget(heading, 1);
    column->addLayout(identity);

    // The shared text field; its changes are typed edits only (filling it is not an edit).
    TextInputFieldOptions options;
    // Without a project the field starts empty, and the check in onChanged ignores any edits.
    options.variable = m_project ? m_project->title : QString();
    options.hintText = QStringLiteral("Project name");
    options.validator = [](const QString&) { return std::optional<QString>(); }; // a name is never refused here
    // The manager is captured by reference, so the ManagerBloc passed in must outlive this header;
    // the callback runs on every later edit.
    options.onChanged = [this, &manager, edits](const QString& text) {
        if (!m_project)
            return;
        m_project->title = text;
        if (edits == NameEdits::WriteTitleAndSave)
            manager.add(SaveProjectChanges{m_project});
    };
    auto* field = new TextInputField(std::move(options), this);
    m_name = field->editor();
    m_name->setObjectName(QStringLiteral("project-name-field"));
    column->addWidget(field);
}
