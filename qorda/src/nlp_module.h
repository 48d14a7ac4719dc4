// The interface between libqorda and its nonlinear solver module (libqorda_ipopt.so),
// which holds the Ipopt glue. The module is loaded on the first local solve, so that a
// process that never solves a nonlinear model never loads Ipopt and its sparse solvers.
#ifndef QORDA_NLP_MODULE_H
#define QORDA_NLP_MODULE_H

#include <vector>

#include "nlp.h"

namespace qorda {

// Raised whenever the table below changes: a module of another version is refused.
constexpr int kNlpModuleVersion = 2;
// The module's file name, looked for beside libqorda first.
constexpr const char* kNlpModuleFile = "libqorda_ipopt.so";
// The one symbol the module exports: a function returning its table.
constexpr const char* kNlpModuleEntry = "qorda_nlp_module";

using LocalSolveFn = void (*)(Model& m, const std::vector<double>& lo,
                              const std::vector<double>& up, const std::vector<double>& x0,
                              bool proven, NlpOutcome& out);

struct NlpModule {
  int version;
  LocalSolveFn solveLocal;
};

}  // namespace qorda

#endif
