#pragma once

#include <QString>

// The client's side of a session with a stand-in service, for the tests, the benchmarks and the
// screenshot tool.

// Points every request of the client at the stand-in listening on `port`.
void useStandIn(int port);

// Signs in through the service as the sign-in screen would and starts the session afresh: the
// signed-in user replaces the previous one; no current project, no lists, nothing unsaved.
// Answers whether the service accepted the account.
bool signInToStandIn(const QString& username, const QString& password);
