// A semidefinite answer taken to the optimum of the face its point lies on by Newton
// steps on the optimality conditions, and claimed there when the point holds the model
// in its own units and the multipliers prove a bound within the claim's share
// (sdp_face_optimum.cpp). Internal to libqorda.
#ifndef QORDA_SDP_FACE_OPTIMUM_H
#define QORDA_SDP_FACE_OPTIMUM_H

#include <vector>

#include "nlp.h"
#include "sdp.h"

namespace qorda {

// out's point and row multipliers (model sense), with each matrix multiplier read from
// the stationarity of its entries' columns, moved by Newton steps onto the solution of
// the optimality conditions with the point's active set held: its columns on a bound
// held there, its equality rows and the inequality rows it meets held as equalities,
// and each matrix times its multiplier 0. The point so found, repaired in the model's
// units, becomes out's claim (status optimal, its proven bound) when it holds every row
// to rounding and every matrix the cone to its own diagonal, and the bound its
// multipliers prove over [lo, up] lies within the claim's share of its objective and no
// more than rounding above it. False, out unchanged, otherwise (a continuous linear or
// quadratic model with @POSD rows only).
bool claimAtFaceOptimum(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                        NlpOutcome& out);

// Whether out is an answer its face's optimum may improve: a point (claimed or not, held
// or not) of runs that ended without a verdict (the caller keeps its iteration limit
// out); of a
// claim, only one whose linear rows miss more than rounding, whose bound passes its
// objective, or (in a small system) whose point lies near a bound without being on it
// (such a claim gives way only to one of no higher objective).
bool faceOptimumWanted(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                       const NlpOutcome& out);

}  // namespace qorda

#endif
