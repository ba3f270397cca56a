#pragma once

#include <QUuid>
#include <QWidget>

#include <functional>

class QVBoxLayout;

// The outermost widget. It holds one child built by a factory and can throw the whole child
// away and build it afresh, as if the application had just started.
class RestartWidget : public QWidget {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*()>;

    explicit RestartWidget(Factory factory, QWidget* parent = nullptr);

    // Restarts the nearest RestartWidget at or above the given place; does nothing when
    // there is none. The rebuild happens later, so it is safe to call from inside the tree
    // that it discards.
    static void restartApp(QWidget* place);

    QWidget* child() const { return m_child; }
    // Identifies the current build of the child; every restart makes a new one.
    QUuid restartKey() const { return m_key; }

signals:
    void restarted();

private:
    void rebuild();

    Factory m_factory;
    QVBoxLayout* m_layout;
    QWidget* m_child = nullptr;
    QUuid m_key;
    bool m_restartPending = false;
};
