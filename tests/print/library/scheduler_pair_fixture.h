#pragma once
// Two private schedulers (tests/support/private_cupsd.h) for a suite of print tests: a far one
// listening on a port of the loopback address, for queues of the near one to forward to, and the
// near one the tests print through, its print system the programs' for each test. A suite makes
// them in its SetUpTestSuite (StartSchedulers, then its queues, keeping in failure_ why they
// could not be made) and drops them in its TearDownTestSuite (StopSchedulers).

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "platform/cups_print_system.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/render/render_fixture.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/required_tools.h"

namespace qlt::test {

class SchedulerPairTest : public RenderTest {
 protected:
  // False when either scheduler did not start (the tests then fail or skip as the tools say).
  static bool StartSchedulers() {
    farPort_ = FreeLoopbackPort();
    far_ = new PrivateCupsd(farPort_);
    near_ = new PrivateCupsd;
    failure_.clear();
    return far_->started() && near_->started();
  }
  static void StopSchedulers() {
    delete near_;
    delete far_;
    near_ = far_ = nullptr;
  }

  void SetUp() override {
    RenderTest::SetUp();
    QUILLET_REQUIRE_TOOL(far_->failure());
    QUILLET_REQUIRE_TOOL(near_->failure());
    ASSERT_TRUE(failure_.isEmpty()) << failure_.toStdString();
    near_->becomeDefaultServer();
    cups_ = std::make_unique<CupsPrintSystem>(near_->socket());
    scope_ = std::make_unique<PrintSystemScope>(cups_.get());
  }
  void TearDown() override {
    scope_.reset();
    cups_.reset();
    RenderTest::TearDown();
  }

  // Where the queue `queue` of the scheduler writes, when it prints to a file.
  static QString output(const PrivateCupsd& server, const QString& queue) {
    return server.folder() + u'/' + queue + QStringLiteral(".zpl");
  }

  inline static PrivateCupsd* far_ = nullptr;
  inline static PrivateCupsd* near_ = nullptr;
  inline static int farPort_ = 0;
  inline static QString failure_;
  std::unique_ptr<CupsPrintSystem> cups_;
  std::unique_ptr<PrintSystemScope> scope_;
};

}  // namespace qlt::test
