// @TEXT transfers of CALC sections and procedures: reading values from a text
// data file into scalar variables or the attributes of one set (textread_),
// writing model objects as a table or the items of a write list (textwrite_,
// textwritewithilist_).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "services/cstream.h"
#include "services/written_file.h"
#include "compiler/datafile.h"
#include "base/envstate.h"
#include "base/invariant.h"
#include "core/mem.h"
#include "core/numfmt.h"
#include "core/sets_access.h"
#include "datalinks/export.h"
#include "datasources/link_texts.h"
#include "datalinks/link_transfers.h"
#include "executor/ops_types.h"
#include "executor/xecute_writelist.h"
#include "services/console.h"
#include "core/messages.h"

namespace zolma {

namespace {

// Moves values between text files and the model. Reading checks that the target objects share one
// parent set, lets getextd2_ read the file into a row-by-row list, reorders that list by object
// and hands it to loadem2_. Writing takes one of two routes: with no objects given, the items of
// the write list are turned into text and sent out in bounded pieces; otherwise the object names
// are packed into blocks for exportf4_. Blocks taken during a call belong to a local holder whose
// destructor releases them, so early returns need no release code of their own.
constexpr int kCharType = 1;
constexpr int kIntType = 2;
constexpr int kDoubleType = 6;
constexpr std::int32_t kKindAttribute = 4;
constexpr std::int32_t kNoParent = -1;
constexpr std::size_t kFlushAt = 1024;
constexpr std::size_t kPieceSearch = 800;
constexpr std::size_t kLastPiece = 798;
constexpr std::int32_t kWriteWidth = 800;
constexpr int kNumberField = 32;

// The blocks of one textread_ call, released on every path.
struct ReadBlocks {
  EnvState& st;
  BlockHandle kinds = 0, numbers = 0, names = 0, objects = 0, objectKinds = 0, values = 0;
  explicit ReadBlocks(EnvState& s) : st(s) {}
  ~ReadBlocks() {
    // Handles still 0 pass through here too, since an early return can come before some blocks are
    // taken.
    for (BlockHandle* h : {&kinds, &numbers, &names, &objects, &objectKinds, &values}) {
      rlsblk_(st, *h);
    }
  }
};

bool intBlock(Workspace& ws, EnvState& st, std::int64_t n, BlockHandle& h) {
  int status = 0;
  n = std::max<std::int64_t>(n, 1);
  getblk_(ws, st, kIntType, n, h, status);
  return status == 0;
}

// The common parent set of the objects (0 for scalar variables) and the number
// of values they expect; status 5 when they do not share one.
int commonParent(const Workspace& ws, const EnvState& st, const std::int32_t* refs,
                 const std::int32_t* types, std::int32_t n, std::int32_t& p, std::int64_t& c) {
  const SetTables& t = st.model.sets;
  // Stays -1 until the first object is seen. It cannot start at 0, because 0 already stands for
  // scalar variables.
  p = kNoParent;
  c = 0;
  for (std::int32_t k = 0; k < n; ++k) {
    if (types[k] == kTypeVariable) {
      // An attribute came earlier, and its set cannot be combined with a scalar variable.
      if (p > 0) return 5;
      p = 0;
      ++c;
    } else if (types[k] == kTypeAttribute) {
      const std::int32_t s = intAt(ws, st, t.idownr, refs[k]);
      // Also catches an attribute that follows a scalar variable, where p is 0 and s is a set
      // number.
      if (p != kNoParent && p != s) return 5;
      p = s;
      // The count runs over the objects: two attributes on a set of 5 members expect 10 values.
      c += intAt(ws, st, t.ihsmnmems, s);
    } else {
      throw InvariantError("TEXTREAD");
    }
  }
  return 0;
}

// The status of textread_ for a failed getextd2_.
int readFailure(EnvState& st, int status, std::int64_t c, std::int32_t n, std::int32_t f,
                std::int32_t p, const std::string& file) {
  int result = 0;
  // Cases that end in a break also leave the file name in err.t2; cases that return leave at most
  // numbers.
  switch (status) {
    case 1: result = 2; break;
    case 2: result = 3; break;
    case 3: result = 9; break;
    case 5:
      if (c == 0) return 8;
      st.err.i[1] = static_cast<std::int32_t>(c);
      result = 12;
      break;
    case 6: return 1;
    default:
      // With a known count the message gets that count alone; otherwise it gets the number of
      // objects, the items found and the parent set.
      if (c < kCountUnknown) {
        st.err.i[1] = static_cast<std::int32_t>(c);
        return 10;
      }
      st.err.i[1] = n;
      st.err.i[2] = f;
      st.err.i[3] = p;
      return 11;
  }
  putErrorText(st.err.t2, file);
  return result;
}

// Stores the f items read (item k belongs to object (k-1) mod n + 1) into the
// objects, object after object, as loadem2_ expects them.
int loadItems(Workspace& ws, EnvState& st, ReadBlocks& b, const std::int32_t* refs,
              const std::int32_t* types, std::int32_t n, std::int32_t f, std::int32_t mode) {
  if (!intBlock(ws, st, n, b.objects) || !intBlock(ws, st, n, b.objectKinds)) return 1;
  std::int64_t words = std::max<std::int64_t>(f, 1);
  int status = 0;
  getblk_(ws, st, kDoubleType, words, b.values, status);
  if (status != 0) return 1;
  const std::int32_t rows = f / n;
  for (std::int32_t k = 0; k < n; ++k) {
    BlockRef(ws, st, b.objects, kIntType).putInt(k + 1, refs[k]);
    BlockRef(ws, st, b.objectKinds, kIntType).putInt(k + 1, types[k] == kTypeAttribute ? kKindAttribute : 0);
  }
  const BlockRef in(ws, st, b.numbers, kDoubleType), out(ws, st, b.values, kDoubleType);
  for (std::int32_t r = 0; r < rows; ++r) {
    for (std::int32_t k = 0; k < n; ++k) {
      // Turns rows into columns. With n = 2 and 6 items, rows is 3, and item 4 (r = 1, k = 1) goes
      // to 1 * 3 + 1 + 1 = 5, the second value of the second object.
      out.putDouble(std::int64_t{k} * rows + r + 1, in.getDouble(std::int64_t{r} * n + k + 1));
    }
  }
  loadem2_(ws, st, b.objects, b.objectKinds, n, b.values, mode, status);
  return status == 0 ? 0 : 1;
}

}  // namespace

void textread_(Workspace& ws, EnvState& st, const std::int32_t* refs, const std::int32_t* types,
               const std::int32_t& n, const std::int32_t& m, const std::int32_t& loadMode,
               int& status) {
  ReadBlocks b(st);
  // The file argument follows the n objects in refs, hence index n.
  const std::string file = m >= 1 ? linkArgumentText(ws, st, refs[n]) : std::string();
  if (!intBlock(ws, st, n, b.kinds)) {
    status = 1;
    return;
  }
  for (std::int32_t k = 1; k <= n; ++k) BlockRef(ws, st, b.kinds, kIntType).putInt(k, 0);
  std::int32_t p = 0;
  std::int64_t c = 0;
  status = commonParent(ws, st, refs, types, n, p, c);
  if (status != 0) return;
  std::int32_t found = 0;
  int read = 0;
  // The 64-bit count is capped at kCountUnknown before it is narrowed; readFailure compares the
  // uncapped c with the same bound to choose its message.
  getextd2_(ws, st, file.c_str(), n, static_cast<std::int32_t>(std::min<std::int64_t>(c, kCountUnknown)),
            b.kinds, b.numbers, b.names, found, read);
  if (read != 0) {
    status = readFailure(st, read, c, n, found, p, file);
    return;
  }
  status = loadItems(ws, st, b, refs, types, n, found, loadMode);
}

std::int32_t nfirstchar_(const char* text, const std::int32_t& n) {
  // Positions count from 1, and a text of blanks gives n + 1. numberCell relies on that to get an
  // empty string from a blank field.
  std::int32_t k = 1;
  while (k <= n && text[k - 1] == ' ') ++k;
  return k;
}

namespace {

void putPiece(EnvState& st, StreamUnit unit, bool toFile, std::string_view piece) {
  if (toFile) putfilepiece_(unit, piece);
  else lprintlf_(st, unit, piece, 0);
}

// The pending run of a write list: pieces up to a line feed, the rest of the
// last cell in pieces of at most 798 characters, each without an added line end.
void flushPending(EnvState& st, StreamUnit unit, bool toFile, std::string& pending, bool last) {
  for (;;) {
    // A line feed within the first 800 characters makes a piece of at most 800 with the feed
    // included, which putfilepiece_ takes without cutting it.
    const std::size_t lf = pending.find('\n');
    if (lf != std::string::npos && lf < kPieceSearch) {
      putPiece(st, unit, toFile, std::string_view(pending).substr(0, lf + 1));
      pending.erase(0, lf + 1);
      continue;
    }
    // Between items an unfinished line waits here for its line feed; only the final call breaks it
    // up.
    if (!last || pending.empty()) return;
    // The loop ends only when pending is empty, so the cut must be at least 1. With 1500
    // characters and a line feed at index 1200, a first cut of 798 moves the feed to 402, and the
    // next turn writes through it.
    const std::size_t cut = writeListPiece(pending, 0, kLastPiece);
    putPiece(st, unit, toFile, std::string_view(pending).substr(0, cut));
    pending.erase(0, cut);
  }
}

std::string numberCell(EnvState& st, double v) {
  std::array<char, kNumberField> field;
  field.fill(' ');
  stdformatdble_(st, v, field, kNumberField, 0);
  // Leading blanks of the field are dropped and trailing ones kept.
  const std::int32_t first = nfirstchar_(field.data(), kNumberField);
  return std::string(field.data() + first - 1, field.data() + kNumberField);
}

std::string textCell(const Workspace& ws, const EnvState& st, const WriteList& w, std::int32_t at) {
  std::string t;
  const BlockRef b(ws, st, w.characters, kCharType);
  // Reads from the item's 1-based start up to its NUL, or to the end of the block if none follows.
  for (std::int64_t i = at; i <= b.size(); ++i) {
    const char c = b.getChar(i);
    if (c == '\0') break;
    t += c;
  }
  return t;
}

}  // namespace

void putfilepiece_(StreamUnit file, std::string_view piece) {
  // Keeps the shortest of the text before a NUL, the whole piece and 800 characters. Without a
  // NUL, find gives npos, the largest value, so it never wins the minimum.
  piece = piece.substr(0, std::min({piece.find('\0'), piece.size(), std::size_t{kWriteWidth}}));
  // Trailing blanks are dropped, but blanks before a line feed stay, since the feed itself is then
  // the last non-blank. A piece of blanks writes nothing.
  const std::size_t last = piece.find_last_not_of(' ');
  piece = last == std::string_view::npos ? std::string_view() : piece.substr(0, last + 1);
  if (!piece.empty()) std::fwrite(piece.data(), 1, piece.size(), file);
}

void textwritewithilist_(Workspace& ws, EnvState& st, const char* fileName, const char& mode,
                         int& status) {
  status = 0;
  const std::string name = fileName != nullptr ? fileName : "";
  StreamUnit unit = st.con.currentOutput;
  if (!name.empty()) {
    // Modes other than A or a replace the contents of an existing file.
    unit = _FOPEN(name.c_str(), mode == 'A' || mode == 'a' ? "at" : "wt");
    if (unit == nullptr) {
      putErrorText(st.err.t2, name);
      status = 1;
      return;
    }
  }
  const WriteList& w = st.exec.writeList;
  // The width changes only once the file is open, so the early return above leaves the caller's
  // value alone. It has to be put back after the last flush.
  const std::int32_t savedWidth = st.params.linlen;
  st.params.linlen = kWriteWidth;
  std::string pending;
  for (std::int32_t k = 1; k <= w.itemsUsed; ++k) {
    const std::int32_t kind = BlockRef(ws, st, w.kinds, kIntType).getInt(k);
    // One position array serves both kinds: the first character for a text, an entry of the
    // numbers block otherwise.
    const std::int32_t at = BlockRef(ws, st, w.positions, kIntType).getInt(k);
    pending += kind == kWriteItemText ? textCell(ws, st, w, at)
                                      : numberCell(st, BlockRef(ws, st, w.numbers, kDoubleType).getDouble(at));
    // Writes out finished lines during a long list, so that pending need not hold the whole
    // output.
    if (pending.size() > kFlushAt) flushPending(st, unit, !name.empty(), pending, false);
  }
  flushPending(st, unit, !name.empty(), pending, true);
  st.params.linlen = savedWidth;
  // The current output was not opened here, so it is not closed here either. A failed close leaves
  // status at 0.
  if (!name.empty() && !closewritten_(unit)) {
    // Reported here and not stopped: a failed write is told and the run goes on.
    setwritefailure_(st, name);
    errmsh_(&ws, st, 195);
  }
}

namespace {

// The blocks of one textwrite_ call.
struct WriteBlocks {
  EnvState& st;
  BlockHandle names = 0, ends = 0, codes = 0;
  explicit WriteBlocks(EnvState& s) : st(s) {}
  ~WriteBlocks() {
    rlsblk_(st, names);
    rlsblk_(st, ends);
    rlsblk_(st, codes);
  }
};

// The name of an object of an output list by its code; false for a code that
// names no object.
bool objectName(const Workspace& ws, const EnvState& st, std::int32_t ref, std::int32_t code,
                std::string& name) {
  const ModelTables& mt = st.model;
  // Codes come in groups of four that share one name store, except sets (12) and code 26, where
  // the digits of the reference serve as the name.
  if (code >= 0 && code <= 3) name = storedName(ws, st, mt.scalarVariableNames, ref);
  else if (code >= 4 && code <= 7) name = storedName(ws, st, mt.kaname, ref);
  else if (code >= 8 && code <= 11) name = storedName(ws, st, mt.rowNames, ref);
  else if (code == 12) name = storedName(ws, st, mt.sets.ksname, ref);
  else if (code == 26) name = std::to_string(ref);
  else return false;
  return true;
}

}  // namespace

// Packs the objects' names, each NUL-ended, with the position of each NUL;
// count becomes p, or the statistic's number for a solution statistic.
int packOutputNames(Workspace& ws, EnvState& st, const std::int32_t* pairs, std::int32_t p,
                    BlockHandle& names, BlockHandle& ends, BlockHandle& codes, std::int32_t& count) {
  count = p;
  std::string packed;
  std::vector<std::int32_t> endAt;
  for (std::int32_t k = 0; k < p; ++k) {
    const std::int32_t ref = pairs[2 * k], code = pairs[2 * k + 1];
    std::string name;
    // A statistic comes as two equal numbers not above 0. Its name stays empty, so only a NUL is
    // packed, and exportf4_ receives that number in place of p.
    if (ref <= 0 && code == ref) {
      count = ref;
    } else if (!objectName(ws, st, ref, code, name)) {
      return 6;
    }
    packed += name;
    packed += '\0';
    // Taken after the NUL is added, so the size is the NUL's 1-based position: the names AB and C
    // give 3 and 5.
    endAt.push_back(static_cast<std::int32_t>(packed.size()));
  }
  // The extra NUL keeps the text at one character or more even when p is 0.
  packed += '\0';
  int status = 0;
  std::int64_t chars = static_cast<std::int64_t>(packed.size());
  std::int64_t entries = std::max(p, 1);
  getblk_(ws, st, kCharType, chars, names, status);
  if (status == 0) getblk_(ws, st, kIntType, entries, ends, status);
  if (status == 0) getblk_(ws, st, kIntType, entries, codes, status);
  // Blocks already taken stay in the caller's handles, and the caller must release them;
  // textwrite_ does so through WriteBlocks.
  if (status != 0) return 3;
  const BlockRef nb(ws, st, names, kCharType), eb(ws, st, ends, kIntType), cb(ws, st, codes, kIntType);
  for (std::size_t i = 0; i < packed.size(); ++i) nb.putChar(static_cast<std::int64_t>(i) + 1, packed[i]);
  for (std::int32_t k = 0; k < p; ++k) {
    eb.putInt(k + 1, endAt[static_cast<std::size_t>(k)]);
    cb.putInt(k + 1, pairs[2 * k + 1]);
  }
  return 0;
}

void textwrite_(Workspace& ws, EnvState& st, const std::int32_t* args, const std::int32_t* pairs,
                const std::int32_t& a, const std::int32_t& p, const std::int32_t* index,
                int& status) {
  const std::string file = a >= 1 ? linkArgumentText(ws, st, args[0]) : std::string();
  const std::string modeText = a >= 2 ? linkArgumentText(ws, st, args[1]) : std::string();
  // The whole text is compared, so a longer word such as APPEND does not select append mode.
  const char mode = modeText == "A" || modeText == "a" ? 'A' : ' ';
  if (p < 1) {
    textwritewithilist_(ws, st, file.c_str(), mode, status);
    return;
  }
  WriteBlocks b(st);
  std::int32_t count = 0;
  status = packOutputNames(ws, st, pairs, p, b.names, b.ends, b.codes, count);
  if (status != 0) return;
  std::int32_t headingCount = 0, lines = 0;
  exportf4_(ws, st, file, count, b.names, b.ends, b.codes, mode, -1, {}, 0, 0, headingCount, lines,
            0, index, status);
}

}  // namespace zolma
