// The row-syntax compiler's code: terms, right-hand sides, row labels and
// declarations written into the CodeStream in the form the statement compiler
// gives its own rows and declarations.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "compiler/opcodes.h"
#include "compiler/rowsyntax_call.h"
#include "compiler/rowsyntax_tables.h"
#include "compiler/support.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/names.h"
#include "core/sets_access.h"
#include "core/vararrays.h"

namespace zolma::rowsyntax {
namespace {

constexpr std::int32_t kOpNegate = 21;
constexpr std::int32_t kOpAdd = 31;
constexpr std::int32_t kOpSub = 32;
constexpr std::int32_t kOpMul = 33;
constexpr std::int32_t kOpGin = -6;
constexpr std::int32_t kOpFree = -10;
constexpr std::int32_t kOpBin = -11;
constexpr std::int32_t kOpSlbnd = -13;
constexpr std::int32_t kOpSubnd = -14;

constexpr std::int32_t kMinCodeCapacity = 1000;
// Spare words added to each reservation. The call's step routine reserves 0 words before reading a
// symbol, so that check still leaves 64 free.
constexpr std::int32_t kCodeHeadroom = 64;
constexpr std::int32_t kKindScalarVariable = 5;
// Words of one declaration: BEGROW (the call's own for the first), PUSHV k, the
// domain opcode, ENDROW 3.
constexpr std::int64_t kDeclarationWords = 6;
// The tolerance of the integrality test, held in single precision.
constexpr double kWholeTolerance = static_cast<double>(1e-8f);

// SUB and SLB don't come through here: their callers branch off first, because their opcodes
// follow a bound.
std::int32_t domainOpcode(int declaration) {
  switch (declaration) {
    case kSymInt: return kOpBin;
    case kSymGin: return kOpGin;
    default: return kOpFree;
  }
}

// Marks the call as having produced real code. Without the mark cmpexpqrd_ sets NUMINS back to the
// call's start and the words are lost, so BEGROW and LINEMARK go through plain emit instead.
void emitOp(RowCall& c, std::int32_t op) {
  emit(c, op);
  c.substantive = true;
}

void emitEndRow(RowCall& c, std::int32_t type) {
  emitOp(c, kOpEndRow);
  emit(c, type);
}

// The number of a scalar variable named `name`; a name not yet known becomes one.
std::int32_t scalarVariable(RowCall& c, std::string_view name) {
  std::int32_t kind = 0, number = 0;
  fndnmm_(c.ws, c.st, name, kind, number);
  if (kind == kKindScalarVariable) return number;
  // A name of another kind can't double as a scalar variable. The 0 returned here and below tells
  // emitTerm to stop, since variable numbers start at 1.
  if (kind != 0) {
    fail(c, kErrSyntax);
    return 0;
  }
  ModelTables& m = c.st.model;
  int status = 0;
  // Scalar and attribute variables share one capacity. Room is made before the name is added, so a
  // failure here leaves no name without a variable behind it.
  if (m.scalarVariableCount + m.vars.attributeVariables >= m.vars.capacity) {
    grwvr3_(c.ws, c.st, m.vars.capacity, status);
    if (status != 0) {
      fail(c, kErrNoMemory);
      return 0;
    }
  }
  NameStore& s = m.scalarVariableNames;
  add_name_hash_(c.ws, c.st, s.nameBlock, s.nameCount, s.nameCapacity, name,
                 static_cast<std::int32_t>(name.size()), s.hashBlock, s.hashSize, status);
  if (status != 0) {
    fail(c, kErrNoMemory);
    return 0;
  }
  m.scalarVariableCount = s.nameCount;
  m.variableCount = m.scalarVariableCount + m.vars.attributeVariables;
  // The status block may be absent or still too short for the new number; its entry is cleared
  // only when it exists.
  if (m.vars.status >= 1 && BlockRef(c.ws, c.st, m.vars.status, 2).size() >= s.nameCount) {
    putIntAt(c.ws, c.st, m.vars.status, s.nameCount, 0);
  }
  return s.nameCount;
}

// A row label's entry in the per-row-name index counts: a label names a single row.
bool recordLabelDimension(RowCall& c, std::int32_t name) {
  RowArrays& r = c.st.model.rows;
  if (r.nameIndexCounts < 1 || c.st.mem.blockSize[static_cast<std::size_t>(r.nameIndexCounts)] < name) {
    // Sized to the whole row-name capacity, so that labels added later need no new block until the
    // name table itself has grown.
    std::int64_t capacity = std::max(c.st.model.rowNames.nameCapacity, name);
    int status = 0;
    setblk_(c.ws, c.st, 2, capacity, r.nameIndexCounts, status);
    if (status != 0) return fail(c, kErrNoMemory);
  }
  putIntAt(c.ws, c.st, r.nameIndexCounts, name, 0);
  return true;
}

// The first n scalar variables declared integer (INT) or general integer (GIN).
bool declareFirstVariables(RowCall& c, double value) {
  const double whole = std::trunc(value);
  // The range test comes before the cast to 32 bits and is written negated so that NaN fails too.
  // With 5 scalar variables, 3 declares numbers 1 to 3, while 0, 6 and 2.5 are syntax errors.
  if (!(whole >= 1.0 && whole <= c.st.model.scalarVariableCount) || !isWhole(value)) {
    return fail(c, kErrSyntax);
  }
  const auto n = static_cast<std::int32_t>(whole);
  // Reserves for the whole list first, so that running out of memory leaves no partial list. For n
  // = 3 that is 18 words, of which 17 are written because the call has already emitted the first
  // BEGROW.
  if (!reserveCode(c, kDeclarationWords * n)) return false;
  const std::int32_t op = domainOpcode(c.declaration);
  for (std::int32_t k = 1; k <= n; ++k) {
    if (k > 1) emit(c, kOpBegRow);  // each declaration is a row of its own
    emitOp(c, kOpPushV);
    emit(c, k);
    emitOp(c, op);
    emitEndRow(c, kRowDeclaration);
  }
  c.done = true;
  return c.error == 0;
}

}  // namespace

bool fail(RowCall& c, int error) {
  // The first error wins; later failures don't replace it. The constant false lets callers return
  // this call directly.
  if (c.error == 0) c.error = error;
  return false;
}

// The slack lies only on the side away from zero: 3.000000001 passes, but 2.999999999 is cut to 2
// and fails.
bool isWhole(double x) { return std::fabs(x - std::trunc(x)) <= kWholeTolerance; }

bool reserveCode(RowCall& c, std::int64_t words) {
  if (c.error != 0) return false;
  CompilerState& k = c.st.comp;
  const std::int64_t need = std::int64_t{k.numins} + words + kCodeHeadroom;
  if (k.codeBlock >= 1 && need <= k.codeCapacity) return true;
  // Doubles from the current size. With capacity 1000, NUMINS 990 and 1 word wanted, the need is
  // 1055 and the block grows to 2000.
  std::int64_t cap = std::max<std::int64_t>(2 * std::int64_t{k.codeCapacity}, kMinCodeCapacity);
  while (cap < need) cap *= 2;
  if (cap > std::numeric_limits<std::int32_t>::max()) return fail(c, kErrNoMemory);
  int status = 0;
  setblk_(c.ws, c.st, 2, cap, k.codeBlock, status);
  if (status != 0) return fail(c, kErrNoMemory);
  // Updated only after the block has grown, so the recorded capacity never exceeds what was
  // obtained.
  k.codeCapacity = static_cast<std::int32_t>(cap);
  return true;
}

void emit(RowCall& c, std::int32_t word) {
  if (!reserveCode(c, 1)) return;
  // NUMINS is the 1-based index of the last word written, hence the increment first.
  const std::int32_t p = ++c.st.comp.numins;
  BlockRef(c.ws, c.st, c.st.comp.codeBlock, 2).putInt(p, word);
}

void emitDouble(RowCall& c, double value) {
  std::int32_t w[2];
  // The double's bytes are split unchanged over two code words, in memory order; with the opcode a
  // constant takes three words.
  std::memcpy(w, &value, sizeof w);
  emitOp(c, kOpPushN);
  emit(c, w[0]);
  emit(c, w[1]);
}

void emitLinemark(RowCall& c) {
  const std::int32_t line = c.st.comp.window.currentLine;
  emit(c, kOpLinemark);
  emit(c, line);
  c.st.comp.lastMarkedLine = line;
}

bool emitTerm(RowCall& c, std::string_view name) {
  // A zero term is dropped before the name lookup, so it doesn't create a variable. The
  // coefficient still has to be reset for the next term.
  if (c.coefficient == 0.0) {
    c.coefficient = 1.0;
    return true;
  }
  const std::int32_t x = scalarVariable(c, name);
  if (x < 1) return false;
  // A term written after the relation moves to the left side.
  const double a = c.relation ? -c.coefficient : c.coefficient;
  // Size and sign are coded apart. Coefficients 2 on X and then -3 on Y give PUSHN 2, PUSHV X,
  // MUL, PUSHN 3, PUSHV Y, MUL, SUB.
  const double size = std::fabs(a);
  if (size != 1.0) emitDouble(c, size);
  emitOp(c, kOpPushV);
  emit(c, x);
  if (size != 1.0) emitOp(c, kOpMul);
  // The first term has nothing to its left to combine with, so a minus becomes a NEGATE of the
  // term itself.
  if (c.terms == 0) {
    if (a < 0.0) emitOp(c, kOpNegate);
  } else {
    emitOp(c, a > 0.0 ? kOpAdd : kOpSub);
  }
  ++c.terms;
  c.coefficient = 1.0;
  return c.error == 0;
}

bool emitRightSide(RowCall& c, double value) {
  if (c.terms == 0) emitDouble(c, 0.0);  // every term was dropped: the left side is 0
  // The sign comes from the coefficient, not from the value: a right side of -5 is written as
  // PUSHN 5, NEGATE, then SUB.
  emitDouble(c, std::fabs(value));
  if (c.coefficient < 0.0) emitOp(c, kOpNegate);
  emitOp(c, kOpSub);
  emitEndRow(c, c.rowType);
  c.done = true;
  return c.error == 0;
}

bool emitObjectiveEnd(RowCall& c) {
  // The row type starts unset in each call, so this passes only if MAX or MIN was read in the same
  // call.
  if (c.rowType != kRowMaximize && c.rowType != kRowMinimize) return fail(c, kErrSyntax);
  if (c.terms == 0) emitDouble(c, 0.0);
  emitEndRow(c, c.rowType);
  c.done = true;
  return c.error == 0;
}

bool emitRowLabel(RowCall& c, std::string_view name) {
  std::int32_t kind = 0, number = 0;
  fndnmm_(c.ws, c.st, name, kind, number);
  if (kind != 0) {
    c.st.err.t1.fill(' ');
    // Without a blank, find gives the largest size value; the two minimums then limit the copy to
    // the field and to the name.
    const std::size_t n = std::min(name.find(' '), c.st.err.t1.size());
    std::copy_n(name.begin(), std::min(n, name.size()), c.st.err.t1.begin());
    return fail(c, kErrNameInUse);
  }
  NameStore& s = c.st.model.rowNames;
  int status = 0;
  add_name_hash_(c.ws, c.st, s.nameBlock, s.nameCount, s.nameCapacity, name,
                 static_cast<std::int32_t>(name.size()), s.hashBlock, s.hashSize, status);
  if (status != 0) return fail(c, kErrNoMemory);
  // The call isn't marked done after a label: the row it names is compiled by the same call.
  if (!recordLabelDimension(c, s.nameCount)) return false;
  emitOp(c, kOpRowName);
  emit(c, s.nameCount);
  return c.error == 0;
}

bool emitDeclaredVariable(RowCall& c, std::string_view name) {
  std::int32_t kind = 0, number = 0;
  fndnmm_(c.ws, c.st, name, kind, number);
  // Unlike a term, a declaration doesn't create variables; an unknown name is a syntax error.
  if (kind != kKindScalarVariable) return fail(c, kErrSyntax);
  emitOp(c, kOpPushV);
  emit(c, number);
  c.declaredVariable = true;
  // SUB and SLB leave the row open with the variable pushed; emitDeclarationNumber adds the bound
  // and closes it.
  if (c.declaration == kSymSub || c.declaration == kSymSlb) return c.error == 0;
  emitOp(c, domainOpcode(c.declaration));
  emitEndRow(c, kRowDeclaration);
  c.done = true;
  return c.error == 0;
}

bool emitDeclarationNumber(RowCall& c, double value) {
  switch (c.declaration) {
    case kSymSub:
    case kSymSlb:
      if (!c.declaredVariable) return fail(c, kErrSyntax);
      emitDouble(c, c.coefficient < 0.0 ? -value : value);
      emitOp(c, c.declaration == kSymSub ? kOpSubnd : kOpSlbnd);
      emitEndRow(c, kRowDeclaration);
      c.done = true;
      return c.error == 0;
    case kSymInt:
    case kSymGin:
      return declareFirstVariables(c, value);
    case kSymFree:
      c.done = true;  // a count after FREE declares nothing
      return true;
    default:
      return fail(c, kErrSyntax);  // a number with no declaration before it in the call
  }
}

}  // namespace zolma::rowsyntax
