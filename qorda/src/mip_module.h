// The interface between libqorda and its integer module (libqorda_mip.so), which holds
// branch and bound, branch-and-price and the integer feasibility tests on Cbc, Cgl and
// Osi. The module is loaded on the first integer search, so that a process that solves
// only linear or nonlinear models never loads the integer stack.
#ifndef QORDA_MIP_MODULE_H
#define QORDA_MIP_MODULE_H

#include "store.h"
#include "subsystem.h"

namespace qorda {

// Raised whenever the table below changes: a module of another version is refused.
constexpr int kMipModuleVersion = 1;
// The module's file name, looked for beside libqorda first.
constexpr const char* kMipModuleFile = "libqorda_mip.so";
// The one symbol the module exports: a function returning its table.
constexpr const char* kMipModuleEntry = "qorda_mip_module";

struct MipModule {
  int version;
  int (*solveMip)(Model& m, int& status);
  int (*runMip)(Model& m, int& status);
  int (*solveFixedLp)(Model& m);
  bool (*tryBranchAndPrice)(Model& m, int blocks, int& status, int& rc);
  Answer (*solvePartIntegers)(const Model& m, const PartArrays& pa, Budget& budget);
};

}  // namespace qorda

#endif
