#pragma once

// The persistent key-value store of the client. Nothing is kept in it; sign-out clears it.
namespace PreferenceStore {
void clear();
}
