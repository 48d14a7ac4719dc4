// Integer programs searched the way Cbc's own program searches them: its driver runs on
// the loaded model with its own defaults (preprocessing, root cuts and heuristics, a
// restart after the root when the incumbent fixes many columns by reduced cost, the fast
// node search), silenced, with the run's limits and tolerances passed as its arguments.
// On the public MIPLIB 3 models our own settings (no preprocessing) lost to the program
// on pure integer, assignment and fixed-charge models (10teams 920 nodes against 17,
// gt2 and qnet1 3x, pp08a and modglob past a minute against seconds): preprocessing
// (probing fixings, cliques, coefficient tightening) decides those. Our settings stay
// ahead on two shapes: mixed models of general integer and many continuous columns
// (bell5 at a twentieth of the program's time, gesa2_o and gesa3_o) and small 0-1
// knapsacks, where the fast node search without preprocessing took 0.34 to 0.99 of
// the program's time (mas76 about half).
#include "mip_program.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include <coin/CbcSolver.hpp>
#include <coin/ClpPrimalColumnDantzig.hpp>
#include <coin/OsiClpSolverInterface.hpp>

#include "coin_glue.h"
#include "param_table.h"

namespace qorda {
namespace {

// The driver keeps its state (argument reader, print buffers, the branching model) in
// process-wide variables: one search runs through it at a time.
std::mutex gDriverLock;

// The hook of the running search; the driver's callback carries no data of its own.
thread_local const std::function<void(CbcModel&)>* gAttach = nullptr;

// Values of this magnitude leave Clp's tolerances of 1e-7 no margin in double precision
// (a unit in the last place of 1e9 is 1.2e-7, and a row sums several such terms).
constexpr double kHugeValue = 1e8;
// Bounds from here on are none (the library's infinity).
constexpr double kNoBound = 1e30;

// True when some finite bound of a column or a row reaches kHugeValue: the simplex
// then works with values that large (a free column driven by a row to 5e9).
bool hugeValues(const OsiSolverInterface& s) {
  const auto huge = [](const double* v, int n) {
    for (int i = 0; i < n; ++i)
      if (std::fabs(v[i]) >= kHugeValue && std::fabs(v[i]) < kNoBound) return true;
    return false;
  };
  const int n = s.getNumCols(), rows = s.getNumRows();
  return huge(s.getColLower(), n) || huge(s.getColUpper(), n) || huge(s.getRowLower(), rows) ||
         huge(s.getRowUpper(), rows);
}

// Whether the running search prices its primal simplex by Dantzig's rule.
thread_local bool gDantzig = false;

// See guardPrimalPricing.
void pricePrimalByDantzig(CbcModel& model) {
  auto* osi = dynamic_cast<OsiClpSolverInterface*>(model.solver());
  if (!osi) return;
  ClpPrimalColumnDantzig dantzig;
  osi->getModelPtr()->setPrimalColumnPivotAlgorithm(dantzig);
}

// Called by the driver at each of its stages; 3 is just before the branch and bound.
int onDriverStage(CbcModel* model, int stage) {
  if (stage != 3 || !model) return 0;
  if (gDantzig) pricePrimalByDantzig(*model);
  if (gAttach) (*gAttach)(*model);
  return 0;
}

std::string number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// The driver's command line: quiet, the run's limits, tolerances and switches, solve.
std::vector<std::string> driverArguments(const Model& m) {
  // With preprocessing (the program's default) the search runs on a reduced model;
  // the driver maps its solution back to the loaded columns at the end.
  std::vector<std::string> args{"qorda", "-log", "0", "-slog", "0"};
  const int seconds = paramInt(m, QORDA_PAR_MIP_TIMLIM, -1);
  if (seconds >= 0) args.insert(args.end(), {"-seconds", number(secondsLimit(seconds))});
  args.insert(args.end(), {"-integerTolerance",
                           number(std::max(1e-9, paramDouble(m, QORDA_PAR_MIP_INTTOL, 1e-6)))});
  args.insert(args.end(), {"-allowableGap", number(paramDouble(m, QORDA_PAR_MIP_ABSGAP, 1e-8))});
  args.insert(args.end(), {"-ratioGap", number(relativeGapFromStart(m))});
  if (paramInt(m, QORDA_PAR_MIP_CUTLEVEL, 1) == 0) args.insert(args.end(), {"-cuts", "off"});
  if (paramInt(m, QORDA_PAR_MIP_HEURISTICS, 1) == 0)
    args.insert(args.end(), {"-heuristics", "off"});
  args.insert(args.end(), {"-solve", "-quit"});
  return args;
}

// Below this many columns a 0-1 model of inequality rows is a small knapsack.
constexpr int kSmallKnapsack = 200;
// From this share of continuous columns a model with general integers is mixed.
constexpr double kMixedShare = 0.2;

bool hasEqualityRow(const Model& m) {
  return std::find(m.rowType.begin(), m.rowType.end(), 'E') != m.rowType.end();
}

struct ColumnKinds {
  int binary = 0, general = 0, continuous = 0;
};

ColumnKinds columnKinds(const Model& m) {
  ColumnKinds k;
  for (int j = 0; j < m.nVars; ++j) {
    if (!isIntegerType(m.varType[j])) ++k.continuous;
    else if (m.lower[j] >= 0.0 && m.upper[j] <= 1.0) ++k.binary;
    else ++k.general;
  }
  return k;
}

// Below this many columns our settings search every model: such searches take
// milliseconds, less than the driver's preprocessing and set-up.
constexpr int kSmallModel = 100;

// The shapes our own settings search faster (see the head of this file).
bool tunedShape(const Model& m) {
  if (m.nVars < kSmallModel) return true;
  if (mixedGeneralShape(m)) return true;
  const ColumnKinds k = columnKinds(m);
  return k.general == 0 && k.binary + k.continuous < kSmallKnapsack && k.continuous <= 1 &&
         !hasEqualityRow(m);
}

}  // namespace

bool mixedGeneralShape(const Model& m) {
  const ColumnKinds k = columnKinds(m);
  return k.general > 0 && k.continuous >= kMixedShare * m.nVars;
}

double relativeGapFromStart(const Model& m) {
  if (paramInt(m, QORDA_PAR_MIP_RELGAP_AFTER, 0) >= 1) return 0.0;
  return paramDouble(m, QORDA_PAR_MIP_RELGAP, 1e-6);
}

void guardPrimalPricing(CbcModel& model) {
  if (model.solver() && hugeValues(*model.solver())) pricePrimalByDantzig(model);
}

bool programShaped(const Model& m) {
  if (!m.sets.empty() || !m.semiIndex.empty() || !m.priorities.empty()) return false;
  if (!m.mipStart.empty() || paramInt(m, QORDA_PAR_MIP_USE_HURDLE, 0) != 0) return false;
  if (paramDouble(m, QORDA_PAR_MIP_ITERLIM, -1.0) >= 0) return false;
  return !tunedShape(m);
}

bool runProgramSearch(const Model& m, CbcModel& cbc, const std::function<void(CbcModel&)>& attach) {
  const std::vector<std::string> args = driverArguments(m);
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::lock_guard<std::mutex> hold(gDriverLock);
  CbcSolverUsefulData data;
  data.noPrinting_ = true;
  data.useSignalHandler_ = false;
  gAttach = &attach;
  gDantzig = cbc.solver() && hugeValues(*cbc.solver());
  int rc = 0;
  try {
    CbcMain0(cbc, data);
    rc = CbcMain1(static_cast<int>(argv.size()), argv.data(), cbc, onDriverStage, data);
  } catch (...) {
    rc = -1;
  }
  gAttach = nullptr;
  return rc == 0;
}

}  // namespace qorda
