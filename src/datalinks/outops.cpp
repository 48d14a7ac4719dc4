// The output operations after a solve: the walk of the OutputOpStream and the
// object-list and @TABLE operations of the @TEXT, @OLE, @ODBC and @POINTER links.
#include "datalinks/outops.h"

#include "datalinks/link_transfers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "compiler/compiler_state.h"
#include "core/clocks.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/sets_access.h"
#include "services/written_file.h"
#include "datalinks/export.h"
#include "datalinks/export_build.h"
#include "datalinks/odbc_export.h"
#include "datasources/odbc_session.h"
#include "datasources/literals.h"
#include "datalinks/outops_run.h"
#include "datalinks/outops_tablereport.h"
#include "services/console.h"
#include "core/messages.h"

namespace zolma {
namespace {

constexpr std::int32_t kKindText = 1, kKindOle = 2, kKindOdbc = 3, kKindOle2 = 4,
                       kKindPointer = 5;
constexpr std::int32_t kFormWriteList = -2, kFormTable = -3;
constexpr int kCharType = 1, kIntType = 2;
constexpr double kLargestPointer = 2147483640.0;
// Messages of the object-list and @TABLE failures.
constexpr std::int32_t kMsgNoMemory = 0, kMsgUnexpected = 142, kMsgTextOutput = 136,
                       kMsgPointerArgs = 144, kMsgPointerOutput = 145, kMsgOleInit = 133,
                       kMsgTableDimension = 238, kMsgTooWide = 239, kMsgIncomplete = 134,
                       kMsgServer = 38;

void putText(std::array<char, kTextWidth>& field, std::string_view text) {
  std::fill(field.begin(), field.end(), ' ');
  const std::size_t n = std::min<std::size_t>(text.size(), kTextWidth - 1);
  std::memcpy(field.data(), text.data(), n);
  field[n] = '\0';
}

// The name an object's code selects it from; a literal (code 13) is the quoted
// text at that position of the compiler's literal block.
std::string objectName(const OutopRun& r, std::int32_t object, std::int32_t code) {
  if (code == 13) {
    std::array<char, kTextWidth> text{};
    std::int32_t length = 0;
    strfrmhp_(r.ws, r.st, r.st.comp.literalBlock, object, text, length);
    return std::string(text.data(), static_cast<std::size_t>(length));
  }
  const ModelTables& m = r.st.model;
  const NameStore* store = code <= 3    ? &m.scalarVariableNames
                           : code <= 7  ? &m.kaname
                           : code <= 11 ? &m.rowNames
                           : code == 12 ? &m.sets.ksname
                                        : nullptr;
  return store == nullptr ? std::string() : std::string(storedName(r.ws, r.st, *store, object));
}

// The @TEXT object list handed to exportf4_ in three blocks.
struct ObjectBlocks {
  EnvState& st;
  BlockHandle names = 0, ends = 0, codes = 0;
  ~ObjectBlocks() {
    for (BlockHandle* h : {&names, &ends, &codes}) {
      if (*h > 0) rlsblk_(st, *h);
    }
  }
};

int collectObjects(OutopRun& r, std::int32_t n, ObjectBlocks& b) {
  std::string packed;
  std::vector<std::int32_t> ends, codes;
  for (std::int32_t j = 1; j <= n; ++j) {
    const std::int32_t code = outopWord(r, r.first + 1 + n + j);
    // A code past the literal is a corrupt stream.
    if (code < 0 || code > 13) return outopFail(r, 22, kMsgUnexpected);
    packed += objectName(r, outopWord(r, r.first + 1 + j), code);
    ends.push_back(static_cast<std::int32_t>(packed.size()));
    codes.push_back(code);
  }
  std::int64_t chars = std::max<std::int64_t>(static_cast<std::int64_t>(packed.size()), 64);
  std::int64_t ints = std::max<std::int32_t>(n, 1);
  int s1 = 0, s2 = 0, s3 = 0;
  setblk_(r.ws, r.st, kCharType, chars, b.names, s1);
  setblk_(r.ws, r.st, kIntType, ints, b.ends, s2);
  setblk_(r.ws, r.st, kIntType, ints, b.codes, s3);
  if (s1 != 0 || s2 != 0 || s3 != 0) return outopFail(r, 100, kMsgNoMemory);
  const BlockRef chr(r.ws, r.st, b.names, kCharType);
  for (std::size_t i = 0; i < packed.size(); ++i) chr.putChar(static_cast<std::int64_t>(i) + 1, packed[i]);
  for (std::int32_t j = 1; j <= n; ++j) {
    BlockRef(r.ws, r.st, b.ends, kIntType).putInt(j, ends[static_cast<std::size_t>(j) - 1]);
    BlockRef(r.ws, r.st, b.codes, kIntType).putInt(j, codes[static_cast<std::size_t>(j) - 1]);
  }
  return 0;
}

// The op word where the destination texts of an object list begin.
std::int64_t targetStart(const OutopRun& r) {
  const std::int32_t n = outopWord(r, r.first + 1);
  return r.first + 2 + (n > 0 ? 2 * static_cast<std::int64_t>(n) : 0);
}

int textObjects(OutopRun& r) {
  const std::int32_t n = outopWord(r, r.first + 1);
  ObjectBlocks b{r.st};
  if (n > 0) {
    if (int s = collectObjects(r, n, b); s != 0) return s;
  }
  std::int64_t p = targetStart(r);
  const std::string file = outopText(r, p);
  const char mode = static_cast<char>(outopWord(r, p));
  const std::int32_t values[1] = {0};
  std::int32_t lines = 0;
  int status = 0;
  // Like a table or a write list, the list shares the run's stream of its file,
  // so several outputs to one file all reach it; only the first opening replaces it.
  StreamUnit out = nullptr;
  if (int s = outopStream(r, file, mode == 'A' || mode == 'a' ? "at" : "wt", out); s != 0) {
    if (s != 16) return s;
    // A file that will not open is the export's own failure 1.
    errmsh_(&r.ws, r.st, r.message);
    status = 1;
  } else {
    exporttostream_(r.ws, r.st, out, n, b.names, b.ends, b.codes, lines, 1, values, status);
  }
  if (status == 0) return 0;
  r.st.err.i[0] = status;
  return outopFail(r, 27, kMsgTextOutput);
}

// The pointer number of a @POINTER operation: a whole number up to 2147483640.
int pointerNumber(OutopRun& r, std::int64_t p, std::int32_t& number) {
  const std::string text = outopText(r, p);
  putText(r.st.con.inputLine, text);
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  const bool whole = !text.empty() && end != nullptr && *end == '\0' && std::floor(v) == v;
  if (!whole || v > kLargestPointer || v < 0) return outopFail(r, 28, kMsgPointerArgs);
  number = static_cast<std::int32_t>(v);
  return 0;
}

// The outcome of an object list written to its area. An area the host did not
// register fails the operation with message 107 (the writer left the number in
// integer 1). Values that need dual or range computations which are off, or the
// ranges of a substituted row, are named by their own message first; then the
// operation fails with message 145 and the collector's status (4, 7, 5), as does
// any other failure with the writer's own status.
int pointerWriteFailure(OutopRun& r, int status) {
  constexpr int kAreaRefused = 4, kDualsOff = 6, kSubstituted = 7, kRangesOff = 9;
  constexpr std::int32_t kMsgBadArea = 107, kMsgDualsOff = 140, kMsgSubstituted = 141,
                         kMsgRangesOff = 184;
  switch (status) {
    case 0: return 0;
    case kAreaRefused: return outopFail(r, 30, kMsgBadArea);
    case kDualsOff:
      errmsh_(&r.ws, r.st, kMsgDualsOff);
      r.st.err.i[0] = 4;
      break;
    case kSubstituted:
      errmsh_(&r.ws, r.st, kMsgSubstituted);
      r.st.err.i[0] = 5;
      break;
    case kRangesOff:
      errmsh_(&r.ws, r.st, kMsgRangesOff);
      r.st.err.i[0] = 7;
      break;
    default: r.st.err.i[0] = status;
  }
  return outopFail(r, 29, kMsgPointerOutput);
}

// @POINTER: a solution statistic through ptrput_; an object list goes to its
// one area through the pointer writer, the objects interleaved member by member
// (a single set as its member stream).
int pointerObjects(OutopRun& r) {
  const std::int32_t n = outopWord(r, r.first + 1);
  std::int32_t number = 0;
  if (n >= -4 && n <= -1) {
    if (int s = pointerNumber(r, r.first + 2, number); s != 0) return s;
    int status = 0;
    const std::array<char, kNameWidth> blank = [] {
      std::array<char, kNameWidth> a{};
      a.fill(' ');
      return a;
    }();
    ptrput_(r.ws, r.st, number, blank, n, status);
    if (status == 0) return 0;
    r.st.err.i[0] = status;
    return outopFail(r, 29, kMsgPointerOutput);
  }
  std::vector<std::int32_t> pairs;
  for (std::int32_t j = 1; j <= n; ++j) {
    const std::int32_t code = outopWord(r, r.first + 1 + n + j);
    if (code > 12) return outopFail(r, 22, kMsgUnexpected);
    pairs.push_back(outopWord(r, r.first + 1 + j));
    pairs.push_back(code);
  }
  if (int s = pointerNumber(r, r.first + 2 + 2 * std::int64_t{n}, number); s != 0) return s;
  const double area = number;
  int status = 0;
  pointerwrite_(r.ws, r.st, &area, pairs.data(), 1, n, nullptr, status);
  return pointerWriteFailure(r, status);
}

// @OLE: the spreadsheet interface does not start in this build, so the export
// fails with its own message (133) and the operation with status 33.
int oleObjects(OutopRun& r) {
  errmsh_(&r.ws, r.st, kMsgOleInit);
  return outopFail(r, 33, -1);
}

// @ODBC: the objects written to the table's columns; a failed export has
// shown its own message and fails the operation.
int odbcObjects(OutopRun& r) {
  const std::int32_t n = outopWord(r, r.first + 1);
  std::vector<ExportObject> objects;
  for (std::int32_t j = 1; j <= n; ++j) {
    const std::int32_t code = outopWord(r, r.first + 1 + n + j);
    if (code < 0 || code > 12) return outopFail(r, 22, kMsgUnexpected);
    objects.push_back({objectName(r, outopWord(r, r.first + 1 + j), code), code});
  }
  std::int64_t p = targetStart(r);
  const std::string dataSource = outopText(r, p);
  const std::string table = outopText(r, p);
  std::vector<std::string> columns;
  while (p <= r.last && outopWord(r, p) != 0) columns.push_back(outopText(r, p));
  int status = 0;
  initdbs_(r.ws, r.st, dataSource, status);
  if (status == 1) return outopFail(r, 100, kMsgNoMemory);
  if (status != 0) return outopFail(r, 20, kMsgServer);
  cmpact_(r.ws, r.st);
  const std::int32_t values[1] = {0};
  odbcexp_(r.ws, r.st, n, dataSource, table, objects, columns, true, values, status);
  return status == 0 ? 0 : outopFail(r, 33, -1);
}

int tableOperation(OutopRun& r) {
  const std::int32_t w4 = outopWord(r, r.first + 3);
  const std::int32_t w5 = outopWord(r, r.first + 4);
  const std::int32_t variant = outopWord(r, r.first + 5);
  const SetTables& t = r.st.model.sets;
  // The compiler names an existing set; anything else is a corrupt stream.
  if (w4 < 1 || w4 > r.st.model.setCount || t.lxstub < 1) {
    return outopFail(r, 100, kMsgUnexpected);
  }
  const std::int32_t dims =
      std::max(intAt(r.ws, r.st, t.lxstub, w4 + 1) - intAt(r.ws, r.st, t.lxstub, w4), 1);
  std::vector<std::int32_t> order(static_cast<std::size_t>(dims));
  std::int64_t p = r.first + 6;
  for (std::int32_t k = 0; k < dims; ++k) {
    order[static_cast<std::size_t>(k)] = variant >= 3 ? outopWord(r, p++) : k + 1;
  }
  std::int32_t split = dims > 1 ? 1 : 0;
  if (variant == 2 || variant == 4) split = outopWord(r, p++);
  const std::string file = outopText(r, p);
  const std::int32_t mode = outopWord(r, p);
  StreamUnit out = nullptr;
  if (int s = outopStream(r, file, mode == 'A' || mode == 'a' ? "at" : "wt", out); s != 0) {
    return s;
  }
  std::int32_t lines = 0;
  int status = 0;
  writetable_(r.ws, r.st, w4, w5, order.data(), split, out, lines, status);
  if (status == 1) return outopFail(r, 31, kMsgTableDimension);
  if (status == 2) return outopFail(r, 32, kMsgTooWide);
  return 0;
}

int runOperation(OutopRun& r) {
  const std::int32_t kind = outopWord(r, r.first);
  if (kind == 0) return 0;
  const std::int32_t form = outopWord(r, r.first + 2);
  if (form == kFormWriteList) return outopWriteList(r);
  if (form == kFormTable) return tableOperation(r);
  switch (kind) {
    case kKindText: return textObjects(r);
    case kKindOle:
    case kKindOle2: return oleObjects(r);
    case kKindOdbc: return odbcObjects(r);
    case kKindPointer: return pointerObjects(r);
    default: return 0;
  }
}

void clearWriteList(EnvState& st) {
  WriteList& w = st.exec.writeList;
  for (BlockHandle* h : {&w.characters, &w.numbers, &w.kinds, &w.positions}) {
    if (*h > 0) rlsblk_(st, *h);
  }
  w = WriteList{};
}

// The files the operations opened (those above level on the open list) are flushed;
// each that a write failed on is told by name. shutfi_ closes them.
void reportFailedWrites(Workspace& ws, EnvState& st, int level) {
  OpenFileTable& t = st.files.open;
  for (int e = t.openHead; e != level && e != 0;) {
    OpenFileEntry& x = t.entries[static_cast<std::size_t>(e) - 1];
    if (x.stream && !flushwritten_(x.stream)) {
      setwritefailure_(st, std::string_view(x.name.data(), x.name.size()));
      errmsh_(&ws, st, 195);
    }
    e = x.next;
  }
}

}  // namespace

std::int32_t outopWord(const OutopRun& r, std::int64_t p) {
  const CompilerState& c = r.st.comp;
  if (p < 1 || p > c.outopWordCount || c.outopWords < 1) return 0;
  return intAt(r.ws, r.st, c.outopWords, p);
}

std::string outopText(const OutopRun& r, std::int64_t& p) {
  std::string text;
  for (std::int32_t w; (w = outopWord(r, p)) != 0; ++p) text += static_cast<char>(w);
  ++p;
  return text;
}

int outopFail(OutopRun& r, int status, std::int32_t message) {
  r.message = message;
  return status;
}

int outopStream(OutopRun& r, const std::string& name, const char* openMode, StreamUnit& out) {
  out = r.st.con.currentOutput;
  if (name.empty()) return 0;
  putText(r.st.err.t2, name);
  if (const int e = isfileopen_(r.st, name.c_str()); e > 0) {
    out = r.st.files.open.entries[static_cast<std::size_t>(e) - 1].stream;
    return 0;
  }
  std::FILE* f = std::fopen(name.c_str(), openMode);
  if (f == nullptr) return outopFail(r, 16, 48);
  if (addfiletolist_(r.st, name.c_str(), f) != 0) {
    std::fclose(f);
    return outopFail(r, 2, 47);
  }
  out = f;
  return 0;
}

std::int32_t nrangelistcount_(Workspace& ws, EnvState& st, std::int64_t& position) {
  OutopRun r{ws, st};
  std::int32_t count = 0;
  std::int64_t p = position;
  while (true) {
    while (outopWord(r, p) != 0) ++p;
    ++count;
    ++p;
    if (outopWord(r, p) == 0 || p > st.comp.outopWordCount) return count;
  }
}

std::int64_t findnextbreak_(Workspace& ws, EnvState& st, BlockHandle& block, std::int64_t& first,
                            std::int64_t& last) {
  if (first > last) return last + 1;
  const BlockRef b(ws, st, block, kCharType);
  for (std::int64_t i = first; i <= last; ++i) {
    if (b.getChar(i) == '\n') return i;
  }
  return last + 1;
}

void runoutops_(Workspace& ws, EnvState& st, int& status) {
  status = 0;
  clearWriteList(st);
  const int level = st.files.open.openHead;
  const CompilerState& c = st.comp;
  if (c.outopCount > 0 && c.outopWords > 0 && c.outopEnds > 0) {
    // A message about an operation may name the model line a write list was on.
    const std::int32_t savedFlag = st.msg.sourceLineFlag, savedLine = st.msg.errorSourceLine;
    st.msg.sourceLineFlag = 1;
    kxbpost_(st, 0, " Running output operations ...");
    if (st.params.terseo == 0) blankl_(st, st.con.currentOutput, 1);
    OutopRun r{ws, st};
    for (std::int32_t k = 1; k <= c.outopCount && status == 0; ++k) {
      r.k = k;
      r.first = k == 1 ? 1 : std::int64_t{intAt(ws, st, c.outopEnds, k - 1)} + 1;
      r.last = intAt(ws, st, c.outopEnds, k);
      r.message = -1;
      st.msg.errorSourceLine = 0;
      status = runOperation(r);
    }
    if (status != 0) {
      if (r.message >= 0) errmsh_(&ws, st, r.message);
      errmsh_(&ws, st, kMsgIncomplete);
    }
    reportFailedWrites(ws, st, level);
    st.msg.sourceLineFlag = savedFlag;
    st.msg.errorSourceLine = savedLine;
  }
  clearWriteList(st);
  shutfi_(st, level);
}

}  // namespace zolma
