// The interface between libqorda and its semidefinite solver module (libqorda_sdpa.so),
// which holds SDPA with its own static BLAS. The problem goes over in SDPA's primal form:
//   min c'x  subject to  sum_k F_k x_k - F_0 positive semidefinite, x free,
// with F_k block diagonal (dense blocks for matrices, diagonal blocks for linear rows).
#ifndef QORDA_SDP_MODULE_H
#define QORDA_SDP_MODULE_H

#include <string>
#include <vector>

namespace qorda {

// Raised whenever the structures below change: a module of another version is refused.
constexpr int kSdpModuleVersion = 3;
constexpr const char* kSdpModuleFile = "libqorda_sdpa.so";
constexpr const char* kSdpModuleEntry = "qorda_sdp_module";

// One entry of F_var (var 0: F_0) in a block, upper triangle, 1-based i <= j. The
// entries of one block hold each (var, i, j) once.
struct SdpEntry {
  int var, i, j;
  double value;
};

struct SdpBlock {
  int size = 0;
  bool diagonal = false;  // a block of linear rows: only entries with i == j
  std::vector<SdpEntry> entries;
};

struct SdpProblem {
  int nVars = 0;          // x_1 .. x_nVars; c[k - 1] is x_k's cost
  std::vector<double> c;
  std::vector<SdpBlock> blocks;
  int threads = 1;
  int maxIterations = 100;
  double epsilon = 1e-7;  // relative gap and feasibility wanted
  bool stable = false;    // SDPA's slower, steadier parameter set
  double start = 0.0;     // the size of SDPA's starting point (lambda*), 0: its own
};

// What the solver claims about the pair of problems (SDPA's phase value): "primal" is
// the problem in x, "dual" the one in Y.
enum class SdpPhase {
  NoInfo,           // stopped without a conclusion
  PrimalFeasible,   // primal feasible only (not converged)
  DualFeasible,
  BothFeasible,     // both feasible, gap not closed
  BothInfeasible,
  Unbounded,        // primal feasible, dual infeasible: c'x has no lower bound
  Infeasible,       // primal infeasible (dual feasible or dual unbounded)
  Optimal,
};

struct SdpResult {
  SdpPhase phase = SdpPhase::NoInfo;
  int iterations = 0;
  double primalObjective = 0.0, dualObjective = 0.0;
  double primalError = 0.0, dualError = 0.0;
  std::vector<double> x;                // nVars values
  std::vector<std::vector<double>> y;   // per block: Y, size x size
                                        // (a diagonal block: size values)
  std::vector<std::vector<double>> xMat;  // per block: X, as y
  std::string error;                    // input refused before the solver ran
};

using SdpSolveFn = void (*)(const SdpProblem& p, SdpResult& r);

struct SdpModule {
  int version;
  SdpSolveFn solve;
};

}  // namespace qorda

#endif
