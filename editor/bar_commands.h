#pragma once
// BarToolClick: what a click on a tool of barMain does, chosen by the tool's name. A name
// without a command does nothing.

#include <QString>
#include <cstdint>

namespace qlt {

class MainWindow;

void BarToolClick(MainWindow& main, const QString& name);

// The help file for the language: "qltdoc.html" for Japanese (0), "qltdoc_E.html" for any
// other flag, in the help folder of the resources.
QString HelpFilePath(int16_t langFlag);

}  // namespace qlt
