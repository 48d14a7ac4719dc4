// Upper bounds on @POSD matrices' diagonal entries that the linear rows give only
// together with the cone (sdp_cone_box.cpp). Internal to libqorda.
#ifndef QORDA_SDP_CONE_BOX_H
#define QORDA_SDP_CONE_BOX_H

#include <vector>

#include "sdp.h"

namespace qorda {

// [lo, up] with an upper bound put on each diagonal entry (at least 0, without one) that
// every point of the model in the box keeps: a row bounds such an entry by its other
// terms, an off-diagonal entry of a semidefinite matrix is held by its two diagonal
// entries (|M_ab| <= sqrt(M_aa M_bb)), and where those bounds, taken together from trial
// bounds U, come back strictly inside U with each row's constant counted only when it
// widens them, no point lies outside U (sdp_cone_box.cpp says why). Entries the rows
// bound this way by less than their trial are left open. True when a bound was put.
bool coneBoundedDiagonals(const Model& m, std::vector<double>& lo, std::vector<double>& up);

}  // namespace qorda

#endif
