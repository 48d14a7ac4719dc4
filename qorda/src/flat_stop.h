// A convex quadratic solve that ends with a point it cannot prove, though no limit
// stopped it: the code it then returns and the text that code's message gives for it,
// so that the caller prints why instead of ending the run without a word.
#ifndef QORDA_FLAT_STOP_H
#define QORDA_FLAT_STOP_H

#include <cstddef>

#include "store.h"

namespace qorda {

// Why the point is not proven.
enum class FlatStop {
  kNone = 0,
  kRoundingRay = 1,  // the model falls along a ray flat to rounding, not as written
  kOpenGap = 2,      // no bound from the point's multipliers met its objective
  kNotStationary = 3,  // a local optimum's slopes stayed large beside the objective's size
  kRowOffOwnTerms = 4,  // a nonlinear row stayed off by more than 1e-6 of its own terms
  kTinyObjective = 5,   // a re-solved objective below the size the local solver's tests prove
};

// Notes why in the model's environment (the other stops' notes cleared, so that the
// text names this one) and returns the step limit's code.
QORDA_INTERNAL int flatStopped(Model& m, FlatStop why);

// A convex solve's code rc (a quadratic model, or one convex by rules) with its open end
// told: a proven model whose run ended by itself (rc QORDA_OK) at a point it could not
// prove (status feasible) gets flatStopped's code for kOpenGap; any other answer is left
// as it is.
QORDA_INTERNAL int convexLeftOpen(Model& m, bool proven, int status, int rc);

// The text (at most 190 characters: message 191 prints no more) of the step limit's code
// for the last solve that ended so; false when another stop was noted after it.
QORDA_INTERNAL bool flatStopText(const Env& env, char* text, std::size_t size);

}  // namespace qorda

#endif
