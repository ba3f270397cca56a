#pragma once

#include "models/user/user.h"
#include "screens/my_projects/app_bar_frame.h"

class AppBlocs;
class QLabel;

// The bar above the project list: brand, client version, and the session's commands.
class MyProjectsAppBar : public AppBarFrame {
    Q_OBJECT
public:
    static const QString kClientVersion;

    MyProjectsAppBar(AppBlocs& blocs, User user, QWidget* parent = nullptr);

    // The entries the "more" menu shows now (it depends on the user and the width).
    void fillMenu(QMenu* menu);

signals:
    void tutorialRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitBrand();

    AppBlocs& m_blocs;
    User m_user;
    QLabel* m_brand;
};
