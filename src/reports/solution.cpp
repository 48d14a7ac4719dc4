// The SOLUTION report of a model without stages: checks and warnings, the header
// or title, the variables in report order, then the rows.
#include "reports/solution.h"
#include "reports/solution_report.h"

#include <algorithm>
#include <vector>

#include "core/dispnames.h"
#include "base/envstate.h"
#include "core/names.h"
#include "core/sets_access.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/listing.h"
#include "core/messages.h"
#include "solverapi/solvalues.h"
#include "reports/summary.h"

namespace zolma {

namespace solreport {

namespace {

// Prints the solution report of a model without stages and supplies the steps that the report for
// stages reuses. outsol_ chooses between the two by the highest stage, and outsoldet_ builds one
// Report that carries arguments and state through the checks, the header, the variables and the
// rows, in that order. The interrupted flag in that Report is what ends the loops and the
// remaining steps. The keep filter and the listed predicate let a caller narrow the variables and
// rows without changing the loops.
constexpr int kPollEvery = 100;

// Stars are counted per blank-separated word, so "A* B*" passes while "A*B*" is refused. For the
// last word end is the list size, which puts start past it and ends the loop; an empty list is
// tested once as an empty word.
bool multipleStars(std::string_view list) {
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(' ', start), list.size());
    const std::string_view word = list.substr(start, end - start);
    if (std::count(word.begin(), word.end(), '*') >= 2) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

// Only messages sent through here obey the warnings switch; openingChecks calls errmsh_ directly,
// so 328 and 239 appear either way.
void warn(Report& r, int message) {
  if (r.warn) errmsh_(&r.ws, r.st, message);
}

bool wholeModelPattern(std::string_view p) { return p.empty() || p == "*"; }

// Polls for a user interrupt every 100 items; true when one came.
bool interruptAt(Report& r, std::int64_t count) {
  if (count % kPollEvery != 0) return false;
  int flag = 0;
  userinterrupt_(r.st.embed.handleSlot, flag);
  if (flag == 0) return false;
  const StreamUnit out = r.st.con.currentOutput;
  blankl_(r.st, out, 1);
  lprint_(r.st, out, "<...truncated...>");
  blankl_(r.st, out, 1);
  errmsh_(&r.ws, r.st, 73);
  // The loops in visitAttribute and printRowLines ignore the return value and test this flag, so
  // they stop only because it is set.
  r.interrupted = true;
  return true;
}

namespace {

void visit(Report& r, std::int32_t v) {
  // The scalar loop in visitVariables has no interrupt test of its own; after an interrupt its
  // remaining calls end here without output.
  if (r.interrupted || (r.keep && !r.keep(v))) return;
  pvline_(r.ws, r.st, v, r.dualFlag, r.pattern, r.headingPrinted, r.header.empty() ? 1 : 0,
          "", 0, r.allValues, 1);
  // Counts each variable handed to pvline_, including those it filters out, so polling continues
  // while nothing is printed. Variables refused by keep are not counted.
  interruptAt(r, ++r.visited);
}

// The variables of attribute a (1-based number) member after member.
void visitAttribute(Report& r, std::int32_t a) {
  const SetTables& t = r.st.model.sets;
  const std::int32_t s = intAt(r.ws, r.st, t.idownr, a);
  const std::int32_t first = intAt(r.ws, r.st, t.lastub, s);
  const std::int32_t step = attributesOf(r.ws, r.st, s);
  // a - first is the position of the attribute within its set. With lastub 5, three attributes and
  // inantr 20, attribute 6 starts at 21 and goes on to 24 and 27.
  const std::int32_t start = intAt(r.ws, r.st, t.inantr, s) + (a - first);
  const std::int32_t members = intAt(r.ws, r.st, t.ihsmnmems, s);
  for (std::int32_t m = 0; m < members && !r.interrupted; ++m) visit(r, start + m * step);
}

}  // namespace

bool visitVariables(Report& r) {
  const std::string_view p = r.pattern;
  std::int32_t kind = 0, number = 0;
  // A pattern without blanks may be one exact name. Kind 4 then visits a single attribute and kind
  // 5 a single variable, while other patterns take the full walk and leave the filtering to
  // pvline_.
  if (!p.empty() && p.find(' ') == std::string_view::npos) fndnmm_(r.ws, r.st, p, kind, number);
  if (kind == 4) {
    visitAttribute(r, number);
    return true;
  }
  if (kind == 5) {
    visit(r, number);
    return true;
  }
  const ModelTables& m = r.st.model;
  // A model without sets has no per-set attribute table; its scalar variables
  // are still the whole solution.
  if (m.sets.lastub <= 0 && m.setCount > 0) return false;
  for (std::int32_t v = 1; v <= m.scalarVariableCount; ++v) visit(r, v);
  for (std::int32_t s = 1; s <= m.setCount; ++s) {
    const std::int32_t first = intAt(r.ws, r.st, m.sets.lastub, s);
    for (std::int32_t a = first; a < first + attributesOf(r.ws, r.st, s); ++a) visitAttribute(r, a);
  }
  return true;
}

std::string rowName(const Report& r, std::int32_t row) {
  const int width = r.g.nameWidth;
  std::vector<char> field(static_cast<std::size_t>(width) + 1, ' ');
  std::int32_t length = width;
  rdx2nh_(r.ws, r.st, row, field, length);
  int match = kTrue;
  // The pattern is compared before rtjust_ moves the name, so the match does not see the leading
  // padding. An empty result can only mean no match, because openingChecks has refused widths
  // below 1.
  cmpnam_(r.pattern, std::string_view(field.data(), static_cast<std::size_t>(width)),
          static_cast<std::int32_t>(r.pattern.size()), width, match);
  if (match != kTrue) return {};
  rtjust_(field, width);
  return std::string(field.data(), static_cast<std::size_t>(width));
}

void printRowLines(Report& r, const std::function<bool(std::int32_t)>& listed) {
  EnvState& st = r.st;
  const StreamUnit out = st.con.currentOutput;
  bool headed = false;
  for (std::int32_t i = 1; i <= st.model.rowCount && !r.interrupted; ++i) {
    if (!listed(i)) continue;
    double slack = 0.0, dual = 0.0;
    getrval_(r.ws, st, i, slack, dual, -1);
    // The short form keeps a row only if its slack is exactly zero; no tolerance is applied.
    if (r.allValues == 0 && slack != 0.0) continue;
    const std::string name = rowName(r, i);
    if (name.empty()) continue;
    if (!r.header.empty()) {
      lprint_(st, out, " " + numberField(st, r.g, slack));
    } else {
      // The heading waits for the first row that passes the filters, so a pattern matching no row
      // leaves no bare heading.
      if (!headed) {
        blankl_(st, out, 1);
        lprint_(st, out, rowHeading(st, r.g));
        headed = true;
      }
      std::string line = " " + name + numberField(st, r.g, slack);
      if (r.g.dualColumn) line += numberField(st, r.g, dual);
      lprint_(st, out, line);
    }
    interruptAt(r, i);
  }
}

namespace {

void printRows(Report& r) {
  printRowLines(r, [](std::int32_t) { return true; });
}

// The checks before anything of the solution is printed; false ends the report.
bool checksPass(Report& r) {
  EnvState& st = r.st;
  if (!openingChecks(r)) return false;
  if (r.facts.solutionValid == kFalse) {
    warn(r, 193);
    return false;
  }
  // Missing duals only raise a warning and the report goes on, unlike the missing solution above.
  if (st.params.dualco >= 1 && r.facts.kbestCounter == 0 && r.facts.dualsValid == kFalse) warn(r, 196);
  if (st.text.modelStatus == 12 && st.model.variableCount == 0) return false;
  int optimal = kFalse;
  tstopt_(r.ws, st, optimal);
  if (optimal == kFalse) {
    warn(r, 92);
  } else if (r.facts.nonUniqueRootRows > 0) {
    // Reached only when tstopt_ reports an optimum, so 92 and 66 never appear together.
    warn(r, 66);
  }
  return true;
}

}  // namespace

bool openingChecks(Report& r) {
  EnvState& st = r.st;
  // The model block comes before the checks, so it is printed even when the width check then ends
  // the report.
  if (wholeModelPattern(r.pattern)) printModelInfo(r.ws, st, r.facts, st.con.currentOutput);
  if (multipleStars(r.pattern)) {
    errmsh_(&r.ws, st, 328);
    return false;
  }
  if (r.g.nameWidth < 1) {
    errmsh_(&r.ws, st, 239);
    return false;
  }
  return true;
}

void printHeader(Report& r) {
  const StreamUnit out = r.st.con.currentOutput;
  // A header text takes precedence over the title; with neither, nothing is printed.
  if (!r.header.empty()) {
    lprint_(r.st, out, " " + std::string(r.header));
  } else if (r.st.text.titleLength > 0) {
    blankl_(r.st, out, 1);
    printt_(r.ws, r.st, out, 1);
  }
}

namespace {

void runReport(Report& r) {
  if (!checksPass(r)) return;
  printHeader(r);
  // Without a value array the variables are skipped but the rows still print; a false result from
  // the walk ends the report.
  if (r.st.model.vars.value > 0 && !visitVariables(r)) {
    warn(r, 88);
    return;
  }
  if (r.interrupted) return;
  printRows(r);
  if (r.interrupted) return;
  blankl_(r.st, r.st.con.currentOutput, 1);
  printb_(r.st, r.st.con.currentOutput);
}

}  // namespace

}  // namespace solreport

using solreport::Report;

void outsoldet_(Workspace& ws, EnvState& st, const SolutionFacts& facts, int allValues,
                std::string_view header, std::string_view pattern, int warnings) {
  const std::int32_t savedCause = st.solver.interruptCause;
  st.solver.interruptCause = 0;
  // This one flag sets both the column geometry used for the rows and the dualFlag that pvline_
  // uses to work out its own. If they differed, variable and row lines would have different
  // widths.
  const bool duals = st.solver.loaded.objectiveRow > 0 && st.params.dualco >= 1 &&
                     facts.dualsValid != kFalse && facts.kbestCounter == 0;
  Report r{ws, st, facts, allValues, header, pattern, (warnings & 1) != 0, solutionGeometry(st, duals)};
  r.dualFlag = duals ? 1 : 0;
  solreport::runReport(r);
  // runReport comes back here from each of its early returns, so this call and the restored
  // interrupt cause apply to refused and interrupted reports as well.
  kxbremv_(st);
  st.solver.interruptCause = savedCause;
}

void outsol_(Workspace& ws, EnvState& st, int allValues, std::string_view header,
             std::string_view pattern, int warnings, int) {
  // Stage 0 already counts as a model with stages; only a negative highest stage takes the plain
  // report.
  if (st.solver.highestStage >= 0) {
    outsolstoch_(ws, st, solutionFacts(st), allValues, header, pattern, warnings);
    return;
  }
  outsoldet_(ws, st, solutionFacts(st), allValues, header, pattern, warnings);
}

void soluReport(Workspace& ws, EnvState& st, int allValues, std::string_view header,
                std::string_view pattern) {
  // TERSEO is shared state in st, so a return added before the last line would leave it at 0 for
  // later commands.
  const std::int32_t terseo = st.params.terseo;
  st.params.terseo = 0;
  resultsummary_(ws, st);
  outsol_(ws, st, allValues, header, pattern, kTrue, 0);
  st.params.terseo = terseo;
}

}  // namespace zolma
