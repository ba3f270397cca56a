#pragma once

#include <QLineEdit>

// The look shared by the sign-in fields: 300 px wide, text size 20, a light filled
// background, a rounded outline that turns primary on focus, a leading icon and a hint.
class MyField : public QLineEdit {
    Q_OBJECT
public:
    MyField(const QString& iconName, const QString& hint, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_iconName;
};
