// Free-format trace lines of the scalarizer, the loaders and the listings: a
// text followed by list-directed numbers, written to the current output.
#pragma once

#include <string>
#include <string_view>

#include "base/envstate.h"
#include "services/console.h"
#include "services/param_format.h"

namespace zolma {

inline std::string withInt(std::string_view text, long long v) {
  return std::string(text) + formatListInt(v);
}
inline std::string withReal(std::string_view text, double v) {
  return std::string(text) + formatListReal(v);
}
inline void traceOut(EnvState& st, std::string_view line) {
  lprint_(st, st.con.currentOutput, line);
}

}  // namespace zolma
