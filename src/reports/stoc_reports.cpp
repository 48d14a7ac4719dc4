// The staging report and the random variable distribution report of a solved
// stochastic model.
#include "reports/stoc_reports.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/envstate.h"
#include "services/console.h"
#include "solverapi/solve_view.h"
#include "generator/stoc_report_text.h"

namespace zolma {

namespace {

using namespace stoctext;
namespace sv = solveview;

// Short names of the distribution types 1..27, as the distribution report shows them.
constexpr std::array<std::string_view, 27> kShortNames = {
    "TABULAR", "NORMAL",  "UNIFORM",  "TRIANG",   "BINOMIAL", "POISSON",  "CHI-SQ",   "EXPO",     "F-DIST",
    "GEOM",    "HYPGEOM", "STU-T",    "NEGBINOM", "LOGARITH", "BETA",     "CAUCHY",   "GAMMA",    "GUMBEL",
    "LAPLACE", "LOGNORM", "LOGISTIC", "PARETO",   "STBL PAR", "WEIBULL",  "WILCOX",   "BETA-BIN", "SYM STBL"};

std::int32_t randomCount(const EnvState& st) { return st.gen.randomVariableCount; }
// The random variables take the last columns of the loaded model, so the decision variables are
// what is left before them.
std::int32_t decisionCount(const EnvState& st) { return sv::columnCount(st) - randomCount(st); }

// The variable of random variable k (1-based), in solver column order.
std::int32_t randomVariable(const Workspace& ws, const EnvState& st, std::int32_t k) {
  // Positions in the order list run: the solved-out variables, the decision variables, then the
  // random ones. With 2 solved out and 5 decision variables, k = 1 is position 8.
  return sv::variableOrder(ws, st, sv::solvedOut(st) + decisionCount(st) + k);
}

void line(EnvState& st, const std::string& text) { lprint_(st, st.con.currentOutput, text); }
void blank(EnvState& st) { blankl_(st, st.con.currentOutput, 1); }

int stagingWidth(const EnvState& st) {
  const int p = st.params.precis, l = st.params.linlen;
  // Under these conditions the name column is made narrower. With linlen 85 and precis 7 it is 85
  // - 14 - 32 = 39 wide, otherwise 85 - 7 - 19 = 59; a very short line gives 0, not a negative
  // width.
  const bool duals = sv::objectiveRow(st) > 0 && st.params.dualco >= 1 &&
                     sv::figures(st).integerVariableCount == 0 && st.solver.highestStage > 0 &&
                     st.solver.dualsAvailable != 0;
  return std::max(duals ? l - 2 * p - 32 : l - p - 19, 0);
}

std::string stageLine(const std::string& name, int w, std::int32_t stage, std::string_view mark) {
  return " " + rightIn(name, w) + rightIn(digits(stage), 16) + std::string(mark);
}

// The distribution record of instance k: its first word and its length.
const double* distribution(const StochasticData& d, std::int32_t instance, std::size_t& length) {
  length = 0;
  if (instance < 1 || instance > static_cast<std::int32_t>(d.distStart.size())) return nullptr;
  // The stored starts count from 1, and a record ends where the next one starts, the last at the
  // end of distParams. With starts 1 and 4 and six words, instance 1 has words 0 to 2 and instance
  // 2 words 3 to 5. A start of 0 wraps to a huge index and is refused by the range check below.
  const auto start = static_cast<std::size_t>(d.distStart[static_cast<std::size_t>(instance - 1)] - 1);
  const std::size_t end = static_cast<std::size_t>(instance) < d.distStart.size()
                              ? static_cast<std::size_t>(d.distStart[static_cast<std::size_t>(instance)] - 1)
                              : d.distParams.size();
  if (start >= d.distParams.size() || end <= start) return nullptr;
  length = end - start;
  return &d.distParams[start];
}

// The binding entry b (1-based) and its length.
const std::int32_t* binding(const StochasticData& d, std::int32_t b, std::size_t& length) {
  length = 0;
  if (b < 1 || b > static_cast<std::int32_t>(d.bindStart.size())) return nullptr;
  const auto start = static_cast<std::size_t>(d.bindStart[static_cast<std::size_t>(b - 1)] - 1);
  const std::size_t end = static_cast<std::size_t>(b) < d.bindStart.size()
                              ? static_cast<std::size_t>(d.bindStart[static_cast<std::size_t>(b)] - 1)
                              : d.bindData.size();
  if (start >= d.bindData.size() || end <= start) return nullptr;
  length = end - start;
  return &d.bindData[start];
}

std::string leftNumber(EnvState& st, double value) {
  // The number is formatted in the same field width as the mean and deviation, then its leading
  // blanks are cut so that it can follow a comma.
  std::string s = number(st, value, st.params.precis + 7, 0);
  s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
  return s;
}

std::string distributionText(const Workspace& ws, EnvState& st, std::int32_t v, std::int32_t b) {
  const StochasticData& d = st.solver.stoc;
  std::size_t bl = 0, dl = 0;
  const std::int32_t* entry = binding(d, b, bl);
  // The lookup takes two steps: the first word of the binding entry is the distribution instance,
  // and the first word of that instance's record is its type. If either is missing the text is
  // empty, and the report line still shows the mean and deviation.
  const double* rec = entry != nullptr ? distribution(d, entry[0], dl) : nullptr;
  if (rec == nullptr) return {};
  const auto type = static_cast<std::int32_t>(rec[0]);
  std::string text;
  if (type >= 2 && type <= 27) {
    text = std::string(kShortNames[static_cast<std::size_t>(type - 1)]);
    // All words after the type are parameters: a record 2, 10, 3 prints NORMAL followed by 10 and
    // 3.
    for (std::size_t j = 1; j < dl; ++j) text += "," + leftNumber(st, rec[j]);
  } else if (type == 1) {
    text = storedText(ws, st, st.model.distributionNames, entry[0]) + "," +
           storedText(ws, st, st.model.liveDistributionNames, b);
    const auto r = static_cast<std::int32_t>(rec[1]);
    // Entries from word 2 on are the variables bound to the table's columns, and the position of v
    // among them is added. For r = 3 and variables 8, 5, 9, variable 5 gets ",2". With a single
    // column no position is needed; the check against bl keeps the loop inside the entry.
    for (std::int32_t j = 0; r >= 2 && j < r && static_cast<std::size_t>(2 + j) < bl; ++j) {
      if (entry[2 + j] == v) text += "," + std::to_string(j + 1);
    }
  } else if (type == 0) {
    text = storedText(ws, st, st.model.kaname, static_cast<std::int64_t>(rec[1]));
    if (rec[2] > 0) text += "," + storedText(ws, st, st.model.kaname, static_cast<std::int64_t>(rec[2]));
  }
  return text;
}

}  // namespace

void outstaging_(Workspace& ws, EnvState& st) {
  if (st.solver.highestStage <= 0) return;
  const int w = stagingWidth(st);
  blank(st);
  line(st, " Staging Report");
  line(st, " --------------");
  blank(st);
  // "Random Variable" has 15 letters, so w - 15 blanks end it at the right edge of the name
  // column. The 16 characters after it match the stage field of stageLine; the headings below are
  // built the same way.
  line(st, " " + blanks(w - 15) + "Random Variable           Stage");
  const std::int32_t nr = randomCount(st);
  for (std::int32_t k = 1; k <= nr; ++k) {
    const std::int32_t v = randomVariable(ws, st, k);
    // A random variable's stage is stored as -1 minus the stage, so a stored -2 prints as 1.
    // Decision variables and rows store theirs directly.
    line(st, stageLine(variableName(ws, st, v), w, -1 - sv::intAt(ws, st, st.model.vars.stage, v), ""));
  }
  blank(st);
  line(st, " " + blanks(w - 8) + "Variable           Stage");
  for (std::int32_t j = 1; j <= decisionCount(st); ++j) {
    const std::int32_t v = sv::variableOrder(ws, st, sv::solvedOut(st) + j);
    const bool declared = sv::intAt(ws, st, st.model.vars.stage3, v) != 0;
    line(st, stageLine(variableName(ws, st, v), w, sv::intAt(ws, st, st.model.vars.stage, v), declared ? " " : "*"));
  }
  bool headed = false;
  for (std::int32_t p = sv::solvedOut(st) + 1; p <= sv::rowCount(st); ++p) {
    const std::int32_t r = sv::rowOrder(ws, st, p);
    // Positions without a model row are skipped, and the heading waits for the first real row so
    // that it never stands over an empty list.
    if (r < 1) continue;
    if (!headed) {
      blank(st);
      line(st, " " + blanks(w - 3) + "Row           Stage");
      headed = true;
    }
    const bool declared = sv::intAt(ws, st, st.model.rows.stage2, r) != 0;
    line(st, stageLine(rowName(ws, st, r), w, sv::intAt(ws, st, st.model.rows.stage, r), declared ? " " : "*"));
  }
  blank(st);
  line(st, " " + blanks(w - 6) + "(*) Stage was inferred");
}

void printrvdistinfo_(Workspace& ws, EnvState& st, std::int32_t k, std::string& text, std::int32_t& length) {
  const StochasticData& d = st.solver.stoc;
  const auto at = static_cast<std::size_t>(k - 1);
  const double mean = at < d.rvMean.size() ? d.rvMean[at] : 0.0;
  const double sd = at < d.rvStdDev.size() ? d.rvStdDev[at] : 0.0;
  // The width follows the current precis, so the text gets shorter when the caller lowers it.
  // Statistics missing for k print as zero.
  const int f = st.params.precis + 7;
  const std::int32_t v = randomVariable(ws, st, k);
  text = number(st, mean, f, 0) + number(st, sd, f, 0) + blanks(6) +
         distributionText(ws, st, v, sv::intAt(ws, st, st.model.vars.stage2, v));
  length = static_cast<std::int32_t>(text.size());
}

namespace {

// The name width and precision of the distribution report; false when the
// precision would fall below 3.
bool distributionGeometry(EnvState& st, int longest, int& n) {
  const int l = st.params.linlen;
  int& p = st.params.precis;
  n = std::max(l - longest - 1, 8);
  // The name column gives way first, as long as 21 characters remain. With l = 85, longest = 40
  // and p = 7, n starts at 44 and t is 91, so n drops by 6 to 38.
  const int t = std::max(n + 33 + 2 * p, longest + 1 + n);
  if (t <= l) return true;
  const int e = t - l;
  if (n - e >= 21) {
    n -= e;
    return true;
  }
  // Each digit removed narrows both number columns, hence half the excess, rounded up. This
  // changes st.params.precis itself, so the caller must restore it on every way out.
  p -= (e + 1) / 2;
  return p >= 3;
}

std::string nameHeading(int n) {
  // Both headings end at column n + 1, where the names end after their leading blank.
  if (n >= 15) return blanks(n - 14) + "Random Variable";
  if (n >= 2) return blanks(n - 1) + "RV";
  return " ";
}

}  // namespace

void outdistributions_(Workspace& ws, EnvState& st) {
  // Unlike the staging report, this one is also printed when highestStage is 0.
  if (st.solver.highestStage < 0) return;
  const std::int32_t nr = randomCount(st);
  const std::int32_t savedPrecis = st.params.precis;
  int longest = -1;
  std::string text;
  std::int32_t length = 0;
  // This first pass only measures the longest text at the full precision; the geometry needs it
  // before any line is printed.
  for (std::int32_t k = 1; k <= nr; ++k) {
    printrvdistinfo_(ws, st, k, text, length);
    longest = std::max(longest, length);
  }
  blank(st);
  line(st, " Random Variable Distribution Report");
  line(st, " -----------------------------------");
  blank(st);
  int n = 0;
  if (!distributionGeometry(st, longest, n)) {
    st.params.precis = savedPrecis;
    line(st, " <WARNING: Output field width too small>");
    return;
  }
  const int p = st.params.precis;
  // Each "Sample" ends at the right edge of a number field of p + 7 characters, so p must be read
  // after the geometry has settled it.
  line(st, " " + blanks(n + 1 + p) + "Sample" + blanks(p + 1) + "Sample");
  line(st, nameHeading(n) + blanks(p + 3) + "Mean" + blanks(p + 1) + "StdDev" + blanks(6) + "Distribution");
  for (std::int32_t k = 1; k <= nr; ++k) {
    // The text is built again because the precision may have been lowered since the first pass.
    printrvdistinfo_(ws, st, k, text, length);
    line(st, " " + rightIn(variableName(ws, st, randomVariable(ws, st, k)), n) + text);
  }
  st.params.precis = savedPrecis;
}

}  // namespace zolma
