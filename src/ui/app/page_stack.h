#pragma once

#include "app/route_settings.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

// The pages of the application, one above the other, with the home page at the bottom.
// Pages come from named routes and fade in when they arrive and out when they leave.
class PageStack : public QWidget {
    Q_OBJECT
public:
    using RouteFactory = std::function<QWidget*(const RouteSettings&)>;
    static constexpr int kTransitionMs = 300;

    PageStack(QWidget* home, RouteFactory routes, QWidget* parent = nullptr);

    void push(const QString& name, const QVariant& arguments = {});
    // The new page takes the place of the one on top, which leaves once it is covered.
    void pushReplacement(const QString& name, const QVariant& arguments = {});
    // Removes the page on top; the home page stays.
    void pop();

    QWidget* top() const;
    RouteSettings topSettings() const;
    int depth() const { return static_cast<int>(m_entries.size()); }

    // The nearest stack above the given place, or nullptr.
    static PageStack* of(QWidget* place);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> page;
        RouteSettings settings;
    };

    QWidget* open(const RouteSettings& settings);
    void fade(QWidget* page, qreal from, qreal to, std::function<void()> done);
    void hideCovered();

    RouteFactory m_routes;
    QList<Entry> m_entries;
};
