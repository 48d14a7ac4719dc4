// The statement compiler's working state for one call and the small routines its
// actions share: code emission, the OperatorStack, the SetLoopStack and the
// IndexStack. Internal to the statement compiler (stmt*.cpp, expr*.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "compiler/tokenizer.h"
#include "base/types.h"

namespace zolma {

inline constexpr int kOperatorStackSize = 398;
inline constexpr int kLoopLevels = 31;      // open set loops
inline constexpr int kIndexStackSize = 48;
inline constexpr int kCodeHeadroom = 256;   // words kept free above NUMINS
inline constexpr std::int32_t kNoRowType = -16;

// Entries of the OperatorStack. Kind 0 holds a pending operator (value < 38: 3
// unary minus, 4 "#NOT#", 5..17 binary operator tokens) or an opening (value >=
// 38: "(" or a function's token), kinds 1..3 a subscripted set, attribute or row.
// An opening sits on an entry holding the arguments still expected (-c: c so far
// of a variable count).
struct OperatorEntry {
  std::int32_t value = 0;
  std::int32_t kind = 0;
};
inline constexpr std::int32_t kKindOperator = 0;
inline constexpr std::int32_t kKindSet = 1;
inline constexpr std::int32_t kKindAttribute = 2;
inline constexpr std::int32_t kKindRow = 3;
inline constexpr std::int32_t kFirstOpening = 38;

// One open set loop.
struct LoopLevel {
  std::int32_t token = 0;         // the set function or "@FOR("
  std::int32_t set = 0;           // the set looped over
  std::int32_t namedSet = 0;      // the set the head named
  std::int32_t getnextAt = 0;     // GETNEXT operand position; negative while a condition is open
  std::int32_t slotStart = 0;     // slot counter at the loop's start
  std::int32_t parenStart = 0;    // open-parenthesis count at the loop's start
  std::int32_t testMode = 0;      // bound positions (a binding test), -1 membership, 0 none
  std::int32_t testAt = 0;        // position of the test's IFGOTO placeholder
  std::int32_t indexFirst = 0;    // IndexStack position of the loop's first index
  std::int32_t dimension = 1;
  std::int32_t namesRead = 0;     // names of the index list read so far
  bool indexList = false;         // the head has an index list
  bool indicesPushed = false;
  bool headOpen = true;           // ":" not read yet
  bool further = false;           // a further loop of a partly bound index list
  std::int32_t unbound = 0;       // unbound positions of a rebuilt index list
  std::int32_t exitAt = 0;        // "@WHILE(": position of the IFGOTO that leaves the loop
  std::vector<std::int32_t> breaks{};  // GOTO operands of "@BREAK", patched to the loop's exit
};

// One open "@IFC(": its state (1 in the condition, 2 after ":", 3 after
// "@ELSE"), the open-parenthesis count at its start and the position of the
// jump operand still to be patched.
inline constexpr int kIfcLevels = 63;
struct IfcLevel {
  std::int32_t state = 0;
  std::int32_t parenStart = 0;
  std::int32_t jumpAt = 0;
};

// The per-call state of cmpexpzlm_.
struct StatementContext {
  Workspace& ws;
  EnvState& st;
  std::int32_t state = 0;       // the state entered by the token
  std::int32_t prevState = 0;   // the state the token was read in
  std::int32_t token = 0;
  std::int32_t prevToken = 0;
  Symbol sym{};
  std::array<OperatorEntry, kOperatorStackSize> ops{};
  int opCount = 0;
  std::array<LoopLevel, kLoopLevels + 1> loops{};
  int loopCount = 0;
  int parens = 0;
  bool inSets = false, inData = false, inInit = false, inCalc = false;
  std::int32_t rowType = kNoRowType;
  std::int32_t lastOp = 0;      // opcode of the last instruction emitted
  bool begun = false;           // BEGROW emitted (or not needed) for the current statement
  bool compound = false;        // a "@FOR(" header is pending
  bool subscriptPending = false;  // the operand just read may take "(" subscripts
  std::int32_t start = 0;       // NUMINS at entry
  std::int32_t slotCounter = 0;
  std::int32_t threadSafe = 1;
  std::int32_t messageArgument = 0;
  int error = 0;
  bool done = false;            // the statement has ended
  // The caller's submodel flag, and the executable flag and procedure number
  // handed back.
  std::int32_t submodel = 0;
  std::int32_t executable = 0;
  std::int32_t procedure = 0;
  bool title = false;           // "TITLE" read: the ";" ends the call
  std::int32_t realEnd = 0;     // the last word emitted that is no BEGROW or LINEMARK
  std::array<IfcLevel, kIfcLevels> ifcs{};
  int ifcCount = 0;
  std::int32_t targets = 0;     // CALC targets before the "=" separated by ","
  // A CALC command being compiled: the "@SOLVE(" group's count word and
  // submodels, "@RANK(" arguments, a link's token and its source count word.
  std::int32_t commandAt = 0;
  std::vector<std::int32_t> commandList{};
  std::int32_t linkToken = 0;
  std::int32_t sourceCountAt = 0;
  std::int32_t sources = 0;
};

// Code emission. A failure to grow the CodeStream sets ctx.error to the block
// manager's status; later emits do nothing.
bool reserveCode(StatementContext& ctx, std::int32_t words);
void emit(StatementContext& ctx, std::int32_t word);
void emitOp(StatementContext& ctx, std::int32_t op);
void emitOp(StatementContext& ctx, std::int32_t op, std::int32_t operand);
void emitDouble(StatementContext& ctx, double value);
std::int32_t codeAt(StatementContext& ctx, std::int32_t position);
void patchCode(StatementContext& ctx, std::int32_t position, std::int32_t word);
std::int32_t& numins(StatementContext& ctx);
void emitLinemark(StatementContext& ctx);

// Ends the statement with an error (always returns false to stop the action).
bool fail(StatementContext& ctx, int error);
// The common end of a statement: 1 when something is still open, 2 when a
// parenthesis is, else 0.
void endStatement(StatementContext& ctx);

// OperatorStack.
bool pushOperator(StatementContext& ctx, std::int32_t value, std::int32_t kind);
OperatorEntry& topOperator(StatementContext& ctx, int below = 0);
// Emits the pending operators down to the nearest opening or subscripted name.
void flushOperators(StatementContext& ctx);
bool isOpening(const OperatorEntry& e);

// The next non-blank character of the model text, without reading it.
char peekChar(StatementContext& ctx);
// After a token that no allowed token matched: the caret of the error stands
// under the token's first character, not under the blank before it.
void caretAtToken(StatementContext& ctx, const Symbol& sym);
// Reads the name and ":" that follow "SETS ", "DATA ", "INIT " or "CALC ".
bool readSectionName(StatementContext& ctx);
// True when the name just read was cut at the name width and the text goes on
// with name characters: a longer identifier, not two names.
bool nameRunsOn(StatementContext& ctx);
// A member name standing as a subscript or "@IN("/"@INSERT(" index value: its
// position in that index's primitive set, 0 when it is none.
std::int32_t memberArgumentPosition(StatementContext& ctx, std::string_view name);
// Dimension of set s (at least 1).
std::int32_t setDimension(StatementContext& ctx, std::int32_t s);
bool isStatementEnding(std::int32_t op);
// Closes the current row as at ";": relation check, SUB, ENDROW.
bool closeRow(StatementContext& ctx);

// State actions. Each returns true to read on, false when the statement ended
// (ctx.done) or failed (ctx.error).
bool actSemicolon(StatementContext& ctx);
bool actUnary(StatementContext& ctx);
bool actOperand(StatementContext& ctx);
bool actBinary(StatementContext& ctx);
bool actObjective(StatementContext& ctx);
bool actRelation(StatementContext& ctx);
bool actFunction(StatementContext& ctx);
bool actWarn(StatementContext& ctx);
bool actComma(StatementContext& ctx);
bool actSubscriptOpen(StatementContext& ctx);
bool actClose(StatementContext& ctx);
bool actSize(StatementContext& ctx);
bool actInOpen(StatementContext& ctx);
bool actIndexState(StatementContext& ctx);
// ")" of "@IN(", "@INSERT(" or "@INDEX(" (the token on top); false when the
// opening on top is none of them.
bool isSetCall(std::int32_t token);
bool closeSetCall(StatementContext& ctx);
// PUSH STR with the text, 4 characters a word; the statement is not thread-safe.
void emitTextWords(StatementContext& ctx, const char* text, int length);
bool actSetFunction(StatementContext& ctx);
bool actLoopSet(StatementContext& ctx);
bool actIndexListOpen(StatementContext& ctx);
bool actIndexName(StatementContext& ctx);
bool actIndexComma(StatementContext& ctx);
bool actIndexListClose(StatementContext& ctx);
bool actCondition(StatementContext& ctx);
// ":" ending the head of a set function or "@FOR(".
bool actColonOfLoop(StatementContext& ctx);
bool actRowOpen(StatementContext& ctx);
bool actRowName(StatementContext& ctx);
bool actRowClose(StatementContext& ctx);
bool actModelHead(StatementContext& ctx);
bool actEnd(StatementContext& ctx);
// Closes the set loop whose entry is on top of the OperatorStack (at its ")").
bool closeLoop(StatementContext& ctx);
// The actions of the SETS, DATA, INIT and CALC sections, procedures, submodels,
// declarations and CALC commands.
bool actSection(StatementContext& ctx);
// The number of arguments of the function on top of the OperatorStack at its
// ")", -1 when the count does not fit its NARGS.
std::int32_t callArgumentCount(StatementContext& ctx);
// ")" of a declaration function (the token on top of the OperatorStack).
bool closeDeclaration(StatementContext& ctx);
// ":" and ")" of "@IFC(" and "@WHILE("; false when the construct on top is
// neither, so that the caller goes on as for a set loop.
bool isCalcConstruct(std::int32_t token);
bool calcColon(StatementContext& ctx);
bool closeCalcConstruct(StatementContext& ctx);
// "@BREAK" (and "@BREAK(" ")"): a jump out of the innermost "@FOR(" or "@WHILE(".
bool emitBreak(StatementContext& ctx);
// Patches the level's "@BREAK" jumps to land on `exit`.
void patchBreaks(StatementContext& ctx, const LoopLevel& lv, std::int32_t exit);
// The closing opcode of a CALC link at its ")".
bool closeCalcLink(StatementContext& ctx);
// Marks a set as used by the current (sub)model; false with the error set.
bool recordSetUse(StatementContext& ctx, std::int32_t set);

}  // namespace zolma
