// The executor's data link statements: @TEXT, @OLE, @ODBC and @POINTER transfers
// of CALC sections and procedures. One instruction serves the four links: it
// collects the objects and the link arguments, hands them to the link's reader
// or writer, and turns the returned status into an executor error code.
#include "executor/link_stmts.h"

#include <algorithm>

#include "base/envstate.h"
#include "core/mem.h"
#include "datalinks/link_transfers.h"
#include "executor/link_stmts_codes.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/pending.h"
#include "executor/xecute.h"

namespace zolma {

namespace {

constexpr std::int32_t kOpOle = 141, kOpOdbc = 142, kOpText = 143, kOpPointer = 159;
constexpr std::int32_t kErrTextArgument = 27;
constexpr std::int32_t kErrNumberArgument = 23;
constexpr std::int32_t kErrTooComplex = 100;
constexpr std::int32_t kLineMark = -16;

std::int32_t mapStatus(const LinkCodes& codes, int status) {
  if (status < 1 || status >= static_cast<int>(codes.size())) return kLinkUnexpected;
  const std::int32_t code = codes[static_cast<std::size_t>(status)];
  return code == 0 ? kLinkUnexpected : code;
}

const LinkCodes& readerCodes(std::int32_t op) {
  switch (op) {
    case kOpOle: return kOleReadCodes;
    case kOpOdbc: return kOdbcReadCodes;
    case kOpText: return kTextReadCodes;
    default: return kPointerReadCodes;
  }
}

const LinkCodes& writerCodes(std::int32_t op) {
  switch (op) {
    case kOpOle: return kOleWriteCodes;
    case kOpOdbc: return kOdbcWriteCodes;
    case kOpText: return kTextWriteCodes;
    default: return kPointerWriteCodes;
  }
}

// The a arguments on top of the stack: a pending error they carry is raised;
// each must be a text, for @POINTER a known number.
Step checkArguments(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op, std::int32_t a) {
  OperandStack& s = f.stack;
  for (std::int32_t k = s.depth - a + 1; k <= s.depth; ++k) {
    if (f.pend.count > 0 && s.pending[k] != 0) {
      std::int32_t code = 0, stop = 0;
      unpackpenderr3_(ws, st, *f.eerr, f.lineno, code, f.pend, s.pending.data(), k, stop);
      return stopWith(f, code);
    }
    if (op == kOpPointer) {
      if (s.type[k] == kTypeText) return stopWith(f, kErrNumberArgument);
      updatetypestack_(ws, st, &s.type[k], &s.ref[k], 1);
    } else if (s.type[k] != kTypeText) {
      return stopWith(f, kErrTextArgument);
    }
  }
  return Step::kNext;
}

// Releases the argument texts from the top down while each is the newest.
void dropArgumentTexts(EnvState& st, ExecutorFrame& f, std::int32_t first) {
  for (std::int32_t k = f.stack.depth; k >= first; --k) {
    if (f.stack.type[k] != kTypeText) continue;
    if (f.textCount < 1 || f.texts[static_cast<std::size_t>(f.textCount - 1)] != f.stack.ref[k]) break;
    dropNewestText(st, f, f.stack.ref[k]);
  }
}

// After the reader or writer: a failure ends the run with the objects and
// arguments left for the end-of-run clean-up; success pops them.
Step finish(EnvState& st, ExecutorFrame& f, std::int32_t op, std::int32_t first, int status,
            bool input) {
  refreshCodeBase(st, f);
  if (status != 0) {
    *f.eerr = st.err;
    // Message 143 then shows an empty name line.
    if (input && status == 3 && (op == kOpOle || op == kOpPointer)) f.eerr->t1.fill(' ');
    return stopWith(f, mapStatus(input ? readerCodes(op) : writerCodes(op), status));
  }
  dropArgumentTexts(st, f, first);
  f.stack.depth = first - 1;
  return Step::kNext;
}

Step input(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  const std::int32_t m = codeAt(ws, f, f.ip + 2);
  const std::int32_t a = codeAt(ws, f, f.ip + 3);
  f.ip += 3;
  if (m < 0 || a < 0 || m + a > f.stack.depth) return stopWith(f, kLinkUnexpected);
  if (checkArguments(ws, st, f, op, a) == Step::kStop) return Step::kStop;
  const std::int32_t first = f.stack.depth - m - a + 1;
  const std::int32_t* refs = &f.stack.ref[first];
  const std::int32_t* types = &f.stack.type[first];
  constexpr std::int32_t kFixedValues = 2;
  int status = 0;
  switch (op) {
    case kOpOle: excelread_(ws, st, refs, types, m, a, kFixedValues, status); break;
    case kOpOdbc: odbcread_(ws, st, refs, types, m, a, kFixedValues, status); break;
    case kOpText: textread_(ws, st, refs, types, m, a, kFixedValues, status); break;
    default: pointerread_(ws, st, &f.stack.value[first], refs, types, m, a, status); break;
  }
  return finish(st, f, op, first, status, true);
}

// The p object pairs after the instruction into the reference slots above the
// stack top; line marks among them set the line number.
Step copyPairs(const Workspace& ws, ExecutorFrame& f, std::int32_t p) {
  if (f.stack.depth + 2 * p >= kStackLimit) return stopWith(f, kErrTooComplex);
  std::int32_t at = f.stack.depth + 1;
  for (std::int32_t copied = 0; copied < p && f.ip + 2 <= f.iend;) {
    const std::int32_t ref = codeAt(ws, f, f.ip + 1), code = codeAt(ws, f, f.ip + 2);
    f.ip += 2;
    if (ref == kLineMark) {
      f.lineno = code;
      continue;
    }
    f.stack.ref[at++] = ref;
    f.stack.ref[at++] = code;
    ++copied;
  }
  return Step::kNext;
}

// The write list after the instruction, run by the evaluator up to the next
// BEGROW, which is where execution resumes.
Step runWriteList(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  cmpact_(ws, st);
  refreshCodeBase(st, f);
  const std::int32_t* code = ws.base + (f.codeBase - 1);
  std::int32_t endPos = 1, ierr = 0;
  double scratch = 0.0, result = 0.0;
  xecute_(ws, st, code, f.ip + 1, f.iend, &f.frame[1], f.frameTop, nullptr, endPos, 0, ierr,
          scratch, result);
  refreshCodeBase(st, f);
  if (ierr != 0) {
    *f.eerr = st.err;
    const bool known = ierr >= 1 && ierr < static_cast<std::int32_t>(kWriteListCodes.size());
    const std::int32_t mapped = known ? kWriteListCodes[static_cast<std::size_t>(ierr)] : 0;
    return stopWith(f, mapped == 0 ? kLinkUnexpected : mapped);
  }
  f.ip = std::min(endPos, f.iend + 1) - 1;
  return Step::kNext;
}

Step output(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  const std::int32_t a = codeAt(ws, f, f.ip + 2);
  const std::int32_t p = codeAt(ws, f, f.ip + 3);
  f.ip += 3;
  if (a < 0 || p < 0 || a > f.stack.depth) return stopWith(f, kLinkUnexpected);
  if (checkArguments(ws, st, f, op, a) == Step::kStop) return Step::kStop;
  const Step collected = p > 0 ? copyPairs(ws, f, p) : runWriteList(ws, st, f);
  if (collected == Step::kStop) return Step::kStop;
  const std::int32_t first = f.stack.depth - a + 1;
  const std::int32_t* args = &f.stack.ref[first];
  const std::int32_t* pairs = &f.stack.ref[f.stack.depth + 1];
  const std::int32_t* index = &f.frame[1];
  int status = 0;
  switch (op) {
    case kOpOle: excelwrite_(ws, st, args, pairs, a, p, index, status); break;
    case kOpOdbc: odbcwrite_(ws, st, args, pairs, a, p, index, status); break;
    case kOpText: textwrite_(ws, st, args, pairs, a, p, index, status); break;
    default: pointerwrite_(ws, st, &f.stack.value[first], pairs, a, p, index, status); break;
  }
  return finish(st, f, op, first, status, false);
}

}  // namespace

Step xecuteDataLink(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  return codeAt(ws, f, f.ip + 1) == 0 ? input(ws, st, f, op) : output(ws, st, f, op);
}

}  // namespace zolma
