#include "screens/login/username_field.h"

UsernameField::UsernameField(QWidget* parent)
    : MyField(QStringLiteral("person"), QStringLiteral("Enter username"), parent) {
    setObjectName(QStringLiteral("username-field"));
    setAccessibleName(QStringLiteral("Username"));
    // The toolkit has no autofill service; the hint travels as a property and as input
    // method hints, which is as far as it goes.
    setProperty("autofillHints", QStringList{QStringLiteral("username")});
    setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
}
