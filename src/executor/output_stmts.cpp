// The output statements of the executor: printing of @WRITE/@WRITEFOR items and
// the text functions @FORMAT, @NEWLINE, @NAME and @STRLEN.
#include "executor/output_stmts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "compiler/opcodes.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/dispnames.h"
#include "core/mem.h"
#include "executor/operand.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/pending.h"
#include "services/console.h"
#include "solverapi/solvalues.h"

namespace zolma {

namespace {

constexpr int kCharType = 1;
constexpr std::int32_t kWriteWidth = 800;  // LINLEN while @WRITE prints
constexpr std::size_t kWriteChunk = 799;   // characters handed to the printer at once
constexpr std::int32_t kMaxLineFeeds = 256;
constexpr std::int32_t kNameField = 399;
constexpr std::size_t kFormatTextChars = 32;  // characters of the format text read
constexpr std::size_t kFormatBodyChars = 30;  // characters after the "%"
constexpr std::size_t kFormattedChars = 800;
constexpr std::int32_t kStopFlag = 1;
constexpr std::int32_t kNameErrorSelector = 4;  // selects "@NAME()" in message 222

bool isTextEntry(const ExecutorFrame& f, std::int32_t k) { return f.stack.type[k] == kTypeText; }

// A number as "%.16g", zero of either sign as "0".
std::string numberText(double v) {
  if (v == 0.0) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.16g", v);
  return buf;
}

std::string heapText(Workspace& ws, EnvState& st, BlockHandle h, std::size_t limit) {
  const BlockRef b(ws, st, h, kCharType);
  std::string t;
  for (std::int64_t i = 1; i <= b.size() && t.size() < limit; ++i) {
    const char c = b.getChar(i);
    if (c == '\0') break;
    t += c;
  }
  return t;
}

// Puts a new heap text holding t on stack entry k.
Step storeText(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t k, const std::string& t) {
  BlockHandle h = 0;
  const auto n = static_cast<std::int32_t>(t.size());
  if (newHeapText(ws, st, f, n, h) == Step::kStop) return Step::kStop;
  const BlockRef b(ws, st, h, kCharType);
  for (std::int32_t i = 1; i <= n; ++i) b.putChar(i, t[static_cast<std::size_t>(i - 1)]);
  b.putChar(n + 1, '\0');
  f.stack.value[k] = n;
  f.stack.type[k] = kTypeText;
  f.stack.ref[k] = h;
  return Step::kNext;
}

// Stack entry k becomes a pending error `code` (EERR I1 = selector when given).
Step pendingResult(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t k,
                   std::int32_t code, std::int32_t selector) {
  f.stack.value[k] = 0.0;
  f.stack.type[k] = kTypePending;
  f.stack.ref[k] = -1;
  if (selector == 0) return deferError(ws, st, f, k, code, kStopFlag);
  f.eerr->i[0] = selector;
  return deferError(ws, st, f, k, code, kStopFlag, false);
}

// The printer drops trailing blanks, so blanks at the end of what a @WRITE
// prints are held back (counted in `held`) and printed in front of the next one.
void printPiece(EnvState& st, std::int32_t& held, std::string_view piece) {
  const std::string text = std::string(static_cast<std::size_t>(held), ' ') + std::string(piece);
  const std::size_t last = text.find_last_not_of(' ');
  const std::size_t keep = last == std::string::npos ? 0 : last + 1;
  held = static_cast<std::int32_t>(std::min<std::size_t>(text.size() - keep, kWriteChunk));
  std::size_t at = 0;
  while (at < keep) {
    std::size_t cut = std::min(keep, at + kWriteChunk);
    // A chunk that would end in a blank is cut after its last other character.
    if (cut < keep) {
      const std::size_t nb = text.find_last_not_of(' ', cut - 1);
      if (nb != std::string::npos && nb >= at) cut = nb + 1;
    }
    lprintlf_(st, st.con.currentOutput, std::string_view(text).substr(at, cut - at), 0);
    at = cut;
  }
}

void releaseAllTexts(EnvState& st, ExecutorFrame& f) {
  for (std::int32_t k = 0; k < f.textCount; ++k) rlsblk_(st, f.texts[static_cast<std::size_t>(k)]);
  f.textCount = 0;
}

// @WRITE, @WRITEFOR: every stack entry, deepest first.
Step write(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  ++f.ip;  // the item count is not used
  const std::int32_t savedWidth = st.params.linlen;
  st.params.linlen = kWriteWidth;
  std::string out;
  Step step = Step::kNext;
  for (std::int32_t k = 1; k <= f.stack.depth; ++k) {
    if (f.stack.pending[k] != 0) {
      std::int32_t code = 0;
      std::int32_t stop = 0;
      unpackpenderr3_(ws, st, *f.eerr, f.lineno, code, f.pend, f.stack.pending.data(), k, stop);
      step = stopWith(f, code);
      break;
    }
    out += isTextEntry(f, k) ? heapText(ws, st, f.stack.ref[k], std::string::npos)
                             : numberText(f.stack.value[k]);
  }
  printPiece(st, st.exec.heldBlanks, out);
  st.params.linlen = savedWidth;
  f.stack.depth = 0;
  releaseAllTexts(st, f);
  return step;
}

Step newline(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t k = f.stack.depth;
  if (f.stack.pending[k] != 0) return Step::kNext;
  if (isTextEntry(f, k)) return stopWith(f, kErrNumericArgument);
  const double n = f.stack.value[k];
  const std::int32_t count =
      n > kMaxLineFeeds ? kMaxLineFeeds : (n >= 1.0 ? static_cast<std::int32_t>(n) : 0);
  return storeText(ws, st, f, k, std::string(static_cast<std::size_t>(count), '\n'));
}

// A text operand is released once measured (while it is the newest text), so that
// a loop that measures a text per pass does not run out of text handles.
Step strlen(EnvState& st, ExecutorFrame& f) {
  const std::int32_t k = f.stack.depth;
  if (f.stack.pending[k] != 0) return Step::kNext;
  if (!isTextEntry(f, k)) f.stack.value[k] = static_cast<double>(numberText(f.stack.value[k]).size());
  if (f.stack.type[k] == kTypeText) dropNewestText(st, f, f.stack.ref[k]);
  f.stack.type[k] = kTypeNumber;
  f.stack.ref[k] = -1;
  return Step::kNext;
}

Step name(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t k = f.stack.depth;
  if (f.stack.pending[k] != 0) return Step::kNext;
  const std::int32_t type = f.stack.type[k];
  if (type != kTypeVariable && type != kTypeRowRef) {
    return pendingResult(ws, st, f, k, kErrNameArgument, kNameErrorSelector);
  }
  std::array<char, kNameField + 1> field{};
  std::int32_t length = kNameField;
  if (type == kTypeVariable) {
    vdx2nh_(ws, st, f.stack.ref[k], std::span<char>(field.data(), kNameField), length);
  } else {
    rdx2nh_(ws, st, f.stack.ref[k], std::span<char>(field.data(), kNameField), length);
  }
  length = std::clamp(length, 0, kNameField);
  return storeText(ws, st, f, k, std::string(field.data(), static_cast<std::size_t>(length)));
}

// The printf format of a format text: "%" and the text after a leading "%"
// (leading blanks skipped), else "%" and the whole text.
std::array<char, kFormatBodyChars + 2> buildFormat(const std::string& formatText) {
  const std::string t = formatText.substr(0, kFormatTextChars);
  const std::size_t first = t.find_first_not_of(' ');
  const std::string body =
      first != std::string::npos && t[first] == '%' ? t.substr(first + 1) : t;
  std::array<char, kFormatBodyChars + 2> format{};
  format[0] = '%';
  const std::size_t n = std::min(body.size(), kFormatBodyChars);
  std::copy_n(body.begin(), n, format.begin() + 1);
  return format;
}

// The numeric value of a @FORMAT operand: a variable's or row's current value.
double formatValue(const Workspace& ws, const EnvState& st, const ExecutorFrame& f, std::int32_t k) {
  double value = f.stack.value[k];
  double other = 0.0;
  if (f.stack.type[k] == kTypeVariable) getxval_(ws, st, f.stack.ref[k], value, other, 0);
  if (f.stack.type[k] == kTypeRowRef) getrval_(ws, st, f.stack.ref[k], value, other, 0);
  return value;
}

Step format(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t d = f.stack.depth - 1;
  if (carryPending(f, d, 2, true)) {
    f.stack.depth = d;
    return Step::kNext;
  }
  const bool firstText = isTextEntry(f, d);
  const bool secondText = isTextEntry(f, d + 1);
  f.stack.depth = d;
  if (!firstText && !secondText) return pendingResult(ws, st, f, d, kErrFormat, 0);
  std::int32_t fmtEntry = secondText ? d + 1 : d;
  std::int32_t valueEntry = fmtEntry == d ? d + 1 : d;
  const bool valueIsNumber = !(firstText && secondText);
  auto fmt = buildFormat(heapText(ws, st, f.stack.ref[fmtEntry], kFormatTextChars));
  bool ok = formatok_(fmt, valueIsNumber);
  if (!ok && !valueIsNumber) {
    std::swap(fmtEntry, valueEntry);
    fmt = buildFormat(heapText(ws, st, f.stack.ref[fmtEntry], kFormatTextChars));
    ok = formatok_(fmt, valueIsNumber);
  }
  std::array<char, kFormattedChars> buf{};
  int n = 0;
  if (ok && valueIsNumber) {
    n = std::snprintf(buf.data(), buf.size(), fmt.data(), formatValue(ws, st, f, valueEntry));
  } else if (ok) {
    const std::string value = heapText(ws, st, f.stack.ref[valueEntry], kWriteChunk);
    n = std::snprintf(buf.data(), buf.size(), fmt.data(), value.c_str());
  }
  if (f.stack.type[fmtEntry] == kTypeText) dropNewestText(st, f, f.stack.ref[fmtEntry]);
  if (f.stack.type[valueEntry] == kTypeText) dropNewestText(st, f, f.stack.ref[valueEntry]);
  if (!ok) return pendingResult(ws, st, f, d, kErrFormat, 0);
  n = std::clamp(n, 0, static_cast<int>(buf.size()) - 1);
  return storeText(ws, st, f, d, std::string(buf.data(), static_cast<std::size_t>(n)));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool formatok_(std::span<char> format, bool valueIsNumber) {
  std::size_t i = 0;
  auto at = [&](std::size_t k) { return k < format.size() ? format[k] : '\0'; };
  if (at(i++) != '%') return false;
  if (at(i) == ' ' || at(i) == '-' || at(i) == '+' || at(i) == '#') ++i;
  for (int n = 0; n < 2 && isDigit(at(i)); ++n) ++i;
  if (at(i) == '.') {
    ++i;
    for (int n = 0; n < 2 && isDigit(at(i)); ++n) ++i;
  }
  if (i >= format.size()) return false;
  char& letter = format[i];
  if (letter == 'F') letter = 'f';
  if (letter == 'S') letter = 's';
  const bool numeric = letter == 'f' || letter == 'e' || letter == 'E' || letter == 'g' ||
                       letter == 'G';
  if (valueIsNumber ? !numeric : letter != 's') return false;
  return at(i + 1) == '\0';
}

Step xecuteOutput(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  switch (op) {
    case kOpWrite:
    case kOpWriteFor: return write(ws, st, f);
    case kOpFormat: return format(ws, st, f);
    case kOpNewline: return newline(ws, st, f);
    case kOpName: return name(ws, st, f);
    default: return strlen(st, f);  // STRLEN
  }
}

}  // namespace zolma
