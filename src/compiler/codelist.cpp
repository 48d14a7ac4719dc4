// CodeStream listing: intran_ lists a range of instructions, shoins_ the whole
// compiled model.
#include "compiler/codelist.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "compiler/opcodes.h"
#include "compiler/tokenizer.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/names.h"
#include "services/console.h"
#include "core/messages.h"

namespace zolma {
namespace {

// What follows the mnemonic on an instruction's line.
enum class ListKind {
  kBare,         // nothing
  kInt8,         // the operand in 8 columns
  kInt6,         // NOP ): the operand in 6 columns
  kInt10,        // GENSCEN: the operand in 10 columns
  kRowType,      // ENDROW
  kDouble,       // PUSHN
  kText,         // PUSH STR: its length
  kVariable,     // PUSHV
  kSubmodel,     // PUSHSUBM
  kAttribute,    // PUSHS
  kSet,          // set number
  kSetOrUnknown, // set number, 32 columns, or <UNKNOWN=0>
  kRow,          // row name number
  kLink,         // OLE, ODBC, TEXT, POINTER
  kSubmodels,    // count and submodel numbers
  kAttributes,   // RANK: count and attribute numbers
  kAttributeRef, // PSHATREF
  kSetRef,       // PSHSTREF
};

// An inclusive range of opcodes that are listed in the same way; a single opcode has first equal
// to last.
struct KindRange {
  int first, last;
  ListKind kind;
};

// Opcodes not named here list bare, as one word.
constexpr KindRange kListKinds[] = {
    {-60, -60, ListKind::kInt8},        {-16, -16, ListKind::kInt8},
    {-15, -15, ListKind::kInt6},        {-7, -7, ListKind::kRow},
    {0, 0, ListKind::kRowType},         {1, 1, ListKind::kDouble},
    {2, 2, ListKind::kVariable},        {3, 3, ListKind::kAttribute},
    {4, 5, ListKind::kInt8},            {6, 6, ListKind::kSet},
    {7, 9, ListKind::kInt8},            {12, 12, ListKind::kInt8},
    {13, 13, ListKind::kText},          {14, 14, ListKind::kInt8},
    {15, 15, ListKind::kSetOrUnknown},  {16, 16, ListKind::kRow},
    {17, 17, ListKind::kSubmodels},     {75, 76, ListKind::kInt8},
    {78, 78, ListKind::kInt8},          {79, 79, ListKind::kSet},
    {94, 94, ListKind::kInt8},          {95, 95, ListKind::kSetOrUnknown},
    {100, 104, ListKind::kInt8},        {106, 106, ListKind::kInt8},
    {119, 119, ListKind::kInt8},
    {129, 129, ListKind::kInt8},        {140, 140, ListKind::kInt8},
    {141, 143, ListKind::kLink},        {150, 151, ListKind::kSubmodels},
    {152, 152, ListKind::kInt8},        {153, 153, ListKind::kSubmodels},
    {154, 154, ListKind::kAttributes},  {155, 155, ListKind::kAttributeRef},
    {156, 156, ListKind::kSetRef},      {159, 159, ListKind::kLink},
    {160, 160, ListKind::kRow},         {161, 161, ListKind::kSet},
    {163, 164, ListKind::kSubmodels},   {165, 165, ListKind::kInt8},
    {166, 166, ListKind::kInt10},       {167, 167, ListKind::kSubmodel},
    {168, 168, ListKind::kSubmodels},   {169, 169, ListKind::kInt8},
    {253, 254, ListKind::kInt8},        {255, 255, ListKind::kSet},
    {256, 270, ListKind::kInt8},
};

// The kind decides the length of an instruction as well as its layout. An opcode with operands
// that is missing from the table would count as one word, and its operands would then be read as
// opcodes.
constexpr ListKind listKind(int op) {
  for (const KindRange& r : kListKinds) {
    if (op >= r.first && op <= r.last) return r.kind;
  }
  return ListKind::kBare;
}

// The texts of the four status functions that an output link may hold as its only
// source, for the object numbers -1..-4.
constexpr std::string_view kStatusSources[] = {"@STATUS()", "@ITERS()", "@TIME()", "@OBJBND()"};

std::string rightInt(long long v, int w) {
  std::string s = std::to_string(v);
  // A number that does not fit is replaced by asterisks to keep the columns aligned, and a minus
  // sign counts as a column. Example: in width 6, -42 gets three blanks before it and 1234567
  // becomes six asterisks.
  if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

std::string padded(std::string_view text, std::size_t width) {
  std::string s(text);
  // Longer text is kept whole and not cut to the width.
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

void put(EnvState& st, std::string line) {
  // For a line of blanks the search returns npos, and npos + 1 wraps to 0, so the whole line is
  // erased and an empty one is printed.
  line.erase(line.find_last_not_of(' ') + 1);
  lprint_(st, st.con.currentOutput, line);
}

// Name k of a store without trailing blanks, or <UNKNOWN=k> outside the store.
std::string storeName(Workspace& ws, EnvState& st, const NameStore& store, std::int32_t k) {
  // Number 0 also ends here, so callers can pass 0 for a name they could not determine.
  if (k < 1 || k > store.nameCount || store.nameBlock < 1) {
    return "<UNKNOWN=" + std::to_string(k) + ">";
  }
  char text[kNameWidth];
  std::int32_t length = 0;
  getnam_(blockBase(ws, st, store.nameBlock), k, text, length);
  return std::string(text, static_cast<std::size_t>(length));
}

std::int32_t blockInt(Workspace& ws, EnvState& st, BlockHandle h, std::int64_t k) {
  // Positions count from 1. Neither the handle nor the position is checked, so callers test the
  // handle first.
  return blockBase(ws, st, h)[k - 1];
}

std::string attributeName(Workspace& ws, EnvState& st, std::int32_t a) {
  return storeName(ws, st, st.model.kaname, a);
}
std::string setName(Workspace& ws, EnvState& st, std::int32_t s) {
  return storeName(ws, st, st.model.sets.ksname, s);
}

// Reads the code words of one block; positions past the block read as absent.
class CodeReader {
 public:
  // The block's address and size are taken once, so a reader must not be used after its block has
  // been moved or resized.
  CodeReader(Workspace& ws, EnvState& st, BlockHandle h)
      : base_(blockBase(ws, st, h)), words_(st.mem.blockSize[static_cast<std::size_t>(h)]) {}
  bool has(std::int64_t p) const { return p >= 1 && p <= words_; }
  // Makes no range check; has must confirm the position where the block may end early.
  std::int32_t at(std::int64_t p) const { return base_[p - 1]; }
  const std::int32_t* address(std::int64_t p) const { return base_ + (p - 1); }

 private:
  const std::int32_t* base_;
  std::int64_t words_;
};

struct Listing {
  Workspace& ws;
  EnvState& st;
  const CodeReader& code;
  std::int64_t p;   // position of the opcode being listed
  bool stop = false;
};

std::string head(std::int64_t p, int op) {
  return rightInt(p, 10) + ")   " + padded(opcodeMnemonic(op), kMnemonicWidth);
}

// Lists a link operation: the line with its counts, then one line per output pair
// (LINEMARK pairs give none). Returns the words used.
std::int64_t listLink(Listing& l, const std::string& line) {
  const CodeReader& c = l.code;
  // A link has four fixed words: opcode, direction (1 for output), left count and right count. In
  // an output, one pair per source follows.
  const std::int32_t dir = c.at(l.p + 1);
  const std::int32_t rhs = c.at(l.p + 3);
  // The label text holds two entries of 8 characters, the input one first.
  const std::string_view label = KINOROUT.substr(dir == 1 ? 8 : 0, 8);
  put(l.st, line + std::string(label) + "   LHS=" + rightInt(c.at(l.p + 2), 8) + "   RHS=" +
                rightInt(rhs, 8));
  std::int64_t q = l.p + 4;
  if (dir != 1) return q - l.p;
  // Only source pairs count towards rhs. Example: two sources with a LINEMARK between them take
  // three pairs, so the link uses 4 + 6 = 10 words.
  for (std::int32_t n = 0; n < rhs && c.has(q + 1);) {
    const std::int32_t obj = c.at(q), kind = c.at(q + 1);
    q += 2;
    // A LINEMARK and its operand take two words, the same as a source pair, so the step of 2 holds
    // for both.
    if (obj == kOpLinemark) continue;
    ++n;
    if (obj >= -4 && obj <= -1) {
      // Objects -1 to -4 map to table entries 0 to 3, so -1 gives "@STATUS()".
      put(l.st, std::string(" ") + std::string(16, ' ') + std::string(kStatusSources[-obj - 1]));
    } else {
      put(l.st, std::string(" ") + std::string(16, ' ') + "OBJ=" + std::to_string(obj) +
                    " MOD=" + std::to_string(kind));
    }
  }
  return q - l.p;
}

// Lists a count and that many names, one line each after the instruction's line.
std::int64_t listNames(Listing& l, const std::string& line, bool submodels) {
  put(l.st, line);
  const std::int32_t n = l.code.at(l.p + 1);
  for (std::int32_t k = 1; k <= n && l.code.has(l.p + 1 + k); ++k) {
    const std::int32_t x = l.code.at(l.p + 1 + k);
    const std::string name = submodels ? storeName(l.ws, l.st, l.st.model.submodelNames, x)
                                       : attributeName(l.ws, l.st, x);
    put(l.st, std::string(20, ' ') + name);
  }
  // The length comes from the count even if the block ended during the list; the position then
  // lies past the block and intran_ stops. Example: the words 17, 2, 3, 5 give 4. A negative count
  // is taken as 0.
  return 2 + std::max(n, 0);
}

// Lists the instruction at l.p and returns its word count (0 stops the listing).
std::int64_t listOne(Listing& l, int op) {
  Workspace& ws = l.ws;
  EnvState& st = l.st;
  const std::string line = head(l.p, op);
  // An operand beyond the end of the block reads as 0, which the name lookups below show as
  // unknown or treat as an error.
  const std::int32_t x = l.code.has(l.p + 1) ? l.code.at(l.p + 1) : 0;
  switch (listKind(op)) {
    case ListKind::kBare: put(st, line); return 1;
    case ListKind::kInt8: put(st, line + rightInt(x, 8)); return 2;
    case ListKind::kInt6: put(st, line + rightInt(x, 6)); return 2;
    case ListKind::kInt10: put(st, line + rightInt(x, 10)); return 2;
    case ListKind::kRowType:
      // Row type names are two characters wide and start at offset 2 * (x + 2), so type 0 is at
      // offset 4. The range test keeps substr inside the text.
      if (x >= kRowMinimize && x <= kRowCalcCommand) {
        put(st, line + std::string(9, ' ') + std::string(RTYPE.substr(2 * (x + 2), 2)));
      } else {
        put(st, line + "   *****> " + rightInt(x, 6));
      }
      return 2;
    case ListKind::kDouble: {
      // The number fills the two words after the opcode, hence the length of 3. If the block ends
      // before the second one, 0 is listed.
      double v = 0.0;
      if (l.code.has(l.p + 2)) unlddp_(v, l.code.address(l.p + 1));
      put(st, line + formatExponent(v, 20, 8));
      return 3;
    }
    // The characters are packed four to a word, rounded up. Example: a length of 5 takes 2 words,
    // so the instruction has 4 with the opcode and the length.
    case ListKind::kText: put(st, line + "   " + rightInt(x, 10)); return 2 + (std::max(x, 0) + 3) / 4;
    case ListKind::kVariable:
    case ListKind::kSubmodel:
      // There is no variable or submodel with such a number, so the code is taken as damaged;
      // returning 0 makes intran_ stop.
      if (x <= 0) {
        put(st, " *** HALTING TRANSLATION DUE TO ERROR ***");
        return 0;
      }
      put(st, line + "   " +
                  storeName(ws, st, op == kOpPushV ? st.model.scalarVariableNames
                                                   : st.model.submodelNames, x));
      return 2;
    case ListKind::kAttribute: {
      const std::int32_t owner = l.code.has(l.p + 2) ? l.code.at(l.p + 2) : 0;
      if (owner <= 0) {
        put(st, "  ********* I LIST BAD **********");
        return 0;
      }
      const BlockHandle lastub = st.model.sets.lastub;
      // The operands are a position within the owner set's attributes and the set itself. Example:
      // if lastub holds 12 for the owner, position 3 is attribute 12 + 3 - 1 = 14. An owner
      // outside the set table gives 0, which prints as unknown.
      const std::int32_t a = (lastub > 0 && owner <= st.model.setCount)
                                 ? blockInt(ws, st, lastub, owner) + x - 1 : 0;
      put(st, line + "   " + attributeName(ws, st, a));
      return 3;
    }
    case ListKind::kSet: put(st, line + "   " + setName(ws, st, x)); return 2;
    case ListKind::kSetOrUnknown:
      put(st, line + (x <= 0 ? std::string("   <UNKNOWN=0>") : "   " + padded(setName(ws, st, x), 32)));
      return 2;
    case ListKind::kRow: put(st, line + "   " + storeName(ws, st, st.model.rowNames, x)); return 2;
    case ListKind::kLink: return listLink(l, line);
    case ListKind::kSubmodels: return listNames(l, line, true);
    case ListKind::kAttributes: return listNames(l, line, false);
    case ListKind::kAttributeRef:
      put(st, line);
      put(st, std::string(20, ' ') + attributeName(ws, st, x));
      return 2;
    case ListKind::kSetRef:
      put(st, line);
      put(st, std::string(20, ' ') + setName(ws, st, x));
      return 2;
  }
  return 1;
}

void sectionHead(EnvState& st, std::string_view title, std::int32_t number, int dashes) {
  blankl_(st, st.con.currentOutput, 1);
  put(st, std::string(title) + rightInt(number, 7));
  put(st, "    " + std::string(static_cast<std::size_t>(dashes), '-'));
}

}  // namespace

void unlddp_(double& destination, const std::int32_t* source) {
  // The double lies across two 4-byte words and may not be aligned for a double, so its bytes are
  // copied and not read through a cast pointer.
  std::memcpy(&destination, source, sizeof destination);
}

void intran_(Workspace& ws, EnvState& st, BlockHandle code, std::int32_t first,
             std::int32_t last) {
  // Handle 0 means that there is no code, so nothing is listed. Otherwise first must be the
  // position of an opcode, as each later position is found by adding the length of the instruction
  // before it.
  if (code < 1) return;
  const CodeReader reader(ws, st, code);
  Listing l{ws, st, reader, first};
  // The listing ends at last or at the end of the block, whichever comes first.
  while (l.p <= last && reader.has(l.p)) {
    const int op = reader.at(l.p);
    // The length of an unknown opcode cannot be told, so the next instruction cannot be found and
    // the rest of the range is given up.
    if (!opcodeListable(op)) {
      errmsh_(&ws, st, 9999);
      return;
    }
    const std::int64_t words = listOne(l, op);
    if (words <= 0) return;
    l.p += words;
  }
}

void shoins_(Workspace& ws, EnvState& st) {
  const CompilerState& c = st.comp;
  for (std::int32_t k = 1; k <= c.numexp && c.expressionStarts > 0; ++k) {
    sectionHead(st, "    EXPRESSION:", k, 18);
    // The start table has one entry more than there are expressions, and each range ends just
    // before the next start. Example: with starts 1, 15 and 40, expression 2 covers words 15 to
    // 39. Set conditions and output lists are stored in the same way.
    intran_(ws, st, c.codeBlock, blockInt(ws, st, c.expressionStarts, k),
            blockInt(ws, st, c.expressionStarts, k + 1) - 1);
  }
  const SetTables& sets = st.model.sets;
  for (std::int32_t s = 1; s <= st.model.setCount && sets.conditionStart > 0; ++s) {
    const std::int32_t from = blockInt(ws, st, sets.conditionStart, s);
    const std::int32_t to = blockInt(ws, st, sets.conditionStart, s + 1);
    // Equal starts mean that the set has no condition, so its heading is left out too.
    if (from == to) continue;
    sectionHead(st, "    SET CONDITION ON SET:", s, 18);
    intran_(ws, st, sets.conditionCode, from, to - 1);
  }
  const std::int32_t submodels = st.model.submodelNames.nameCount;
  if (submodels > 0 && c.submodelExpressions > 0) {
    blankl_(st, st.con.currentOutput, 1);
    put(st, " SUBMODEL:                               EXPRESSION POINTERS:");
    for (std::int32_t r = 1; r <= submodels; ++r) {
      // Prints the first and last expression of the submodel. A last number one below the first
      // means that it has no expressions.
      put(st, "    " + storeName(ws, st, st.model.submodelNames, r) + " " +
                  std::to_string(blockInt(ws, st, c.submodelExpressions, 2 * r - 1)) + " " +
                  std::to_string(blockInt(ws, st, c.submodelExpressions, 2 * r)));
    }
  }
  for (std::int32_t w = 1; w <= c.outputCount && c.outputStarts > 0; ++w) {
    const std::int32_t from = blockInt(ws, st, c.outputStarts, w);
    const std::int32_t to = blockInt(ws, st, c.outputStarts, w + 1);
    if (from == to) continue;
    sectionHead(st, "    @WRITE() INS LIST:", w, 18);
    intran_(ws, st, c.outputCode, from, to - 1);
  }
  if (c.posdCount > 0 && c.posdAttributes > 0) {
    sectionHead(st, "    POSD MATRICES:", c.posdCount, 21);
    for (std::int32_t m = 1; m <= c.posdCount; ++m) {
      put(st, " " + std::string(8, ' ') + attributeName(ws, st, blockInt(ws, st, c.posdAttributes, m)));
    }
  }
}

}  // namespace zolma
