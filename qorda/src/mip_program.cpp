// Integer programs searched the way Cbc's own program searches them: its driver runs on
// the loaded model with its own defaults (preprocessing, root cuts and heuristics, a
// restart after the root when the incumbent fixes many columns by reduced cost, the fast
// node search), silenced, with the run's limits and tolerances passed as its arguments.
// Our own settings search small knapsacks faster: knapsacks of 80 and 100 columns took
// 0.34 to 0.99 of the program's time on every seed measured. From a few hundred columns
// up the program's restart after the root (a quarter of the columns of a 250-column
// knapsack fixed by reduced cost) pays: there our search took from 0.22 to 2.3 times
// its time over four seeds, the program's own search is the steadier choice.
#include "mip_program.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include <coin/CbcSolver.hpp>

#include "coin_glue.h"
#include "param_table.h"

namespace qorda {
namespace {

// The driver keeps its state (argument reader, print buffers, the branching model) in
// process-wide variables: one search runs through it at a time.
std::mutex gDriverLock;

// The hook of the running search; the driver's callback carries no data of its own.
thread_local const std::function<void(CbcModel&)>* gAttach = nullptr;

// Called by the driver at each of its stages; 3 is just before the branch and bound.
int onDriverStage(CbcModel* model, int stage) {
  if (stage == 3 && model && gAttach) (*gAttach)(*model);
  return 0;
}

std::string number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// The driver's command line: quiet, the run's limits, tolerances and switches, solve.
std::vector<std::string> driverArguments(const Model& m) {
  // Without preprocessing the search keeps the model's own columns, so that incumbents
  // reach the callbacks as they are (on knapsacks it changed no node of the search).
  std::vector<std::string> args{"qorda", "-log", "0", "-slog", "0", "-preprocess", "off"};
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

// Columns from which a pure integer model of inequality rows goes to the program's search.
constexpr int kProgramColumns = 200;

bool hasEqualityRow(const Model& m) {
  return std::find(m.rowType.begin(), m.rowType.end(), 'E') != m.rowType.end();
}

}  // namespace

double relativeGapFromStart(const Model& m) {
  if (paramInt(m, QORDA_PAR_MIP_RELGAP_AFTER, 0) >= 1) return 0.0;
  return paramDouble(m, QORDA_PAR_MIP_RELGAP, 1e-6);
}

bool programShaped(const Model& m) {
  if (!m.sets.empty() || !m.semiIndex.empty() || !m.priorities.empty()) return false;
  if (!m.mipStart.empty() || paramInt(m, QORDA_PAR_MIP_USE_HURDLE, 0) != 0) return false;
  if (paramDouble(m, QORDA_PAR_MIP_ITERLIM, -1.0) >= 0) return false;
  return m.nVars >= kProgramColumns && integerCount(m) == m.nVars && !hasEqualityRow(m);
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
