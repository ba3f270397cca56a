/*
 * Keeps the progress lines of a simulation and a token-keyed list of callbacks that set() notifies
 * after each replacement.
 */
#include "models/project/project_types/gear/fem/fem_logs.h"

#include <algorithm>

namespace gear {

// Listeners and the token counter are left untouched, so an assigned object keeps its own
// watchers.
FemLogs& FemLogs::operator=(const FemLogs& other) {
    m_lines = other.m_lines;
    return *this;
}

void FemLogs::set(QStringList lines) {
    m_lines = std::move(lines);
    // A listener may unlisten while being told; work on a snapshot.
    const auto listeners = m_listeners;
    // Listeners added during this loop are not in the snapshot and are first told on the next set.
    for (const auto& [token, listener] : listeners)
        listener(m_lines);
}

std::size_t FemLogs::listen(Listener listener) {
    // Tokens count up from 1 within each object.
    const std::size_t token = m_nextToken++;
    m_listeners.emplace_back(token, std::move(listener));
    return token;
}

void FemLogs::unlisten(std::size_t token) {
    std::erase_if(m_listeners, [token](const auto& entry) { return entry.first == token; });
}

} // namespace gear
