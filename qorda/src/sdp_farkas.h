// A semidefinite model's lack of any point proven by a Farkas certificate that is
// checked in the model's own units (sdp_farkas.cpp). Internal to libqorda.
#ifndef QORDA_SDP_FARKAS_H
#define QORDA_SDP_FARKAS_H

#include <vector>

#include "nlp.h"
#include "sdp_module.h"
#include "store.h"

namespace qorda {

// Multipliers of the model's rows that combine into a contradiction: per row a
// multiplier (>= 0 on a 'G' row, <= 0 on an 'L' row, any sign on an 'E' row, 0 on the
// others) and per @POSD row (posdRows, in the model's order) its matrix Z = w V V'
// (V n x rank, row-major; w > 0), semidefinite by construction. Every point of the
// rows has
//   sum_i u_i (a_i'x + c_i) + sum_k Z_k . X_k(x) >= 0,
// a linear function of x; the certificate holds when its largest value over the
// columns' box lies below 0.
struct FarkasCertificate {
  std::vector<double> u;
  std::vector<int> posdRows;
  std::vector<std::vector<double>> v;
  std::vector<int> rank;
  std::vector<double> weight;
};

// The columns' box [lo, up] narrowed by the model's linear rows of one column; an
// infinite bound (isInf) becomes +-inf.
struct FarkasBox {
  std::vector<double> lo, up;
};
QORDA_INTERNAL FarkasBox farkasBox(const Model& m, const std::vector<double>& lo,
                                   const std::vector<double>& up);

// Whether the certificate proves that m has no point in [lo, up] (narrowed by its
// rows of one column), checked on the model's own coefficients: each column's combined
// coefficient summed to about 1e-32 of its terms, a column with a side without a bound
// taking one only at the rounding of its terms (priced as if the column reached
// 1e12 times its size in the data there), and the combination's largest value over the
// box below 0 by more than a share of its terms.
QORDA_INTERNAL bool farkasHolds(const Model& m, const std::vector<double>& lo,
                                const std::vector<double>& up, const FarkasCertificate& c);

// Whether a solve of the alternative system (the model's linear and @POSD rows in its
// own units, each scaling tried in turn) finds a certificate that farkasHolds passes.
// Quadratic rows are left out: what the others forbid the model does not have.
QORDA_INTERNAL bool farkasEmpty(const Model& m, const SdpModule& t, const std::vector<double>& lo,
                                const std::vector<double>& up);

// A solve whose runs ended without a proof (code 2019) and without a point that holds
// the model becomes the verdict of no feasible point when farkasEmpty proves it over
// the model's own bounds; any other outcome is left as it is.
QORDA_INTERNAL void settleByFarkas(const Model& m, const SdpModule& t, NlpOutcome& out);

}  // namespace qorda

#endif
