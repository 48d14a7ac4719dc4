// Rounding functions and closed-form inverse distributions of the model
// language (@ROUND, @ROUNDUP, @ROUNDDOWN, @FLOOR, @INT, @NORMSDENS, @NORMSINV,
// @NORMINV, @TRIAINV, @EXPOINV, @UNIFINV). The Calc cores return a status
// (0, or 11 for invalid arguments) and write the result; the upper-case entries
// take every argument by reference and return the value.
#pragma once

#include <cstdint>

namespace zolma {

// Status of the inverse distributions when an argument is outside its domain.
inline constexpr int kCalcInvalidArgument = 11;

int CalcFloor(double v, double& result);
int CalcRound(double x, double n, double& result);
int CalcRoundUp(double x, double n, double& result);
int CalcRoundDown(double x, double n, double& result);
int CalcPSNrml(double x, double& result);
int CalcNormInv(double p, double mean, double sd, double& result);
int CalcTriaInv(double p, double low, double mode, double high, double& result);
int CalcExpoInv(double p, double mean, double& result);
int CalcUnifInv(double p, double low, double high, double& result);

double _CALCROUND(const double& x, const double& n);
double _CALCROUNDUP(const double& x, const double& n);
double _CALCROUNDDOWN(const double& x, const double& n);
// Returns status 0; result = the snapped integer part of x.
int _CALCFLOOR(const double& x, double& result);
double _CALCNORMSDENS(const double& x);
double _CALCNORMSINV(const double& p);
double _CALCNORMINV(const double& p, const double& mean, const double& sd, std::int32_t& ierr);
double _CALCTRIAINV(const double& p, const double& low, const double& mode, const double& high);
double _CALCEXPOINV(const double& p, const double& mean, std::int32_t& ierr);
double _CALCUNIFINV(const double& p, const double& low, const double& high, std::int32_t& ierr);

}  // namespace zolma
