// The trace listings of a stochastic model: the stage of every variable and row
// (shostages_) and every stochastic record (shospdata_), correlations included,
// in fixed columns.
#include "generator/stoc_listings.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/envstate.h"
#include "core/vararrays.h"
#include "services/console.h"
#include "services/hooks.h"
#include "solverapi/solve_view.h"
#include "generator/stoc_ccp_report.h"
#include "generator/stoc_report_text.h"

namespace zolma {

namespace {

using namespace stoctext;
namespace sv = solveview;

// The 16-character names of the distribution types 1..27.
constexpr std::array<std::string_view, 27> kTypeNames = {
    "SPTABLESHAPE", "SPDISTNORM", "SPDISTUNIF", "SPDISTTRIA", "SPDISTBINO", "SPDISTPOIS", "SPDISTCHIS",
    "SPDISTEXPO",   "SPDISTFDST", "SPDISTGEOM", "SPDISTHYPG", "SPDISTSTUT", "SPDISTNEGB", "SPDISTLOGR",
    "SPDISTBETA",   "SPDISTCACY", "SPDISTGAMM", "SPDISTGMBL", "SPDISTLAPL", "SPDISTLOGN", "SPDISTLGST",
    "SPDISTPRTO",   "SPDISTSTPA", "SPDISTWEIB", "SPDISTWLCX", "SPDISTBTBN", "SPDISTSMST"};

void line(EnvState& st, const std::string& text) { lprint_(st, st.con.currentOutput, text); }
void blank(EnvState& st) { blankl_(st, st.con.currentOutput, 1); }
// The rule is 64 dashes behind the 4 blanks with which the headings begin.
void dashes(EnvState& st) { line(st, "    " + std::string(64, '-')); }

// Iw: right-aligned, w stars when it does not fit.
std::string iField(std::int64_t v, int w) {
  std::string s = std::to_string(v);
  // A number that is too wide becomes stars, so 1234 in width 3 gives "***" and the columns stay
  // in place. The minus sign counts towards the width.
  if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return blanks(w - static_cast<int>(s.size())) + s;
}

// Aw: cut or blank-padded on the right.
std::string aField(const std::string& s, int w) {
  if (static_cast<int>(s.size()) >= w) return s.substr(0, static_cast<std::size_t>(w));
  return s + blanks(w - static_cast<int>(s.size()));
}

// Ew.d: 0.d..dE+xx, right-aligned in w.
std::string eField(double v, int w, int d) {
  int exponent = 0;
  double m = std::fabs(v);
  if (m != 0.0 && std::isfinite(m)) {
    // Scales the magnitude to lie between 0.1 and 1. For 123.456 the exponent is 3 and the
    // mantissa 0.123456, which with w = 12 and d = 4 prints as 0.1235E+03 behind two blanks. Zero
    // and non-finite values skip this, since log10 gives no usable exponent for them.
    exponent = static_cast<int>(std::floor(std::log10(m))) + 1;
    m /= std::pow(10.0, exponent);
    // Rounding to d digits can carry up to 1.0. With d = 4, 0.99996 would round to 1.0000, so it
    // is divided by 10 and the exponent raised, giving 0.1000E+01.
    if (std::round(m * std::pow(10.0, d)) >= std::pow(10.0, d)) {
      m /= 10.0;
      ++exponent;
    }
  }
  char buf[64];
  // The sign comes from v because m holds the magnitude. The exponent's sign is written
  // separately, so its digits are taken from the absolute value.
  std::snprintf(buf, sizeof buf, "%s%.*fE%c%02d", v < 0 ? "-" : "", d, m, exponent < 0 ? '-' : '+', std::abs(exponent));
  std::string s(buf);
  if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return blanks(w - static_cast<int>(s.size())) + s;
}

std::string variableLine(Workspace& ws, EnvState& st, std::int64_t number, std::int32_t v) {
  const std::int32_t e = sv::intAt(ws, st, st.model.vars.stage, v);
  std::string type = "SP";
  std::int64_t stage = e;
  if (e == kUnsetMark) {
    type = "??";
  } else if (e < 0) {
    type = "RV";
    stage = -1 - static_cast<std::int64_t>(e);
  }
  return iField(number, 10) + ")   " + type + "   " + iField(stage, 6) + "   " + aField(variableName(ws, st, v), 40);
}

void variableHeading(EnvState& st) {
  line(st, "    VARIABLE  TYPE  STAGE   NAME");
  dashes(st);
}

void rows(Workspace& ws, EnvState& st) {
  line(st, "    CONSTRAINT STAGE   NAME");
  dashes(st);
  std::int64_t k = 0;
  // Starting after the solved-out rows leaves them out of the listing.
  for (std::int32_t p = sv::solvedOut(st) + 1; p <= sv::rowCount(st); ++p) {
    const std::int32_t r = sv::rowOrder(ws, st, p);
    // Skipped rows do not advance k, so the printed numbers run without gaps and can differ from
    // the row numbers.
    if (r < 1 || r == sv::objectiveRow(st)) continue;
    line(st, iField(++k, 10) + ")   " + iField(sv::intAt(ws, st, st.model.rows.stage, r), 6) + "   " +
                 aField(rowName(ws, st, r), 40));
  }
}

// Expects a whole type 1 record: type, dimension n, number of outcomes m and declared count,
// followed by m groups. One line is printed per outcome, with the probability first and then its n
// values.
void outcomeTable(EnvState& st, std::int32_t i, const double* rec, const std::string& name) {
  const auto n = static_cast<std::int32_t>(rec[1]), m = static_cast<std::int32_t>(rec[2]);
  line(st, "    DIST:" + iField(i, 3) + "   TYPE:" + iField(1, 3) + "   DIM:" + iField(n, 3) + "   SCENES:" +
               iField(m, 3) + "   DECLARED:" + iField(static_cast<std::int64_t>(rec[3]), 3));
  line(st, "    NAME: " + aField(name, 40));
  line(st, "    SCENARIOS:");
  line(st, "    PROB, X(1),...,X(N):");
  for (std::int32_t k = 0; k < m; ++k) {
    // Each group is n + 1 numbers long and the first begins at index 4; with n = 2 the groups
    // begin at 4, 7 and 10.
    const double* o = rec + 4 + static_cast<std::ptrdiff_t>(k) * (n + 1);
    std::string text = eField(o[0], 15, 4);
    for (std::int32_t j = 1; j <= n; ++j) text += eField(o[j], 12, 4);
    line(st, text);
  }
}

void distributions(Workspace& ws, EnvState& st) {
  const StochasticData& d = st.solver.stoc;
  line(st, "    DISTRIBUTIONS DEFINED:");
  dashes(st);
  const auto count = static_cast<std::int32_t>(d.distStart.size());
  for (std::int32_t i = 1; i <= count; ++i) {
    const auto start = static_cast<std::size_t>(d.distStart[static_cast<std::size_t>(i - 1)] - 1);
    // A record has no stored length. It ends where the next one starts, and the last one ends with
    // the data.
    const std::size_t end =
        i < count ? static_cast<std::size_t>(d.distStart[static_cast<std::size_t>(i)] - 1) : d.distParams.size();
    // An empty or out-of-range record is passed over, so rec[0] below can be read. The others keep
    // their numbers, which the bindings refer to.
    if (start >= end || end > d.distParams.size()) continue;
    const double* rec = &d.distParams[start];
    const std::string name = storedText(ws, st, st.model.distributionNames, i);
    const auto type = static_cast<std::int32_t>(rec[0]);
    if (type == 1) {
      outcomeTable(st, i, rec, name);
    } else if (type == 0) {
      std::string text = "    DIST:" + iField(i, 3) + "   TYPE: ATTRIBUTE-BASED TABLE   OUTCOME ATTR: " +
                         storedText(ws, st, st.model.kaname, static_cast<std::int64_t>(rec[1]));
      // A zero in rec[2] means that no probability attribute was given and the outcomes weigh the
      // same.
      text += rec[2] > 0 ? "   PROB ATTR: " + storedText(ws, st, st.model.kaname, static_cast<std::int64_t>(rec[2]))
                         : std::string("   PROB ATTR: EQUI-PROBABLE");
      text += "   USED: " + digits(static_cast<std::int64_t>(rec[3]));
      line(st, text);
    } else if (type >= 2 && type <= 27) {
      std::string text = "    DIST:" + iField(i, 3) + "   TYPE: " +
                         aField(std::string(kTypeNames[static_cast<std::size_t>(type - 1)]), 16) + "   PARAMS: ";
      // Shows at most five parameters, and fewer when the record is shorter; index 0 is the type
      // and is not repeated.
      for (std::size_t j = 1; j < end - start && j <= 5; ++j) text += eField(rec[j], 10, 3);
      line(st, text);
      line(st, "    NAME: " + aField(name, 40));
    } else {
      // A record of no known type is listed as such rather than stopping.
      line(st, "    DIST:" + iField(i, 3) + "   TYPE: UNKNOWN");
    }
    blank(st);
  }
}

void randomVariables(Workspace& ws, EnvState& st) {
  line(st, "    RANDOM VARIABLES          BOUND TO LIVE DISTRIBUTION");
  dashes(st);
  std::int64_t i = 0;
  for (std::int32_t v = 1; v <= st.model.variableCount; ++v) {
    const std::int32_t e = sv::intAt(ws, st, st.model.vars.stage, v);
    // Leaves out decision variables and variables without a stage; the rest are random variables.
    if (e >= 0 || e == kUnsetMark) continue;
    const std::int32_t b = sv::intAt(ws, st, st.model.vars.stage2, v);
    const std::string name = aField(variableName(ws, st, v), 32);
    // A 0 in stage2 means that no binding covers the variable, the state which checkVariables
    // reports as status 7.
    line(st, iField(++i, 10) + ")   " + name + (b == 0 ? std::string("   *** UNMAPPED ***") : iField(b, 10)));
  }
}

void bindings(Workspace& ws, EnvState& st) {
  const StochasticData& d = st.solver.stoc;
  blank(st);
  line(st, "    LIVE DISTRIBUTIONS (I.E., DIST & RV BINDINGS):");
  dashes(st);
  const auto count = static_cast<std::int32_t>(d.bindStart.size());
  for (std::int32_t i = 1; i <= count; ++i) {
    const auto start = static_cast<std::size_t>(d.bindStart[static_cast<std::size_t>(i - 1)] - 1);
    // As with the distributions, a binding ends where the next begins, or at the end of bindData
    // for the last one.
    const std::size_t end =
        i < count ? static_cast<std::size_t>(d.bindStart[static_cast<std::size_t>(i)] - 1) : d.bindData.size();
    if (start >= end || end > d.bindData.size()) continue;
    const std::int32_t* entry = &d.bindData[start];
    line(st, iField(i, 10) + ")   " + aField(storedText(ws, st, st.model.liveDistributionNames, i), 32) + blanks(6) +
                 aField(storedText(ws, st, st.model.distributionNames, entry[0]), 32));
    // The layout of a binding depends on its distribution's type, so the type is fetched from the
    // distribution record, whose number is entry[0].
    const auto dstart = static_cast<std::size_t>(d.distStart[static_cast<std::size_t>(entry[0] - 1)] - 1);
    const auto type = static_cast<std::int32_t>(d.distParams[dstart]);
    const std::string pad = " " + blanks(15);
    if (type == 1) {
      // For an outcome table entry[1] is the number of variables and the variables follow from
      // index 2, one printed line for each.
      for (std::size_t k = 2; k < end - start; ++k) {
        if (entry[k] > 0) line(st, pad + aField(variableName(ws, st, entry[k]), 32));
      }
    } else if (type == 0 && end - start > 1) {
      // The sign of entry[1] tells the two cases apart: positive is an attribute, negative is a
      // single variable stored with its number negated.
      line(st, pad + (entry[1] > 0 ? storedText(ws, st, st.model.kaname, entry[1]) : variableName(ws, st, -entry[1])));
    } else if (end - start > 1) {
      // Every other type is bound to one variable, held directly in entry[1].
      line(st, pad + aField(variableName(ws, st, entry[1]), 32));
    }
  }
}

// The correlation pairs as the model gave them; nothing without pairs.
void correlations(Workspace& ws, EnvState& st) {
  static constexpr std::string_view kTypes[] = {"PEARSON", "KENDALL", "SPEARMAN"};
  const StochasticData& d = st.solver.stoc;
  // A pair takes three numbers, so anything shorter holds no pair and even the heading is left
  // out.
  if (d.correlations.size() < 3) return;
  const std::int32_t type = d.correlationType;
  blank(st);
  // The range test guards the table lookup; a type outside 0 to 2 is listed as UNKNOWN.
  line(st, "    CORRELATION TYPE: " + std::string(type >= 0 && type <= 2 ? kTypes[type] : "UNKNOWN"));
  line(st, "    CORRELATION MATRIX:");
  line(st, "    VAR1                   VAR2                   CORRELATION");
  dashes(st);
  for (std::size_t k = 0; k + 2 < d.correlations.size(); k += 3) {
    // The variable numbers are stored as doubles beside the coefficient and must be converted
    // before the name lookup.
    const auto a = static_cast<std::int32_t>(d.correlations[k]), b = static_cast<std::int32_t>(d.correlations[k + 1]);
    line(st, blanks(3) + aField(variableName(ws, st, a), 20) + blanks(3) + aField(variableName(ws, st, b), 20) +
                 blanks(6) + eField(d.correlations[k + 2], 12, 4));
  }
}

}  // namespace

void shostages_(Workspace& ws, EnvState& st) {
  // Prints nothing for a model without stages, where highestStage is negative, or when the stage
  // block does not exist.
  if (st.solver.highestStage < 0 || st.model.vars.stage < 1) return;
  blank(st);
  variableHeading(st);
  // Passing v twice makes the printed number the variable's own number, not a running count.
  for (std::int32_t v = 1; v <= st.model.variableCount; ++v) line(st, variableLine(ws, st, v, v));
  blank(st);
  rows(ws, st);
}

// Lists the stochastic data from the declarations to their use: variables and rows with their
// stages, the distributions, the random variables with the binding each one has, the bindings
// themselves, the correlations and the chance sets. The binding numbers shown with the random
// variables refer to the list that follows them, and that list names the distributions printed
// before.
void shospdata_(Workspace& ws, EnvState& st) {
  if (st.solver.highestStage < 0 || st.model.vars.stage < 1) return;
  blank(st);
  line(st, "    STOCHASTIC PROGRAMMING DATA:");
  dashes(st);
  line(st, "    NUMBER OF STAGES: " + std::to_string(st.solver.highestStage));
  blank(st);
  variableHeading(st);
  for (std::int32_t v = 1; v <= st.model.variableCount; ++v) line(st, variableLine(ws, st, v, v));
  blank(st);
  variableHeading(st);
  // The second variable list has the same form but follows the generated order. It still prints v
  // as the number, so entries can be matched with the first list; positions without a variable are
  // skipped.
  for (std::int32_t p = 1; p <= st.model.variableCount; ++p) {
    const std::int32_t v = sv::variableOrder(ws, st, p);
    if (v > 0) line(st, variableLine(ws, st, v, v));
  }
  blank(st);
  rows(ws, st);
  blank(st);
  distributions(ws, st);
  randomVariables(ws, st);
  bindings(ws, st);
  correlations(ws, st);
  shoccpsets_(ws, st);
  printb_(st, st.con.currentOutput);
}

}  // namespace zolma
