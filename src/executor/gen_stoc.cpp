// The stochastic declarations of generation runs: stages of variables and rows,
// sample sizes, parametric distributions, outcome tables, attribute tables and
// correlations. They fill the stochastic records (core/stoc_state.h) and
// the STGREC list of the run.
#include <cmath>
#include <string>

#include "compiler/opcodes.h"
#include "base/element.h"
#include "base/envstate.h"
#include "base/mem_constants.h"
#include "core/names.h"
#include "core/sets_access.h"
#include "core/vararrays.h"
#include "executor/gen_internal.h"
#include "executor/gen_stoc.h"
#include "executor/heaptext.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/xecutes.h"
#include "core/stoc_stages.h"

namespace zolma {

namespace {

constexpr std::int32_t kOpEndRowCode = 0;
constexpr double kWhole = 1e-6;
constexpr std::int64_t kStgrecFloor = 64;
constexpr std::int32_t kInstanceKind = 8, kEntryKind = 9, kChanceKind = 10;
constexpr std::int32_t kOpSpChance = 253;

// Executor error codes of the stochastic declarations.
enum : std::int32_t {
  kErrStageUse = 80, kErrStageValue = 81, kErrStageTwice = 82, kErrDistUse = 83,
  kErrNameLong = 84, kErrNameUsed = 85, kErrDistParam = 86, kErrOutcomeUse = 87,
  kErrTableUnknown = 88, kErrOutcomeCount = 89, kErrRndvUse = 90, kErrRndvCount = 91,
  kErrNotRandom = 92, kErrRandomTwice = 93, kErrInstUse = 94, kErrSampleUse = 95,
  kErrCorrelation = 96, kErrCorrelationMix = 102, kErrDistTable = 103, kErrRowCount = 58,
  kErrChanceUse = 111, kErrChanceUsed = 112, kErrChanceUnknown = 113,
};

// The opcode is the search key, kind becomes word 1 of the distribution record, and params is the
// number of stack entries that must stand below the variable.
struct Kind {
  std::int32_t op, kind, params;
};
// Parametric kinds: opcode, kind, parameter count.
constexpr Kind kParametric[] = {
    {-29, 2, 2},  {-35, 3, 2},  {-36, 4, 3},  {-37, 5, 2},  {-38, 6, 1},  {-39, 7, 1},
    {-40, 8, 1},  {-41, 9, 2},  {-42, 10, 1}, {-43, 11, 3}, {-44, 12, 1}, {-45, 13, 2},
    {-46, 14, 1}, {-47, 15, 2}, {-48, 16, 2}, {-49, 17, 2}, {-50, 18, 2}, {-51, 19, 2},
    {-52, 20, 2}, {-53, 21, 2}, {-54, 22, 2}, {-55, 23, 1}, {-56, 24, 2}, {-57, 25, 1},
    {-64, 26, 3}, {-66, 27, 1},
};

const Kind* parametricKind(std::int32_t op) {
  for (const Kind& k : kParametric)
    if (k.op == op) return &k;
  return nullptr;
}

// Accepts a value whose distance from its truncation is at most kWhole: 3.0000005 gives 3, 3.5 is
// refused. The negated comparison also turns away NaN. On false n keeps its old contents.
bool integral(double x, std::int32_t& n) {
  if (!(std::fabs(x) <= kLargestCount)) return false;
  const double t = std::trunc(x);
  if (std::fabs(x - t) > kWhole) return false;
  n = static_cast<std::int32_t>(t);
  return true;
}

StochasticData& sp(EnvState& st) { return st.solver.stoc; }

// Stage word of each variable: kUnsetMark before a declaration, the stage itself for an ordinary
// variable, -(stage + 1) for a random one.
BlockRef varStage(Workspace& ws, EnvState& st) { return BlockRef(ws, st, st.model.vars.stage, 2); }
// Binding entry number of each variable, 0 while it has no distribution. parametric and
// tableVariables notice a second binding by it.
BlockRef varDist(Workspace& ws, EnvState& st) { return BlockRef(ws, st, st.model.vars.stage2, 2); }

// The tests for a registered stage and an existing block come first, because the stage words can
// be read only when the block is there.
bool isRandom(Workspace& ws, EnvState& st, std::int32_t v) {
  return st.solver.highestStage >= 0 && st.model.vars.stage > 0 && v > 0 &&
         varStage(ws, st).getInt(v) < 0;
}

// A text operand upper-cased; false when longer than a name.
bool nameOf(Workspace& ws, EnvState& st, const ExecutorFrame& f, std::int32_t k, std::string& out) {
  const BlockHandle h = f.stack.ref[k];
  const std::int64_t n = std::min<std::int64_t>(heapstringlength_(ws, st, h),
                                                static_cast<std::int64_t>(f.stack.value[k]));
  const BlockRef text(ws, st, h, 1);
  out.clear();
  for (std::int64_t i = 1; i <= n; ++i) out += upper_(text.getChar(i));
  return std::ssize(out) <= kNameWidth;
}

std::int32_t nameKind(Workspace& ws, EnvState& st, const std::string& name, std::int32_t& number) {
  std::int32_t kind = 0;
  fndnmm_(ws, st, name, kind, number);
  return kind;
}

bool addName(Workspace& ws, EnvState& st, NameStore& n, const std::string& name) {
  int status = 0;
  add_name_hash_(ws, st, n.nameBlock, n.nameCount, n.nameCapacity, name,
                 static_cast<std::int32_t>(name.size()), n.hashBlock, n.hashSize, status);
  return status == 0;
}

// A new distribution instance with its record; its number is returned.
std::int32_t addInstance(Workspace& ws, EnvState& st, const std::string& name,
                         const std::vector<double>& record) {
  // The name goes in first, so a failed add leaves the record lists untouched. Instance numbers
  // index distStart, so names and starts must grow together, one start for each name.
  if (!addName(ws, st, st.model.distributionNames, name)) return 0;
  StochasticData& d = sp(st);
  d.distStart.push_back(static_cast<std::int32_t>(d.distParams.size()) + 1);
  d.distParams.insert(d.distParams.end(), record.begin(), record.end());
  return st.model.distributionNames.nameCount;
}

// A new binding entry; its number is returned.
std::int32_t addEntry(Workspace& ws, EnvState& st, const std::string& name,
                      const std::vector<std::int32_t>& entry) {
  // Name number and bindStart position must agree, as in addInstance. Word 1 of an entry is the
  // distribution instance; the rest is laid out by the caller: parametric adds the variable,
  // tableInstance a count and slots, attributeTable a signed attribute or variable.
  if (!addName(ws, st, st.model.liveDistributionNames, name)) return 0;
  StochasticData& d = sp(st);
  d.bindStart.push_back(static_cast<std::int32_t>(d.bindData.size()) + 1);
  d.bindData.insert(d.bindData.end(), entry.begin(), entry.end());
  return st.model.liveDistributionNames.nameCount;
}

double& distWord(EnvState& st, std::int32_t instance, std::int32_t k) {
  StochasticData& d = sp(st);
  // Instance and word number are both 1-based, hence the 2 taken off: start 5 and k = 1 give index
  // 4. The reference points into distParams and goes stale once a record is added.
  return d.distParams[static_cast<std::size_t>(d.distStart[static_cast<std::size_t>(instance - 1)] + k - 2)];
}

// The end of a statement: LINEMARKs, then the ENDROW and its row-type word.
Step finish(Workspace& ws, ExecutorFrame& f) {
  stepOverLinemarks(ws, f);
  // ENDROW is stepped over rather than run, and f.ip ends on its row-type word. When something
  // else follows, f.ip stays where stepOverLinemarks left it.
  if (f.ip + 1 <= f.iend && codeAt(ws, f, f.ip + 1) == kOpEndRowCode) f.ip += 2;
  f.stack.depth = 0;
  leaveRow(f);
  return Step::kNext;
}

bool endRowFollows(const Workspace& ws, const ExecutorFrame& f) {
  const std::int32_t next = nextPastLinemarks(ws, f);
  return next <= f.iend && codeAt(ws, f, next) == kOpEndRowCode;
}

Step registerStage(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t stage) {
  // Status 3 is a refused stage number; any other nonzero status is reported as lack of memory.
  std::int32_t status = 0;
  setthestage_(ws, st, stage, status);
  if (status == 3) return stopWith(f, kErrStageValue);
  return status == 0 ? Step::kNext : stopWith(f, kErrNoMemory);
}

// @SPSTGVAR( stage, variable) and @SPSTGRNDV( stage, variable).
Step stageOfVariable(Workspace& ws, EnvState& st, ExecutorFrame& f, bool random) {
  const OperandStack& s = f.stack;
  if (s.depth != 2 || s.type[1] != kTypeNumber || s.type[2] != kTypeVariable || !endRowFollows(ws, f))
    return stopWith(f, kErrStageUse);
  std::int32_t stage = 0;
  if (!integral(s.value[1], stage) || stage < (random ? 1 : 0)) return stopWith(f, kErrStageValue);
  // Registering comes before the first use of varStage, since it is the first stage that makes the
  // blocks.
  if (registerStage(ws, st, f, stage) == Step::kStop) return Step::kStop;
  const std::int32_t v = std::abs(s.ref[2]);
  if (varStage(ws, st).getInt(v) != kUnsetMark) return stopWith(f, kErrStageTwice);
  // The sign tells the two sorts apart: a random variable of stage 2 is stored as -3, an ordinary
  // one as 2. The extra 1 puts random variables at -2 and below.
  varStage(ws, st).putInt(v, random ? -(stage + 1) : stage);
  return Step::kNext;
}

// @SPSTGROW( stage, row): an STGREC entry for the structural analyzer.
Step stageOfRow(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const OperandStack& s = f.stack;
  const std::int32_t top = s.depth;
  if (top < 2 || s.type[top] != kTypeRowRef || !endRowFollows(ws, f)) return stopWith(f, kErrStageUse);
  const std::int32_t rowName = s.ref[top];
  const RowArrays& r = st.model.rows;
  const std::int32_t n = r.nameIndexCounts > 0 ? BlockRef(ws, st, r.nameIndexCounts, 2).getInt(rowName) : 0;
  // A row name with two subscripts needs depth 4: the stage, two index values and the row
  // reference on top. Without a count block n is 0 and the depth must be 2.
  if (top != n + 2) return stopWith(f, kErrRowCount);
  if (s.type[1] != kTypeNumber) return stopWith(f, kErrStageUse);
  std::int32_t stage = 0;
  if (!integral(s.value[1], stage) || stage < 0 || stage > stageLimit(st))
    return stopWith(f, kErrStageValue);
  std::vector<std::int32_t> values(static_cast<std::size_t>(n));
  for (std::int32_t j = 0; j < n; ++j) {
    if (!integral(s.value[j + 2], values[static_cast<std::size_t>(j)])) return stopWith(f, kErrStageUse);
  }
  ExecutorWorkingBlocks& b = *f.blocks;
  // An entry takes n + 3 words: row name, stage, n values and model line. The fourth extra word is
  // for the closing 0.
  if (!growBuffer(b.stgrec, f.stgrecCapacity, f.stgrecCount + n + 4, kStgrecFloor))
    return stopWith(f, kErrBufferMemory);
  _IPUTCM(b.stgrec, ++f.stgrecCount, rowName);
  _IPUTCM(b.stgrec, ++f.stgrecCount, stage);
  for (std::int32_t v : values) _IPUTCM(b.stgrec, ++f.stgrecCount, v);
  _IPUTCM(b.stgrec, ++f.stgrecCount, f.lineno);
  // The closing 0 is written past the count, so the next entry overwrites it and only the end of
  // the list carries one.
  _IPUTCM(b.stgrec, f.stgrecCount + 1, 0);
  return Step::kNext;
}

// @SPSAMPSIZE( stage, size).
Step sampleSize(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const OperandStack& s = f.stack;
  double a = 0.0, b = 0.0;
  if (s.depth != 2 || !knownArgument(ws, st, f, 1, a) || !knownArgument(ws, st, f, 2, b) ||
      !endRowFollows(ws, f))
    return stopWith(f, kErrSampleUse);
  std::int32_t stage = 0, size = 0;
  if (!integral(a, stage) || stage < 1) return stopWith(f, kErrStageValue);
  if (registerStage(ws, st, f, stage) == Step::kStop) return Step::kStop;
  if (!integral(b, size)) return stopWith(f, kErrSampleUse);
  sp(st).sampleSize[static_cast<std::size_t>(stage)] = size;
  st.solver.sampleSizesGiven = kTrue;
  return Step::kNext;
}

// The parameter rule of a parametric kind; false with the failing value.
bool parametersValid(std::int32_t kind, const double* p, double& bad) {
  auto fail = [&bad](double v) { bad = v; return false; };
  std::int32_t n = 0;
  switch (kind) {
    case 2: return p[1] >= 0 || fail(p[1]);
    case 3: return p[0] <= p[1] || fail(p[1]);
    case 4:
      // p[0] and p[1] are the ends of a range and p[2] must lie within it: 0, 10, 12 fails and
      // reports 12.
      if (p[0] > p[1]) return fail(p[1]);
      if (p[0] > p[2] || p[2] > p[1]) return fail(p[2]);
      return true;
    case 5:
      if (!integral(p[0], n) || n < 0) return fail(p[0]);
      return (p[1] >= 0 && p[1] <= 1) || fail(p[1]);
    case 6: case 7: case 8: case 12: return p[0] > 0 || fail(p[0]);
    case 9: case 15: case 17: case 22: case 24:
      if (!(p[0] > 0)) return fail(p[0]);
      return p[1] > 0 || fail(p[1]);
    case 10: return (p[0] >= 0 && p[0] <= 1) || fail(p[0]);
    case 11:
      // Three nonnegative whole numbers, the second and third no larger than the first: 20, 5, 8
      // passes, 20, 25, 8 fails. The first is reported whichever rule fails.
      for (int k = 0; k < 3; ++k)
        if (!integral(p[k], n) || n < 0) return fail(p[0]);
      return (p[1] <= p[0] && p[2] <= p[0]) || fail(p[0]);
    case 13:
      if (!(p[0] >= 0)) return fail(p[0]);
      return (p[1] >= 0 && p[1] <= 1) || fail(p[1]);
    case 14: return (p[0] > 0 && p[0] < 1) || fail(p[0]);
    case 16: case 18: case 19: case 20: case 21: return p[1] > 0 || fail(p[1]);
    case 26:
      if (!integral(p[0], n) || n < 0) return fail(p[0]);
      if (!(p[1] > 0)) return fail(p[1]);
      return p[2] > 0 || fail(p[2]);
    case 27: return (p[0] >= 0.2 && p[0] <= 2.0) || fail(p[0]);
    default: return fail(p[0]);  // stable Paretian and Wilcoxon are refused
  }
}

// @SPDISTNORM( p1, .., variable) and its sisters.
Step parametric(Workspace& ws, EnvState& st, ExecutorFrame& f, const Kind& k) {
  const OperandStack& s = f.stack;
  if (s.depth != k.params + 1 || s.type[s.depth] != kTypeVariable) return stopWith(f, kErrDistUse);
  const std::int32_t v = std::abs(s.ref[s.depth]);
  if (!isRandom(ws, st, v)) return stopWith(f, kErrNotRandom);
  if (varDist(ws, st).getInt(v) != 0) return stopWith(f, kErrRandomTwice);
  double p[3] = {0.0, 0.0, 0.0};
  for (std::int32_t j = 0; j < k.params; ++j) {
    if (!knownArgument(ws, st, f, j + 1, p[j])) return stopWith(f, kErrDistUse);
  }
  double bad = 0.0;
  if (!parametersValid(k.kind, p, bad)) {
    f.eerr->d[0] = bad;
    return stopWith(f, kErrDistParam);
  }
  // The number is worked out ahead because it doubles as the name: instance 7 is called "7", and
  // its entry 9 is called "7_9". This holds only while addName raises the count by one.
  const std::int32_t instance = st.model.distributionNames.nameCount + 1;
  std::vector<double> record{static_cast<double>(k.kind)};
  record.insert(record.end(), p, p + k.params);
  if (addInstance(ws, st, std::to_string(instance), record) == 0) return stopWith(f, kErrNoMemory);
  const std::int32_t entry = st.model.liveDistributionNames.nameCount + 1;
  if (addEntry(ws, st, std::to_string(instance) + "_" + std::to_string(entry), {instance, v}) == 0)
    return stopWith(f, kErrNoMemory);
  varDist(ws, st).putInt(v, entry);
  return Step::kNext;
}

Step nameUsed(ExecutorFrame& f, const std::string& name) {
  // Blanks wipe out an earlier, longer name. The copy has no bound of its own, so the name must
  // fit t1; callers get it from nameOf, which limits it to kNameWidth.
  f.eerr->t1.fill(' ');
  std::copy(name.begin(), name.end(), f.eerr->t1.begin());
  return stopWith(f, kErrNameUsed);
}

Step nameError(ExecutorFrame& f, std::int32_t code, const std::string& name) {
  f.eerr->t1.fill(' ');
  std::copy(name.begin(), name.end(), f.eerr->t1.begin());
  return stopWith(f, code);
}

// @SPTABLESHAPE( 'NAME', outcomes, random variables).
Step tableShape(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const OperandStack& s = f.stack;
  double mv = 0.0, rv = 0.0;
  if (s.depth != 3 || s.type[1] != kTypeText || !knownArgument(ws, st, f, 2, mv) ||
      !knownArgument(ws, st, f, 3, rv))
    return stopWith(f, kErrDistUse);
  std::string name;
  if (!nameOf(ws, st, f, 1, name)) return stopWith(f, kErrNameLong);
  std::int32_t number = 0;
  if (nameKind(ws, st, name, number) != 0) return nameUsed(f, name);
  std::int32_t m = 0, r = 0;
  if (!integral(mv, m) || m < 1) {
    f.eerr->d[0] = mv;
    return stopWith(f, kErrDistParam);
  }
  if (!integral(rv, r) || r < 1) {
    f.eerr->d[0] = rv;
    return stopWith(f, kErrDistParam);
  }
  // Record of an outcome table: word 1 is 1 as its mark, then the number of variables, the number
  // of outcomes and the count of values given so far. The m groups of r + 1 values follow, so 3
  // outcomes of 2 variables take 4 + 9 = 13 words.
  std::vector<double> record{1.0, static_cast<double>(r), static_cast<double>(m), 0.0};
  record.resize(4 + static_cast<std::size_t>(m) * static_cast<std::size_t>(r + 1), 0.0);
  return addInstance(ws, st, name, record) != 0 ? Step::kNext : stopWith(f, kErrNoMemory);
}

// The outcome-table instance of a name, 0 when the name is not one.
std::int32_t outcomeTable(Workspace& ws, EnvState& st, const std::string& name) {
  std::int32_t number = 0;
  if (nameKind(ws, st, name, number) != kInstanceKind) return 0;
  // A distribution that is not an outcome table comes back negative, so the caller can tell a
  // wrong kind from an unknown name. Parametric records start with 2 or more and attribute tables
  // with 0.
  return distWord(st, number, 1) == 1.0 ? number : -number;
}

// @SPTABLEOUTC( 'NAME', values...).
Step tableOutcomes(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const OperandStack& s = f.stack;
  if (s.depth < 2 || s.type[1] != kTypeText) return stopWith(f, kErrOutcomeUse);
  std::vector<double> values;
  for (std::int32_t k = 2; k <= s.depth; ++k) {
    double x = 0.0;
    if (!knownArgument(ws, st, f, k, x)) return stopWith(f, kErrOutcomeUse);
    values.push_back(x);
  }
  std::string name;
  if (!nameOf(ws, st, f, 1, name)) return stopWith(f, kErrNameLong);
  const std::int32_t t = outcomeTable(ws, st, name);
  // A parametric or attribute instance has no outcome area to fill.
  if (t == 0) return nameError(f, kErrTableUnknown, name);
  if (t < 0) return stopWith(f, kErrOutcomeUse);
  const auto r = static_cast<std::int32_t>(distWord(st, t, 2));
  const auto m = static_cast<std::int32_t>(distWord(st, t, 3));
  const auto given = static_cast<std::int32_t>(distWord(st, t, 4));
  // Values may arrive in pieces over several statements. With 9 places and 6 filled, three more
  // fit and four are refused. The product is taken in 64 bits.
  if (given + std::ssize(values) > static_cast<std::int64_t>(m) * (r + 1)) return nameError(f, kErrOutcomeCount, name);
  std::int32_t j = given;
  for (double x : values) {
    ++j;
    // The first value of each group of r + 1 is the probability of the outcome. With two variables
    // these are values 1, 4 and 7; the others are not range-checked.
    if (j % (r + 1) == 1 && (x < -kWhole || x > 1 + kWhole)) {
      f.eerr->d[0] = x;
      return stopWith(f, kErrDistParam);
    }
    distWord(st, t, 4 + j) = x;
  }
  // The count moves only after every value passed, so values stored before a failure do not count.
  distWord(st, t, 4) = j;
  return Step::kNext;
}

// @SPTABLEINST( 'DISTNAME', 'INSTNAME').
Step tableInstance(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const OperandStack& s = f.stack;
  if (s.depth != 2 || s.type[1] != kTypeText || s.type[2] != kTypeText) return stopWith(f, kErrInstUse);
  std::string dist, inst;
  if (!nameOf(ws, st, f, 1, dist) || !nameOf(ws, st, f, 2, inst)) return stopWith(f, kErrNameLong);
  std::int32_t number = 0;
  if (nameKind(ws, st, dist, number) != kInstanceKind) return nameError(f, kErrTableUnknown, dist);
  std::int32_t other = 0;
  if (nameKind(ws, st, inst, other) != 0) return nameUsed(f, inst);
  std::vector<std::int32_t> entry{number, 0};
  // Entry for a table of 2 variables: instance, count 0, -1, -1. Each -1 is a slot that
  // tableVariables fills; for other distributions the entry stays at two words.
  if (distWord(st, number, 1) == 1.0) entry.resize(2 + static_cast<std::size_t>(distWord(st, number, 2)), -1);
  return addEntry(ws, st, inst, entry) != 0 ? Step::kNext : stopWith(f, kErrNoMemory);
}

// @SPTABLERNDV( 'INSTNAME', variables...).
Step tableVariables(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const OperandStack& s = f.stack;
  if (s.depth < 2 || s.type[1] != kTypeText) return stopWith(f, kErrRndvUse);
  std::string name;
  if (!nameOf(ws, st, f, 1, name)) return stopWith(f, kErrNameLong);
  std::int32_t entry = 0;
  if (nameKind(ws, st, name, entry) != kEntryKind) return nameError(f, kErrTableUnknown, name);
  StochasticData& d = sp(st);
  // bindStart is 1-based, while this is the 0-based index of the entry's first word. That word
  // holds the instance, the next the number of variables bound so far, and the variables follow.
  const std::size_t at = static_cast<std::size_t>(d.bindStart[static_cast<std::size_t>(entry - 1)] - 1);
  const std::int32_t instance = d.bindData[at];
  // Only the instances of outcome tables take variables this way.
  if (distWord(st, instance, 1) != 1.0) return stopWith(f, kErrRndvUse);
  const auto r = static_cast<std::int32_t>(distWord(st, instance, 2));
  const std::int32_t assigned = d.bindData[at + 1];
  // Checked for the whole statement before the loop, so the writes below cannot run past the r
  // slots into the next entry.
  if (assigned + s.depth - 1 > r) return nameError(f, kErrRndvCount, name);
  for (std::int32_t k = 2; k <= s.depth; ++k) {
    if (s.type[k] != kTypeVariable) return stopWith(f, kErrRndvUse);
    const std::int32_t v = std::abs(s.ref[k]);
    if (!isRandom(ws, st, v)) return stopWith(f, kErrNotRandom);
    // This also catches a variable listed twice in one statement, as its first occurrence has
    // already stored the entry number.
    if (varDist(ws, st).getInt(v) != 0) return stopWith(f, kErrRandomTwice);
    d.bindData[at + 2 + static_cast<std::size_t>(d.bindData[at + 1]++)] = v;
    varDist(ws, st).putInt(v, entry);
  }
  return Step::kNext;
}

// The set of an attribute and that set's parent count (0 for a primitive set).
void attributeShape(Workspace& ws, EnvState& st, std::int32_t a, std::int32_t& set, std::int32_t& parents) {
  const SetTables& t = st.model.sets;
  set = intAt(ws, st, t.idownr, a);
  // The distance between two neighbouring starts is the count: starts 5 and 7 give 2 parents. The
  // start list therefore needs one word beyond the last set.
  parents = intAt(ws, st, t.dependencyStart, set + 1) - intAt(ws, st, t.dependencyStart, set);
}

std::string attributeName(Workspace& ws, EnvState& st, std::int32_t a) {
  return std::string(storedName(ws, st, st.model.kaname, a));
}

// @SPDISTTABLE( outcomes, random variables [, probabilities]).
Step attributeTable(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const OperandStack& s = f.stack;
  const std::int32_t n = s.depth;
  if ((n != 2 && n != 3) || s.type[1] != kTypeAttribute || (n == 3 && s.type[3] != kTypeAttribute))
    return stopWith(f, kErrDistTable);
  const std::int32_t outcomes = s.ref[1];
  const std::int32_t prob = n == 3 ? s.ref[3] : 0;
  std::int32_t set = 0, parents = 0;
  attributeShape(ws, st, outcomes, set, parents);
  std::int32_t bound = 0;
  // Two pairings are allowed: outcomes over a set with two parents go with an attribute, outcomes
  // over a primitive set with one variable. The sign of bound keeps them apart, positive for the
  // attribute, negative for the variable.
  if (parents == 2 && s.type[2] == kTypeAttribute) {
    bound = s.ref[2];
  } else if (parents == 0 && s.type[2] == kTypeVariable) {
    bound = -std::abs(s.ref[2]);
  } else {
    return stopWith(f, kErrDistTable);
  }
  // Attributes X and P give the table name X_P, X alone gives X. Statements naming the same pair
  // thus share one instance.
  std::string table = attributeName(ws, st, outcomes);
  if (prob != 0) table += "_" + attributeName(ws, st, prob);
  if (std::ssize(table) > kNameWidth) return stopWith(f, kErrDistTable);
  std::int32_t instance = 0;
  if (nameKind(ws, st, table, instance) != kInstanceKind) {
    // The leading 0 marks an attribute table. Then come the outcome attribute, the probability
    // attribute or 0, and the number of entries made from it.
    instance = addInstance(ws, st, table, {0.0, static_cast<double>(outcomes), static_cast<double>(prob), 0.0});
    if (instance == 0) return stopWith(f, kErrNoMemory);
  }
  // Raising the use count gives each entry a name of its own: X_P_1 for the first statement, X_P_2
  // for the second.
  const auto count = static_cast<std::int32_t>(++distWord(st, instance, 4));
  const std::string entryName = table + "_" + std::to_string(count);
  if (std::ssize(entryName) > kNameWidth) return stopWith(f, kErrDistTable);
  const std::int32_t entry = addEntry(ws, st, entryName, {instance, bound});
  if (entry == 0) return stopWith(f, kErrNoMemory);
  // The table may come before the stage declarations of its variables: the first
  // stage, which every stochastic model has, makes the blocks the binding goes into.
  if (st.solver.highestStage < 0 && registerStage(ws, st, f, 0) == Step::kStop) return Step::kStop;
  if (bound < 0) {
    varDist(ws, st).putInt(-bound, entry);
    return Step::kNext;
  }
  const std::int32_t c = attributeMembers(ws, st, bound);
  for (std::int32_t j = 1; j <= c; ++j) varDist(ws, st).putInt(attributeElement(ws, st, bound, j), entry);
  return Step::kNext;
}

// @SPCORRPEARSON( v1, v2, r), @SPCORRKENDALL(, @SPCORRSPEARMAN(.
Step correlation(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t type) {
  StochasticData& d = sp(st);
  // A negative type means that no correlation is declared yet. The first accepted statement fixes
  // the type, and a different one is refused from then on.
  if (d.correlationType >= 0 && d.correlationType != type) return stopWith(f, kErrCorrelationMix);
  const OperandStack& s = f.stack;
  if (s.depth != 3) return stopWith(f, kErrStageUse);
  double r = 0.0;
  if (s.type[1] != kTypeVariable || s.type[2] != kTypeVariable || !knownArgument(ws, st, f, 3, r))
    return stopWith(f, kErrDomainFunction);
  const std::int32_t a = std::abs(s.ref[1]), b = std::abs(s.ref[2]);
  if (!(r >= -1 && r <= 1) || a == b) {
    f.eerr->i[0] = a;
    f.eerr->i[1] = b;
    f.eerr->d[0] = r;
    return stopWith(f, kErrCorrelation);
  }
  d.correlationType = type;
  d.correlations.insert(d.correlations.end(), {static_cast<double>(a), static_cast<double>(b), r});
  return Step::kNext;
}

// A text operand as written.
std::string textOf(Workspace& ws, EnvState& st, const ExecutorFrame& f, std::int32_t k) {
  const BlockHandle h = f.stack.ref[k];
  const std::int64_t n = std::min<std::int64_t>(heapstringlength_(ws, st, h),
                                                static_cast<std::int64_t>(f.stack.value[k]));
  const BlockRef text(ws, st, h, 1);
  std::string out;
  for (std::int64_t i = 1; i <= n; ++i) out += text.getChar(i);
  return out;
}

// @SPCHANCE( 'SET', row): the row joins the set (a CHNREC entry).
Step chanceRow(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const OperandStack& s = f.stack;
  const std::int32_t top = s.depth;
  if (top < 2 || s.type[top] != kTypeRowRef) return stopWith(f, kErrChanceUse);
  const std::int32_t rowName = s.ref[top];
  const RowArrays& r = st.model.rows;
  const std::int32_t n = r.nameIndexCounts > 0 ? BlockRef(ws, st, r.nameIndexCounts, 2).getInt(rowName) : 0;
  if (top != n + 2) return stopWith(f, kErrRowCount);
  if (s.type[1] != kTypeText) return stopWith(f, kErrChanceUse);
  std::int32_t set = 0;
  if (nameKind(ws, st, textOf(ws, st, f, 1), set) != kChanceKind) return stopWith(f, kErrChanceUnknown);
  std::vector<std::int32_t> values(static_cast<std::size_t>(n));
  for (std::int32_t j = 0; j < n; ++j) {
    if (!integral(s.value[j + 2], values[static_cast<std::size_t>(j)])) return stopWith(f, kErrChanceUse);
  }
  ExecutorWorkingBlocks& b = *f.blocks;
  // Same entry form as STGREC, with the set number in the second word: n + 3 words counted and a
  // closing 0 that the next entry overwrites.
  if (!growBuffer(b.chnrec, f.chnrecCapacity, f.chnrecCount + n + 4, kStgrecFloor))
    return stopWith(f, kErrBufferMemory);
  _IPUTCM(b.chnrec, ++f.chnrecCount, rowName);
  _IPUTCM(b.chnrec, ++f.chnrecCount, set);
  for (std::int32_t v : values) _IPUTCM(b.chnrec, ++f.chnrecCount, v);
  _IPUTCM(b.chnrec, ++f.chnrecCount, f.lineno);
  _IPUTCM(b.chnrec, f.chnrecCount + 1, 0);
  return Step::kNext;
}

// @SPCHANCE( 'SET', '<=' or '>=', probability [, weight]): a new chance set.
Step chanceSet(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t n) {
  const OperandStack& s = f.stack;
  // The statement's operands are the top n entries. Depth 5 with n = 4 gives k = 2; too shallow a
  // stack gives k below 1 and is refused.
  const std::int32_t k = s.depth - n + 1;
  if (k < 1 || s.type[k] != kTypeText || s.type[k + 1] != kTypeText) return stopWith(f, kErrChanceUse);
  std::string direction;
  // Blanks are dropped, so '< =' reads as '<='. Only the first character then decides the
  // direction.
  for (char c : textOf(ws, st, f, k + 1))
    if (c != ' ') direction += c;
  if (direction.empty() || direction.size() > 2 || (direction[0] != '<' && direction[0] != '>'))
    return stopWith(f, kErrChanceUse);
  const std::string name = textOf(ws, st, f, k);
  if (std::ssize(name) > kNameWidth) return stopWith(f, kErrLabelLength);
  std::int32_t number = 0;
  if (nameKind(ws, st, name, number) != 0) return stopWith(f, kErrChanceUsed);
  double p = 0.0, w = 0.0;
  if (!knownArgument(ws, st, f, k + 2, p) || !(p >= 0 && p <= 1)) return stopWith(f, kErrChanceUse);
  if (n == 4 && !knownArgument(ws, st, f, k + 3, w)) return stopWith(f, kErrChanceUse);
  // The name store and the three lists grow together, because the set's number is also its place
  // in each list.
  if (!addName(ws, st, st.model.chanceSetNames, name)) return stopWith(f, kErrNoMemory);
  StochasticData& d = sp(st);
  d.chanceDirection.push_back(direction[0] == '<' ? 76 : 71);
  d.chanceProbability.push_back(p);
  d.chanceWeight.push_back(w);
  return Step::kNext;
}

// The operand count chooses the form: two operands add a row to a set, three or four define one.
// Pending errors are raised first, so a bad operand shows its own error.
Step chance(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t n) {
  if (n < 2 || n > 4) return stopWith(f, kErrDomainFunction);
  if (raisePendingArguments(ws, st, f) == Step::kStop) return Step::kStop;
  return n == 2 ? chanceRow(ws, st, f) : chanceSet(ws, st, f, n);
}

Step act(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  if (raisePendingArguments(ws, st, f) == Step::kStop) return Step::kStop;
  if (const Kind* k = parametricKind(op)) return parametric(ws, st, f, *k);
  switch (op) {
    case -23: return stageOfVariable(ws, st, f, false);
    case -24: return stageOfVariable(ws, st, f, true);
    case -31: return stageOfRow(ws, st, f);
    case -30: return sampleSize(ws, st, f);
    case -25: return tableShape(ws, st, f);
    case -27: return tableOutcomes(ws, st, f);
    case -28: return tableInstance(ws, st, f);
    case -26: return tableVariables(ws, st, f);
    case -60: return attributeTable(ws, st, f);
    case -32: return correlation(ws, st, f, 0);
    case -33: return correlation(ws, st, f, 1);
    case -34: return correlation(ws, st, f, 2);
    default: return stopWith(f, kErrUnexpected);
  }
}

}  // namespace

std::int32_t attributeMembers(const Workspace& ws, const EnvState& st, std::int32_t a) {
  const SetTables& t = st.model.sets;
  return intAt(ws, st, t.ihsmnmems, intAt(ws, st, t.idownr, a));
}

std::int32_t attributeElement(const Workspace& ws, const EnvState& st, std::int32_t a, std::int32_t m) {
  const SetTables& t = st.model.sets;
  const std::int32_t s = intAt(ws, st, t.idownr, a);
  // Place of the attribute among those of its set, from 1: attribute 12 in a set whose first is 10
  // has position 3.
  const std::int32_t position = a - intAt(ws, st, t.lastub, s) + 1;
  const std::int32_t members = intAt(ws, st, t.ihsmnmems, s);
  const std::int32_t added = intAt(ws, st, t.addedMemberCount, s);
  const BlockHandle block = intAt(ws, st, t.addedMemberVariables, s);
  // Added members are the last ones and are looked up singly: the block holds a first variable for
  // each. With 5 members, 2 of them added, m = 4 reads word 1.
  if (t.setsGrew > 0 && block > 0 && m > members - added) {
    return intAt(ws, st, block, m - (members - added)) + position - 1;
  }
  // Regular layout: members one after another, each with its attributes side by side. First
  // variable 100, 4 attributes, m = 3 and position 2 give 100 + 8 + 1 = 109.
  return intAt(ws, st, t.inantr, s) + (m - 1) * attributesOf(ws, st, s) + position - 1;
}

Step xecuteStochasticDeclaration(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  if (f.calcMode) return stopWith(f, kErrCalcFormat);
  if (op == kOpSpChance) {
    // The word after the opcode is the operand count, read in every pass so that finish starts
    // from the right word.
    const std::int32_t n = codeAt(ws, f, ++f.ip);
    if (rowIsNew(f) && chance(ws, st, f, n) == Step::kStop) return Step::kStop;
    refreshCodeBase(st, f);
    return finish(ws, f);
  }
  if (op == kOpSpDistTable) ++f.ip;  // its operand word
  // Acts only in the pass in which the row is new; otherwise the statement is merely stepped over.
  // Running it again could meet its own names and bindings and stop.
  if (rowIsNew(f) && act(ws, st, f, op) == Step::kStop) return Step::kStop;
  // finish reads the code again, so the code base is refreshed after the action, which can
  // allocate workspace blocks.
  refreshCodeBase(st, f);
  return finish(ws, f);
}

}  // namespace zolma
