#pragma once
// The pictures of the tool bar buttons, drawn by the program itself.

#include <QIcon>
#include <QString>

namespace qlt {

// The picture of the tool; a null icon for a tool that has none (menu-only tools).
QIcon ToolIcon(const QString& name);

}  // namespace qlt
