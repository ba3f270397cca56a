/*
 * Hosts one factory-built child and replaces it on request: restartApp marks the nearest holder
 * and queues one rebuild, which retires the old child and builds, shows and announces a new one.
 */
#include "app/restart_widget.h"

#include <QVBoxLayout>

RestartWidget::RestartWidget(Factory factory, QWidget* parent)
    : QWidget(parent), m_factory(std::move(factory)) {
    setObjectName(QStringLiteral("restart-widget"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

void RestartWidget::restartApp(QWidget* place) {
    RestartWidget* holder = nullptr;
    for (QWidget* up = place; up && !holder; up = up->parentWidget())
        holder = qobject_cast<RestartWidget*>(up);
    if (!holder || holder->m_restartPending)
        return;
    // The flag makes several requests made before the rebuild run it only once.
    holder->m_restartPending = true;
    QMetaObject::invokeMethod(holder, &RestartWidget::rebuild, Qt::QueuedConnection);
}

void RestartWidget::rebuild() {
    m_restartPending = false;
    if (m_child) {
        m_layout->removeWidget(m_child);
        m_child->hide();
        // Not deleted here: a nested event loop inside the old tree may still be running.
        m_child->deleteLater();
    }
    m_key = QUuid::createUuid();
    m_child = m_factory();
    m_child->setParent(this);
    m_layout->addWidget(m_child);
    // The holder shows the child's title and follows its later changes.
    setWindowTitle(m_child->windowTitle());
    connect(m_child, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    m_child->show();
    // Focus is only given once the holder is on screen.
    if (isVisible())
        m_child->setFocus();
    emit restarted();
}
