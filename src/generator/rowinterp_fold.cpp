// Row interpreter: folding of operators and functions whose arguments are known
// during generation, with the function library of the executor, and the
// functions that are always computed (IN, INDEX and the dates).
//
// A folded value that cannot be computed, or is not a finite number, stays on
// the stack as a pending failure: it becomes the row's arithmetic error where
// the value is used (a condition, a subscript), and never in an @IF branch not
// taken, so the row carries no NaN or infinity as a constant either way.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/element.h"
#include "base/envstate.h"
#include "core/queries.h"
#include "core/setalloc.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "executor/fn_dates.h"
#include "numeric/fn_round.h"
#include "numeric/fn_tdist.h"
#include "executor/fn_user.h"
#include "executor/fnx_compute.h"
#include "generator/rowinterp_run.h"
#include "solverapi/qapicov.h"

namespace zolma {

namespace {

// Just below 2^31 - 1, so a whole number that passes a test against it can be cast to a 32-bit
// integer without overflow.
constexpr double kIntLimit = 2147483640.0;
constexpr double kTiny = 1e-30;
constexpr std::int32_t kOpAdd = 31, kOpIf = 80, kOpIn = 79;
constexpr std::int32_t kOpExpoInv = 196, kOpNegBinCdf = 235;

bool isText(const RowRun& r, int k) { return r.type[static_cast<std::size_t>(k)] == kEvalText; }
double val(const RowRun& r, int k) { return r.value[static_cast<std::size_t>(k)]; }

// Raises the error of the instruction at ip at once, where deferHere would leave it on the stack
// to be raised on use.
int arithmetic(RowRun& r) {
  r.st.err.i[2] = static_cast<std::int32_t>(r.ip);
  return kRowArithmetic;
}

// Replaces the entries d..depth by a value that carries the failure of the
// instruction at ip: an @IF branch not taken never raises it.
int defer(RowRun& r, int d, double ip) {
  // With no arguments d is depth + 1, so this pushes an entry instead of replacing some. The
  // position fits a double exactly, and rowUsePending reads it back from there.
  r.depth = d;
  const auto k = static_cast<std::size_t>(d);
  r.value[k] = ip;
  r.type[k] = kEvalPending;
  r.text[k] = 0;
  return kRowOk;
}

int deferHere(RowRun& r, int d) { return defer(r, d, static_cast<double>(r.ip)); }

// The first pending entry among d..depth, 0 when there is none.
int firstPending(const RowRun& r, int d) {
  // The search runs upwards, so of several failed arguments the one stacked first is reported.
  // Stack entries start at 1, which leaves 0 free to mean none.
  for (int k = d; k <= r.depth; ++k) {
    if (r.type[static_cast<std::size_t>(k)] == kEvalPending) return k;
  }
  return 0;
}

// Keeps the position of the instruction that failed first, not that of the one now using its
// result.
int passOn(RowRun& r, int d, int pending) { return defer(r, d, val(r, pending)); }

// Replaces the entries d..depth by one number.
int store(RowRun& r, int d, double v) {
  // Catches what compute lets through, such as a product that overflows to infinity or the NaN of
  // 0/0.
  if (!std::isfinite(v)) return deferHere(r, d);
  r.depth = d;
  const auto k = static_cast<std::size_t>(d);
  r.value[k] = v;
  r.type[k] = kEvalNumber;
  r.text[k] = 0;
  return kRowOk;
}

// Appends the second text to the first in place. Entry d therefore keeps its type and text number,
// and only its value, the length, has to be updated.
int concatenate(RowRun& r, int d) {
  const std::int32_t a = r.text[static_cast<std::size_t>(d)];
  const std::int32_t b = r.text[static_cast<std::size_t>(d + 1)];
  if (a < 1 || b < 1) return kRowText;
  std::string& first = r.texts[static_cast<std::size_t>(a - 1)];
  first += r.texts[static_cast<std::size_t>(b - 1)];
  rowDropText(r, b);
  r.depth = d;
  r.value[static_cast<std::size_t>(d)] = static_cast<double>(first.size());
  return kRowOk;
}

// Entry d is the condition, d + 1 the value when it is nonzero and d + 2 the value when it is
// zero. A pending failure in the chosen branch is copied along with its type; one in the other
// branch vanishes. For 0, pending, 7 the result is 7.
int chooseIf(RowRun& r, int d) {
  if (isText(r, d)) return kRowText;
  if (r.type[static_cast<std::size_t>(d)] == kEvalPending) return passOn(r, d, d);
  const int k = val(r, d) != 0.0 ? d + 1 : d + 2;
  const auto t = static_cast<std::size_t>(d), s = static_cast<std::size_t>(k);
  r.value[t] = r.value[s];
  r.type[t] = r.type[s];
  r.text[t] = r.text[s];
  r.depth = d;
  return kRowOk;
}

// x^y: a zero base needs a positive power, a negative base an integral one; a
// power that would pass the largest number is an error.
bool power(const EnvState& st, double x, double y, double& out) {
  // Zero to the power zero also counts as a failure, since y must be above 0.
  if (x == 0.0) {
    out = 0.0;
    return y > 0.0;
  }
  bool odd = false;
  double base = x;
  if (x < 0.0) {
    // The sign is taken off here and put back after pow when the exponent is odd: (-2)^3 is
    // computed as 2^3 = 8 and then negated to -8.
    if (y != std::trunc(y)) return false;
    odd = std::fmod(std::fabs(y), 2.0) == 1.0;
    base = -x;
  }
  const double limit = st.core.lnInfinity;
  if (std::fabs(y) > 1.0) {
    const double b = std::max(base, 1.0 / base);
    const bool grows = (base > 1.0 && y > 0.0) || (base < 1.0 && y < 0.0);
    // b / 4 + 1 exceeds ln b for every positive b, so the cheap first test can rule out overflow
    // without taking a logarithm. If the limit were 709, 10^400 would give 3.5 * 400 = 1400 and
    // then 400 * 2.303 = 921, both too large, and fail. 10^-400 has the same sizes but shrinks, so
    // it goes on to pow and underflows to 0.
    if ((b / 4.0 + 1.0) * std::fabs(y) / limit > 1.0 && std::fabs(y) * std::log(b) > limit &&
        grows) {
      return false;
    }
  }
  out = std::pow(base, y);
  if (odd) out = -out;
  return true;
}

// The operators that may be handed to computeFunction. One that is neither here nor handled in
// compute's switch makes compute return false, like a domain error.
bool byComputeFunction(std::int32_t op) {
  return (op >= 51 && op <= 66) || (op >= 70 && op <= 74) || op == 77 || op == 81 ||
         op == 84 || op == 107 || op == 108 || (op >= 110 && op <= 118) ||
         (op >= 120 && op <= 126) || (op >= 296 && op <= 299);
}

// The value of a fixed-argument function; false for a domain error.
bool compute(RowRun& r, std::int32_t op, const double* a, double& v) {
  switch (op) {
    case 21: v = -a[0]; return true;
    case 22: v = a[0] == 0.0 ? 1.0 : 0.0; return true;
    case 31: v = a[0] + a[1]; return true;
    case 32: v = a[0] - a[1]; return true;
    case 33: v = a[0] * a[1]; return true;
    case 34:
      // Tests for a quotient past the largest number without dividing: 1/0 fails because 1 > 0.
      // 0/0 gets past, as 0 > 0 is false, and its NaN is stopped by the finiteness test in store
      // or rowKnownValue.
      if (std::fabs(a[1]) < 1.0 && std::fabs(a[0]) > r.st.core.infinity * std::fabs(a[1])) {
        return false;
      }
      v = a[0] / a[1];
      return true;
    case 35: case 82: return power(r.st, a[0], a[1], v);
    case 36: v = a[0] == a[1]; return true;
    case 37: v = a[0] != a[1]; return true;
    case 38: v = a[0] <= a[1]; return true;
    case 39: v = a[0] >= a[1]; return true;
    case 40: v = a[0] < a[1]; return true;
    case 41: v = a[0] > a[1]; return true;
    case 42: v = a[0] != 0.0 && a[1] != 0.0; return true;
    case 43: v = a[0] != 0.0 || a[1] != 0.0; return true;
    // The two arguments are passed in reverse order here, unlike the next two cases. For all three
    // a negative result means failure.
    case 67: kxrptd_(a[1], a[0], v); return v >= 0.0;
    case 68: kxrpcx_(a[0], a[1], v); return v >= 0.0;
    case 69: kxrpfd_(a[0], a[1], a[2], v); return v >= 0.0;
    case 83: v = a[0] * a[0]; return true;
    case 109: v = std::numbers::pi; return true;
    case 296:
      // Written as a negated comparison so that a NaN is refused too; an argument within range
      // goes on to computeFunction.
      if (!(std::fabs(a[0]) < kIntLimit)) return false;
      break;
    default: break;
  }
  if (!byComputeFunction(op)) return false;
  const bool known[6] = {true, true, true, true, true, true};
  const FunctionOutcome o = computeFunction(r.st, op, a, known);
  v = o.value;
  return !o.domain;
}

// A distribution's density, cumulative probability or inverse through the
// solver library's sampler: parameters first, the point last.
int distribution(RowRun& r, const double* a, int n, int code, int kind, double& v) {
  int err = 0;
  void* sampler = _FKXSAMPCREATE(r.st.solver.handles.env, code, err);
  if (sampler == nullptr || err != 0) return kRowNoMemory;
  int rc = 0;
  // With n = 3, a[0] and a[1] are set as parameters 0 and 1, and a[2] is the point. The first
  // nonzero rc skips the remaining calls, but the sampler is still deleted.
  for (int k = 0; k + 1 < n && rc == 0; ++k) rc = _FKXSAMPSETDISTRPARAM(sampler, k, a[k]);
  if (rc == 0) rc = _FKXSAMPEVALDISTR(sampler, kind, a[n - 1], v);
  _FKXSAMPDELETE(sampler);
  return rc == 0 ? kRowOk : kRowArithmetic;
}

}  // namespace

// Callers pass at most six arguments, the size of the local array. The order of the tests matters:
// @IF comes first because a failure in its unused branch must not spread, and pending entries are
// dealt with before any value is read, since theirs is a code position and not a number.
int rowFold(RowRun& r, std::int32_t op, int args, int dist, int distKind) {
  if (r.depth < args) return kRowBadOpcode;
  if (args == 0 && r.depth >= kEvalStackDepth) return kRowStackFull;
  const int d = r.depth - args + 1;
  if (op == kOpIf) return chooseIf(r, d);
  if (const int p = firstPending(r, d); p != 0) return passOn(r, d, p);
  if (op == kOpAdd && (isText(r, d) || isText(r, d + 1))) {
    return isText(r, d) && isText(r, d + 1) ? concatenate(r, d) : kRowText;
  }
  double a[6] = {};
  for (int k = 0; k < args; ++k) {
    if (isText(r, d + k) && (dist == 0 || op == kOpExpoInv || op == kOpNegBinCdf)) {
      return kRowText;
    }
    a[k] = val(r, d + k);
  }
  double v = 0.0;
  if (dist != 0) {
    const int s = distribution(r, a, args, dist, distKind, v);
    // Only an arithmetic failure can wait on the stack; a lack of memory ends the row at once.
    if (s != kRowOk) return s == kRowArithmetic ? deferHere(r, d) : s;
  } else if (!compute(r, op, a, v)) {
    return deferHere(r, d);
  }
  return store(r, d, v);
}

// Works on the caller's values and leaves the stack alone, so a failure is just false, with
// nothing pending. The copy pads the arguments with zeros to the six that compute may pass on.
bool rowKnownValue(RowRun& r, std::int32_t op, const double* a, int args, double& v) {
  if (args < 0 || args > 6 || op == kOpIf || op == kOpExpoInv || op == kOpNegBinCdf) {
    return false;
  }
  double b[6] = {};
  std::copy(a, a + args, b);
  return compute(r, op, b, v) && std::isfinite(v);
}

int rowFoldExtreme(RowRun& r, int n, bool max) {
  if (n < 1 || r.depth < n) return kRowBadOpcode;
  const int d = r.depth - n + 1;
  if (const int p = firstPending(r, d); p != 0) return passOn(r, d, p);
  double v = val(r, d);
  // Starts at d again, although v already holds that value, so that the first entry is also
  // checked for text.
  for (int k = d; k <= r.depth; ++k) {
    if (isText(r, k)) return kRowText;
    v = max ? std::max(v, val(r, k)) : std::min(v, val(r, k));
  }
  return store(r, d, v);
}

// @USER: the host's (or the user's) value; @MULTINV(p, k probabilities, k values):
// the value where the running sum of the probabilities first reaches p.
int rowFoldCounted(RowRun& r, std::int32_t op, int n) {
  const int d = r.depth - n + 1;
  if (const int p = firstPending(r, d); p != 0) return passOn(r, d, p);
  for (int k = d; k <= r.depth; ++k) {
    if (isText(r, k)) return kRowText;
  }
  const double* a = &r.value[static_cast<std::size_t>(d)];
  if (op != 119) return store(r, d, user_(r.st, n, a));
  // With n = 7, k is 3: a[1..3] are the probabilities and a[4..6] the values. For p = 0.5,
  // probabilities 0.2, 0.4, 0.4 and values 10, 20, 30, the sum reaches 0.6 at j = 2 and a[5] = 20
  // is the result.
  const int k = (n - 1) / 2;
  if (k < 1) return deferHere(r, d);
  const double p = a[0];
  double sum = 0.0;
  for (int j = 1; j <= k; ++j) {
    // All probabilities are checked before the sum starts, so a bad one fails the call even if p
    // would be reached before it.
    if (a[j] < 0.0 || a[j] > 1.0) return deferHere(r, d);
  }
  if (p <= 0.0) return store(r, d, a[k + 1]);
  for (int j = 1; j <= k; ++j) {
    sum += a[j];
    if (sum >= p) return store(r, d, a[k + j]);
  }
  // The probabilities add up to less than p, perhaps only by rounding: the last value stands.
  return store(r, d, a[2 * k]);
}

int rowUsePending(RowRun& r, int first) {
  // Callers subtract an argument count from the depth without checking it first, so the start may
  // fall below entry 1.
  const int p = firstPending(r, std::max(first, 1));
  if (p == 0) return kRowOk;
  r.st.err.i[2] = static_cast<std::int32_t>(val(r, p));
  return kRowArithmetic;
}

int rowMembership(RowRun& r, std::int32_t op) {
  Workspace& ws = r.ws;
  EnvState& st = r.st;
  const std::int32_t s = rowCode(r, ++r.ip);
  std::int32_t position = 0;
  // The dimension is asked for only when s is a real set number; otherwise just the top entry is
  // checked. Doing this first keeps a pending entry's code position from being taken for a member
  // number.
  if (s > 0 && s <= st.model.setCount) {
    if (const int u = rowUsePending(r, r.depth - getsetdim_(ws, st, s) + 1); u != kRowOk) {
      return u;
    }
  } else if (const int u = rowUsePending(r, r.depth); u != kRowOk) {
    return u;
  }
  if (s <= 0) {
    // A bare member name: a member the compiler knew arrives as its position.
    if (r.depth < 1) return kRowText;
    if (isText(r, r.depth)) {
      const std::int32_t t = r.text[static_cast<std::size_t>(r.depth)];
      std::int32_t set = 0;
      psendx_(ws, st, r.texts[static_cast<std::size_t>(t - 1)], set, position);
      rowDropText(r, t);
    } else {
      position = static_cast<std::int32_t>(std::round(val(r, r.depth)));
    }
    --r.depth;
  } else {
    if (s > st.model.setCount) return kRowSetReference;
    if (BlockRef(ws, st, st.model.sets.setAllocated, 2).getInt(s) < 1) {
      int status = 0;
      allocset_(ws, st, s, status);
      if (status != 0) return kRowNoMemory;
    }
    const SetTables& t = st.model.sets;
    const bool primitive = isprim_(ws, st, s) == kTrue;
    const std::int32_t d = getsetdim_(ws, st, s);
    if (r.depth < d) return kRowBadOpcode;
    const int first = r.depth - d + 1;
    for (int j = 0; j < d; ++j) {
      const auto k = static_cast<std::size_t>(first + j);
      if (r.type[k] != kEvalText) continue;
      // A text subscript is looked up in the set it ranges over: the set itself when primitive,
      // else the parent listed for that place. If lxstub gives 7, the second subscript (j = 1)
      // uses word 8 of ndxstb.
      std::int32_t parent = primitive ? s : intAt(ws, st, t.ndxstb, intAt(ws, st, t.lxstub, s) + j);
      std::int32_t at = 0;
      std::string name = r.texts[static_cast<std::size_t>(r.text[k] - 1)];
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      psendx_(ws, st, name, parent, at);
      rowDropText(r, r.text[k]);
      r.value[k] = at;
      // From here on the subscript is a member position like any other, which the lookup by number
      // below relies on.
      r.type[k] = kEvalNumber;
    }
    if (primitive) {
      const double n = std::round(val(r, first));
      position = n >= 1 && n <= intAt(ws, st, t.ihsmnmems, s) ? static_cast<std::int32_t>(n) : 0;
    } else {
      std::int32_t word = 0;
      // The stack is 1-based, hence the + 1 on both arrays. The result is a word index into the
      // tuples, turned into a member number by rounding up: for d = 2, word 5 gives (5 + 1) / 2 =
      // 3, the third pair.
      getvecvarindex_(ws, st, 0, s, 0, r.value.data() + 1, r.type.data() + 1, r.depth, word);
      position = word > 0 ? (word + d - 1) / d : 0;
    }
    // The subscripts go before rowNumber runs, because that may push the result in their place.
    r.depth = first - 1;
  }
  const double v = op == kOpIn ? (position > 0 ? 1.0 : 0.0) : std::max(position, 0);
  return rowNumber(r, v);
}

int rowDate(RowRun& r, std::int32_t op) {
  EnvState& st = r.st;
  if (op == 288) return rowNumber(r, stmnow_(st));
  // Operator 280 takes six arguments and the others here take one, so the check covers exactly the
  // entries about to be read.
  if (const int u = rowUsePending(r, r.depth - (op == 280 ? 5 : 0)); u != kRowOk) return u;
  if (op != 280) {
    if (r.depth < 1 || r.type[static_cast<std::size_t>(r.depth)] != kEvalNumber) {
      return kRowDateArgument;
    }
    std::int32_t part[5] = {};
    double seconds = 0.0;
    std::int32_t weekday = 0;
    if (stm2dmy_(st, val(r, r.depth), part[0], part[1], part[2], part[3], part[4], seconds,
                 weekday) == 0) {
      return arithmetic(r);
    }
    --r.depth;
    const double parts[7] = {double(part[0]), double(part[1]), double(part[2]), double(part[3]),
                             double(part[4]), seconds, double(weekday)};
    // Operators 281 to 287 pick one part each: 286 gives parts[5], the seconds, and 287 the
    // weekday.
    return rowNumber(r, parts[op - 281]);
  }
  if (r.depth < 6) return kRowBadOpcode;
  const int d = r.depth - 5;
  std::int32_t part[5] = {};
  for (int k = 0; k < 6; ++k) {
    if (r.type[static_cast<std::size_t>(d + k)] != kEvalNumber) return kRowBadOpcode;
    // The sixth argument, the seconds, need not be whole; it is passed on as a double.
    if (k == 5) break;
    const double x = val(r, d + k);
    // Checked before the cast, which would otherwise drop a fraction silently or overflow.
    if (x != std::trunc(x) || std::fabs(x) >= kIntLimit) return arithmetic(r);
    part[k] = static_cast<std::int32_t>(x);
  }
  double stm = 0.0;
  if (ymd2stm_(st, part[0], part[1], part[2], part[3], part[4], val(r, d + 5), stm) == 0) {
    return arithmetic(r);
  }
  r.depth = d - 1;
  return rowNumber(r, stm);
}

}  // namespace zolma
