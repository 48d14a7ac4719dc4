// The caller's iteration limit over a whole semidefinite solve: every run of the
// solver, in every retry and every node of an integer search, draws on one budget.
// Internal to libqorda.
#ifndef QORDA_SDP_BUDGET_H
#define QORDA_SDP_BUDGET_H

#include "nlp.h"
#include "store.h"

namespace qorda {

// The iterations the next run of the solver may take: with a limit of the caller's
// (above 0), what the solve has left of it (the runs so far counted in
// m.progress.iterations), at least 1 so that a spent budget ends the run at its first
// iteration with the iteration limit; without one, ownCap, the solver's own cap of a run.
int runIterationCap(const Model& m, int ownCap);
// Whether the caller's limit is spent: no further run is begun.
bool iterationsSpent(const Model& m);

// out ended at the caller's limit: the better of its own point and kept's, each only
// when it holds the model (feasible), becomes the answer, still at the limit with the
// status of a point without a proof. A run cut short after one iteration ends far off
// the point an earlier run of the same solve reached, and that point is what the
// budget bought.
void keepPointAtLimit(const Model& m, const NlpOutcome& kept, NlpOutcome& out);

}  // namespace qorda

#endif
