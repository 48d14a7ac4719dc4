// An integer semidefinite node with a single integer column left open, searched along
// that column's whole values when its relaxation ends without an answer. Internal to
// libqorda.
#ifndef QORDA_SDP_SEARCH_LINE_H
#define QORDA_SDP_SEARCH_LINE_H

#include <vector>

#include "nlp.h"
#include "store.h"

namespace qorda {

// The node [lo, up] whose integer columns are all held but one, j, searched over j's
// whole values with the others held: the optimum of the relaxation with j held at v is
// a convex function of v (minimising sense; the relaxation is convex), so the run held
// at each whole value gives a checked point above it and a proven bound below it, and a
// bracket narrows to the best whole value. Beyond a pair of neighbours whose bound
// proves the function rising away from the best, no whole value does better than the
// outer one's bound. out becomes the best held point with the node's bound (minimising
// sense): status optimal when that bound closes on it, feasible otherwise. start is the
// failed relaxation's value of j (any number). False, with out untouched, when a held
// run fails, is empty, or the values keep falling past the runs this search may spend
// (running off along a curve: no bound follows).
bool searchWholeLine(Model& m, const std::vector<double>& lo, const std::vector<double>& up, int j,
                     double start, NlpOutcome& out);

// The integer column the box leaves open when every other is held; -1 when none is open
// or more than one is.
int loneOpenInteger(const Model& m, const std::vector<double>& lo, const std::vector<double>& up);

}  // namespace qorda

#endif
