// Session-wide numeric constants and small core fields of the EnvState.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// The release routines of the model parts that subsystems above the core keep
// (declaration lists, scalar lists, the matrix, stochastic stages, the write
// list, the sorted model text). The session fills them in init_; rlsgenerated_,
// rlscompandgen_ and intmem_ call them. An empty entry is skipped.
struct ModelPartReleases {
  void (*generated)(EnvState& st) = nullptr;                // of the generated model
  void (*compiled)(Workspace& ws, EnvState& st) = nullptr;  // of the compiled model
  // Before a new Workspace replaces the old one: what is kept on the C heap and
  // the sort blocks, released while the old block tables still stand.
  void (*oldWorkspace)(Workspace& ws, EnvState& st) = nullptr;
};

struct CoreState {
  std::int32_t intsPerDouble = 0;  // 2
  double lnInfinity = 0.0;         // ln(1e307)
  double infinity = 0.0;           // 1e307
  std::int32_t statsIndex = 0;     // read by the model statistics report
  std::int32_t hiddenFlag = 0;     // the model text is hidden
  std::int32_t stabilityOption = 0;
  std::int32_t traceLevel = 0;     // TRACE 0..5
  // Commands abandoned because a failure unwound out of them (a broken internal
  // invariant, an unforeseen lack of memory); the session went on.
  std::int32_t abandonedCommands = 0;
  ModelPartReleases releases;
};

}  // namespace zolma
