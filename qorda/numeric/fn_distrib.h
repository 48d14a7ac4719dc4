// Normal, binomial, Poisson, hypergeometric and log-gamma functions of the
// model language (@PSN, @PSL, @PBN, @PPS, @PPL, @PHG, @LGM). Stateless; every
// argument by reference; a negative probability or a nonzero error indicator is
// a domain error, whose value encodes the faulty arguments.
#pragma once

#include <cstdint>

namespace zolma {

// Standard normal cumulative probability p at z (polynomial approximation, |z| clamped at 8).
void psnrml_(const double& z, double& p);
// Logarithm of the gamma function; ierr nonzero for x <= 8e-8 or not a number.
void logama_(const double& x, double& value, double& ierr);
// Binomial P(X <= x) for n trials of probability p, interpolated between integers in x and n.
void cumbin_(const double& n, const double& p, const double& x, double& result);
// The same for one n (n taken as it is).
void cumbok_(const double& n, const double& p, const double& x, double& result);
// Poisson P(X <= x) and linear loss E[max(X - x, 0)] for mean lambda.
void cumpoi_(const double& lambda, const double& x, double& prob, double& loss);
// Hypergeometric P(X <= x): population bigN, marked d, sample n; g is the tail distance.
void cumhyg_(const double& bigN, const double& d, const double& n, const double& x, double& r,
             double& g);
// The same for one integer sample size k.
void cumhok_(const double& bigN, const double& d, const std::int32_t& k, const double& x, double& r,
             double& g);

}  // namespace zolma
