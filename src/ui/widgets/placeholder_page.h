#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;
class TopBar;

// A page whose content is still to come: a primary bar with its title and the title again,
// centred in the body. Pages opened over another one get a back button.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    enum class Back { None, ToPreviousPage };

    PlaceholderPage(const QString& title, Back back, QWidget* parent = nullptr);

    TopBar* topBar() const { return m_bar; }
    QVBoxLayout* body() const { return m_body; }

private:
    TopBar* m_bar;
    QVBoxLayout* m_body;
};
