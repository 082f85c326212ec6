#pragma once
// Process-wide tables and stores outside core (the type names, the escape table, the QR
// capacity table, the dot-font store...) join ResetGlobals (core/globals.h), so that one call
// puts every one of them back to its start-up state. Each joins where its state is defined,
// with one object beside it:
//
//   const ResetWithGlobals kResetDotFonts(&ResetDotFonts);
//
// A store whose file is not linked into a program is never filled there, so it needs no reset.

namespace qlt {

class ResetWithGlobals {
 public:
  // Runs `reset` on every ResetGlobals from now on.
  explicit ResetWithGlobals(void (*reset)());
};

// Runs every reset joined so far, in the order they joined; ResetGlobals calls it.
void RunResetsWithGlobals();

}  // namespace qlt
