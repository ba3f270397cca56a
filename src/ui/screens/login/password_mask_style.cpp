/*
 * Overrides two line-edit style hints: the mask character, and a zero delay so that no typed
 * character shows before it is masked. Every other hint falls through to the Fusion base style.
 */
#include "screens/login/password_mask_style.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>

int PasswordMaskStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const {
    if (hint == SH_LineEdit_PasswordCharacter)
        return 0x2022;
    if (hint == SH_LineEdit_PasswordMaskDelay)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

PasswordMaskStyle* PasswordMaskStyle::shared() {
    // QPointer clears itself if the application deletes the style, so a later call builds a new
    // one instead of returning a dangling pointer.
    static QPointer<PasswordMaskStyle> instance;
    if (!instance) {
        instance = new PasswordMaskStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        instance->setParent(qApp);
    }
    return instance;
}
