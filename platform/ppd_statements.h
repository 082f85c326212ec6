#pragma once
// The statements of a PPD driver file, read in one pass: "*Keyword Option/Translation: Value",
// a quoted value running over as many lines as it takes, comments ("*%") and lines that are no
// statement left out. A driver file of a queue may hold hundreds of thousands of them, so
// nothing here looks back at what was read before.

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

namespace qlt {

struct PpdStatement {
  QByteArrayView keyword;  // without its '*'
  QByteArrayView option;   // before its translation, trimmed; empty when none
  QByteArrayView value;    // trimmed, a quoted value with its quotes
  qsizetype begin = 0;     // the statement's bytes in the file, its line ends included
  qsizetype end = 0;
};

// Calls `statement` for each statement of `ppd` in order.
void ForEachPpdStatement(const QByteArray& ppd, const std::function<void(const PpdStatement&)>& statement);

// Whether `value` is code that does something: neither missing nor the empty string.
bool PpdCodeDoesSomething(QByteArrayView value);

}  // namespace qlt
