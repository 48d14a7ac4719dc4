// The integer searches, forwarded to the integer module, which is loaded on first need:
// beside libqorda when it is found there, else by the loader's search path. A module
// that cannot be loaded makes each integer search fail with "not supported" and a log
// line that names the module and the loader's reason.
#include <mutex>
#include <string>

#include "bnp.h"
#include "mip_module.h"
#include "module_load.h"

namespace qorda {
namespace {

struct LoadedModule {
  const MipModule* module = nullptr;
  std::string error;  // why it could not be loaded
};

LoadedModule load() {
  LoadedModule r;
  using EntryFn = const MipModule* (*)();
  auto entry = reinterpret_cast<EntryFn>(moduleEntry(kMipModuleFile, kMipModuleEntry, r.error));
  const MipModule* module = entry ? entry() : nullptr;
  if (entry && (!module || module->version != kMipModuleVersion || !module->solveMip ||
                !module->runMip || !module->solveFixedLp || !module->tryBranchAndPrice ||
                !module->solvePartIntegers)) {
    r.error = "the module is of another version";
    return r;
  }
  r.module = module;
  return r;
}

const MipModule* loaded(const Model& m) {
  static std::once_flag once;
  static LoadedModule module;
  std::call_once(once, [] { module = load(); });
  if (!module.module && m.cb.log) {
    std::string line = std::string("The integer solver module ") + kMipModuleFile +
                       " cannot be loaded: " + module.error;
    m.cb.log(m.self, line.data(), m.cb.logData);
  }
  return module.module;
}

}  // namespace

int solveMip(Model& m, int& status) {
  const MipModule* mip = loaded(m);
  return mip ? mip->solveMip(m, status) : QORDA_ERR_NOT_SUPPORTED;
}

int runMip(Model& m, int& status) {
  const MipModule* mip = loaded(m);
  return mip ? mip->runMip(m, status) : QORDA_ERR_NOT_SUPPORTED;
}

int solveFixedLp(Model& m) {
  const MipModule* mip = loaded(m);
  return mip ? mip->solveFixedLp(m) : QORDA_ERR_NOT_SUPPORTED;
}

// Without the module the ordinary integer search is asked for, which then reports it.
bool tryBranchAndPrice(Model& m, int blocks, int& status, int& rc) {
  const MipModule* mip = loaded(m);
  return mip && mip->tryBranchAndPrice(m, blocks, status, rc);
}

Answer solvePartIntegers(const Model& m, const PartArrays& pa, Budget& budget) {
  const MipModule* mip = loaded(m);
  if (mip) return mip->solvePartIntegers(m, pa, budget);
  budget.stopWith(QORDA_ERR_NOT_SUPPORTED);
  return Answer::Stopped;
}

}  // namespace qorda
