// Shared pieces of the analysis reports (see report_util.h).
#include "reports/report_util.h"

#include <algorithm>
#include <vector>

#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/numfmt.h"
#include "core/sets_access.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/messages.h"
#include "solverapi/solvalues.h"

namespace zolma::reportutil {

// Lays out names and numbers as fixed-width text, walks the model's variables in report order and
// polls for an interrupt during long output. The name functions hand a blank-filled buffer to
// vdx2nh_ for a variable or rdx2nh_ for a row, then justify or strip the result. Widths below zero
// count as zero. Nothing is kept here between calls, and sizes and offsets come from the model
// tables in st.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

std::string nameField(const Workspace& ws, const EnvState& st, bool isVariable, std::int32_t number,
                      int width) {
  width = std::max(width, 0);
  std::vector<char> field(static_cast<std::size_t>(width) + 1, ' ');
  std::int32_t length = width;
  if (isVariable) {
    vdx2nh_(ws, st, number, field, length);
  } else {
    rdx2nh_(ws, st, number, field, length);
  }
  rtjust_(field, width);
  return std::string(field.data(), static_cast<std::size_t>(width));
}

std::string fullName(const Workspace& ws, const EnvState& st, bool isVariable, std::int32_t number) {
  std::vector<char> field(kTextWidth, ' ');
  std::int32_t length = static_cast<std::int32_t>(field.size()) - 1;
  if (isVariable) {
    vdx2nh_(ws, st, number, field, length);
  } else {
    rdx2nh_(ws, st, number, field, length);
  }
  std::string name;
  // The last element of the buffer is never read, and blanks are dropped wherever they stand, so
  // neither side needs trimming.
  for (std::size_t k = 0; k + 1 < field.size() && field[k] != '\0'; ++k) {
    if (field[k] != ' ') name += field[k];
  }
  return name;
}

std::string numberField(EnvState& st, double value, int width) {
  width = std::max(width, 0);
  std::string field(static_cast<std::size_t>(width), ' ');
  if (stdformatdble_(st, value, field, width, 1) != kTrue) field.assign(field.size(), '*');
  return field;
}

bool forEachVariable(const Workspace& ws, const EnvState& st,
                     const std::function<bool(std::int32_t)>& visit) {
  const ModelTables& m = st.model;
  // Only a model with sets needs the table; without sets the scalar variables are still visited.
  if (m.sets.lastub <= 0 && m.setCount > 0) return false;
  for (std::int32_t v = 1; v <= m.scalarVariableCount; ++v) {
    // A stop asked for by visit also returns true, because false is kept for the missing table.
    if (!visit(v)) return true;
  }
  for (std::int32_t s = 1; s <= m.setCount; ++s) {
    const std::int32_t first = intAt(ws, st, m.sets.lastub, s);
    const std::int32_t step = attributesOf(ws, st, s);
    const std::int32_t members = intAt(ws, st, m.sets.ihsmnmems, s);
    for (std::int32_t a = first; a < first + step; ++a) {
      // The attributes of a set are interleaved by member. With inantr 10, two attributes and
      // three members, the first attribute visits 10, 12, 14 and the second 11, 13, 15.
      const std::int32_t start = intAt(ws, st, m.sets.inantr, s) + (a - first);
      for (std::int32_t i = 0; i < members; ++i) {
        if (!visit(start + i * step)) return true;
      }
    }
  }
  return true;
}

bool interrupted(Workspace& ws, EnvState& st, std::int64_t count) {
  // A count of 0 polls too.
  if (count % 100 != 0) return false;
  int flag = 0;
  userinterrupt_(st.embed.handleSlot, flag);
  if (flag == 0) return false;
  const StreamUnit out = st.con.currentOutput;
  blankl_(st, out, 1);
  lprint_(st, out, "<...truncated...>");
  blankl_(st, out, 1);
  errmsh_(&ws, st, 73);
  return true;
}

}  // namespace zolma::reportutil
