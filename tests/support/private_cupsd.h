#pragma once
// A CUPS scheduler of our own, for the life of the object: its own configuration, spool, cache
// and state folders and a socket in its own temporary folder. The machine's CUPS service and
// /etc/cups are never touched. Queues may print to files ("file:" devices), so that a driver's
// output can be read back. failure() says why there is none (required_tools.h).

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace qlt::test {

class PrivateCupsd {
 public:
  // `tcpPort`, when given, is a port of the loopback address the scheduler listens on too, so
  // that another scheduler's queue can forward to it over IPP.
  explicit PrivateCupsd(int tcpPort = 0);
  ~PrivateCupsd();
  PrivateCupsd(const PrivateCupsd&) = delete;
  PrivateCupsd& operator=(const PrivateCupsd&) = delete;

  bool started() const { return failure_.isEmpty(); }
  const QString& failure() const { return failure_; }
  QString socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }
  QString folder() const { return dir_.path(); }
  // The scheduler's process (for stopping and continuing it); 0 when none runs.
  qint64 pid() const { return cupsd_.processId(); }

  // Runs a CUPS client tool against this server: its output, or nothing when it failed
  // (lastOutput() then holds what it said).
  std::optional<QString> run(const QString& tool, const QStringList& arguments);
  const QString& lastOutput() const { return lastOutput_; }

  // Adds and enables queue `name` of the scheduler's sample driver `ppd` ("zebra.ppd"),
  // printing to `device` ("file:///dev/null"); false when lpadmin refused (lastOutput() says why).
  bool addSampleQueue(const QString& name, const QString& ppd, const QString& device);

  // Makes this server the one that the CUPS clients of this process use when they name none,
  // until the object is destroyed.
  void becomeDefaultServer();

  // The attributes of job `id` as "name" -> value text (several values joined by ","); nothing
  // when the job cannot be asked.
  std::optional<QMap<QString, QString>> jobAttributes(int id) const;

  // Where the scheduler keeps the first document of job `id` while the job is queued.
  QString spooledDocument(int id) const;

 private:
  void start(int tcpPort);
  void write(const QString& name, const QString& text) const;
  QString read(const QString& name) const;

  QTemporaryDir dir_;
  QProcess cupsd_;
  QString failure_;
  QString lastOutput_;
  bool isDefault_ = false;
};

// A port of the loopback address that nothing listens on just now; 0 when none can be had.
int FreeLoopbackPort();

}  // namespace qlt::test
