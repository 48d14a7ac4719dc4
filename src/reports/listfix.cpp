// The Fixed Variable Report. Positions 1 to the solved-out count of the solver
// order hold the fixed pairs: the variable at position k was fixed by the row at
// position k. The two name fields are narrowed so that a value written with an
// exponent still ends within the line width.
#include "reports/listfix.h"

#include <algorithm>
#include <string>

#include "base/envstate.h"
#include "services/console.h"
#include "reports/report_util.h"
#include "solverapi/solvalues.h"
#include "solverapi/solve_view.h"

namespace zolma {

using namespace reportutil;

void dolistfix_(Workspace& ws, EnvState& st) {
  const std::int32_t fixed = solveview::solvedOut(st);
  if (fixed <= 0) return;
  const int linlen = st.params.linlen, precis = st.params.precis;
  const int title = (linlen - 22) / 2;
  const int valueWidth = precis + 13;
  // One leading blank, two names and the value field fill at most LINLEN.
  const int b = std::max(linlen - 1 - valueWidth, 0) / 2;
  const StreamUnit out = st.con.currentOutput;
  blankl_(st, out, 1);
  lprint_(st, out, " " + blanks(title) + "Fixed Variable Report");
  lprint_(st, out, " " + blanks(title) + "---------------------");
  blankl_(st, out, 1);
  lprint_(st, out, " " + blanks(b - 8) + "Variable" + blanks(b - 7) + "Key Row" + blanks(precis + 4) + "Value");
  for (std::int32_t k = 1; k <= fixed; ++k) {
    const std::int32_t variable = solveview::variableOrder(ws, st, k);
    const std::int32_t row = solveview::rowOrder(ws, st, k);
    double value = 0.0, reducedCost = 0.0;
    getxval_(ws, st, variable, value, reducedCost, -1);
    lprint_(st, out, " " + nameField(ws, st, true, variable, b) + nameField(ws, st, false, row, b) +
                         numberField(st, value, valueWidth));
    if (interrupted(ws, st, k)) return;
  }
  blankl_(st, out, 1);
}

}  // namespace zolma
