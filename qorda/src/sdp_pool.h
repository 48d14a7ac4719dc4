// A semidefinite relaxation's runs pooled for a claim: the bound one run's multipliers
// prove met by the point another run ended at. Internal to libqorda.
#ifndef QORDA_SDP_POOL_H
#define QORDA_SDP_POOL_H

#include <vector>

#include "nlp.h"
#include "sdp_build.h"

namespace qorda {

// The pricing of an answer moved to the point x: the same multipliers, the matrices' miss
// of their cone measured at x (sdp_answer.cpp).
SdpPricing pricingAtPoint(const Model& m, SdpPricing pricing, const std::vector<double>& x);

// Each run of a relaxation over one box offers its multipliers and its point; a cascade
// that proves nothing run by run may still prove its optimum from two of them: the
// solver's scaled tests stop one run with its point to 1e-9 of the optimum and a bound
// 1.7e-5 short, another with the bound to 1e-8 and its point off the cone.
class SdpPool {
 public:
  // The run's multipliers, kept when they prove one of the best kKeptBounds bounds over
  // [lo, up]; sizes are the columns' sizes its answer was checked at.
  void offerBound(const Model& m, const SdpPricing& pricing, const std::vector<double>& lo,
                  const std::vector<double>& up, const std::vector<double>& sizes);
  // The run's point, when it holds the model (feasible).
  void offerPoint(const NlpOutcome& o);
  // A point offered that meets a bound offered as a run's own claim must (the matrices
  // priced at the point, the objective within the claim's share of the bound, the
  // point's misses moving it no further): out becomes that point (of such, the one of
  // least miss of its rows), an optimum with the bound. False, out unchanged, when no
  // pair proves one.
  bool claim(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
             NlpOutcome& out) const;
  // A run without a proof ended at out, a point: the best bound offered (a lower bound on
  // the optimum over the box, minimising sense) becomes out's bound, and where out's
  // objective lies below it (a point held only to the rows' tolerance, off by more than
  // the bound allows) the point of least objective offered that does not takes its
  // place. False when no bound was offered.
  bool boundPoint(const Model& m, NlpOutcome& out) const;

 private:
  struct Bound {
    double value = 0.0;
    SdpPricing pricing;
    std::vector<double> sizes;
  };
  std::vector<Bound> bounds_;
  std::vector<NlpOutcome> points_;
};

// Whether o, a point without a proof, carries a bound that says where its optimum lies:
// finite and within the objective's own size (at least 1) of its value (both in the
// minimising sense). Along a curve
// that falls without end the multipliers prove no more than the columns' far caps allow
// (-2e26 beside a point at -3e6).
bool boundNearPoint(const Model& m, const NlpOutcome& o);

}  // namespace qorda

#endif
