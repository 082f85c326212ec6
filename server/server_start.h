#pragma once
// What the server sets up once, before its first Quillet object: the part tables, the work
// folder, the default settings, the message texts and the symbology tables.

namespace qlt::server {

// Runs the set-up the first time it is called; later calls do nothing.
void ServerStart();
// The tables of the set-up, made anew at every call (tests, after ResetGlobals).
void InitServerTables();

// How the set-up is prepared around the tables: the shared library creates its own Qt
// application object when the host has none and installs its windowless services. Tests,
// which link the server's objects into a program of their own, leave it empty. False when the
// library cannot run in this process (the reason kept as the thread's last error).
inline bool (*PrepareServerRuntime)() = nullptr;

enum class ServerStarted { kStarted, kWrongThread, kCannotRun };

// Claims the calling thread for the server, then runs PrepareServerRuntime (until it succeeds)
// and ServerStart: what every entry point that creates an object calls first. Nothing is run on
// any thread but the one that claimed the server first.
ServerStarted EnsureServerStarted();

}  // namespace qlt::server
