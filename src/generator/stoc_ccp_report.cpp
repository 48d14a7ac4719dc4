// The reports of the chance-constrained sets of a solved model (see the header).
#include "generator/stoc_ccp_report.h"

#include <array>
#include <cmath>
#include <string>

#include "services/cstream.h"
#include "base/envstate.h"
#include "core/sets_access.h"
#include "services/console.h"
#include "solverapi/qapicov.h"
#include "generator/stoc_report_text.h"

namespace zolma {

namespace {

using namespace stoctext;

// Prints the chance-constrained sets in three forms: a table over all scenarios, the state of each
// set in one scenario, and the raw declarations for the trace. The member lists rest on chanceEnd,
// the running end of each set, so the members of a set are the entries after the previous set's
// end up to its own. This needs gen.chanceRows grouped by set, which sortchancerows_ does. The
// first two forms query the solver library, which numbers sets and scenarios from 0; the trace
// form uses stored data alone.
constexpr int kViolatedRowsInfo = 13311, kViolationInfo = 11203;

void line(EnvState& st, const std::string& text) { lprint_(st, st.con.currentOutput, text); }
void blank(EnvState& st) { blankl_(st, st.con.currentOutput, 1); }

// Each result is two characters wide, which the column arithmetic of the sets report counts on.
std::string direction(std::int32_t code) {
  return code == 'L' ? "<=" : code == 'E' ? " =" : code == 'G' ? ">=" : "??";
}

// The scenarios that violate set k (0-based) and the probability of the others;
// both -1 when a library query fails.
void setFigures(EnvState& st, int k, std::int32_t scenarios, std::int64_t& violating, double& actual) {
  void* const& model = st.solver.handles.model;
  violating = 0;
  actual = 0.0;
  for (int j = 0; j < scenarios; ++j) {
    int count = 0;
    double p = 0.0;
    // One failed query discards the figures gathered so far, since a partial sum would look like a
    // real probability.
    if (_FKXGETSTOCCCPIINFO(model, kViolatedRowsInfo, k, j, count) != 0 || _FKXGETSCENARIOPROB(model, j, p) != 0) {
      violating = -1;
      actual = -1.0;
      return;
    }
    // With scenario probabilities 0.5, 0.3 and 0.2 and only the second one violating, violating
    // ends at 1 and actual at 0.7.
    if (count > 0) ++violating;
    else actual += p;
  }
}

}  // namespace

void outccpsets_(Workspace& ws, EnvState& st) {
  const StochasticData& d = st.solver.stoc;
  const auto sets = static_cast<int>(d.chanceEnd.size());
  if (st.model.chanceSetNames.nameCount < 1 || sets < 1) {
    blank(st);
    return;
  }
  const int p = st.params.precis, f = p + 9;
  blank(st);
  line(st, " CCP Sets Report");
  line(st, " ---------------");
  bool weights = false;
  // The weight column appears when at least one set has a nonzero weight; otherwise its space goes
  // to the names.
  for (double w : d.chanceWeight) weights = weights || w != 0.0;
  // The names get what the other columns leave: 13 for the count, f for each probability, and 4 +
  // 2 for the direction, which makes 2p + 37, plus f for a weight. With linlen 80 and p = 7 that
  // is 29, or 13 with weights. Changing a column below means changing this sum and both heading
  // lines.
  const int width = st.params.linlen - 2 * p - 37 - (weights ? f : 0);
  if (width < 4) {
    line(st, " <WARNING: Output field width too small>");
    blank(st);
    return;
  }
  blank(st);
  line(st, blanks(width + 2) + "Unsatisfied" + blanks(p + 3) + "Actual" + blanks(f) + "Target");
  // Below 16 characters the title does not fit and blanks take its place, so the headings to the
  // right stay aligned.
  std::string heading = width >= 16 ? blanks(width - 16) + "Set Name/Members" : blanks(width);
  heading += blanks(4) + "Scenarios" + blanks(p - 2) + "Probability" + blanks(3) + "Dir" + blanks(p - 2) + "Probability";
  if (weights) heading += blanks(p - 1) + "Obj Weight";
  line(st, heading);
  std::int32_t from = 0;
  for (int k = 0; k < sets; ++k) {
    blank(st);
    std::int64_t violating = 0;
    double actual = 0.0;
    setFigures(st, k, st.solver.scenarioCount, violating, actual);
    std::string text = rightIn(storedText(ws, st, st.model.chanceSetNames, k + 1), width);
    // A failed query shows here as -1 in both columns, and the report goes on with the next set.
    text += rightIn(std::to_string(violating), 13) + number(st, actual, f, 0) + blanks(4);
    text += direction(d.chanceDirection[static_cast<std::size_t>(k)]);
    text += number(st, d.chanceProbability[static_cast<std::size_t>(k)], f, 0);
    if (weights) {
      const double w = d.chanceWeight[static_cast<std::size_t>(k)];
      text += w != 0.0 ? number(st, w, f, 0) : rightIn("N/A", f);
    }
    line(st, text);
    for (std::int32_t e = from + 1; e <= d.chanceEnd[static_cast<std::size_t>(k)]; ++e) {
      // The entries are pairs with the row first and the set second, so the row of entry e is at
      // position 2e - 1.
      line(st, rightIn(rowName(ws, st, intAt(ws, st, st.gen.chanceRows, 2 * static_cast<std::int64_t>(e) - 1)), width));
    }
    // The next set's members start right after this end.
    from = d.chanceEnd[static_cast<std::size_t>(k)];
  }
  blank(st);
}

void outccpscenario_(Workspace& ws, EnvState& st, std::int32_t scene, int width,
                     std::string_view pattern) {
  const auto sets = static_cast<int>(st.solver.stoc.chanceEnd.size());
  // Prints nothing for a model with several stages, without sets, or when a name pattern other
  // than "*" asks for selected items.
  if (st.solver.highestStage != 0 || sets < 1 || (!pattern.empty() && pattern != "*")) return;
  const int p = st.params.precis;
  blank(st);
  line(st, " " + blanks(width - 7) + "CCP Set" + blanks(p + 3) + "Status");
  for (int k = 0; k < sets; ++k) {
    double violation = 0.0;
    // scene counts from 1 and the library from 0, hence scene - 1.
    const int rc = _FKXGETSTOCCCPDINFO(st.solver.handles.model, kViolationInfo, k, scene - 1, violation);
    // The failure test comes first because violation holds no answer when the query failed. A
    // violation within absint counts as satisfied.
    const std::string state = rc != 0                                 ? "UNKNOWN"
                              : std::fabs(violation) > st.params.absint ? "UNSATISFIED"
                                                                        : "SATISFIED";
    line(st, " " + rightIn(storedText(ws, st, st.model.chanceSetNames, k + 1), width) + rightIn(state, p + 9));
  }
}

// Goes by the declared names rather than by chanceEnd, so it can list sets whose members have not
// been sorted yet. Set k has its data at index k - 1, and the loop stops at the first name without
// a direction. The direction is printed as its character code, for example 76 for 'L'.
void shoccpsets_(Workspace& ws, EnvState& st) {
  const StochasticData& d = st.solver.stoc;
  if (st.model.chanceSetNames.nameCount < 1) return;
  const auto text = [](double v) {
    std::array<char, 64> buf{};
    _DOUBLE2TXT(v, buf);
    return std::string(buf.data());
  };
  blank(st);
  blank(st);
  std::int32_t from = 0;
  for (std::int64_t k = 1; k <= st.model.chanceSetNames.nameCount; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    if (i >= d.chanceDirection.size()) break;
    line(st, "    CCP SET NAME: " + storedText(ws, st, st.model.chanceSetNames, k) + "   DIR:  " +
                 std::to_string(d.chanceDirection[i]) + "   PROB: " + text(d.chanceProbability[i]) +
                 "   OBJWGT: " + text(d.chanceWeight[i]));
    line(st, "    " + std::string(64, '-'));
    // Without a recorded end the set is listed with no members: end equals from and the loop below
    // does not run.
    const std::int32_t end = i < d.chanceEnd.size() ? d.chanceEnd[i] : from;
    for (std::int32_t e = from + 1; e <= end; ++e) {
      line(st, "       " + rowName(ws, st, intAt(ws, st, st.gen.chanceRows, 2 * static_cast<std::int64_t>(e) - 1)).substr(0, 200));
    }
    from = end;
  }
}

}  // namespace zolma
