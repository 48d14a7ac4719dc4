// The integer module's one export: the table of its routines.
#include "bnp.h"
#include "mip_module.h"

extern "C" __attribute__((visibility("default"))) const qorda::MipModule* qorda_mip_module() {
  static const qorda::MipModule kModule{qorda::kMipModuleVersion, &qorda::solveMip,
                                        &qorda::runMip,           &qorda::solveFixedLp,
                                        &qorda::tryBranchAndPrice, &qorda::solvePartIntegers};
  return &kModule;
}
