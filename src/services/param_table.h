// The parameter table: the six-letter key, type, defaults, minima and maxima of
// every parameter, and the list of parameters whose change forces a new generation.
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

// Holds the fixed description of 133 numbered parameters as compile-time data with small lookup
// functions. A parameter number from the enum, counted from 1, selects a row of the table;
// paramSpec turns it into the zero-based index, and paramIntMax and paramRealMax go through
// paramSpec to turn a stored -1 into a usable upper bound. The enum, the table and the list of
// critical options are tied together by number alone, so a parameter that is moved or inserted has
// to be renumbered in all three. Nothing here holds a current setting, only defaults and limits.
inline constexpr int kParamCount = 133;

// Type codes: HURDLE alone is a real value with an integer set flag.
inline constexpr int kParamHurdle = 0;
// Rows of this type carry their default and limits in the int fields and leave the three real
// fields at 0.0.
inline constexpr int kParamInt = 1;
// The mirror case: the real fields count and the int fields are all 0, so an int limit read from
// such a row is 0 and not "no limit".
inline constexpr int kParamReal = 2;

// A stored maximum of -1 (or -1.0) means "no upper bound".
inline constexpr std::int32_t kNoIntMax = 2147483640;
// A finite number below the largest double (about 1.8e308), so an ordinary comparison against the
// bound works without a special case for unlimited parameters.
inline constexpr double kNoRealMax = 1e307;

// One row of the table. It is an aggregate filled by position, so reordering the fields would
// shift the values of every row, and in places the compiler would not object.
struct ParamSpec {
  // Six letters and the terminating null. A longer literal does not compile.
  char key[7];
  // One of the kParam type codes; it decides which of the two groups of fields below has meaning.
  // Check it before using a limit.
  int type;
  // Only intMax uses -1 as a marker. In intMin a -1 is a real lower limit: MTMODE runs from -1 to
  // 4, and SPMAXS, stored as -1 and -1, runs from -1 upwards without a bound.
  std::int32_t intDefault, intMin, intMax;
  // As with the integers, only realMax has the marker; a realMin of 0.0 in a real row is a true
  // lower limit.
  double realDefault, realMin, realMax;
};

// Parameter numbers by key.
namespace param {
// Unscoped, so that an enumerator converts to int and can be passed straight to paramSpec, while
// the enclosing namespace keeps these short names out of zolma. Each value must equal the number
// in the comment at the end of its table row; the compiler does not check this.
enum : int {
  ILFTOL = 1,
  FLFTOL = 2,
  INFTOL = 3,
  FNFTOL = 4,
  RELINT = 5,
  NOPTOL = 6,
  ITRSLW = 7,
  DERCMP = 8,
  ITRLIM = 9,
  TIMLIM = 10,
  OBJCTS = 11,
  MXMEMB = 12,
  CUTAPP = 13,
  ABSINT = 14,
  HEURIS = 15,
  // The one row that uses both groups of fields: an integer from 0 to 1, and a real value with
  // minimum 0.0 and no upper bound.
  HURDLE = 16,
  IPTOLA = 17,
  IPTOLR = 18,
  TIM2RL = 19,
  NODESL = 20,
  LENPAG = 21,
  LINLEN = 22,
  TERSEO = 23,
  STAWIN = 24,
  SPLASH = 25,
  OROUTE = 26,
  WNLINE = 27,
  WNTRIM = 28,
  STABAR = 29,
  FILFMT = 30,
  TOOLBR = 31,
  // The first entry of kCriticalGenOpts, which names its members by bare number (32 here).
  // Renumbering this or another listed parameter without editing that list would leave the list
  // pointing at a different parameter.
  CHKDUP = 32,
  ECHOIN = 33,
  ERRDLG = 34,
  USEPNM = 35,
  NSTEEP = 36,
  NCRASH = 37,
  NSLPDR = 38,
  SELCON = 39,
  PRBLVL = 40,
  SOLVEL = 41,
  REDUCE = 42,
  SCALEM = 43,
  PRIMPR = 44,
  DUALPR = 45,
  DUALCO = 46,
  RCMPSN = 47,
  MREGEN = 48,
  BRANDR = 49,
  BRANPR = 50,
  CUTOFF = 51,
  STRONG = 52,
  REOPTB = 53,
  REOPTX = 54,
  MAXCTP = 55,
  RCTLIM = 56,
  GUBCTS = 57,
  FLWCTS = 58,
  LFTCTS = 59,
  PLOCTS = 60,
  DISCTS = 61,
  KNPCTS = 62,
  LATCTS = 63,
  GOMCTS = 64,
  COFCTS = 65,
  GCDCTS = 66,
  SCLRLM = 67,
  SCLRDL = 68,
  PRNCLR = 69,
  MULTIS = 70,
  USEQPR = 71,
  GLOBAL = 72,
  LNRISE = 73,
  LNBIGM = 74,
  LNDLTA = 75,
  BASCTS = 76,
  MAXCTR = 77,
  HUMNTM = 78,
  DECOMP = 79,
  GLBOPT = 80,
  GLBDLT = 81,
  GLBVBD = 82,
  GLBUBD = 83,
  GLBBRN = 84,
  GLBBXS = 85,
  GLBREF = 86,
  SUBOUT = 87,
  NLPVER = 88,
  DBGCLD = 89,
  DBGWRM = 90,
  LCRASH = 91,
  BCROSS = 92,
  LOWMEM = 93,
  FILOUT = 94,
  DBGLVL = 95,
  UNARYM = 96,
  LINEAR = 97,
  LOPTOL = 98,
  SECORD = 99,
  NONNEG = 100,
  BIGMVL = 101,
  KILLSC = 102,
  TATSLV = 103,
  KBESTS = 104,
  LCORES = 105,
  // Its maximum is 3, while LCORE2 to LCORE4 allow 4, so the four cannot share one range check.
  LCORE1 = 106,
  LCORE2 = 107,
  LCORE3 = 108,
  LCORE4 = 109,
  SCALEW = 110,
  REFRAQ = 111,
  SPSMSZ = 112,
  SPSCON = 113,
  SPSEED = 114,
  SPMTHD = 115,
  SPEXPV = 116,
  SPMAXS = 117,
  PRECIS = 118,
  LOOPOP = 119,
  HEUCUT = 120,
  NUMBIN = 121,
  SPBIGM = 122,
  NSLPSV = 123,
  FORCEB = 124,
  NTHRDS = 125,
  MTMODE = 126,
  BNPBLK = 127,
  BNPHEU = 128,
  REPROD = 129,
  CLRAPI = 130,
  SPERRC = 131,
  BASEYR = 132,
  // The last number equals kParamCount. A parameter added after it needs a higher count, a new
  // enumerator and a new row.
  IPSTRT = 133
};
}  // namespace param

// Row order is what gives a parameter its number: HURDLE, number 16, sits at index 15. Too many
// rows fail to compile, but too few do not: the missing ones at the end would be zero-filled, with
// an empty key and type 0, which reads as kParamHurdle. Each default lies within its own row's
// limits, and an edited row should keep to that.
inline constexpr std::array<ParamSpec, kParamCount> kParamTable = {{
    {"ILFTOL", 2, 0, 0, 0, 3e-6, 1e-16, -1.0},  // 1
    {"FLFTOL", 2, 0, 0, 0, 1e-7, 1e-16, -1.0},  // 2
    {"INFTOL", 2, 0, 0, 0, 0.001, 0.0, -1.0},  // 3
    {"FNFTOL", 2, 0, 0, 0, 1e-6, 0.0, -1.0},  // 4
    {"RELINT", 2, 0, 0, 0, 8e-6, 1e-32, 1.0},  // 5
    {"NOPTOL", 2, 0, 0, 0, 1e-7, 0.0, 1.0},  // 6
    {"ITRSLW", 1, 5, 2, -1, 0.0, 0.0, 0.0},  // 7
    {"DERCMP", 1, 0, 0, 4, 0.0, 0.0, 0.0},  // 8
    {"ITRLIM", 1, 0, 0, -1, 0.0, 0.0, 0.0},  // 9
    {"TIMLIM", 1, 0, 0, -1, 0.0, 0.0, 0.0},  // 10
    {"OBJCTS", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 11
    {"MXMEMB", 1, 2048, 1, -1, 0.0, 0.0, 0.0},  // 12
    {"CUTAPP", 1, 2, 0, 2, 0.0, 0.0, 0.0},  // 13
    {"ABSINT", 2, 0, 0, 0, 1e-6, 1e-32, 1.0},  // 14
    {"HEURIS", 1, 3, 0, 100, 0.0, 0.0, 0.0},  // 15
    {"HURDLE", 0, 0, 0, 1, 0.0, 0.0, -1.0},  // 16
    {"IPTOLA", 2, 0, 0, 0, 0.0, 0.0, -1.0},  // 17
    {"IPTOLR", 2, 0, 0, 0, 1e-5, 0.0, 1.0},  // 18
    {"TIM2RL", 1, 100, 0, -1, 0.0, 0.0, 0.0},  // 19
    {"NODESL", 1, 0, 0, 3, 0.0, 0.0, 0.0},  // 20
    {"LENPAG", 1, 0, 0, -1, 0.0, 0.0, 0.0},  // 21
    {"LINLEN", 1, 85, 64, 800, 0.0, 0.0, 0.0},  // 22
    {"TERSEO", 1, 0, 0, 3, 0.0, 0.0, 0.0},  // 23
    {"STAWIN", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 24
    {"SPLASH", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 25
    {"OROUTE", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 26
    {"WNLINE", 1, 800, 200, -1, 0.0, 0.0, 0.0},  // 27
    {"WNTRIM", 1, 400, 100, -1, 0.0, 0.0, 0.0},  // 28
    {"STABAR", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 29
    {"FILFMT", 1, 1, 0, 2, 0.0, 0.0, 0.0},  // 30
    {"TOOLBR", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 31
    {"CHKDUP", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 32
    {"ECHOIN", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 33
    {"ERRDLG", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 34
    {"USEPNM", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 35
    {"NSTEEP", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 36
    {"NCRASH", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 37
    {"NSLPDR", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 38
    {"SELCON", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 39
    {"PRBLVL", 1, 0, 0, 7, 0.0, 0.0, 0.0},  // 40
    {"SOLVEL", 1, 0, 0, 3, 0.0, 0.0, 0.0},  // 41
    {"REDUCE", 1, 2, 0, 2, 0.0, 0.0, 0.0},  // 42
    {"SCALEM", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 43
    {"PRIMPR", 1, 0, 0, 2, 0.0, 0.0, 0.0},  // 44
    {"DUALPR", 1, 0, 0, 4, 0.0, 0.0, 0.0},  // 45
    {"DUALCO", 1, 1, 0, 3, 0.0, 0.0, 0.0},  // 46
    {"RCMPSN", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 47
    {"MREGEN", 1, 2, 0, 2, 0.0, 0.0, 0.0},  // 48
    {"BRANDR", 1, 0, 0, 2, 0.0, 0.0, 0.0},  // 49
    {"BRANPR", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 50
    {"CUTOFF", 2, 0, 0, 0, 1e-9, 0.0, -1.0},  // 51
    {"STRONG", 1, 10, 0, -1, 0.0, 0.0, 0.0},  // 52
    {"REOPTB", 1, 0, 0, 3, 0.0, 0.0, 0.0},  // 53
    {"REOPTX", 1, 0, 0, 3, 0.0, 0.0, 0.0},  // 54
    {"MAXCTP", 1, 100, 0, -1, 0.0, 0.0, 0.0},  // 55
    {"RCTLIM", 2, 0, 0, 0, 0.75, 0.0, -1.0},  // 56
    {"GUBCTS", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 57
    {"FLWCTS", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 58
    {"LFTCTS", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 59
    {"PLOCTS", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 60
    {"DISCTS", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 61
    {"KNPCTS", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 62
    {"LATCTS", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 63
    {"GOMCTS", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 64
    {"COFCTS", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 65
    {"GCDCTS", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 66
    {"SCLRLM", 1, 1000, 0, -1, 0.0, 0.0, 0.0},  // 67
    {"SCLRDL", 1, 0, 0, -1, 0.0, 0.0, 0.0},  // 68
    {"PRNCLR", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 69
    {"MULTIS", 1, 0, 0, -1, 0.0, 0.0, 0.0},  // 70
    {"USEQPR", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 71
    {"GLOBAL", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 72
    {"LNRISE", 1, 0, 0, 3, 0.0, 0.0, 0.0},  // 73
    {"LNBIGM", 2, 0, 0, 0, 100000.0, 0.0, -1.0},  // 74
    {"LNDLTA", 2, 0, 0, 0, 1e-6, 0.0, -1.0},  // 75
    {"BASCTS", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 76
    {"MAXCTR", 1, 2, 0, -1, 0.0, 0.0, 0.0},  // 77
    {"HUMNTM", 1, 0, 0, -1, 0.0, 0.0, 0.0},  // 78
    {"DECOMP", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 79
    {"GLBOPT", 2, 0, 0, 0, 1e-5, 0.0, 1.0},  // 80
    {"GLBDLT", 2, 0, 0, 0, 1e-7, 0.0, -1.0},  // 81
    {"GLBVBD", 2, 0, 0, 0, 1e10, 0.0, -1.0},  // 82
    {"GLBUBD", 1, 2, 0, 2, 0.0, 0.0, 0.0},  // 83
    {"GLBBRN", 1, 5, 0, 5, 0.0, 0.0, 0.0},  // 84
    {"GLBBXS", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 85
    {"GLBREF", 1, 3, 0, 3, 0.0, 0.0, 0.0},  // 86
    {"SUBOUT", 1, 2, 0, 3, 0.0, 0.0, 0.0},  // 87
    {"NLPVER", 1, 0, 0, 2, 0.0, 0.0, 0.0},  // 88
    {"DBGCLD", 1, 0, 0, 3, 0.0, 0.0, 0.0},  // 89
    {"DBGWRM", 1, 0, 0, 3, 0.0, 0.0, 0.0},  // 90
    {"LCRASH", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 91
    {"BCROSS", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 92
    {"LOWMEM", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 93
    {"FILOUT", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 94
    {"DBGLVL", 1, 15, 1, 15, 0.0, 0.0, 0.0},  // 95
    {"UNARYM", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 96
    {"LINEAR", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 97
    {"LOPTOL", 2, 0, 0, 0, 1e-7, 1e-16, -1.0},  // 98
    {"SECORD", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 99
    {"NONNEG", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 100
    {"BIGMVL", 2, 0, 0, 0, 1e8, 10.0, -1.0},  // 101
    {"KILLSC", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 102
    {"TATSLV", 1, 0, 0, -1, 0.0, 0.0, 0.0},  // 103
    {"KBESTS", 1, 1, 1, 64, 0.0, 0.0, 0.0},  // 104
    {"LCORES", 1, 1, 1, 4, 0.0, 0.0, 0.0},  // 105
    {"LCORE1", 1, 1, 1, 3, 0.0, 0.0, 0.0},  // 106
    {"LCORE2", 1, 2, 1, 4, 0.0, 0.0, 0.0},  // 107
    {"LCORE3", 1, 3, 1, 4, 0.0, 0.0, 0.0},  // 108
    {"LCORE4", 1, 4, 1, 4, 0.0, 0.0, 0.0},  // 109
    {"SCALEW", 2, 0, 0, 0, 1e12, 0.0, -1.0},  // 110
    {"REFRAQ", 1, 0, 0, -1, 0.0, 0.0, 0.0},  // 111
    {"SPSMSZ", 1, 2, 1, -1, 0.0, 0.0, 0.0},  // 112
    {"SPSCON", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 113
    {"SPSEED", 1, 1031, 1, -1, 0.0, 0.0, 0.0},  // 114
    {"SPMTHD", 1, 0, 0, 4, 0.0, 0.0, 0.0},  // 115
    {"SPEXPV", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 116
    {"SPMAXS", 1, 40000, -1, -1, 0.0, 0.0, 0.0},  // 117
    {"PRECIS", 1, 7, 1, 17, 0.0, 0.0, 0.0},  // 118
    {"LOOPOP", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 119
    {"HEUCUT", 1, 0, 0, 2, 0.0, 0.0, 0.0},  // 120
    {"NUMBIN", 1, 0, 0, -1, 0.0, 0.0, 0.0},  // 121
    {"SPBIGM", 2, 0, 0, 0, 1e8, 0.0, -1.0},  // 122
    {"NSLPSV", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 123
    {"FORCEB", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 124
    {"NTHRDS", 1, 1, 0, 32, 0.0, 0.0, 0.0},  // 125
    {"MTMODE", 1, -1, -1, 4, 0.0, 0.0, 0.0},  // 126
    {"BNPBLK", 1, 0, -1, -1, 0.0, 0.0, 0.0},  // 127
    {"BNPHEU", 1, 1, 1, 2, 0.0, 0.0, 0.0},  // 128
    {"REPROD", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 129
    {"CLRAPI", 1, 0, 0, 1, 0.0, 0.0, 0.0},  // 130
    {"SPERRC", 1, 1, 0, 1, 0.0, 0.0, 0.0},  // 131
    {"BASEYR", 1, 2000, -1000000000, -1, 0.0, 0.0, 0.0},  // 132
    {"IPSTRT", 1, 1, -1, 6, 0.0, 0.0, 0.0},  // 133
}};

// Parameter k (1-based).
constexpr const ParamSpec& paramSpec(int k) { return kParamTable[static_cast<std::size_t>(k - 1)]; }
// Gives the upper limit ready for comparison: ITRLIM (9) stores -1 and yields 2147483640, MTMODE
// (126) stores 4 and yields 4. k must be from 1 to kParamCount, since the lookup beneath does no
// range check. Meant for integer rows and HURDLE's flag; a real row yields 0.
constexpr std::int32_t paramIntMax(int k) {
  return paramSpec(k).intMax == -1 ? kNoIntMax : paramSpec(k).intMax;
}
// The real counterpart: CUTOFF (51) stores -1.0 and yields 1e307, RELINT (5) yields its stored
// 1.0. The exact comparison with -1.0 is sound because the table holds that very literal and a
// double represents it exactly. An integer row yields 0.0, so look at the type first.
constexpr double paramRealMax(int k) {
  return paramSpec(k).realMax == -1.0 ? kNoRealMax : paramSpec(k).realMax;
}

// The options whose change makes the generator compile and generate anew.
inline constexpr std::array<int, 20> kCriticalGenOpts = {
    32, 35, 71, 73, 74, 75, 87, 70, 72, 96, 100, 104, 112, 113, 114, 117, 119, 122, 124, 127};

}  // namespace zolma
