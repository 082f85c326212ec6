#pragma once
// A document the desktop opens while a program runs goes to the program that runs: the second
// start hands the document's path over a socket in the user's private runtime folder and ends,
// and the running program opens it. The socket is made only by the holder of the program's
// instance lock (instance_lock.h), and a path is taken only from a process of the same user.

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

namespace qlt {

// The socket of `program` ("Quillet") in the private runtime folder; empty without that folder.
QString HandoffSocketPath(const QString& program);

// Listens at `socketPath` while it lives; `take` runs with each path handed over. A socket left
// at that name by a process that ended is replaced, any other file is not (nothing listens).
class DocumentHandoffServer : public QObject {
 public:
  DocumentHandoffServer(const QString& socketPath, std::function<void(const QString&)> take);
  ~DocumentHandoffServer() override;
  DocumentHandoffServer(const DocumentHandoffServer&) = delete;
  DocumentHandoffServer& operator=(const DocumentHandoffServer&) = delete;

  bool listening() const { return listener_ >= 0; }

 private:
  struct Peer;
  void acceptPeer();
  void readPeer(int descriptor);
  void dropPeer(int descriptor);

  QString path_;
  std::function<void(const QString&)> take_;
  int listener_ = -1;
  std::unique_ptr<QSocketNotifier> listening_;
  std::map<int, std::unique_ptr<Peer>> peers_;
};

// Hands `path` to the server listening at `socketPath`. True when it took the path; false when
// nothing listens there or no answer came within `timeoutMs`.
bool HandDocumentOver(const QString& socketPath, const QString& path, int timeoutMs = 10000);

// Whether the process at the other end of the connected local socket runs as this process's
// user (its effective uid).
bool PeerIsThisUser(int descriptor);

}  // namespace qlt
