/*
 * A function-local static holds the single table, built on first use.
 */
#include "editor/edit_command_hooks.h"

namespace qlt {

EditCommands& EditCommandTable() {
  static EditCommands table;
  return table;
}

}  // namespace qlt
