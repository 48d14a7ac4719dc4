// The statement compiler's machine: the token loop over the transition table,
// statement framing (BEGROW and LINEMARK), code emission and the exit path.
#include "compiler/stmt.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <limits>
#include <string>

#include "compiler/opcodes.h"
#include "compiler/reader.h"
#include "compiler/state_lists.h"
#include "compiler/stmt_context.h"
#include "compiler/support.h"
#include "compiler/token_attrs.h"
#include "compiler/token_table.h"
#include "compiler/transitions.h"
#include "base/blocktable.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "services/console.h"
#include "services/param_table.h"

namespace zolma {

bool runStateAction(StatementContext& ctx);

namespace {

constexpr std::int32_t kActivityCompiling = 11;
constexpr int kMinCodeCapacity = 1000;
constexpr int kErrNotAllowed = 1;
constexpr int kErrOpenAtEnd = 2;
constexpr int kErrOperatorStackFull = 4;
constexpr int kErrNoMemory = 41;
constexpr int kErrNotInModel = 73;
constexpr int kTokenizerErrorBase = 35;
constexpr std::int32_t kUnaryPriority[2] = {7, 12};

// States of the CALC commands, CALC links and section ends, whose actions tell
// the user where such a statement belongs instead of refusing it as a function
// of the model part.
constexpr std::int32_t kPlacingStates[] = {100, 105, 113, 116, 117, 122, 125,
                                           130, 134, 135, 139, 144};

bool placesItself(std::int32_t state) {
  return std::find(std::begin(kPlacingStates), std::end(kPlacingStates), state) !=
         std::end(kPlacingStates);
}

bool tracing(const StatementContext& ctx, int level) { return ctx.st.core.traceLevel >= level; }

// Callers build the line only when tracing(ctx, level): formatting every token's
// number cost a third of the compile of a long model text.
void trace(StatementContext& ctx, int level, const std::string& line) {
  if (tracing(ctx, level)) lprint_(ctx.st, ctx.st.con.currentOutput, line);
}

// The first 8 characters of the token's text (a name, or a quoted text).
std::string tokenText8(const Symbol& sym) {
  if (sym.nameLength > 0) return std::string(sym.name.data(), std::min(sym.nameLength, 8));
  return std::string(sym.item.data(), std::min(sym.itemLength, 8));
}

// Starts the statement's row: BEGROW and LINEMARK, unless the first word needs
// no header or a "@FOR(" header is pending.
void beginStatement(StatementContext& ctx) {
  if (ctx.begun) return;
  const int t = ctx.token;
  const int s = ctx.state;
  if (s == 105 || s == 35 || s == 25) {
    ctx.begun = true;
  } else if (ctx.compound) {
    return;  // the header comes when the body begins
  } else if (t == literalToken("@IFC(") || t == literalToken("@FOR(") ||
             t == literalToken("@WHILE(") || t == literalToken("SUBMODEL")) {
    ctx.compound = true;
  } else if (t != literalToken("CALC:") && t != literalToken("CALC ") &&
             t != literalToken("@ELSE") && t != literalToken("ENDSUBMODEL") && t != kTokEnd &&
             s != 127 && s != 128 && s != 129) {
    const std::int32_t realEnd = ctx.realEnd;
    emitOp(ctx, kOpBegRow);
    emitLinemark(ctx);
    ctx.realEnd = realEnd;
    ctx.lastOp = kOpBegRow;
    ctx.begun = true;
  }
}

// A new model: the lists the compiler fills from the model text start empty.
void startModel(Workspace& ws, EnvState& st) {
  CompilerState& c = st.comp;
  c.lastMarkedLine = 0;
  c.posdCount = 0;
  c.submodelCount = 0;
  c.outopCount = 0;
  c.outopWordCount = 0;
  c.rowIndexSetCount = 0;
  c.rowFirstSet.clear();
  c.externalDataCount = 0;
  clearSetUse(ws, st, 1);
}

// The least size of a grown code block: about as many words as the model text's
// characters make (statement text compiles to some 0.35-0.4 words a character),
// so a long text is not copied at each doubling (the block a solve starts with is
// small); none beyond an eighth of the free Workspace, which the rest of the
// compile needs.
std::int64_t leastCodeCapacity(StatementContext& ctx) {
  const std::int64_t estimate = modelTextEnd(ctx.ws, ctx.st) / 2;
  return estimate <= ctx.st.mem.freeWords / 8 ? estimate : 0;
}

// Grows the code block so that `need` words fit: doubling it (at least
// kMinCodeCapacity words, or the size the text asks for) until they do.
bool growCode(StatementContext& ctx, std::int64_t need) {
  CompilerState& c = ctx.st.comp;
  std::int64_t cap = std::max<std::int64_t>(2 * std::int64_t{c.codeCapacity}, kMinCodeCapacity);
  cap = std::max(cap, leastCodeCapacity(ctx));
  while (cap < need) cap *= 2;
  // NUMINS and the jump operands are 32-bit words.
  if (cap > std::numeric_limits<std::int32_t>::max()) {
    ctx.error = kErrNoMemory;
    return false;
  }
  int status = 0;
  setblk_(ctx.ws, ctx.st, 2, cap, c.codeBlock, status);
  if (status != 0) {
    ctx.error = kErrNoMemory;  // never a syntax error: the model does not fit
    return false;
  }
  c.codeCapacity = static_cast<std::int32_t>(cap);
  return true;
}

// The code is written straight into its block: at the start of each call the
// block's room is taken from the block table (none when the handle names no
// block), so that no bookkeeping elsewhere can make the emits write past it.
void takeCodeRoom(EnvState& st) {
  const BlockTable& t = st.mem;
  CompilerState& c = st.comp;
  const auto k = static_cast<std::size_t>(c.codeBlock);
  if (c.codeBlock < 1) return;
  const bool block = c.codeBlock >= 3 && c.codeBlock <= t.handleCapacity &&
                     k < t.blockStart.size() && t.blockStart[k] >= 1;
  c.codeCapacity = block ? static_cast<std::int32_t>(std::min<std::int64_t>(
                               t.blockSize[k], std::numeric_limits<std::int32_t>::max()))
                         : 0;
}

// Makes room for `words` more words above NUMINS plus the headroom.
inline bool codeRoom(StatementContext& ctx, std::int32_t words) {
  if (ctx.error != 0) return false;
  const CompilerState& c = ctx.st.comp;
  const std::int64_t need = std::int64_t{c.numins} + words + kCodeHeadroom;
  return (c.codeBlock >= 1 && need <= c.codeCapacity) || growCode(ctx, need);
}

// Reads one token and moves to its state; false when the statement ended.
bool step(StatementContext& ctx) {
  EnvState& st = ctx.st;
  if (!codeRoom(ctx, 0)) return false;
  const int s = ctx.state;
  const StateLists& lists = stateLists(s);
  getsym_(ctx.ws, st, statementTokens(), lists.tokens, kTokEnd, ctx.sym, &lists.leads);
  if (ctx.prevToken != 0 && st.comp.window.currentLine > st.comp.lastMarkedLine) {
    emitLinemark(ctx);
  }
  if (tracing(ctx, 4)) {
    trace(ctx, 4,
          " BACK FROM GETSYM: SYM INDEX, VAL8, KWRK200B, NERR=" + std::to_string(ctx.sym.match) +
              " " + std::to_string(ctx.sym.numValue) + " " + tokenText8(ctx.sym) + " " +
              std::to_string(ctx.sym.status));
  }
  if (ctx.sym.status > 0) return fail(ctx, ctx.sym.status + kTokenizerErrorBase);
  if (ctx.sym.match <= 0) {
    const bool open = ctx.parens > 0 || ctx.loopCount > 0;
    const int error = peekChar(ctx) == ' ' && open ? kErrOpenAtEnd : kErrNotAllowed;
    caretAtToken(ctx, ctx.sym);
    return fail(ctx, error);
  }
  const int k = ctx.sym.match - 1;
  ctx.prevToken = ctx.token;
  ctx.token = lists.tokens[static_cast<std::size_t>(k)];
  const std::int32_t next = lists.next[static_cast<std::size_t>(k)];
  const bool modelPart = !ctx.inCalc && !ctx.inData && !ctx.inInit && !ctx.inSets &&
                         st.comp.outputNesting == 0;
  if (modelPart && ctx.token >= 44 && tokenModelOk(ctx.token) <= 0 && !placesItself(next)) {
    return fail(ctx, kErrNotInModel);
  }
  if (ctx.threadSafe == 1) ctx.threadSafe = tokenThreadSafe(ctx.token);
  ctx.prevState = s;
  ctx.state = next;
  if (tracing(ctx, 4)) trace(ctx, 4, " NEW STATE:" + std::to_string(ctx.state));
  beginStatement(ctx);
  if (ctx.error != 0) return false;
  if (tracing(ctx, 2)) trace(ctx, 2, "NEXT COMPILER STATE=" + std::to_string(ctx.state));
  if (ctx.state < 1 || ctx.state > kStateCount) return fail(ctx, kErrNotAllowed);
  if (!runStateAction(ctx)) return false;
  if (ctx.opCount >= kOperatorStackSize) return fail(ctx, kErrOperatorStackFull);
  return true;
}

// Drops the statement's code when it holds only BEGROW and LINEMARK words.
void dropMarkerOnlyCode(StatementContext& ctx) {
  std::int32_t& n = numins(ctx);
  if (n <= ctx.start + 1) {
    n = ctx.start;
    return;
  }
  std::int32_t p = ctx.start + 1;
  while (p < n) {
    const std::int32_t w = codeAt(ctx, p);
    if (w == kOpLinemark) {
      p += 2;
    } else if (w == kOpBegRow) {
      p += 1;
    } else {
      return;
    }
  }
  n = ctx.start;
}

// Clears the IndexStack and its slots: index names live for one statement.
void clearIndexStack(EnvState& st) {
  st.model.indexStack.count = 0;
  st.comp.indexSlot.fill(0);
  st.comp.indexBound.fill(0);
}

}  // namespace

void cmpexpzlm_(Workspace& ws, EnvState& st, std::int32_t& parserState,
                std::int32_t& messageArgument, std::int32_t& executable, std::int32_t& procedure,
                std::int32_t& submodel, std::int32_t& outlineLevel, std::int32_t& threadSafe,
                std::int32_t& error) {
  (void)outlineLevel;
  StatementContext ctx{.ws = ws, .st = st};
  ctx.state = parserState;
  ctx.start = st.comp.numins;
  ctx.realEnd = ctx.start;
  ctx.submodel = submodel;
  executable = 0;
  if (parserState == kStartState) startModel(ws, st);
  takeCodeRoom(st);
  st.comp.currentActivity = kActivityCompiling;
  st.comp.outputNesting = 0;
  clearIndexStack(st);
  const int unarym = st.params.intValues[param::UNARYM] != 0 ? 1 : 0;
  st.comp.unaryPriority = kUnaryPriority[unarym];
  while (!ctx.done && ctx.error == 0) {
    if (!step(ctx)) break;
  }
  dropMarkerOnlyCode(ctx);
  clearIndexStack(st);
  st.comp.currentActivity = kActivityCompiling;
  parserState = ctx.state;
  executable = ctx.executable;
  procedure = ctx.procedure;
  submodel = ctx.submodel;
  messageArgument = ctx.messageArgument;
  threadSafe = ctx.threadSafe;
  error = ctx.error;
}

// ---- Code emission -------------------------------------------------------

std::int32_t& numins(StatementContext& ctx) { return ctx.st.comp.numins; }

namespace {

// Appends the words after NUMINS with one reservation; the room made is checked,
// so the words go straight into the block.
template <std::size_t N>
inline void emitWords(StatementContext& ctx, const std::array<std::int32_t, N>& words) {
  if (!codeRoom(ctx, static_cast<std::int32_t>(N))) return;
  CompilerState& c = ctx.st.comp;
  std::int32_t* code = blockBase(ctx.ws, ctx.st, c.codeBlock) + c.numins;
  for (std::size_t k = 0; k < N; ++k) code[k] = words[k];
  c.numins += static_cast<std::int32_t>(N);
  ctx.realEnd = c.numins;
}

}  // namespace

bool reserveCode(StatementContext& ctx, std::int32_t words) { return codeRoom(ctx, words); }

void emit(StatementContext& ctx, std::int32_t word) { emitWords<1>(ctx, {word}); }

void emitOp(StatementContext& ctx, std::int32_t op) {
  emitWords<1>(ctx, {op});
  ctx.lastOp = op;
}

void emitOp(StatementContext& ctx, std::int32_t op, std::int32_t operand) {
  emitWords<2>(ctx, {op, operand});
  ctx.lastOp = op;
}

void emitDouble(StatementContext& ctx, double value) {
  std::int32_t w[2];
  std::memcpy(w, &value, sizeof w);
  emitWords<3>(ctx, {kOpPushN, w[0], w[1]});
  ctx.lastOp = kOpPushN;
}

std::int32_t codeAt(StatementContext& ctx, std::int32_t position) {
  return BlockRef(ctx.ws, ctx.st, ctx.st.comp.codeBlock, 2).getInt(position);
}

void patchCode(StatementContext& ctx, std::int32_t position, std::int32_t word) {
  BlockRef(ctx.ws, ctx.st, ctx.st.comp.codeBlock, 2).putInt(position, word);
}

void emitLinemark(StatementContext& ctx) {
  const std::int32_t line = ctx.st.comp.window.currentLine;
  const std::int32_t realEnd = ctx.realEnd;
  emit(ctx, kOpLinemark);
  emit(ctx, line);
  ctx.realEnd = realEnd;
  ctx.st.comp.lastMarkedLine = line;
}

bool fail(StatementContext& ctx, int error) {
  if (ctx.error == 0) ctx.error = error;
  return false;
}

void endStatement(StatementContext& ctx) {
  ctx.done = true;
  if (ctx.opCount > 0 || ctx.loopCount > 0 || ctx.ifcCount > 0) {
    ctx.error = kErrNotAllowed;
  } else if (ctx.parens > 0) {
    ctx.error = kErrOpenAtEnd;
  }
}

// The name and ":" after "SETS ", "DATA ", "INIT " or "CALC ": read, not kept.
bool readSectionName(StatementContext& ctx) {
  static constexpr std::int32_t kNameOrColon[] = {literalToken(":"), kTokName};
  static constexpr std::int32_t kColon[] = {literalToken(":")};
  Symbol sym;
  getsym_(ctx.ws, ctx.st, statementTokens(), kNameOrColon, kTokEnd, sym);
  if (sym.status == 0 && sym.match == 2) {
    getsym_(ctx.ws, ctx.st, statementTokens(), kColon, kTokEnd, sym);
  }
  if (sym.status > 0) return fail(ctx, sym.status + 35);
  if (sym.match == 1) return true;
  caretAtToken(ctx, sym);
  return fail(ctx, 1);
}

void caretAtToken(StatementContext& ctx, const Symbol& sym) {
  if (sym.match == 0 && sym.tokenStart > 0) ctx.st.comp.window.position = sym.tokenStart;
}

bool nameRunsOn(StatementContext& ctx) {
  const ModelTextWindow& w = ctx.st.comp.window;
  if (ctx.sym.nameLength < kNameWidth || w.position < 0 || w.position >= w.end) return false;
  const char c = w.characters[static_cast<std::size_t>(w.position)];
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

char peekChar(StatementContext& ctx) {
  ModelTextWindow& w = ctx.st.comp.window;
  int p = w.position;
  if (p >= 0) {  // the common case: blanks, then a character that is no line marker
    while (p < w.end && w.characters[static_cast<std::size_t>(p)] == ' ') ++p;
    if (p < w.end && w.characters[static_cast<std::size_t>(p)] != '\0') {
      return w.characters[static_cast<std::size_t>(p)];
    }
    p = w.position;
  }
  const std::int32_t line = w.currentLine;
  char c = ' ';
  getkx2_(ctx.st, ' ', w.characters.data(), p, w.end, c);
  w.currentLine = line;
  return c;
}

}  // namespace zolma
