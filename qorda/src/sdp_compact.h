// The compact form of a semidefinite model (sdp_compact.cpp): each @POSD matrix of
// columns is itself a block of SDPA's matrix Y in
//   max F_0.Y subject to F_k.Y = c_k, Y positive semidefinite,
// with one constraint per linear row and per bound of a matrix element, so the
// solver's Schur complement has the size of the rows, not of the matrices' elements.
// Internal to libqorda.
#ifndef QORDA_SDP_COMPACT_H
#define QORDA_SDP_COMPACT_H

#include <vector>

#include "sdp.h"
#include "sdp_build.h"
#include "sdp_module.h"

namespace qorda {

// Where a column's value lives: shift + sign * Y(i, j) of a block, or shift + Y(i, i) -
// Y(i2, i2) of the diagonal block for a free column outside the matrices; block -1: a
// column held at shift. Places are 1-based with i <= j.
struct CompactPlace {
  int block = -1;
  int i = 0, j = 0, i2 = 0;
  double shift = 0.0, sign = 1.0;
};

struct CompactLayout {
  std::vector<CompactPlace> col;
  std::vector<int> rowCon;      // per model row: its constraint (1-based), 0 for none
  std::vector<int> posdRows;    // model row of each matrix block (block k is matrix k)
  std::vector<int> posdSizes;
  int lpBlock = -1;             // the diagonal block of the other columns and the slacks
};

// Whether the compact form holds m: a linear objective and linear rows, every column in
// at most one place of the @POSD matrices, and no cost on a column in no row.
bool compactFits(const Model& m);

// The compact problem of m over [lo, up]; false when the box or a row left without
// columns has no point. p.nVars is 0 when the form cannot take this box: no constraint
// is left, or some block is in none.
bool buildCompact(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                  SdpProblem& p, CompactLayout& layout);

// The model's values, duals and reduced costs from a compact run (and the columns'
// relative reduced costs when asked: SdpMultipliers::pricing).
void compactAnswer(const Model& m, const CompactLayout& layout, const SdpResult& r,
                   NlpOutcome& out, SdpPricing* pricing = nullptr);

}  // namespace qorda

#endif
