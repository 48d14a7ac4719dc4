// The global search's own stops (no limit of the caller's): the code a search that
// stopped at one returns, and the text that code's message gives for it.
#ifndef QORDA_GOP_STOP_H
#define QORDA_GOP_STOP_H

#include "store.h"

namespace qorda::gop {

// Why a search ended by itself before closing its gap.
// kFitUnsettled: not a search's stop but a least-squares fit's, whose objective can still
// fall from its point by more than its claim allows (qp_large_fit.h, fitClaimUnproven).
// kDistancesUnproven: a sum of distances written in cone rows whose point no bound of the
// distances' duals met (nlp_weber_cone.h).
enum class OwnStop { kNone = 0, kBoxCap = 1, kStalled = 2, kFitUnsettled = 3, kDistancesUnproven = 4 };

// Notes the stop in the model's environment (for the text) and returns the step limit's
// code, which tells the caller that a limit it did not set ended the work.
int searchStopped(Model& m, OwnStop why, long boxes);

// The text (at most 190 characters: message 191 prints no more) of the step limit's code
// for the last search that stopped by itself; false when another search's step limit (or
// none) was the last one noted.
bool searchStopText(const Env& env, char* text, size_t size);

}  // namespace qorda::gop

#endif
