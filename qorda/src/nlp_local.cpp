// The local nonlinear solve, forwarded to the solver module, which is loaded on first
// need: beside libqorda when it is found there, else by the loader's search path. A
// module that cannot be loaded makes each local solve fail with "not supported" and a
// log line that names the module and the loader's reason.
#include <mutex>
#include <string>

#include "module_load.h"
#include "nlp_module.h"

namespace qorda {
namespace {

struct LoadedModule {
  const NlpModule* module = nullptr;
  std::string error;  // why it could not be loaded
};

LoadedModule load() {
  LoadedModule r;
  using EntryFn = const NlpModule* (*)();
  auto entry = reinterpret_cast<EntryFn>(moduleEntry(kNlpModuleFile, kNlpModuleEntry, r.error));
  const NlpModule* module = entry ? entry() : nullptr;
  if (entry && (!module || module->version != kNlpModuleVersion || !module->solveLocal)) {
    r.error = "the module is of another version";
    return r;
  }
  r.module = module;
  return r;
}

const LoadedModule& loaded() {
  static std::once_flag once;
  static LoadedModule module;
  std::call_once(once, [] { module = load(); });
  return module;
}

}  // namespace

void solveLocal(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                const std::vector<double>& x0, bool proven, NlpOutcome& out) {
  const LoadedModule& lm = loaded();
  if (lm.module) {
    lm.module->solveLocal(m, lo, up, x0, proven, out);
    return;
  }
  out = NlpOutcome{};
  out.rc = QORDA_ERR_NOT_SUPPORTED;
  if (m.cb.log) {
    std::string line = std::string("The nonlinear solver module ") + kNlpModuleFile +
                       " cannot be loaded: " + lm.error;
    m.cb.log(m.self, line.data(), m.cb.logData);
  }
}

}  // namespace qorda
