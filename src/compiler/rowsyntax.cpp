// The compiler of the older row syntax: MAX or MIN and a linear objective, ST,
// one labelled or unlabelled linear row per call, END, then INT, GIN, FREE,
// SUB and SLB declarations; driven by its own 15-state symbol table.
#include "compiler/rowsyntax.h"

#include <algorithm>
#include <array>
#include <string>

#include "compiler/opcodes.h"
#include "compiler/reader.h"
#include "compiler/rowsyntax_call.h"
#include "compiler/rowsyntax_tables.h"
#include "compiler/token_table.h"
#include "base/envstate.h"
#include "services/console.h"
#include "core/listing.h"
#include "core/messages.h"

namespace zolma {

using namespace rowsyntax;

namespace {

constexpr int kTraceStates = 2;
constexpr int kTraceSymbols = 4;
constexpr int kMessageInternal = 9999;
constexpr int kEndOfText = -1;

constexpr std::size_t joinedLength() {
  std::size_t n = 0;
  for (int k = 1; k <= kSymbolCount; ++k) n += kSymbolTexts[static_cast<std::size_t>(k)].size();
  return n;
}

// KSYM: the symbol texts back to back; NSYMPT: the start of each, and the end.
constexpr auto KSYM = [] {
  std::array<char, joinedLength()> out{};
  std::size_t n = 0;
  for (int k = 1; k <= kSymbolCount; ++k) {
    for (char ch : kSymbolTexts[static_cast<std::size_t>(k)]) out[n++] = ch;
  }
  return out;
}();

constexpr auto NSYMPT = [] {
  std::array<std::int32_t, kSymbolCount + 1> out{};
  std::int32_t at = 1;
  for (int k = 1; k <= kSymbolCount; ++k) {
    out[static_cast<std::size_t>(k - 1)] = at;
    at += static_cast<std::int32_t>(kSymbolTexts[static_cast<std::size_t>(k)].size());
  }
  out[kSymbolCount] = at;
  return out;
}();

const TokenTable& rowSymbols() {
  static const TokenTable table{std::string_view(KSYM.data(), KSYM.size()), NSYMPT, kSymbolCount,
                                kWholeWords};
  return table;
}

std::string fixed(long long v, int w) {
  std::string s = std::to_string(v);
  return s.size() >= static_cast<std::size_t>(w) ? s : std::string(w - s.size(), ' ') + s;
}

void traceBeforeSymbol(RowCall& c) {
  if (c.st.core.traceLevel < kTraceSymbols) return;
  const StreamUnit out = c.st.con.currentOutput;
  blankl_(c.st, out, 1);
  lprint_(c.st, out, " CALL GETSYM, ISTATE, MFREE=" + fixed(c.state, 10) +
                         fixed(c.st.mem.freeWords, 10));
  blankl_(c.st, out, 1);
}

void traceAfterSymbol(RowCall& c) {
  if (c.st.core.traceLevel < kTraceSymbols) return;
  const StreamUnit out = c.st.con.currentOutput;
  // The name field is shown blank-padded: a NUL in it would end the printed line
  // before the status.
  std::string name(c.sym.name.data(), 8);
  std::replace(name.begin(), name.end(), '\0', ' ');
  lprint_(c.st, out, " BACK FROM GETSYM: SYM INDEX, DVAL, KWRK200B, NERR=" +
                         fixed(c.sym.match, 4) + formatExponent(c.sym.numValue, 20, 8) + " " +
                         name + " " + fixed(c.sym.status, 4));
  blankl_(c.st, out, 1);
}

std::string_view symbolName(const RowCall& c) {
  return std::string_view(c.sym.name.data(), static_cast<std::size_t>(c.sym.nameLength));
}

// True, with the ")" consumed, when the next non-blank character is ")".
bool takeClosingParen(RowCall& c) {
  ModelTextWindow& w = c.st.comp.window;
  const std::int32_t line = w.currentLine;
  int p = w.position;
  char ch = ' ';
  getkx2_(c.st, ' ', w.characters.data(), p, w.end, ch);
  if (p > w.end || ch != ')') {
    w.currentLine = line;
    return false;
  }
  w.position = p;
  return true;
}

// States in which a name or a whole number followed by ")" labels the next row.
bool labelMayFollow(std::int32_t state) {
  return state == 1 || state == 2 || state == 4 || state == 7;
}

// TITLE: the rest of the line as it stands (blanks inside kept), up to 800
// characters.
bool readTitle(RowCall& c) {
  ModelTextWindow& w = c.st.comp.window;
  while (w.position < w.end && w.characters[static_cast<std::size_t>(w.position)] == ' ') {
    ++w.position;
  }
  std::string title;
  while (w.position < w.end && w.characters[static_cast<std::size_t>(w.position)] != '\0' &&
         title.size() < static_cast<std::size_t>(kTextWidth)) {
    title += w.characters[static_cast<std::size_t>(w.position++)];
  }
  while (!title.empty() && title.back() == ' ') title.pop_back();
  int status = 0;
  savet_(c.ws, c.st, title, status);
  return status == 0 || fail(c, kErrNoMemory);
}

bool nameAction(RowCall& c, std::int32_t before) {
  if (labelMayFollow(before) && takeClosingParen(c)) {
    if (!emitRowLabel(c, symbolName(c))) return false;
    c.state = 1;
    return true;
  }
  return emitTerm(c, symbolName(c));
}

bool numberAction(RowCall& c, std::int32_t before) {
  const double v = c.sym.numValue;
  if (c.relation) {
    c.state = 7;
    return emitRightSide(c, v);
  }
  if (labelMayFollow(before) && isWhole(v) && takeClosingParen(c)) {
    c.state = 1;  // a numeric label names nothing
    return true;
  }
  c.coefficient = c.coefficient < 0.0 ? -v : v;
  return true;
}

bool relationAction(RowCall& c, int symbol) {
  if (c.rowType != kNoRowType) return fail(c, kErrRelations);
  c.rowType = symbol == kSymLessEq || symbol == kSymLess ? kRowLess
              : symbol == kSymEqual                      ? kRowEqual
                                                         : kRowGreater;
  c.coefficient = 1.0;
  c.relation = true;
  return true;
}

// The action of the state just entered, read from state `before` on `symbol`.
bool runAction(RowCall& c, std::int32_t before, int symbol) {
  switch (c.state) {
    case 1:
    case 5: return true;
    case 2:
      c.rowType = symbol == kSymMax || symbol == kSymMaximize ? kRowMaximize : kRowMinimize;
      c.coefficient = 1.0;
      return true;
    case 3: return nameAction(c, before);
    case 4: return emitObjectiveEnd(c);
    case 6: return relationAction(c, symbol);
    case 7: return emitRightSide(c, c.sym.numValue);
    case 8:
      if (symbol == kSymMinus) c.coefficient = -1.0;  // a sign after a term
      return true;
    case 9: return numberAction(c, before);
    case 10:
    case 15:
      if (symbol == kSymMinus) c.coefficient = -c.coefficient;
      return true;
    case 11: return readTitle(c);
    case 12:
      c.declaration = symbol;
      c.coefficient = 1.0;
      return true;
    case 13: return emitDeclaredVariable(c, symbolName(c));
    case 14: return emitDeclarationNumber(c, c.sym.numValue);
    default: return fail(c, kErrSyntax);
  }
}

// The end of the text: a call that was between rows ends the model; one that
// was inside a row or a declaration is a syntax error.
void textEnded(RowCall& c) {
  static constexpr std::int32_t kBetweenRows[] = {1, 4, 5, 7, 11, 13, 14};
  const bool between =
      std::find(std::begin(kBetweenRows), std::end(kBetweenRows), c.state) != std::end(kBetweenRows);
  if (c.substantive || !between) {
    fail(c, kErrSyntax);
    return;
  }
  c.error = kEndOfText;
}

// Reads one symbol and runs the state it leads to; false when the call ends.
bool step(RowCall& c, std::int32_t& tokenStart) {
  if (!reserveCode(c, 0)) return false;
  traceBeforeSymbol(c);
  const std::span<const std::int32_t> allowed = allowedSymbols(c.state);
  getsym_(c.ws, c.st, rowSymbols(), allowed, 0, c.sym);
  traceAfterSymbol(c);
  if (c.sym.match == -1 && c.sym.status == 0) {
    textEnded(c);  // the caret stays at the last token read
    return false;
  }
  tokenStart = c.sym.tokenStart;
  if (c.sym.status > 0) return fail(c, c.sym.status + kTokenizerErrorBase);
  if (c.st.comp.window.currentLine > c.st.comp.lastMarkedLine || c.st.comp.numins == c.start + 1) {
    emitLinemark(c);
  }
  if (c.sym.match == 0) return fail(c, kErrSyntax);
  const int k = c.sym.match - 1;
  const int symbol = allowed[static_cast<std::size_t>(k)];
  const std::int32_t before = c.state;
  c.state = nextState(before, k);
  if (NTRAILB(symbol)) {
    int status = 0;
    getblank_(c.ws, c.st, 0, status);  // no blank after the keyword: nothing is skipped
  }
  if (c.st.core.traceLevel >= kTraceStates) {
    lprint_(c.st, c.st.con.terminalOutput, "NEXT COMPILER STATE=" + fixed(c.state, 4));
  }
  return runAction(c, before, symbol) && !c.done;
}

}  // namespace

void cmpexpqrd_(Workspace& ws, EnvState& st, std::int32_t& parserState, std::int32_t& tokenStart,
                std::int32_t& error) {
  error = 0;
  if (parserState < 1 || parserState > kStateCount) {
    errmsh_(&ws, st, kMessageInternal);
    error = kErrSyntax;
    return;
  }
  RowCall c{.ws = ws, .st = st};
  c.state = parserState;
  if (parserState == 1 && st.comp.numins == 0) st.comp.lastMarkedLine = 0;
  c.start = st.comp.numins;
  if (reserveCode(c, 0)) emit(c, kOpBegRow);
  while (c.error == 0 && step(c, tokenStart)) {
  }
  // A call that wrote nothing but its frame leaves no code.
  if (!c.substantive) st.comp.numins = c.start;
  parserState = c.state;
  error = c.error;
}

}  // namespace zolma
