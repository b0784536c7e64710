// Keeps the local server alive while clients hold objects or locks.
#pragma once
#include <windows.h>

namespace kx::standin {

// One live object or IClassFactory::LockServer(TRUE).
void addServerReference();
void releaseServerReference();

// Returns true once no reference has existed for `idleMs` in a row, false at once when
// asked to quit (requestQuit, from any process).
bool waitUntilIdle(DWORD idleMs);
// Returns once no reference exists (after the class objects are revoked).
void waitUntilUnreferenced();

// Asks every serving stand-in process to end. False when none is serving.
bool requestQuit();

}  // namespace kx::standin
