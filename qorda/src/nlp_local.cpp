// The local nonlinear solve, forwarded to the solver module, which is loaded on first
// need: beside libqorda when it is found there, else by the loader's search path. A
// module that cannot be loaded makes each local solve fail with "not supported" and a
// log line that names the module and the loader's reason.
#include "module_load.h"
#include "nlp_module.h"

namespace qorda {
namespace {

bool complete(const NlpModule& t) { return t.solveLocal != nullptr; }

}  // namespace

void solveLocal(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                const std::vector<double>& x0, bool proven, NlpOutcome& out) {
  const LoadedModule<NlpModule>& lm =
      loadedModule<NlpModule>(kNlpModuleFile, kNlpModuleEntry, kNlpModuleVersion, complete);
  if (lm.table) {
    lm.table->solveLocal(m, lo, up, x0, proven, out);
    return;
  }
  out = NlpOutcome{};
  out.rc = QORDA_ERR_NOT_SUPPORTED;
  logUnloaded(m, "nonlinear solver", kNlpModuleFile, lm.error);
}

}  // namespace qorda
