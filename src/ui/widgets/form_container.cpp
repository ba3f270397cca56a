#include "widgets/form_container.h"

#include "widgets/form_field.h"

namespace {

// Hidden on purpose (a page not on screen, a field that does not apply), as opposed to just
// added and not shown yet.
bool hiddenWithin(const QWidget* widget, const QWidget* form) {
    for (const QWidget* w = widget; w && w != form; w = w->parentWidget()) {
        if (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return true;
    }
    return false;
}

} // namespace

FormContainer::FormContainer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("form-container"));
}

QList<FormField*> FormContainer::fields() const {
    QList<FormField*> shown;
    for (FormField* field : findChildren<FormField*>()) {
        if (!hiddenWithin(field, this))
            shown.append(field);
    }
    return shown;
}

bool FormContainer::validate() {
    bool allPassed = true;
    // Every field reports, not only the first that fails.
    for (FormField* field : fields())
        allPassed = field->validate() && allPassed;
    return allPassed;
}
