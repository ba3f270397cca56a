#pragma once

#include <QStringList>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace gear {

// The progress lines of one simulation. The lines are only ever replaced as a whole, and every
// replacement tells the listeners. A copy takes the lines, never the listeners: they watch one object.
class FemLogs {
public:
    using Listener = std::function<void(const QStringList&)>;

    FemLogs() = default;
    FemLogs(const FemLogs& other) : m_lines(other.m_lines) {}
    FemLogs& operator=(const FemLogs& other);
    FemLogs(FemLogs&&) noexcept = default;
    FemLogs& operator=(FemLogs&&) noexcept = default;

    const QStringList& value() const { return m_lines; }
    void set(QStringList lines);

    // Returns a token for unlisten().
    std::size_t listen(Listener listener);
    void unlisten(std::size_t token);

private:
    QStringList m_lines;
    std::vector<std::pair<std::size_t, Listener>> m_listeners;
    std::size_t m_nextToken = 1;
};

} // namespace gear
