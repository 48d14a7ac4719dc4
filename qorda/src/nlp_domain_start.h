// A local solve's start moved inside the domains of the functions whose arguments are
// affine forms of the columns (logarithms, roots, fractional powers, divisors).
#ifndef QORDA_NLP_DOMAIN_START_H
#define QORDA_NLP_DOMAIN_START_H

#include <vector>

#include "eval.h"
#include "store.h"

namespace qorda {

// An affine form of the columns that a function of the model needs to be above 0 (a
// logarithm's or a root's argument, a fractional power's base, a divisor taken with
// the sign it has at the start): sum coef * x[col] + constant.
struct DomainArgument {
  std::vector<int> cols;
  std::vector<double> coefs;
  double constant = 0.0;
  bool nonzero = false;  // a divisor: either sign will do, its sign at the start is kept
};

// The affine arguments of the objective's and the rows' functions with a domain, found
// from the instruction lists; a nonaffine argument is not among them, nor one that is
// a number. Lists without such a function cost one pass over their words.
QORDA_INTERNAL std::vector<DomainArgument> domainArguments(const Model& m);

// Where x, clamped to the box [lo, up], puts some argument of args outside its open
// domain, x is moved to a point inside every such domain and the box: a convex
// combination of x and the point of a small LP (the least margin of the arguments,
// each over its largest coefficient, made as large as it can be, up to 1) that goes
// halfway towards that point's margins. True when x was moved; false, x untouched,
// when x needs no move or no such point is found.
QORDA_INTERNAL bool moveIntoDomains(const std::vector<DomainArgument>& args, const std::vector<double>& lo,
                                    const std::vector<double>& up, std::vector<double>& x);

// Both for a local solve's start: nothing is done for a model without such arguments.
bool startInsideDomains(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                        std::vector<double>& x);

}  // namespace qorda

#endif
