#pragma once
// The device file of a label printer's queue in the benchmarks (the sample Zebra ZPL driver
// printing to a file, or to a FIFO when several jobs print: the scheduler writes each job's file
// anew): when its labels arrive, and whether they hold what was printed.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <atomic>
#include <string>
#include <thread>

namespace qlt::bench {

// Watches the device file from another thread, reading all it holds: when it first holds a label
// and when it holds them all, in seconds from the watch's start.
class DeviceFileWatch {
 public:
  DeviceFileWatch(std::string path, int labels);
  ~DeviceFileWatch();
  DeviceFileWatch(const DeviceFileWatch&) = delete;
  DeviceFileWatch& operator=(const DeviceFileWatch&) = delete;

  // Waits until every label arrived; false when they did not within the time given.
  bool waitForAll();
  double firstLabel() const { return first_; }
  double allLabels() const { return done_; }
  // What was read, once waitForAll() has returned.
  const QByteArray& output() const { return output_; }

 private:
  void watch();
  double seconds() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

  std::string path_;
  int labels_;
  QElapsedTimer clock_;
  std::atomic<bool> stop_ = false;
  std::atomic<double> first_ = 0;
  std::atomic<double> done_ = 0;
  QByteArray output_;
  std::thread thread_;
};

// What is wrong with the output of a run of `labels` labels of the queue label (queue_label.h);
// empty when every label has its graphic and the first, middle and last labels' symbols decode
// to their numbers.
QString CheckDeviceOutput(const QByteArray& output, int labels);

}  // namespace qlt::bench
