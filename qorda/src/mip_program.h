// The search of Cbc's own program, run on a loaded model (see mip_program.cpp).
#ifndef QORDA_MIP_PROGRAM_H
#define QORDA_MIP_PROGRAM_H

#include <functional>

#include <coin/CbcModel.hpp>

#include "store.h"

namespace qorda {

// The relative gap a search starts with: 0 while parameter 5301 holds it back (the
// search's events apply it when that time has passed), else parameter 5308.
double relativeGapFromStart(const Model& m);

// Mixed models of general integer columns: some integer column is not binary and at
// least a fifth of the columns are continuous.
bool mixedGeneralShape(const Model& m);

// Prices the primal simplex of the search of `model` (the feasibility pump's resolves
// and the searches its heuristics run on copies of the solver) by Dantzig's rule when
// some finite column or row bound reaches 1e8. Clp's steepest-edge pricing asserts that
// the column it picks has a reduced cost of the improving sign; with values of 1e9 its
// stored infeasibilities drift from the reduced costs, the assertion fails and ends the
// process (Cbc's own program dies so on the MPS file of such a model). Other models keep
// the steepest edge, which leads the pump to better points (10teams: 24 nodes, against
// 1818 by Dantzig's rule).
void guardPrimalPricing(CbcModel& model);

// True for models that Cbc's own program searches better than our tuned search: those
// without sets, semicontinuous columns, priorities, a start point, a hurdle or an
// iteration limit, other than small models, mixed general-integer models and small 0-1
// knapsacks.
bool programShaped(const Model& m);

// Searches the model loaded in `cbc` with Cbc's own driver; the result (solution, status,
// bound, counts) is left in `cbc`. `attach` is called with the model the driver branches
// on, before its search starts. False when the driver failed.
bool runProgramSearch(const Model& m, CbcModel& cbc, const std::function<void(CbcModel&)>& attach);

}  // namespace qorda

#endif
