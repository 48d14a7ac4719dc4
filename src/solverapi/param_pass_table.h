// The table of library parameters sent before every generation and solve: one
// entry per (row, id) in sending order. A row with several ids or alternatives
// has several entries with the same row number; `when` (null: always) decides
// whether an entry is sent. Integer entries send their value converted to int.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/clocks.h"
#include "base/envstate.h"

namespace zolma {

// Maps the user's settings and the counts of the loaded model to the values of library parameters,
// as one ordered table. An entry names a parameter id and holds functions that read EnvState only
// when called, so the table itself is constant while the values follow the current state. Plain
// settings are passed on or mapped in the entry; those that depend on several settings or on model
// counts go through the paramvalue helpers. Order matters because some ids occur in more than one
// row and the last one sent comes later: 1251 goes out as 1 in row 1 and as p.bcross in row 58.
enum class ParamScope : std::uint8_t { Env, Model, EnvModel, Stoc };
// Values of both types travel as double; a double holds each 32-bit integer exactly, so an Int
// entry loses nothing before its conversion.
enum class ParamType : std::uint8_t { Int, Double };

// The members are plain function pointers, which lambdas without captures convert to, so the whole
// table can be constexpr.
struct ParamPassRow {
  int row;
  int id;
  ParamScope scope;
  ParamType type;
  // Evaluated against the state at the time of the call, so the model counts, modelClass and
  // highestStage must already describe the model about to be solved.
  double (*value)(EnvState&);
  bool (*when)(EnvState&);
};

// The highest row number, not the number of entries: rows 16, 78 and 79 hold several, so a loop
// over the table must use the array's own size.
inline constexpr int kParamPassRows = 79;
// The run limits are sent after this row.
inline constexpr int kRunLimitsAfterRow = 11;

namespace paramvalue {

inline double threads(EnvState& st) { return getuserthreadlimit_(st); }

// Adds one power of two per cut switch, which acts as a bit mask as long as each switch is 0 or 1;
// a 2 would carry into the next bit. 16384 is set in every case. With only gubcts and knpcts on,
// the result is 2 + 64 + 16384 = 16450. Bit 4096 is left out here because row 37 adds it from
// bascts, while row 38 sends the mask without it.
inline double cutMask(const ParameterValues& p) {
  return 2 * p.gubcts + 4 * p.flwcts + 8 * p.lftcts + 16 * p.plocts + 32 * p.discts +
         64 * p.knpcts + 128 * p.latcts + 256 * p.gomcts + 512 * p.cofcts + 1024 * p.gcdcts +
         2048 * p.objcts + 16384;
}

// Turns a level into a mask with bit 0 clear. Level 2 gives (1 << 6) - 2 = 62 and level 7 gives
// 2046. Level 0 and levels outside 1 to 7 fall through to 1022, the same value as level 6.
inline double probing(int level) {
  if (level == 1) return 0;
  if (level >= 2 && level <= 7) return (1 << (level + 4)) - 2;
  return 1022;
}

// Chooses the number of starts; the tests run from the strongest rule to the default, so their
// order decides the result. A model without nonlinear variables gets 1 whatever the settings say.
inline double multistart(EnvState& st) {
  const ParameterValues& p = st.params;
  const LoadedModelCounts& m = st.solver.loaded;
  if (m.nonlinearVariables <= 0) return 1;
  // Multistart and the SLP solver do not go together: the solve says so (message 351,
  // "Multistart will be disabled") and runs one start.
  if (p.nslpsv == 1 && p.multis >= 2) return 1;
  // The size rule below is reached only when both settings are 0; otherwise multis is passed
  // unchanged, including a 0 when nslpsv is nonzero.
  if (p.multis != 0 || p.nslpsv != 0) return p.multis;
  // Small models get 5 starts: 7 rows and 5 columns make 12 and qualify, one more column gives 1.
  // The sum is widened to 64 bits first so that large counts cannot overflow.
  return static_cast<std::int64_t>(m.generatedRows) + m.generatedColumns <= 12 ? 5 : 1;
}

// Gives 1 when one of three conditions holds, otherwise the user's thread limit. A model counts as
// continuous only with neither integer nor nonlinear variables, and lcores matters only for such a
// model. For example, lcores 4 forces 1 on a purely linear model but has no effect once there is
// an integer variable.
inline double threadCount(EnvState& st) {
  const ParameterValues& p = st.params;
  const SolverState& s = st.solver;
  const bool continuous = s.loaded.integerVariables < 1 && s.loaded.nonlinearVariables < 1;
  if ((continuous && p.lcores >= 2) || p.mtmode == 0 || (p.mtmode == 2 && s.modelClass == 1)) {
    return 1;
  }
  return threads(st);
}

// Looks v up in a short list of from/to pairs and returns the first match, or otherwise when none
// fits. For row 53, glbref 2 gives 6 and glbref 7 gives 0.
inline double pick(int v, std::initializer_list<std::pair<int, int>> map, int otherwise) {
  for (const auto& [from, to] : map)
    if (v == from) return to;
  return otherwise;
}

}  // namespace paramvalue

// Wraps an expression in a lambda where st and p are in scope; the (void)p keeps entries that do
// not use p free of unused-variable warnings. Commas inside the expression must stay within
// parentheses, as in the pick calls, or the preprocessor splits the argument.
#define ZP_V(expr) [](EnvState& st) -> double { const ParameterValues& p = st.params; (void)p; return (expr); }
#define ZP_W(expr) [](EnvState& st) -> bool { const ParameterValues& p = st.params; (void)p; return (expr); }

inline constexpr ParamScope kE = ParamScope::Env, kM = ParamScope::Model,
                            kEM = ParamScope::EnvModel, kS = ParamScope::Stoc;
inline constexpr ParamType kI = ParamType::Int, kD = ParamType::Double;

// Keep rows ascending, since the run limits go out after row 11 and later rows replace earlier
// values. With reprod 1, row 79 sends 5369, 5334 and 5301 again after rows 77, 45 and 19, so
// moving it up would lose its settings; any reprod other than 0 or 1 sends neither row 78 nor row
// 79. Rows 10 and 11 split dercmp: 1 gives 2 and 0, 3 gives 0 and 3. Rows 64 and 72 send the same
// id under conditions that exclude each other.
inline constexpr ParamPassRow kParamPassTable[] = {
    {1, 1251, kEM, kI, ZP_V(1), nullptr},
    {2, 5409, kEM, kI, ZP_V(paramvalue::threads(st) != 1 && p.mtmode != 2 ? 1 : 0), nullptr},
    {3, 2550, kEM, kI, ZP_V(1), nullptr},
    {4, 1034, kM, kI, ZP_V(0), nullptr},
    {5, 1562, kEM, kI, ZP_V(p.global), nullptr},
    {6, 1254, kEM, kD, ZP_V(p.flftol), nullptr},
    {7, 2506, kEM, kD, ZP_V(p.fnftol), nullptr},
    {8, 5306, kEM, kD, ZP_V(p.relint), nullptr},
    {9, 2507, kEM, kD, ZP_V(p.noptol), nullptr},
    {10, 2520, kEM, kI, ZP_V(paramvalue::pick(p.dercmp, {{0, 2}, {1, 2}, {2, 1}}, 0)), nullptr},
    {11, 2505, kEM, kI, ZP_V(paramvalue::pick(p.dercmp, {{3, 3}, {4, 1}}, 0)), nullptr},
    {12, 5317, kEM, kI, ZP_V(p.cutapp == 2 ? 5 : 0), nullptr},
    {13, 5318, kEM, kI, ZP_V(paramvalue::pick(p.cutapp, {{1, 1}, {2, 10}}, 0)), nullptr},
    {14, 5305, kEM, kD, ZP_V(p.absint), nullptr},
    {15, 5319, kEM, kI, ZP_V(p.heuris), nullptr},
    {16, 5323, kM, kI, ZP_V(0), ZP_W(p.hurdleSet == 0)},
    {16, 5322, kM, kD, ZP_V(p.hurdle), ZP_W(p.hurdleSet != 0)},
    {17, 5347, kEM, kD, ZP_V(p.iptola), nullptr},
    {18, 5308, kEM, kD, ZP_V(p.iptolr), nullptr},
    {19, 5301, kEM, kI, ZP_V(p.tim2rl), nullptr},
    {20, 5304, kEM, kI, ZP_V(p.nodesl >= 1 && p.nodesl <= 6 ? p.nodesl : 4), nullptr},
    {21, 2509, kEM, kI, ZP_V(p.nsteep), nullptr},
    {22, 2508, kEM, kI, ZP_V(p.ncrash), nullptr},
    {23, 2510, kEM, kI, ZP_V(p.nslpdr), nullptr},
    {24, 2511, kEM, kI, ZP_V(p.selcon), nullptr},
    {25, 5303, kEM, kI, ZP_V(paramvalue::probing(p.prblvl)), nullptr},
    {26, 1041, kEM, kI, ZP_V(p.reduce != 0 ? 126 : 0), nullptr},
    {27, 1029, kEM, kI, ZP_V(p.scalem), nullptr},
    {28, 1031, kEM, kI, ZP_V(paramvalue::pick(p.primpr, {{1, 1}, {2, 0}}, -1)), nullptr},
    {29, 1037, kEM, kI, ZP_V(paramvalue::pick(p.dualpr, {{1, 0}, {2, 1}, {3, 2}, {4, 3}}, -1)),
     nullptr},
    {30, 5326, kEM, kI, ZP_V(p.brandr), nullptr},
    {31, 5335, kEM, kI, ZP_V(p.branpr != 0 ? 4 : 0), nullptr},
    {32, 5324, kEM, kI, ZP_V(p.strong), nullptr},
    {33, 5328, kEM, kI,
     ZP_V(st.solver.modelClass >= 4 && st.solver.modelClass <= 6 ? 3 : p.reoptb), nullptr},
    {34, 5327, kEM, kI, ZP_V(p.reoptx), nullptr},
    {35, 5309, kEM, kI, ZP_V(p.maxctp), nullptr},
    {36, 5311, kEM, kD, ZP_V(p.rctlim), nullptr},
    {37, 5314, kEM, kI, ZP_V(paramvalue::cutMask(p) + 4096 * p.bascts), nullptr},
    {38, 5315, kEM, kI, ZP_V(paramvalue::cutMask(p)), nullptr},
    {39, 2521, kEM, kI, ZP_V(paramvalue::multistart(st)), nullptr},
    {40, 2519, kM, kI, ZP_V(p.useqpr), nullptr},
    {41, 2514, kM, kI, ZP_V(p.global == 1 || st.solver.highestStage > 0 ? 1 : p.lnrise), nullptr},
    {42, 5338, kM, kD, ZP_V(p.lnbigm), nullptr},
    {43, 5339, kM, kD, ZP_V(p.lndlta), nullptr},
    {44, 5310, kM, kI, ZP_V(p.maxctr), nullptr},
    {45, 5334, kM, kI, ZP_V(p.humntm), nullptr},
    {46, 1027, kM, kI, ZP_V(p.decomp == 1 ? 2 : 1), nullptr},
    {47, 6400, kEM, kD, ZP_V(p.glbopt), nullptr},
    {48, 6404, kEM, kD, ZP_V(p.glbdlt), nullptr},
    {49, 6405, kEM, kD, ZP_V(p.glbvbd), nullptr},
    {50, 6417, kEM, kI, ZP_V(p.glbubd), nullptr},
    {51, 6408, kEM, kI, ZP_V(p.glbbrn), nullptr},
    {52, 6412, kEM, kI, ZP_V(p.glbbxs), nullptr},
    {53, 6414, kEM, kI, ZP_V(paramvalue::pick(p.glbref, {{1, 2}, {2, 6}, {3, 18}}, 0)), nullptr},
    {54, 1552, kEM, kI, ZP_V(p.dbgcld), nullptr},
    {55, 1553, kEM, kI, ZP_V(p.dbgwrm), nullptr},
    {56, 2524, kEM, kI, ZP_V(p.lcrash), nullptr},
    {57, 1256, kEM, kI, ZP_V(1 - p.bcross), nullptr},
    {58, 1251, kEM, kI, ZP_V(p.bcross), nullptr},
    {59, 1257, kEM, kD, ZP_V(p.loptol), nullptr},
    {60, 2526, kEM, kI, ZP_V(p.secord), nullptr},
    {61, 5355, kEM, kD, ZP_V(p.bigmvl), nullptr},
    {62, 1032, kEM, kI, ZP_V(p.refraq != 0 ? p.refraq : 200), nullptr},
    {63, 6619, kM, kI, ZP_V(7), ZP_W(st.core.traceLevel > 0)},
    {64, 6641, kS, kD, ZP_V(p.spbigm), ZP_W(st.solver.highestStage == -1)},
    {65, 6601, kS, kI, ZP_V(p.spsmsz), ZP_W(st.solver.highestStage >= 0)},
    {66, 6611, kS, kI, ZP_V(st.solver.sampleSizesGiven != 0 ? 0 : p.spscon),
     ZP_W(st.solver.highestStage >= 0)},
    {67, 6602, kS, kI, ZP_V(p.spseed), ZP_W(st.solver.highestStage >= 0)},
    {68, 6603, kS, kI, ZP_V(p.spmthd - 1), ZP_W(st.solver.highestStage >= 0)},
    {69, 6632, kS, kI, ZP_V(p.spmthd == 2 || p.spmthd == 4 ? 1 : 0),
     ZP_W(st.solver.highestStage >= 0)},
    {70, 6609, kS, kI, ZP_V(p.spexpv), ZP_W(st.solver.highestStage >= 0)},
    {71, 6613, kS, kI, ZP_V(p.spmaxs), ZP_W(st.solver.highestStage >= 0)},
    {72, 6641, kS, kD, ZP_V(p.spbigm), ZP_W(st.solver.highestStage >= 0)},
    {73, 2501, kEM, kI, ZP_V(p.nslpsv != 0 ? 8 : 9), nullptr},
    {74, 1048, kEM, kI, ZP_V(paramvalue::threadCount(st)), nullptr},
    {75, 1049, kEM, kI, ZP_V(p.mtmode), nullptr},
    {76, 8016, kEM, kI, ZP_V(paramvalue::pick(p.bnpblk, {{-1, 4}, {1, 5}}, p.bnpheu)), nullptr},
    {77, 5369, kM, kI, ZP_V(p.heucut), nullptr},
    {78, 5383, kEM, kD, ZP_V(-1.0), ZP_W(p.reprod == 0)},
    {78, 5397, kM, kI, ZP_V(0), ZP_W(p.reprod == 0)},
    {78, 2545, kEM, kI, ZP_V(-1), ZP_W(p.reprod == 0)},
    {79, 5369, kM, kI, ZP_V(2), ZP_W(p.reprod == 1)},
    {79, 5383, kEM, kD, ZP_V(0.0), ZP_W(p.reprod == 1)},
    {79, 5334, kM, kI, ZP_V(0), ZP_W(p.reprod == 1)},
    {79, 5301, kEM, kI, ZP_V(0), ZP_W(p.reprod == 1)},
    {79, 5397, kM, kI, ZP_V(2), ZP_W(p.reprod == 1)},
    {79, 2545, kEM, kI, ZP_V(400), ZP_W(p.reprod == 1)},
};

#undef ZP_V
#undef ZP_W

}  // namespace zolma
