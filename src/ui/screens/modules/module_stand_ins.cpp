/*
 * Builds bare widgets that a module screen can hand to its scaffold: an empty page, an empty
 * results panel and a drawer column. Each function returns a new parentless widget, so whoever
 * places it in a layout takes ownership.
 */
#include "screens/modules/module_stand_ins.h"

#include "screens/modules/module_drawer_header.h"
#include "widgets/thin_divider.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ModuleStandIns {

QWidget* emptyPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("module-page"));
    return page;
}

QWidget* emptyResults() {
    auto* results = new QWidget;
    results->setObjectName(QStringLiteral("module-results"));
    return results;
}

// Stacks the given header, a horizontal divider and a stage list that holds only a "Stages"
// caption. A trailing stretch keeps all of it at the top of the drawer, and adding the header to
// the layout reparents it into the drawer.
QWidget* drawer(ModuleDrawerHeader* header) {
    auto* drawer = new QWidget;
    drawer->setObjectName(QStringLiteral("module-drawer"));
    auto* column = new QVBoxLayout(drawer);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(new ThinDivider(Qt::Horizontal));

    auto* stages = new QWidget;
    stages->setObjectName(QStringLiteral("drawer-stage-list"));
    auto* list = new QVBoxLayout(stages);
    list->setContentsMargins(16, 14, 16, 14);
    auto* caption = new QLabel(QStringLiteral("Stages"));
    caption->setObjectName(QStringLiteral("drawer-stages-title"));
    // The caption uses the palette's placeholder colour so that it reads as a muted heading.
    caption->setForegroundRole(QPalette::PlaceholderText);
    QFont font = caption->font();
    font.setPixelSize(13);
    font.setWeight(QFont::Medium);
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    caption->setFont(font);
    list->addWidget(caption);
    column->addWidget(stages);
    column->addStretch(1);
    return drawer;
}

} // namespace ModuleStandIns
