#pragma once

#include <QProxyStyle>

// Masks hidden input with "•" and without showing the last typed character.
class PasswordMaskStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    // One instance for the whole application, owned by it: widgets do not own their style.
    static PasswordMaskStyle* shared();
};
