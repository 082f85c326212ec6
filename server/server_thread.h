#pragma once
// The server answers only the thread that created its first object.

namespace qlt::server {

// Makes the calling thread the server's thread, once; later calls change nothing.
void ClaimServerThread();
// True on the server's thread (and before any thread has claimed it).
bool OnServerThread();

}  // namespace qlt::server
