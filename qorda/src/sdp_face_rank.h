// Facial reduction at a row v'Xv = 0 (or one that holds v'Xv at most 0) of a @POSD
// matrix X with v not a unit vector: every feasible X has X v = 0, so the row and
// column of an index p with v_p != 0 follow from the others (X_ip = -sum_j r_j X_ij,
// X_pp = sum_jl r_j r_l X_jl, r = v / v_p), and X is PSD exactly when the matrix without
// index p is. The step substitutes those relations into the rows and objective and
// drops p from the matrix. Internal to libqorda.
#ifndef QORDA_SDP_FACE_RANK_H
#define QORDA_SDP_FACE_RANK_H

#include <utility>
#include <vector>

#include "sdp.h"

namespace qorda {

// One substituted column: its value is the sum of coefficient times column.
struct FaceTerm {
  int col;
  std::vector<std::pair<int, double>> sum;
};

// The relation of one step: the row of v'Xv, the matrix's row and its index p, and per
// column of p's row and column its combination of the others.
struct FaceStep {
  int vRow = -1;
  int posdRow = -1;
  int pivot = -1;
  std::vector<FaceTerm> terms;
};

// The first such step of m over [lo, up]: a row of one matrix's entries only, linear,
// without constant, whose coefficients are s v v' with the row's sense holding s v'Xv
// at most 0; the matrix's list is whole, its pivot's columns free, continuous, in no
// other matrix, quadratic or nonlinear term. False when none.
bool findRankOneStep(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     FaceStep& step);

// Replaces each substituted column in r by its combination, merging terms; false when
// r holds one in a quadratic or nonlinear term.
bool substituteFace(const FaceStep& step, RowParts& r);

// The values of the substituted columns from the others.
void completeFace(const FaceStep& step, std::vector<double>& x);

}  // namespace qorda

#endif
