// Ipopt's clocks within the nonlinear module. Ipopt times each of its steps (a dozen a
// iteration, each read at its start and end) by its CpuTime and SysTime, each a
// getrusage system call: on an integer search of many small nonlinear solves (a hub
// location with 216 trip vectors) a third of the run went to them. The module defines
// both (exports.map exports them, so Ipopt, opened with the module, binds to these
// before its own): CpuTime reads the monotonic clock, which needs no system call, and
// SysTime is 0. Ipopt reads CpuTime for its limit max_cpu_time too, which nlp_ipopt.cpp
// sets from the solve's deadline on the same monotonic clock: the limit is then kept in
// the deadline's own time, not in the CPU time of a loaded machine, which runs slower.
#include <chrono>

namespace Ipopt {

// Ipopt's Number.
using Number = double;

__attribute__((visibility("default"))) Number CpuTime() {
  static const auto origin = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
}

__attribute__((visibility("default"))) Number SysTime() { return 0.0; }

}  // namespace Ipopt
