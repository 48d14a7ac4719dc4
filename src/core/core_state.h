// Session-wide numeric constants and small core fields of the EnvState.
#pragma once

#include <cstdint>

namespace zolma {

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
};

}  // namespace zolma
