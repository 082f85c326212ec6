#pragma once
// Libraries the programs load when first needed rather than when they start: a scanner's or a
// picture coder's library brings dozens of others with it, and loading them all delays every
// start. Each lives in a module (lib<name>.so) of the modules folder of the installation or
// build tree the running code belongs to (lib/quillet, install_folders.h). Never a folder named
// by the environment.

#include <QString>
#include <QtGlobal>
#include <type_traits>
#include <utility>

namespace qlt {

// The entry `entry` of module `name`, loaded on the first call that needs it and kept for the
// life of the process; nullptr (with the reason in the log) when the module is missing or
// cannot be loaded, or lacks the entry.
QFunctionPointer ProgramModuleEntry(const QString& name, const char* entry);

// What the entry `entry` of module `name`, a function of type `Entry`, returns when called with
// `arguments`; the empty result (nullptr) when the module or the entry is missing, so a caller
// reads a missing module as having nothing. Keep the result in a function-local static: the
// module is then loaded once, on first use, and by one thread only.
template <typename Entry, typename... Arguments>
std::invoke_result_t<Entry, Arguments...> CallProgramModuleEntry(const QString& name, const char* entry,
                                                                  Arguments&&... arguments) {
  const auto function = reinterpret_cast<Entry>(ProgramModuleEntry(name, entry));
  if (function == nullptr) return {};
  return function(std::forward<Arguments>(arguments)...);
}

}  // namespace qlt
