// Scanners over the CommandLine: characters, numbers, signs, words, quoted
// texts, object names, line numbers and the "Row?" line range. Positions are
// 1-based; p is the scan position on entry, and the current word is the run of
// non-blank characters that starts at p + 1.
#include <algorithm>
#include <cmath>
#include <string>

#include "compiler/reader.h"
#include "compiler/tokenizer.h"
#include "base/envstate.h"
#include "core/input.h"
#include "core/messages.h"

namespace zolma {

namespace {

char at(const EnvState& st, int position) {
  return st.con.inputLine[static_cast<std::size_t>(position - 1)];
}

int lineEnd(const EnvState& st) { return std::clamp(st.con.lineLength, 0, kTextWidth); }

// The first blank at or after p + 1 (length + 1 when none): the end of the current word.
int blankAfterWord(const EnvState& st) {
  int b = std::max(st.con.scanPos, 0) + 1;
  while (b <= lineEnd(st) && at(st, b) != ' ') ++b;
  return b;
}

// A number starting at position p (blanks before it skipped): its value and its
// last character, or the text-to-number scanner's status.
int numberAt(EnvState& st, int p, double& value, int& last) {
  int position = std::max(p, 1) - 1;
  int status = 0;
  value = 0.0;
  txt2nm_(st, st.con.inputLine.data(), position, lineEnd(st), status, value);
  last = position;
  return status;
}

// A line number 1..the model's line count at position p; 0 when none.
int lineNumberAt(EnvState& st, int p, int& last) {
  double value = 0.0;
  if (numberAt(st, p, value, last) != 0) return 0;
  if (value != std::floor(value) || value < 1.0 || value > st.text.lineCount) return 0;
  return static_cast<int>(value);
}

// True when a number (of any value) starts at position p; last := its last character.
// A second line number beyond the model still belongs to the range the user
// typed, so it must not answer the command's next question.
bool typedNumberAt(EnvState& st, int p, int& last) {
  double value = 0.0;
  return p <= lineEnd(st) && numberAt(st, p, value, last) == 0;
}

// Message 4: the valid line numbers.
void reportBadRange(Workspace& ws, EnvState& st) { errmsh_(&ws, st, 4); }

}  // namespace

void getch_(EnvState& st, char& c) {
  int p = std::max(st.con.scanPos, 0) + 1;
  while (p <= lineEnd(st) && at(st, p) == ' ') ++p;
  st.con.scanPos = p;
  c = p <= lineEnd(st) ? at(st, p) : ' ';
}

void getnum_(EnvState& st, int& status, double& value) {
  int last = 0;
  status = numberAt(st, st.con.scanPos, value, last);
  if (status == 0) st.con.scanPos = last;
}

void getsgn_(EnvState& st, double& sign) {
  sign = 0.0;
  int p = std::max(st.con.scanPos, 1);
  while (p <= lineEnd(st) && at(st, p) == ' ') ++p;
  if (p > lineEnd(st)) return;
  if (at(st, p) == '+') sign = 1.0;
  if (at(st, p) == '-') sign = -1.0;
  if (sign != 0.0) st.con.scanPos = p + 1;
}

void nxblnk_(EnvState& st, int flag) {
  const int b = blankAfterWord(st);
  if (flag & 1) st.con.scanPos = b;
}

void gettoken_(EnvState& st, std::span<char, 32> token) {
  std::fill(token.begin(), token.end(), ' ');
  const int p = std::max(st.con.scanPos, 1);
  const int b = blankAfterWord(st);
  for (int k = p; k < b && k - p < 32; ++k) token[static_cast<std::size_t>(k - p)] = at(st, k);
  st.con.scanPos = b;
}

void getcst_(EnvState& st, std::span<char> text, int& length) {
  length = 0;
  const int b = blankAfterWord(st);
  const int q = b + 1;
  if (q + 1 > lineEnd(st)) return;
  const char quote = st.con.typedLine[static_cast<std::size_t>(q - 1)];
  if (quote != '\'' && quote != '"') return;
  int close = q + 1;
  while (close <= lineEnd(st) && st.con.typedLine[static_cast<std::size_t>(close - 1)] != quote)
    ++close;
  if (close > lineEnd(st)) return;
  const int n = std::min<int>(close - q - 1, static_cast<int>(text.size()));
  std::copy_n(st.con.typedLine.begin() + q, n, text.begin());
  length = n;
  st.con.scanPos = close;
}

void getcvn2_(EnvState& st, std::span<char> text, int& length) {
  length = 0;
  const int b = blankAfterWord(st);
  st.con.scanPos = b;
  int depth = 0;
  bool pendingBlank = false;
  for (int k = b; k <= lineEnd(st); ++k) {
    const char c = at(st, k);
    if (c == st.con.commentChar) break;
    if (c == ' ') {
      pendingBlank = depth == 0 && length > 0;
      continue;
    }
    if (pendingBlank && length < static_cast<int>(text.size()))
      text[static_cast<std::size_t>(length++)] = ' ';
    pendingBlank = false;
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (length < static_cast<int>(text.size())) text[static_cast<std::size_t>(length++)] = c;
  }
}

void nxchar_(EnvState& st) {
  int p = std::max(st.con.scanPos, 0) + 1;
  while (p <= lineEnd(st) && at(st, p) == ' ') ++p;
  if (p <= lineEnd(st) && at(st, p) != st.con.commentChar) {
    st.con.scanPos = p;
    return;
  }
  st.con.lineLength = 0;
  st.con.scanPos = 0;
  gettxt_(st, std::string_view(st.con.promptThird.data(), 2), 1, st.con.inputLine, st.con.lineMax,
          st.con.scanPos, st.con.lineLength, 1);
}

void rdchar_(EnvState& st, char comment, char& c) {
  int position = st.con.scanPos;
  getkx2_(st, comment, st.con.inputLine.data(), position, lineEnd(st), c);
  st.con.scanPos = position;
}

void read1r_(EnvState& st, int& line) {
  int last = 0;
  line = lineNumberAt(st, st.con.scanPos, last);
  if (line > 0) st.con.scanPos = last + 1;
}

void read2h_(Workspace& ws, EnvState& st, int& first, int& last) {
  ConsoleState& c = st.con;
  while (true) {
    first = 0;
    last = 0;
    getrsp_(st, "Row?", 2);
    if (c.lineLength == 0) return;
    const int p = c.scanPos;
    if (p + 2 <= lineEnd(st) && std::string_view(c.inputLine.data() + p - 1, 3) == "ALL") {
      first = 1;
      last = st.text.lineCount;
      c.scanPos = p + 3;
      return;
    }
    int end = 0;
    first = lineNumberAt(st, p, end);
    if (first > 0) {
      int q = end + 2;  // the separator after the number is passed over unseen
      while (q <= lineEnd(st) && at(st, q) == ' ') ++q;
      int end2 = 0;
      const int second = q <= lineEnd(st) ? lineNumberAt(st, q, end2) : 0;
      last = second > 0 ? second : first;
      if (last >= first) {
        c.scanPos = second > 0 || typedNumberAt(st, q, end2) ? end2 : end;
        return;
      }
    }
    reportBadRange(ws, st);
    c.lineLength = 0;  // the question is asked anew, not answered by the rest of this line
    c.scanPos = 0;
  }
}

void readSignedNumber(EnvState& st, int& status, double& value) {
  double sign = 0.0;
  getsgn_(st, sign);
  status = 0;
  value = 0.0;
  getnum_(st, status, value);
  if (sign < 0.0) value = -value;
}

}  // namespace zolma
