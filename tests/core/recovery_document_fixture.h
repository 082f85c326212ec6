#pragma once
// A changed document of one box named label.qlt in a folder of the test's own, with settings
// there too, so that its recovery copies go to a folder of the test's; the copies this run wrote
// go at the end.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/document.h"
#include "core/document_changes.h"
#include "core/globals.h"
#include "core/recovery_copies.h"
#include "core/startup_defaults.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/environment_change.h"

namespace qlt::test {

class RecoveryDocumentTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    environment_.set("XDG_CONFIG_HOME", QFile::encodeName(root_.filePath(QStringLiteral("config"))));
    ResetGlobals();
    InitDefaults();
    PutParts(doc_, {MakePart(PartKind::kBox, QStringLiteral("box"))});
    doc_.setPath(root_.filePath(QStringLiteral("label.qlt")));
    doc_.setTitle(QStringLiteral("label.qlt"));
    MarkDocumentChanged(doc_);
  }
  void TearDown() override {
    RemoveThisRunsRecoveryCopies();
    ResetGlobals();
  }

  QTemporaryDir root_;
  EnvironmentChange environment_;
  Document doc_;
};

}  // namespace qlt::test
