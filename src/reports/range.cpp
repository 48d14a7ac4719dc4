// The RANGE report: how far each objective coefficient and each right-hand side
// may move while the optimal basis stays the same, from the range queries.
#include "reports/range.h"

#include <algorithm>
#include <string>

#include "base/element.h"
#include "base/envstate.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/messages.h"
#include "reports/report_util.h"
#include "solverapi/ranging.h"
#include "solverapi/solvalues.h"
#include "solverapi/solve_view.h"

namespace zolma {

using namespace reportutil;

namespace {

constexpr double kUnlimited = kRangeUnlimited;

// F, the column step, and W, the name width.
int columnStep(const EnvState& st) { return std::max(st.params.precis + 9, 12); }
// What the three number columns and the fixed gaps leave for the name: with linlen 80 and precis 7
// the step is 16 and the name gets 80 - 48 - 9 = 23.
int nameWidthOf(const EnvState& st) { return st.params.linlen - 3 * columnStep(st) - 9; }

// "NONLINEAR" or "INFINITY" right-justified in the first w - 4 characters.
std::string wordField(std::string_view word, int w) {
  // The four blanks at the end are part of the field: at width 17, INFINITY gets 5 blanks before
  // it and 4 after. When the word and its blanks are wider than the field, the last w characters
  // are kept, so the columns after it stay in place.
  std::string field = blanks(w - 4 - static_cast<int>(word.size())) + std::string(word) + blanks(4);
  return field.size() > static_cast<std::size_t>(std::max(w, 0)) ? field.substr(field.size() - w) : field;
}

// The constants 22 and 29 are the lengths of the two titles, which are centred over three steps of
// F. The column headings end F + 1 characters apart, the field width prline_ uses once precis is
// at least 3, so a change to either spacing needs the other.
void printHeadings(EnvState& st, int W, bool rows) {
  const int F = columnStep(st);
  const StreamUnit out = st.con.currentOutput;
  blankl_(st, out, 1);
  if (rows) {
    lprint_(st, out, " " + blanks(W + 1 + (3 * F - 22) / 2) + "Righthand Side Ranges:");
  } else {
    lprint_(st, out, " Ranges in which the basis is unchanged:");
    blankl_(st, out, 1);
    lprint_(st, out, " " + blanks(W + 1 + (3 * F - 29) / 2) + "Objective Coefficient Ranges:");
  }
  blankl_(st, out, 1);
  lprint_(st, out, " " + blanks(W + F - 5) + "Current" + blanks(F - 8) + "Allowable" + blanks(F - 8) + "Allowable");
  if (rows) {
    lprint_(st, out, " " + blanks(W - 2) + "Row" + blanks(F - 2) + "RHS" + blanks(F - 7) + "Increase" +
                         blanks(F - 7) + "Decrease");
  } else {
    lprint_(st, out, " " + blanks(W - 7) + "Variable" + blanks(F - 10) + "Coefficient" + blanks(F - 7) +
                         "Increase" + blanks(F - 7) + "Decrease");
  }
}

// The variable section; false when the report ended (message 88 or an interrupt).
bool printVariables(Workspace& ws, EnvState& st, int W, std::int64_t& lines) {
  bool stopped = false;
  const bool complete = forEachVariable(ws, st, [&](std::int32_t v) {
    double current = 0.0, up = 0.0, down = 0.0;
    const int result = getrangevar_(ws, st, v, 0, current, up, down);
    // A variable outside the model is passed over without a line and without being counted; true
    // keeps the walk going.
    if (result == kRangeNotInModel) return true;
    prline_(ws, st, W, v, {current, up, down}, result == kRangeNonlinear);
    kxbupdt_(st, static_cast<int>(++lines));
    stopped = interrupted(ws, st, lines);
    return !stopped;
  });
  if (!complete) errmsh_(&ws, st, 88);
  // Either an incomplete walk or an interrupt keeps range_ from starting the row section.
  return complete && !stopped;
}

void printRows(Workspace& ws, EnvState& st, int W, std::int64_t& lines) {
  const std::int32_t obj = solveview::objectiveRow(st);
  // Positions up to solvedOut are skipped, and the objective is passed over wherever it stands in
  // the order.
  for (std::int32_t p = solveview::solvedOut(st) + 1; p <= solveview::rowCount(st); ++p) {
    const std::int32_t row = solveview::rowOrder(ws, st, p);
    if (row == obj && obj > 0) continue;
    double current = 0.0, up = 0.0, down = 0.0;
    const int result = getrangerow_(ws, st, row, 0, current, up, down);
    if (result == kRangeNotInModel) continue;
    // The minus sign tells prline_ that the item is a row.
    prline_(ws, st, W, -row, {current, up, down}, result == kRangeNonlinear);
    kxbupdt_(st, static_cast<int>(++lines));
    if (interrupted(ws, st, lines)) return;
  }
  blankl_(st, st.con.currentOutput, 1);
}

}  // namespace

void prline_(Workspace& ws, EnvState& st, int nameWidth, std::int32_t item,
             const std::array<double, 3>& values, bool nonlinear) {
  // With precis 7 a line is 2 + 23 + 4 + 3 * 17 = 80 characters, exactly linlen, so this width and
  // nameWidthOf must change together.
  const int w = st.params.precis + 10;
  std::string line = "  " + nameField(ws, st, item > 0, item > 0 ? item : -item, nameWidth) + "    ";
  // Only the current value gives way to the word; the increase and decrease are still written from
  // values.
  line += nonlinear ? wordField("NONLINEAR", w) : numberField(st, values[0], w);
  for (int k = 1; k <= 2; ++k) {
    const double v = values[static_cast<std::size_t>(k)];
    line += v >= kUnlimited ? wordField("INFINITY", w) : numberField(st, v, w);
  }
  lprint_(st, st.con.currentOutput, line);
}

void range_(Workspace& ws, EnvState& st) {
  if (!rangesFilled(st)) {
    errmsh_(&ws, st, 237);
    kxbremv_(st);
    return;
  }
  const int W = nameWidthOf(st);
  // With precis 7 this needs a linlen of at least 58. Both checks come before the interrupt cause
  // is touched, so these returns have nothing to restore.
  if (W < 1) {
    errmsh_(&ws, st, 239);
    kxbremv_(st);
    return;
  }
  // An earlier cause is set aside while the report runs and put back at the end, replacing any
  // cause set meanwhile.
  const std::int32_t savedCause = st.solver.interruptCause;
  st.solver.interruptCause = 0;
  printHeadings(st, W, false);
  std::int64_t lines = 0;
  // Rows neither solved out nor the objective: 6 rows with 2 solved out and an objective leave 3.
  // At zero the right-hand side headings are not printed either.
  const std::int32_t constraints = solveview::rowCount(st) - solveview::solvedOut(st) -
                                    (solveview::objectiveRow(st) > 0 ? 1 : 0);
  if (printVariables(ws, st, W, lines) && constraints > 0) {
    printHeadings(st, W, true);
    printRows(ws, st, W, lines);
  }
  kxbremv_(st);
  st.solver.interruptCause = savedCause;
}

}  // namespace zolma
