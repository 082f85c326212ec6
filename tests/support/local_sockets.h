#pragma once
// Local (Unix domain) stream sockets of the test servers: one listened on at a path, and a
// connection made to one.

#include <QString>

namespace qlt::test {

// A socket listening at `path`, taking up to `backlog` connections waiting; -1 when there is none,
// `failure` then saying why.
int ListenOnLocalSocket(const QString& path, int backlog, QString& failure);

// A connection to the socket at `path`; -1 when none could be made.
int ConnectToLocalSocket(const QString& path);

}  // namespace qlt::test
