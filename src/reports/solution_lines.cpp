// The SOLUTION report's geometry, headings and variable lines.
#include <algorithm>
#include <vector>

#include "core/dispnames.h"
#include "base/envstate.h"
#include "core/numfmt.h"
#include "services/console.h"
#include "reports/solution.h"
#include "solverapi/solvalues.h"

namespace zolma {

namespace {

// Works out the column widths of the report, builds its two headings and prints the line of one
// variable. solutionGeometry derives the widths from LINLEN and PRECIS, and the headings and
// number fields depend on the same values to line up. pvline_ computes the geometry anew on each
// call, while the caller keeps headingPrinted between calls.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

// The display name right-aligned in W columns, cut at W.
std::string variableName(const Workspace& ws, const EnvState& st, std::int32_t v, int width) {
  std::vector<char> field(static_cast<std::size_t>(std::max(width, 0)) + 1, ' ');
  std::int32_t length = width;
  vdx2nh_(ws, st, v, field, length);
  rtjust_(field, width);
  return std::string(field.data(), static_cast<std::size_t>(std::max(width, 0)));
}

}  // namespace

SolutionGeometry solutionGeometry(const EnvState& st, bool dualColumn) {
  const int p = st.params.precis, linlen = st.params.linlen;
  SolutionGeometry g;
  g.dualColumn = dualColumn;
  // Both forms fill LINLEN - 5 columns, leading blank included. With LINLEN 85 and PRECIS 7 the
  // name gets 39 columns beside two 20-column fields, or 59 beside one, for 80 in total. A short
  // line can make the width negative, which openingChecks refuses and pvline_ raises to 0.
  g.nameWidth = dualColumn ? linlen - 2 * p - 32 : linlen - p - 19;
  g.fieldWidth = p + 13;
  return g;
}

std::string numberField(EnvState& st, const SolutionGeometry& g, double value) {
  std::string field(static_cast<std::size_t>(g.fieldWidth), ' ');
  if (stdformatdble_(st, value, field, g.fieldWidth, 1) != kTrue) field.assign(field.size(), '*');
  return field;
}

std::string variableHeading(const EnvState& st, const SolutionGeometry& g, std::string_view heading) {
  const int p = st.params.precis;
  // "Value" and "Reduced Cost" each end four columns before the end of their number field: with
  // PRECIS 7, 11 blanks and 5 letters make 16 of 20.
  std::string line = " " + blanks(g.nameWidth - static_cast<int>(heading.size())) + std::string(heading) +
                     blanks(p + 4) + "Value";
  if (g.dualColumn) line += blanks(p + 1) + "Reduced Cost";
  return line;
}

std::string rowHeading(const EnvState& st, const SolutionGeometry& g) {
  const int p = st.params.precis;
  // From PRECIS 4 upwards "Slack or Surplus" ends exactly with its field, as 4 blanks and 16
  // characters make 20 at PRECIS 7. Below that, the minimum of one blank still separates it from
  // "Row".
  std::string line = " " + blanks(g.nameWidth - 3) + "Row" + blanks(std::max(p - 3, 1)) + "Slack or Surplus";
  if (g.dualColumn) line += blanks(p - 1) + "Dual Price";
  return line;
}

void pvline_(Workspace& ws, EnvState& st, std::int32_t variable, int dualFlag,
             std::string_view pattern, int& headingPrinted, int printNames,
             std::string_view heading, int, int allValues, int print) {
  // A highest stage of 0 suppresses the reduced costs even when the caller asks for them.
  const bool reducedCosts = st.solver.loaded.objectiveRow > 0 && dualFlag > 0 && st.solver.highestStage != 0;
  SolutionGeometry g = solutionGeometry(st, reducedCosts);
  g.nameWidth = std::max(g.nameWidth, 0);
  const std::string name = variableName(ws, st, variable, g.nameWidth);
  int match = kTrue;
  cmpnam_(pattern, name, static_cast<std::int32_t>(pattern.size()), g.nameWidth, match);
  if (match != kTrue) return;
  double value = 0.0, reducedCost = 0.0;
  getxval_(ws, st, variable, value, reducedCost, -1);
  // All filters return before headingPrinted is touched, so the heading comes with the first
  // variable that really prints.
  if (value == 0.0 && allValues == 0) return;
  if (print == 0) return;
  const StreamUnit out = st.con.currentOutput;
  if (headingPrinted == 0) {
    headingPrinted = kTrue;
    if (printNames != 0) lprint_(st, out, variableHeading(st, g, heading.empty() ? "Variable" : heading));
  }
  if (printNames == 0) {
    lprint_(st, out, " " + numberField(st, g, value));
    return;
  }
  std::string line = " " + name + numberField(st, g, value);
  if (reducedCosts) line += numberField(st, g, reducedCost);
  stripe00_(line, st.params.linlen);
  lprint_(st, out, line);
}

}  // namespace zolma
