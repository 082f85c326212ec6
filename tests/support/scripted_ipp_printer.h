#pragma once
// An IPP printer of the test's own on a port of the loopback address, for the life of the object:
// a queue may forward to it, and the program asks it what it prints at and on. It answers every
// request with the attributes its script gives (far_printer_answers.h), at once or a byte at a
// time, as a hostile printer may, and tells how much of each answer went out before the asker
// hung up.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <thread>

#include "tests/support/far_printer_answers.h"

namespace qlt::test {

class ScriptedIppPrinter {
 public:
  // `dripMilliseconds` above 0: the answer (its HTTP head too) goes out one byte every so many
  // milliseconds.
  explicit ScriptedIppPrinter(const FarAnswerScript& script, int dripMilliseconds = 0);
  ~ScriptedIppPrinter();
  ScriptedIppPrinter(const ScriptedIppPrinter&) = delete;
  ScriptedIppPrinter& operator=(const ScriptedIppPrinter&) = delete;

  // Empty when it listens; else why not.
  const QString& failure() const { return failure_; }
  int port() const { return port_; }
  // Its address, as a queue's device address names it.
  QString uri() const;

  int requestsAnswered() const { return answered_; }
  // The bytes of the last answer (HTTP head and IPP message) and how many of them went out.
  qint64 answerBytes() const { return answerBytes_; }
  qint64 bytesSent() const { return bytesSent_; }
  // Whether the asker hung up before the last answer was all sent.
  bool askerLeftEarly() const { return leftEarly_; }

 private:
  void serve();
  void answer(int connection);

  QByteArray body_;  // the IPP message, its request id patched per request
  int drip_ = 0;
  int listener_ = -1;
  int port_ = 0;
  QString failure_;
  std::atomic<bool> stopping_ = false;
  std::atomic<int> answered_ = 0;
  std::atomic<qint64> answerBytes_ = 0;
  std::atomic<qint64> bytesSent_ = 0;
  std::atomic<bool> leftEarly_ = false;
  std::thread server_;
};

}  // namespace qlt::test
