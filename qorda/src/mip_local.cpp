// The integer searches, forwarded to the integer module, which is loaded on first need:
// beside libqorda when it is found there, else by the loader's search path. A module
// that cannot be loaded makes each integer search fail with "not supported" and a log
// line that names the module and the loader's reason.
#include "bnp.h"
#include "mip_module.h"
#include "module_load.h"

namespace qorda {
namespace {

bool complete(const MipModule& t) {
  return t.solveMip && t.runMip && t.solveFixedLp && t.tryBranchAndPrice && t.solvePartIntegers;
}

const MipModule* loaded(const Model& m) {
  const LoadedModule<MipModule>& module =
      loadedModule<MipModule>(kMipModuleFile, kMipModuleEntry, kMipModuleVersion, complete);
  if (!module.table) logUnloaded(m, "integer solver", kMipModuleFile, module.error);
  return module.table;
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
