// Data links in DATA and INIT sections: output statements (link "=" sources
// ";"), which become OutputOpStream records run after a solve, "@TEXT(" and
// "@POINTER(" inputs, and the quasi-random fill "@QRAND(".
//
// An output record is: the link kind, the number of sources n, n object
// numbers, n kind codes, then the link's target: for "@TEXT(" the file name
// one character per word, 0, and "W" (87) or the mode letter and 0; for
// "@POINTER(" its argument one character per word and 0. "@STATUS(" and its
// kin make a record of the link kind, their code and the same target words.
#include "compiler/data_links.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/odbc_links.h"
#include "compiler/outputops.h"
#include "compiler/pointer_links.h"
#include "compiler/support.h"
#include "compiler/token_table.h"
#include "core/clocks.h"
#include "compiler/datafile.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/names.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "core/setalloc.h"
#include "datasources/literals.h"
#include "numeric/fn_random.h"

namespace zolma {
namespace {

constexpr int kErrNotAllowed = 1;
constexpr int kErrMixedOwners = 6;
constexpr int kErrTextArguments = 21;
constexpr int kErrUnknownSource = 25;
constexpr int kErrNoMemory = 41;
constexpr int kErrPointerArguments = 134;
constexpr int kErrOleMode = 138;
constexpr int kErrOdbcMode = 140;
constexpr int kErrPointerMode = 141;
constexpr int kErrSetModifier = 158;
constexpr int kErrQrandSet = 176;
constexpr int kErrQrandTargets = 177;
constexpr int kErrQrandSparse = 178;
constexpr int kErrQrandSeed = 179;
constexpr int kErrWkx = 182;
constexpr int kErrSubmodelName = 237;
constexpr int kErrFixedTwice = 204;
constexpr int kErrValueCount = 19;
constexpr int kErrFileOpen = 45;
constexpr int kErrFileRead = 46;
constexpr int kErrFileItem = 47;
constexpr int kErrTooManyItems = 49;
constexpr int kErrNoFileName = 50;
constexpr int kErrNotMultiple = 146;
constexpr std::int32_t kNtFix = 1;
constexpr int kErrTable = 230;
constexpr int kErrLiteralOutput = 93;
constexpr int kNameUnitBlock = 7;

constexpr std::int32_t kTokOle = 268, kTokOdbc = 269, kTokText = 270, kTokPointer = 286;
constexpr std::int32_t kTokWkx = 267;
constexpr std::int32_t kTokDual = 79, kTokRangeU = 81;
constexpr std::int32_t kTokClose = 30;

// KIOTYPE positions.
constexpr std::int32_t kLinkText = 1, kLinkOle = 2, kLinkOdbc = 3, kLinkPointer = 5;

constexpr std::int32_t kProgramMode = 10;
constexpr std::int32_t kFirstLinkMode = 11, kLastLinkMode = 14;

constexpr std::int32_t kNameSet = 1, kNameRow = 2, kNameAttribute = 4, kNameScalar = 5,
                       kNameSubmodel = 6;
constexpr std::int32_t kSourceScalar = 0, kSourceAttribute = 4, kSourceRow = 8, kSourceSet = 12,
                       kSourceLiteral = 13;

constexpr int kStateNextStatement = 67;
constexpr int kIntBlock = 2;
constexpr int kModeData = 1, kModeInit = 0;

DataStatement& stmt(StatementContext& ctx) { return ctx.st.comp.data; }
std::string_view symName(const StatementContext& ctx) {
  return {ctx.sym.name.data(), static_cast<std::size_t>(ctx.sym.nameLength)};
}

// "@OLE(" and "@ODBC(" need a spreadsheet and database interface; "@POINTER("
// works in the program and with a calling program.
bool openOutput(StatementContext& ctx) {
  const std::int32_t mode = ctx.st.con.interfaceMode;
  const bool links = mode >= kFirstLinkMode && mode <= kLastLinkMode;
  DataStatement& d = stmt(ctx);
  switch (ctx.token) {
    case kTokWkx: return fail(ctx, kErrWkx);
    case kTokOle:
      if (!links) return fail(ctx, kErrOleMode);
      d.linkKind = kLinkOle;
      break;
    case kTokOdbc:
      if (!links && mode != kProgramMode) return fail(ctx, kErrOdbcMode);
      d.linkKind = kLinkOdbc;
      break;
    case kTokPointer:
      if (!links && mode != kProgramMode) return fail(ctx, kErrPointerMode);
      d.linkKind = kLinkPointer;
      break;
    default: d.linkKind = kLinkText; break;
  }
  d.linkArgs.clear();
  d.sourceObjects.clear();
  d.sourceKinds.clear();
  d.modifier = 0;
  return true;
}

// The text arguments; a "," or ")" right after "(" or "," leaves one empty.
bool linkArgument(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  const bool empty = ctx.prevState == 63 || ctx.prevState == 65;
  if (ctx.state == 64) {
    d.linkArgs.emplace_back(ctx.sym.item.data(), static_cast<std::size_t>(ctx.sym.itemLength));
  } else if (empty && (ctx.state == 65 || ctx.prevState == 65)) {
    d.linkArgs.emplace_back();
  }
  return true;
}

void appendText(std::vector<std::int32_t>& words, const std::string& text) {
  for (unsigned char c : text) words.push_back(c);
  words.push_back(0);
}

// The words that name where an output goes.
bool appendTarget(StatementContext& ctx, std::vector<std::int32_t>& words, bool statistic) {
  const DataStatement& d = stmt(ctx);
  const std::size_t n = d.linkArgs.size();
  if (d.linkKind == kLinkPointer) {
    if (n != 1) return fail(ctx, kErrPointerArguments);
    appendText(words, d.linkArgs[0]);
    return true;
  }
  if (d.linkKind != kLinkText) return appendLinkTexts(ctx, words, statistic);
  if (n > 2 || (n == 2 && d.linkArgs[1].size() != 1)) return fail(ctx, kErrTextArguments);
  if (n == 0) {
    words.push_back(0);
    words.push_back(kWriteMode);
  } else if (n == 1) {
    appendText(words, d.linkArgs[0]);
    words.push_back(kWriteMode);
  } else {
    appendText(words, d.linkArgs[0]);
    appendText(words, d.linkArgs[1]);
  }
  return true;
}

// Appends the words as one OutputOpStream record (DATA only; an INIT section
// writes nothing after a solve).
bool addRecord(StatementContext& ctx, const std::vector<std::int32_t>& words) {
  if (!ctx.inData) return true;
  BlockHandle block = 0;
  std::int64_t n = static_cast<std::int64_t>(words.size());
  int status = 0;
  setblk_(ctx.ws, ctx.st, kIntBlock, n, block, status);
  if (status != 0) return fail(ctx, kErrNoMemory);
  for (std::size_t k = 0; k < words.size(); ++k) {
    putIntAt(ctx.ws, ctx.st, block, static_cast<std::int64_t>(k) + 1, words[k]);
  }
  addoutoptostream_(ctx.ws, ctx.st, block, static_cast<std::int32_t>(words.size()), status);
  rlsblk_(ctx.st, block);
  return status == 0 || fail(ctx, kErrNoMemory);
}

// The set that a source's values run over: an attribute's owner, a set
// itself; 0 for single values.
std::int32_t sourceOwner(StatementContext& ctx, std::int32_t object, std::int32_t kind) {
  if (kind >= kSourceAttribute && kind < kSourceRow) {
    return intAt(ctx.ws, ctx.st, ctx.st.model.sets.idownr, object);
  }
  return kind == kSourceSet ? object : 0;
}

bool addSource(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  std::int32_t kind = 0, number = 0;
  fndnmm_(ctx.ws, ctx.st, symName(ctx), kind, number);
  std::int32_t code = 0;
  switch (kind) {
    case kNameScalar: code = kSourceScalar + d.modifier; break;
    case kNameAttribute: code = kSourceAttribute + d.modifier; break;
    case kNameRow: code = kSourceRow + d.modifier; break;
    case kNameSet:
      if (d.modifier != 0) return fail(ctx, kErrSetModifier);
      code = kSourceSet;
      break;
    case kNameSubmodel: return fail(ctx, kErrSubmodelName);
    case 0: return fail(ctx, kErrUnknownSource);
    default: return fail(ctx, kErrNotAllowed);  // index names never reach a DATA output
  }
  const bool oneOwner = d.linkKind == kLinkText || d.linkKind == kLinkOdbc ||
                        d.linkKind == kLinkPointer;
  const std::int32_t owner = sourceOwner(ctx, number, code);
  for (std::size_t k = 0; oneOwner && owner != 0 && k < d.sourceObjects.size(); ++k) {
    const std::int32_t other = sourceOwner(ctx, d.sourceObjects[k], d.sourceKinds[k]);
    if (other != 0 && other != owner) return fail(ctx, kErrMixedOwners);
  }
  d.sourceObjects.push_back(number);
  d.sourceKinds.push_back(code);
  return true;
}

// A quoted text among the sources of a "@TEXT(" output: kept in the literal
// block and named by the position of its first character.
bool addLiteral(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  if (d.linkKind != kLinkText) return fail(ctx, kErrLiteralOutput);
  CompilerState& c = ctx.st.comp;
  const std::int32_t first = static_cast<std::int32_t>(c.literalPosition + 1);
  int status = 0;
  storelt_(ctx.ws, ctx.st, c.literalBlock, c.literalPosition, c.literalCapacity,
           ctx.sym.item.data(), std::int64_t{ctx.sym.itemLength}, status);
  if (status != 0) return fail(ctx, kErrNoMemory);
  d.sourceObjects.push_back(first);
  d.sourceKinds.push_back(kSourceLiteral);
  return true;
}

bool modifierOpen(StatementContext& ctx) {
  stmt(ctx).modifier = ctx.token == kTokDual ? 1 : ctx.token == kTokRangeU ? 2 : 3;
  return true;
}

bool modifierClose(StatementContext& ctx) {
  if (stmt(ctx).modifier == 0) return fail(ctx, kErrNotAllowed);
  stmt(ctx).modifier = 0;
  return true;
}

bool endTable(StatementContext& ctx);

// ";" of an output statement: its record.
bool endOutput(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  if (d.table) return endTable(ctx);
  if (d.sourceObjects.empty()) return fail(ctx, kErrNotAllowed);
  std::vector<std::int32_t> words = {d.linkKind,
                                     static_cast<std::int32_t>(d.sourceObjects.size())};
  words.insert(words.end(), d.sourceObjects.begin(), d.sourceObjects.end());
  words.insert(words.end(), d.sourceKinds.begin(), d.sourceKinds.end());
  if (!appendTarget(ctx, words, false) || !addRecord(ctx, words)) return false;
  d = DataStatement{};
  return true;
}

// "@STATUS(", "@ITERS(", "@TIME(", "@OBJBND(" stand alone: their ")" and the
// ";" are read with them, and the statement ends.
bool statusOutput(StatementContext& ctx) {
  static constexpr std::int32_t kClose[] = {kTokClose};
  static constexpr std::int32_t kSemicolon[] = {kTokSemicolon};
  const std::int32_t code = ctx.token == literalToken("@STATUS(")  ? -1
                            : ctx.token == literalToken("@ITERS(") ? -2
                            : ctx.token == literalToken("@TIME(")  ? -3
                                                                  : -4;
  for (std::span<const std::int32_t> list : {std::span<const std::int32_t>(kClose),
                                             std::span<const std::int32_t>(kSemicolon)}) {
    Symbol sym;
    getsym_(ctx.ws, ctx.st, statementTokens(), list, kTokEnd, sym);
    if (sym.status > 0) return fail(ctx, sym.status + 35);
    if (sym.match != 1) return caretAtToken(ctx, sym), fail(ctx, kErrNotAllowed);
  }
  std::vector<std::int32_t> words = {stmt(ctx).linkKind, code};
  if (!appendTarget(ctx, words, true) || !addRecord(ctx, words)) return false;
  stmt(ctx) = DataStatement{};
  ctx.state = kStateNextStatement;
  return true;
}

// ---- "@TABLE(" --------------------------------------------------------------

// table := "@TABLE(" object {"," indexset} ["," number] ")": only in "@TEXT("
// outputs.
bool tableOpen(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  if (d.linkKind != kLinkText || !d.sourceObjects.empty()) return fail(ctx, kErrTable);
  d.table = true;
  return true;
}

// The object: an attribute or a set, and the index sets of its owner.
bool tableObject(StatementContext& ctx, std::int32_t kind, std::int32_t number) {
  DataStatement& d = stmt(ctx);
  const SetTables& t = ctx.st.model.sets;
  if (kind == kNameAttribute) {
    d.tableOwner = intAt(ctx.ws, ctx.st, t.idownr, number);
    d.tablePosition = number - intAt(ctx.ws, ctx.st, t.lastub, d.tableOwner) + 1;
  } else if (kind == kNameSet) {
    d.tableOwner = number;
  } else {
    return fail(ctx, kErrNotAllowed);
  }
  const std::int32_t first = intAt(ctx.ws, ctx.st, t.lxstub, d.tableOwner);
  const std::int32_t parents = intAt(ctx.ws, ctx.st, t.lxstub, d.tableOwner + 1) - first;
  if (parents == 0) d.tableSets.push_back(d.tableOwner);
  for (std::int32_t k = 0; k < parents; ++k) {
    d.tableSets.push_back(intAt(ctx.ws, ctx.st, t.ndxstb, first + k));
  }
  return true;
}

bool tableName(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  std::int32_t kind = 0, number = 0;
  fndnmm_(ctx.ws, ctx.st, symName(ctx), kind, number);
  if (d.tableOwner == 0) return tableObject(ctx, kind, number);
  if (kind != kNameSet || d.tableNumber || isprim_(ctx.ws, ctx.st, number) != kTrue) {
    return fail(ctx, kErrTable);
  }
  // The first position of that set not named yet; none left: named twice.
  for (std::size_t k = 0; k < d.tableSets.size(); ++k) {
    const auto position = static_cast<std::int32_t>(k) + 1;
    if (d.tableSets[k] != number ||
        std::find(d.tableArgs.begin(), d.tableArgs.end(), position) != d.tableArgs.end()) {
      continue;
    }
    d.tableArgs.push_back(position);
    ++d.tableNamed;
    return true;
  }
  return fail(ctx, kErrTable);
}

bool tableNumber(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  std::int32_t n = 0;
  const auto sets = static_cast<std::int32_t>(d.tableSets.size());
  if (d.tableOwner == 0 || doubletoint_(ctx.sym.numValue, n) == 0 || n < 0 || n > sets) {
    return fail(ctx, kErrTable);
  }
  d.tableArgs.push_back(n);
  d.tableNumber = true;
  return true;
}

// Index sets named without a number, fewer than all of them (or one alone),
// run across the page in the order named: the record gives the full order,
// the sets not named first in their own order, and the count across.
void acrossNamed(DataStatement& d) {
  const std::vector<std::int32_t> across = d.tableArgs;
  d.tableArgs.clear();
  for (std::int32_t k = 1; k <= static_cast<std::int32_t>(d.tableSets.size()); ++k) {
    if (std::find(across.begin(), across.end(), k) == across.end()) d.tableArgs.push_back(k);
  }
  d.tableArgs.insert(d.tableArgs.end(), across.begin(), across.end());
  d.tableArgs.push_back(static_cast<std::int32_t>(across.size()));
}

// The record of an "@TABLE(" output: link kind, 0, -3, owner, position, form
// code, the further arguments, then the file-name words in the same record.
bool endTable(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  const auto args = static_cast<std::int32_t>(d.tableArgs.size());
  const auto sets = static_cast<std::int32_t>(d.tableSets.size());
  std::int32_t form = 0;
  if (args == 0) {
    form = 1;
  } else if (!d.tableNumber && (d.tableNamed == 1 || d.tableNamed < sets)) {
    acrossNamed(d);
    form = 4;
  } else if (d.tableNamed == sets) {
    form = d.tableNumber ? 4 : 3;
  } else if (args == 1) {
    form = 2;
  }
  if (form == 0 || d.linkArgs.size() > 2) return fail(ctx, kErrTable);
  std::vector<std::int32_t> words = {d.linkKind, 0, -3, d.tableOwner, d.tablePosition, form};
  words.insert(words.end(), d.tableArgs.begin(), d.tableArgs.end());
  if (!ctx.inData) {
    d = DataStatement{};
    return true;
  }
  if (!addRecord(ctx, words)) return false;
  std::string names;
  for (const std::string& a : d.linkArgs) names += a + '\0';
  BlockHandle text = 0;
  std::int64_t units = static_cast<std::int64_t>(names.size()) / 8 + 1;
  int status = 0;
  setblk_(ctx.ws, ctx.st, kNameUnitBlock, units, text, status);
  if (status != 0) return fail(ctx, kErrNoMemory);
  char* to = reinterpret_cast<char*>(BlockRef(ctx.ws, ctx.st, text, kNameUnitBlock).base());
  std::fill(to, to + units * 8, '\0');
  std::copy(names.begin(), names.end(), to);
  addtfilenametostream_(ctx.ws, ctx.st, text, static_cast<std::int32_t>(d.linkArgs.size()),
                        status);
  rlsblk_(ctx.st, text);
  if (status == 1) return fail(ctx, kErrNoMemory);
  if (status == 2) return fail(ctx, kErrTextArguments);
  // The operation and its file name form one record.
  CompilerState& c = ctx.st.comp;
  putIntAt(ctx.ws, ctx.st, c.outopEnds, c.outopCount - 1,
           intAt(ctx.ws, ctx.st, c.outopEnds, c.outopCount));
  --c.outopCount;
  d = DataStatement{};
  return true;
}

// ---- Input links ---------------------------------------------------------------

bool openInput(StatementContext& ctx) {
  if (ctx.token == literalToken("@IMPORT(")) return fail(ctx, kErrNotAllowed);
  if (!openOutput(ctx)) return false;
  const DataStatement& d = stmt(ctx);
  if (d.mixedOwners && (d.linkKind == kLinkText || d.linkKind == kLinkOdbc)) {
    return fail(ctx, kErrMixedOwners);
  }
  return true;
}

bool inputArgument(StatementContext& ctx) {
  stmt(ctx).linkArgs.emplace_back(ctx.sym.item.data(), static_cast<std::size_t>(ctx.sym.itemLength));
  return true;
}

// A "," right after "(" or after another "," leaves a text empty.
bool inputSeparator(StatementContext& ctx) {
  if (ctx.prevState == 72 || ctx.prevState == 74) stmt(ctx).linkArgs.emplace_back();
  return true;
}

// The file name in the message text of a file error (the second text field,
// which the messages about data files show).
bool fileError(StatementContext& ctx, int error, const std::string& file) {
  ctx.st.err.t2.fill(' ');
  std::copy_n(file.begin(), std::min<std::size_t>(file.size(), ctx.st.err.t2.size()),
              ctx.st.err.t2.begin());
  return fail(ctx, error);
}

// ")" of an "@TEXT(" input: the file's items join the statement's values as
// if they stood in the model text; the ";" stores them.
bool readInput(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  if (ctx.inSets) return readSetLink(ctx);
  if (d.linkKind == kLinkPointer) return readPointerInput(ctx);
  if (d.linkKind == kLinkOle || d.linkKind == kLinkOdbc) return readLinkInput(ctx);
  if (d.linkArgs.size() != 1) return fail(ctx, kErrNoFileName);
  const std::string file = d.linkArgs[0];
  const auto n = static_cast<std::int32_t>(d.targets.size());
  BlockHandle kinds = 0, numbers = 0, names = 0;
  std::int64_t size = std::max(n, 1);
  int status = 0;
  setblk_(ctx.ws, ctx.st, kIntBlock, size, kinds, status);
  if (status != 0) return fail(ctx, kErrNoMemory);
  for (std::int32_t c = 1; c <= n; ++c) {
    putIntAt(ctx.ws, ctx.st, kinds, c, d.targets[static_cast<std::size_t>(c - 1)] == 0 ? 4 : 1);
  }
  const std::int32_t expected = d.required >= 0 ? d.required : kCountUnknown;
  std::int32_t count = 0;
  // Set members may begin with a digit here (years, numbered members), as they
  // may in the value lists of the model text.
  const std::int32_t nameStart = ctx.st.model.nameStartFlag;
  ctx.st.model.nameStartFlag = 1;
  getextd2_(ctx.ws, ctx.st, file.c_str(), n, expected, kinds, numbers, names, count, status);
  ctx.st.model.nameStartFlag = nameStart;
  bool ok = true;
  switch (status) {
    case 0: break;
    case 1: ok = fileError(ctx, kErrFileOpen, file); break;
    case 2: ok = fileError(ctx, kErrFileRead, file); break;
    case 3: ok = fileError(ctx, kErrFileItem, file); break;
    case 4:
      // The file holds a count of values that does not fit the targets.
      if (d.required >= 0) {
        ctx.messageArgument = d.required;
        ok = fail(ctx, kErrValueCount);
      } else {
        ctx.st.err.i = {n, n, count, d.owner};
        ctx.messageArgument = n;
        ok = fail(ctx, kErrNotMultiple);
      }
      break;
    case 5:
      ctx.messageArgument = d.required;
      ok = fileError(ctx, kErrTooManyItems, file);
      break;
    default: ok = fail(ctx, kErrNoMemory); break;
  }
  std::int64_t name = 0, number = 0;
  for (std::int32_t k = 0; ok && k < count; ++k) {
    if (d.targets[static_cast<std::size_t>(k % n)] == 0) {
      std::array<char, kNameWidth> buf{};
      std::int32_t length = 0;
      getnam_(BlockRef(ctx.ws, ctx.st, names, 7).base(), ++name, buf, length);
      d.addMember(std::string(buf.data(), static_cast<std::size_t>(length)));
    } else {
      d.addNumber(kNtFix, BlockRef(ctx.ws, ctx.st, numbers, 6).getDouble(++number));
    }
  }
  rlsblk_(ctx.st, kinds);
  if (numbers >= 1) rlsblk_(ctx.st, numbers);
  if (names >= 1) rlsblk_(ctx.st, names);
  return ok;
}

// ---- "@QRAND(" ----------------------------------------------------------------

// qrand := attribute "=" "@QRAND(" [seed] ")" ";"
bool qrandOpen(StatementContext& ctx) {
  const DataStatement& d = stmt(ctx);
  if (d.setTarget != 0) return fail(ctx, kErrQrandSet);
  if (d.targets.size() != 1) return fail(ctx, kErrQrandTargets);
  if (d.targets[0] >= 0 || d.owner == 0) return fail(ctx, kErrNotAllowed);
  if (intAt(ctx.ws, ctx.st, ctx.st.model.sets.itsdns, d.owner) >= 0 &&
      isprim_(ctx.ws, ctx.st, d.owner) != kTrue) {
    return fail(ctx, kErrQrandSparse);
  }
  std::int32_t now = 0;
  getime_(now);
  stmt(ctx).signCount = now;  // the seed until one is given
  return true;
}

bool qrandSeed(StatementContext& ctx) {
  if (ctx.state == 91) {
    stmt(ctx).signCount = ctx.sym.intValue;
    return true;
  }
  std::int32_t kind = 0, number = 0;
  fndnmm_(ctx.ws, ctx.st, symName(ctx), kind, number);
  if (kind != kNameScalar) return fail(ctx, kErrQrandSeed);
  const VariableArrays& v = ctx.st.model.vars;
  const std::int32_t status = intAt(ctx.ws, ctx.st, v.status, number);
  if (status != 6) return fail(ctx, kErrQrandSeed);
  std::int32_t seed = 0;
  const double x = BlockRef(ctx.ws, ctx.st, v.value, 6).getDouble(number);
  if (doubletoint_(x, seed) == 0) return fail(ctx, kErrQrandSeed);
  stmt(ctx).signCount = seed;
  return true;
}

// ";": fills the attribute with an n x m stratified sample, n the size of the
// owner's first component and m the rest of the product.
bool qrandEnd(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  const SetTables& t = ctx.st.model.sets;
  const std::int32_t members = intAt(ctx.ws, ctx.st, t.ihsmnmems, d.owner);
  const std::int32_t first = isprim_(ctx.ws, ctx.st, d.owner) == kTrue
                                 ? d.owner
                                 : intAt(ctx.ws, ctx.st, t.ndxstb, intAt(ctx.ws, ctx.st, t.lxstub, d.owner));
  const std::int32_t n = intAt(ctx.ws, ctx.st, t.ihsmnmems, first);
  if (members < 1 || n < 1) return fail(ctx, kErrQrandSparse);
  const std::int32_t m = members / n;
  std::vector<double> values(static_cast<std::size_t>(members));
  std::int32_t seed = d.signCount;
  std::vector<std::int32_t> strata(static_cast<std::size_t>(m));
  std::vector<double> work(static_cast<std::size_t>(n));
  _KXQRANDF(n, m, values.data(), seed, strata.data(), work.data());
  int status = 0;
  allocset_(ctx.ws, ctx.st, d.owner, status);
  if (status != 0) return fail(ctx, kErrNoMemory);
  loadattr_(ctx.ws, ctx.st, -d.targets[0], 0, values.data(), ctx.inData ? kModeData : kModeInit,
            status);
  if (status != 0) {
    ctx.messageArgument = ctx.st.err.i[1];
    return fail(ctx, kErrFixedTwice);
  }
  d = DataStatement{};
  return true;
}

constexpr std::int32_t kFormWriteList = -2;
constexpr int kStateSources = 68;

// The words after a write list's number: where it goes.
bool appendWriteListTarget(StatementContext& ctx, std::vector<std::int32_t>& words) {
  const DataStatement& d = stmt(ctx);
  if (d.linkKind == kLinkText) return appendTarget(ctx, words, false);
  appendText(words, d.linkArgs.empty() ? std::string() : d.linkArgs[0]);
  for (std::size_t k = 1; k < d.linkArgs.size(); ++k) appendText(words, d.linkArgs[k]);
  if (d.linkKind != kLinkOdbc) words.push_back(0);
  return true;
}

}  // namespace

bool dataWriteListOpen(const StatementContext& ctx) {
  return (ctx.inData || ctx.inInit) && ctx.st.comp.data.writeList;
}

bool dataWriteAllowed(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  if (d.writeList) return true;
  if (ctx.prevState != kStateSources || d.linkKind == 0) return false;
  d.writeList = true;
  d.writeListMark = numins(ctx);
  return true;
}

bool endDataWriteList(StatementContext& ctx) {
  flushOperators(ctx);
  if (ctx.error != 0) return false;
  if (ctx.opCount != 0 || ctx.loopCount != 0) return fail(ctx, kErrNotAllowed);
  DataStatement& d = stmt(ctx);
  std::int32_t list = 0;
  int status = 0;
  addwritelist_(ctx.ws, ctx.st, d.writeListMark + 1, numins(ctx), list, status);
  if (status != 0) return fail(ctx, kErrNoMemory);
  numins(ctx) = d.writeListMark;
  ctx.st.comp.outputNesting = 0;
  const auto columns = static_cast<std::int32_t>(d.linkArgs.size()) - 2;
  std::vector<std::int32_t> words = {d.linkKind,
                                     d.linkKind == kLinkOdbc ? std::max(columns, 0) : 0,
                                     kFormWriteList, list};
  if (!appendWriteListTarget(ctx, words) || !addRecord(ctx, words)) return false;
  d = DataStatement{};
  ctx.state = kStateNextStatement;
  return true;
}

bool isDataLinkState(const StatementContext& ctx) {
  if (ctx.inCalc) return false;
  const int s = ctx.state;
  return (s >= 63 && s <= 75) || s == 78 || s == 79 || s == 86 || (s >= 89 && s <= 92) ||
         (s >= 101 && s <= 104);
}

bool actDataLink(StatementContext& ctx) {
  switch (ctx.state) {
    case 63: return openOutput(ctx);
    case 64:
    case 65:
    case 66: return linkArgument(ctx);
    case 67: return endOutput(ctx);
    case 68: return true;
    case 69: return addSource(ctx);
    case 70: return true;
    case 71: return modifierOpen(ctx);
    case 78: return modifierClose(ctx);
    case 79: return statusOutput(ctx);
    case 72: return openInput(ctx);
    case 73: return inputArgument(ctx);
    case 74: return inputSeparator(ctx);
    case 75: return readInput(ctx);
    case 101: return tableOpen(ctx);
    case 102: return tableName(ctx);
    case 103: return true;
    case 104: return tableNumber(ctx);
    case 86: return addLiteral(ctx);
    case 89: return qrandOpen(ctx);
    case 90: return qrandEnd(ctx);
    case 91:
    case 92: return qrandSeed(ctx);
    default: return fail(ctx, kErrNotAllowed);
  }
}

}  // namespace zolma
