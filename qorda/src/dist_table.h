// The distribution instruction codes: for each, the distribution, the function kind
// (density, cumulative, inverse) and the number of stack values it takes (the point
// last). Constant table read by the distribution evaluator.
#ifndef QORDA_DIST_TABLE_H
#define QORDA_DIST_TABLE_H

#include <array>

namespace qorda {

enum DistKind : signed char { kDensity = 1, kCumulative = 2, kInverse = 3 };

enum Dist : short {
  D_BINOMIAL = 701, D_NEGBINOMIAL = 704, D_GEOMETRIC = 705, D_POISSON = 706,
  D_LOGARITHMIC = 707, D_HYPERGEOMETRIC = 708, D_BETA = 801, D_CAUCHY = 802,
  D_CHISQUARE = 803, D_EXPONENTIAL = 804, D_F = 805, D_GAMMA = 806, D_GUMBEL = 807,
  D_LAPLACE = 808, D_LOGNORMAL = 809, D_LOGISTIC = 810, D_NORMAL = 811, D_PARETO = 812,
  D_STUDENT = 814, D_TRIANGULAR = 815, D_UNIFORM = 816, D_WEIBULL = 817,
  D_BETABINOMIAL = 819, D_SYMSTABLE = 820
};

struct DistCode {
  short code;  // instruction code
  short dist;
  signed char kind;
  signed char values;  // parameters plus the point
};

// Codes that the numeric library evaluates itself are absent: 1044 (Poisson cumulative
// with interpolation), 1046, 1047, 1051 (t, chi-square and F cumulative for real degrees
// of freedom), 1049 and 1052 are listed as the sampler's binomial and hypergeometric
// cumulative functions.
inline constexpr std::array<DistCode, 67> kDistCodes = {{
    {1049, D_BINOMIAL, kCumulative, 3},     {1100, D_BETA, kCumulative, 3},
    {1101, D_BETA, kInverse, 3},            {1102, D_BINOMIAL, kInverse, 3},
    {1103, D_CAUCHY, kCumulative, 3},       {1104, D_CAUCHY, kInverse, 3},
    {1105, D_CHISQUARE, kInverse, 2},       {1106, D_EXPONENTIAL, kCumulative, 2},
    {1107, D_F, kInverse, 3},               {1108, D_GAMMA, kCumulative, 3},
    {1109, D_GAMMA, kInverse, 3},           {1110, D_GEOMETRIC, kCumulative, 2},
    {1111, D_GEOMETRIC, kInverse, 2},       {1112, D_GUMBEL, kCumulative, 3},
    {1113, D_GUMBEL, kInverse, 3},          {1114, D_HYPERGEOMETRIC, kInverse, 4},
    {1115, D_LAPLACE, kCumulative, 3},      {1116, D_LAPLACE, kInverse, 3},
    {1117, D_LOGARITHMIC, kCumulative, 2},  {1118, D_LOGARITHMIC, kInverse, 2},
    {1119, D_LOGISTIC, kCumulative, 3},     {1120, D_LOGISTIC, kInverse, 3},
    {1121, D_LOGNORMAL, kCumulative, 3},    {1122, D_LOGNORMAL, kInverse, 3},
    {1123, D_NEGBINOMIAL, kCumulative, 3},  {1124, D_NEGBINOMIAL, kInverse, 3},
    {1125, D_NORMAL, kCumulative, 3},       {1126, D_PARETO, kCumulative, 3},
    {1127, D_PARETO, kInverse, 3},          {1128, D_POISSON, kInverse, 2},
    {1129, D_STUDENT, kInverse, 2},         {1130, D_TRIANGULAR, kCumulative, 4},
    {1131, D_UNIFORM, kCumulative, 3},      {1132, D_WEIBULL, kCumulative, 3},
    {1133, D_WEIBULL, kInverse, 3},         {1134, D_NORMAL, kInverse, 3},
    {1135, D_TRIANGULAR, kInverse, 4},      {1136, D_EXPONENTIAL, kInverse, 2},
    {1137, D_UNIFORM, kInverse, 3},         {1139, D_BETA, kDensity, 3},
    {1140, D_BINOMIAL, kDensity, 3},        {1141, D_CAUCHY, kDensity, 3},
    {1142, D_CHISQUARE, kDensity, 2},       {1143, D_EXPONENTIAL, kDensity, 2},
    {1144, D_F, kDensity, 3},               {1145, D_GAMMA, kDensity, 3},
    {1146, D_GEOMETRIC, kDensity, 2},       {1147, D_GUMBEL, kDensity, 3},
    {1148, D_HYPERGEOMETRIC, kDensity, 4},  {1149, D_LAPLACE, kDensity, 3},
    {1150, D_LOGARITHMIC, kDensity, 2},     {1151, D_LOGISTIC, kDensity, 3},
    {1152, D_LOGNORMAL, kDensity, 3},       {1153, D_NEGBINOMIAL, kDensity, 3},
    {1154, D_NORMAL, kDensity, 3},          {1155, D_PARETO, kDensity, 3},
    {1156, D_POISSON, kDensity, 2},         {1157, D_STUDENT, kDensity, 2},
    {1158, D_TRIANGULAR, kDensity, 4},      {1159, D_UNIFORM, kDensity, 3},
    {1160, D_WEIBULL, kDensity, 3},         {1168, D_BETABINOMIAL, kCumulative, 4},
    {1169, D_BETABINOMIAL, kInverse, 4},    {1170, D_BETABINOMIAL, kDensity, 4},
    {1171, D_SYMSTABLE, kCumulative, 2},    {1172, D_SYMSTABLE, kDensity, 2},
    {1173, D_SYMSTABLE, kInverse, 2},
}};

constexpr const DistCode* distCodeOf(int code) {
  for (const DistCode& d : kDistCodes)
    if (d.code == code) return &d;
  return nullptr;
}

}  // namespace qorda

#endif
