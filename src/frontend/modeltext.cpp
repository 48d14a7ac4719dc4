// The model text store: starting, growing and trimming its two blocks, storing
// lines, deleting them, loading a whole text, copies of the text and their test,
// and the reset of the compile bookkeeping.
#include "core/modeltext.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "base/invariant.h"
#include "core/mem.h"
#include "base/mem_constants.h"
#include "core/release.h"
#include "frontend/text_digest.h"
#include "services/console.h"
#include "core/messages.h"
#include "solverapi/qapicov.h"
#include "solverapi/solver_objects.h"

namespace zolma {

namespace {

constexpr int kTypeChar = 1;
constexpr int kTypeInt = 2;
constexpr std::int64_t kFirstChars = 512;
constexpr std::int64_t kFirstLines = 32;
constexpr std::int64_t kMinGrownChars = 1600;
constexpr std::int32_t kMaxLines = kLargestCount - 1;
constexpr std::int64_t kMaxChars = kLargestCount / 2;

ModelTextHeader& hdr(EnvState& st) { return st.text; }

std::int32_t startOf(Workspace& ws, EnvState& st, std::int64_t k) {
  return BlockRef(ws, st, st.text.lineStarts, kTypeInt).getInt(k);
}

void setStart(Workspace& ws, EnvState& st, std::int64_t k, std::int32_t v) {
  BlockRef(ws, st, st.text.lineStarts, kTypeInt).putInt(k, v);
}

// Entries 1..count+1 of the line starts, checked to lie in their block.
const std::int32_t* lineStartsOf(Workspace& ws, EnvState& st) {
  const BlockRef starts(ws, st, st.text.lineStarts, kTypeInt);
  if (starts.size() < static_cast<std::int64_t>(st.text.lineCount) + 1) throw InvariantError("BLOCKREF");
  return starts.base();
}

char* charBase(Workspace& ws, EnvState& st) {
  return reinterpret_cast<char*>(BlockRef(ws, st, st.text.characters, kTypeChar).base());
}

// Resizes (or creates) a block to at least `need` elements; the capacity
// becomes what was granted. false when less than `need` could be had.
bool sizeBlock(Workspace& ws, EnvState& st, int type, BlockHandle& h, std::int64_t want,
               std::int64_t need, std::int64_t& capacity) {
  std::int64_t n = want;
  int status = 0;
  setblk_(ws, st, type, n, h, status);
  if (h >= 1 && status <= 1) capacity = n;
  return status == 0 || (status == 1 && n >= need);
}

// Room for `need` characters: the capacity doubles (at least 1600) until it holds them.
bool ensureChars(Workspace& ws, EnvState& st, std::int64_t need) {
  ModelTextHeader& t = hdr(st);
  if (need <= t.charCapacity) return true;
  std::int64_t cap = t.charCapacity;
  while (cap < need && cap < kLargestCount) {
    cap = std::max<std::int64_t>(std::min<std::int64_t>(2 * cap, kLargestCount), kMinGrownChars);
  }
  if (cap < need) return false;
  return sizeBlock(ws, st, kTypeChar, t.characters, cap, need, t.charCapacity);
}

// At least three free line-start entries after entry count+1.
bool ensureLines(Workspace& ws, EnvState& st) {
  ModelTextHeader& t = hdr(st);
  const std::int64_t used = static_cast<std::int64_t>(t.lineCount) + 1;
  if (t.lineCapacity - used >= 3) return true;
  const std::int64_t cap = std::min<std::int64_t>(2 * std::max<std::int64_t>(t.lineCapacity, 2),
                                                  kLargestCount);
  return sizeBlock(ws, st, kTypeInt, t.lineStarts, cap, used + 1, t.lineCapacity);
}

// The text as it would be stored: one string per line.
std::vector<std::string> splitText(const char* text, std::int64_t length) {
  std::vector<std::string> lines;
  if (length <= 0) return lines;
  std::string cur;
  std::int64_t i = 0;
  while (true) {
    const char c = i < length ? text[i] : '\0';
    if (c == '\0') {
      lines.push_back(cur);
      return lines;
    }
    ++i;
    if (c == '\r') {
      // Every carriage return ends one line, so empty lines survive a hidden
      // model's round trip; a line feed right after it belongs to that line end.
      lines.push_back(cur);
      cur.clear();
      if (i < length && text[i] == '\n') ++i;
      // The enciphered text ends its last line too: that line end starts no
      // further line, so each round trip gives back the lines it was given.
      if (i >= length || text[i] == '\0') return lines;
    } else {
      cur += c == '\t' ? ' ' : c;
    }
  }
}

// --- Copies of the text ---------------------------------------------------------
// A text block: the line count, the character count and a keyed digest of the line
// starts 1..lines+1 and the characters (text_digest.h). A copy is only ever compared
// with the stored model, and the digest answers that without a second copy of the
// text held through the solve (a model with its data written in was kept twice).
// The compile, generation and solve copies of the header are mostly taken of one
// unchanged text, so they share their text blocks (listed in the header); a copy's
// own block then only names its text. Any other copy has a text block of its own.
constexpr std::int64_t kCopyHead = 2;
constexpr std::int64_t kDigestWords = 4;
static_assert(sizeof(TextDigest) == 4 * kDigestWords);

constexpr std::int64_t kCopyWords = kCopyHead + kDigestWords;

std::int32_t textLength(Workspace& ws, EnvState& st) {
  const ModelTextHeader& t = st.text;
  return t.lineStarts >= 1 && t.lineCount > 0 ? startOf(ws, st, t.lineCount + 1) - 1 : 0;
}

bool sharesText(const EnvState& st, const ModelTextCopy& copy) {
  const ModelTextHeader& t = st.text;
  return &copy == &t.compileCopy || &copy == &t.generateCopy || &copy == &t.solveCopy;
}

// The text block of a copy (0 for none); a shared text's name is checked against the list.
BlockHandle textOf(Workspace& ws, EnvState& st, const ModelTextCopy& copy) {
  if (copy.block < 1) return 0;
  if (!sharesText(st, copy)) return copy.block;
  const BlockHandle text = BlockRef(ws, st, copy.block, kTypeInt).getInt(1);
  const auto& texts = st.text.copyTexts;
  return text >= 1 && std::find(texts.begin(), texts.end(), text) != texts.end() ? text : 0;
}

// Releases the shared texts that no copy names any more.
void releaseUnusedTexts(Workspace& ws, EnvState& st) {
  ModelTextHeader& t = st.text;
  for (BlockHandle& text : t.copyTexts) {
    if (text < 1) continue;
    bool used = false;
    for (const ModelTextCopy* c : {&t.compileCopy, &t.generateCopy, &t.solveCopy})
      used = used || textOf(ws, st, *c) == text;
    if (!used) rlsblk_(st, text);
  }
}

// The digest of the stored model's line starts and characters.
TextDigest digestOfModel(Workspace& ws, EnvState& st, std::int32_t lines, std::int32_t chars) {
  return digestText(lineStartsOf(ws, st), 4 * static_cast<std::size_t>(lines + 1), charBase(ws, st),
                    static_cast<std::size_t>(chars));
}

// true when a text block holds the stored model, line breaks included.
bool holdsModel(Workspace& ws, EnvState& st, BlockHandle text) {
  const BlockRef saved(ws, st, text, kTypeInt);
  const std::int32_t lines = saved.getInt(1), chars = saved.getInt(2);
  if (lines != st.text.lineCount || chars != textLength(ws, st) || chars <= 0 ||
      saved.size() < kCopyWords) {
    return false;
  }
  const TextDigest now = digestOfModel(ws, st, lines, chars);
  return std::memcmp(saved.base() + kCopyHead, &now, sizeof now) == 0;
}

// Fills a text block with the stored model's counts and digest (chars characters); false
// (the block released) when it could not be had.
bool fillText(Workspace& ws, EnvState& st, BlockHandle& text, std::int32_t chars) {
  const ModelTextHeader& t = st.text;
  const std::int64_t words = kCopyWords;
  std::int64_t n = words;
  int status = 0;
  setblk_(ws, st, kTypeInt, n, text, status);
  if (status != 0 || n < words) {
    rlsblk_(st, text);
    return false;
  }
  // The blocks are looked up only now: setblk_ may have moved them.
  const BlockRef saved(ws, st, text, kTypeInt);
  saved.putInt(1, t.lineCount);
  saved.putInt(2, chars);
  const TextDigest digest = digestOfModel(ws, st, t.lineCount, chars);
  std::memcpy(saved.base() + kCopyHead, &digest, sizeof digest);
  return true;
}

// A listed text block that holds the stored model: one already listed, else a new one.
BlockHandle sharedText(Workspace& ws, EnvState& st, std::int32_t chars) {
  auto& texts = st.text.copyTexts;
  for (const BlockHandle held : texts)
    if (held >= 1 && holdsModel(ws, st, held)) return held;
  const auto free = std::find(texts.begin(), texts.end(), 0);
  return free != texts.end() && fillText(ws, st, *free, chars) ? *free : 0;
}

// Makes a header copy name the shared text; false when no block could be had.
bool nameSharedText(Workspace& ws, EnvState& st, ModelTextCopy& copy, std::int32_t chars) {
  BlockRef(ws, st, copy.block, kTypeInt).putInt(1, 0);
  releaseUnusedTexts(ws, st);
  const BlockHandle text = sharedText(ws, st, chars);
  std::int64_t n = 1;
  int status = 0;
  if (text >= 1) setblk_(ws, st, kTypeInt, n, copy.block, status);
  if (text < 1 || status != 0 || copy.block < 1) return false;
  BlockRef(ws, st, copy.block, kTypeInt).putInt(1, text);
  return true;
}

}  // namespace

bool reserveModelText(Workspace& ws, EnvState& st, std::int64_t chars) {
  return ensureChars(ws, st, chars) && ensureLines(ws, st);
}

void setLineStart(Workspace& ws, EnvState& st, std::int64_t k, std::int32_t position) {
  setStart(ws, st, k, position);
}

std::int32_t lineStart(Workspace& ws, EnvState& st, std::int64_t k) { return startOf(ws, st, k); }

char* modelChars(Workspace& ws, EnvState& st) { return charBase(ws, st); }

std::string modelLine(Workspace& ws, EnvState& st, int k) {
  if (k < 1 || k > st.text.lineCount) return {};
  const std::int32_t a = startOf(ws, st, k);
  const std::int32_t b = startOf(ws, st, k + 1);
  return std::string(charBase(ws, st) + (a - 1), static_cast<std::size_t>(b - a));
}

bool startModel(Workspace& ws, EnvState& st) {
  rlscompandgen_(ws, st);
  ModelTextHeader& t = hdr(st);
  t.lineCount = 0;
  t.lostLine = 0;
  t.charCapacity = 0;
  t.lineCapacity = 0;
  const bool ok = sizeBlock(ws, st, kTypeChar, t.characters, kFirstChars, kFirstChars,
                            t.charCapacity) &&
                  sizeBlock(ws, st, kTypeInt, t.lineStarts, kFirstLines, kFirstLines,
                            t.lineCapacity);
  if (!ok) {
    errmsh_(&ws, st, 0);
    return false;
  }
  setStart(ws, st, 1, 1);
  return true;
}

int storeModelLine(Workspace& ws, EnvState& st, std::string_view text) {
  ModelTextHeader& t = hdr(st);
  if (t.lineCount >= kMaxLines) return 1;
  const std::int64_t next = startOf(ws, st, t.lineCount + 1);
  const std::int64_t after = next + static_cast<std::int64_t>(text.size());
  if (after >= kMaxChars) return 2;
  if (!ensureChars(ws, st, after - 1) || !ensureLines(ws, st)) return 0;
  if (!text.empty()) std::memcpy(charBase(ws, st) + (next - 1), text.data(), text.size());
  ++t.lineCount;
  setStart(ws, st, t.lineCount + 1, static_cast<std::int32_t>(after));
  return kStored;
}

bool trimModel(Workspace& ws, EnvState& st) {
  ModelTextHeader& t = hdr(st);
  if (t.lineStarts < 1 || t.characters < 1) return true;
  const std::int64_t chars = startOf(ws, st, t.lineCount + 1);
  const std::int64_t lines = static_cast<std::int64_t>(t.lineCount) + 2;
  return sizeBlock(ws, st, kTypeInt, t.lineStarts, lines, lines, t.lineCapacity) &&
         sizeBlock(ws, st, kTypeChar, t.characters, chars, chars, t.charCapacity);
}

void deline_(Workspace& ws, EnvState& st, int first, int last) {
  ModelTextHeader& t = hdr(st);
  const int n = t.lineCount;
  if (n <= 0 || t.lineStarts < 1) return;
  const int e = std::max(first, 1);
  const int c = std::min(last, n);
  if (c >= e) {
    if (c < n) {
      const std::int32_t from = startOf(ws, st, c + 1);
      const std::int32_t to = startOf(ws, st, e);
      const std::int32_t end = startOf(ws, st, n + 1);
      char* base = charBase(ws, st);
      std::memmove(base + (to - 1), base + (from - 1), static_cast<std::size_t>(end - from));
      const std::int32_t shift = from - to;
      const int removed = c - e + 1;
      for (int k = c + 1; k <= n + 1; ++k) setStart(ws, st, k - removed, startOf(ws, st, k) - shift);
    }
    t.lineCount = n - (c - e + 1);
  }
  if (!trimModel(ws, st)) errmsh_(&ws, st, 0);
  if (t.lineCount == 0) st.core.hiddenFlag = 0;
}

void mcomp_(Workspace& ws, EnvState& st, const char* text, std::int64_t length, int& same) {
  same = kFalse;
  const std::vector<std::string> lines = splitText(text, length);
  if (static_cast<std::int64_t>(lines.size()) != st.text.lineCount) return;
  for (int k = 1; k <= st.text.lineCount; ++k) {
    if (modelLine(ws, st, k) != lines[static_cast<std::size_t>(k - 1)]) return;
  }
  same = kTrue;
}

void loadmodel_(Workspace& ws, EnvState& st, const char* text, std::int64_t length) {
  ModelTextHeader& t = hdr(st);
  if (t.lineCount > 0) {
    int same = kFalse;
    mcomp_(ws, st, text, length, same);
    if (same) return;
  }
  t.lineCount = 0;
  const std::int64_t chars = std::max<std::int64_t>(length, 1);
  if (!sizeBlock(ws, st, kTypeChar, t.characters, chars, 1, t.charCapacity) ||
      !sizeBlock(ws, st, kTypeInt, t.lineStarts, kFirstLines, kFirstLines, t.lineCapacity)) {
    errmsh_(&ws, st, 0);
    return;
  }
  setStart(ws, st, 1, 1);
  for (const std::string& line : splitText(text, length)) {
    if (const int m = storeModelLine(ws, st, line); m != kStored) {
      errmsh_(&ws, st, m);
      return;
    }
  }
  if (!trimModel(ws, st)) errmsh_(&ws, st, 0);
}

void savmod_(Workspace& ws, EnvState& st, ModelTextCopy& copy) {
  const std::int32_t chars = textLength(ws, st);
  bool kept = false;
  if (chars > 0 && sharesText(st, copy)) {
    if (copy.block < 1) {
      std::int64_t n = 1;
      int status = 0;
      setblk_(ws, st, kTypeInt, n, copy.block, status);
    }
    kept = copy.block >= 1 && nameSharedText(ws, st, copy, chars);
  } else if (chars > 0) {
    kept = fillText(ws, st, copy.block, chars);
  }
  if (!kept) {
    rlsblk_(st, copy.block);
    copy.length = 0;
    copy.lines = 0;
    if (sharesText(st, copy)) releaseUnusedTexts(ws, st);
    return;
  }
  copy.length = chars;
  copy.lines = st.text.lineCount;
}

int compare_(Workspace& ws, EnvState& st, const ModelTextCopy& copy) {
  if (copy.block < 1 || copy.length == 0 || st.text.lineStarts < 1) return kFalse;
  if (copy.lines != st.text.lineCount) return kFalse;
  const BlockHandle text = textOf(ws, st, copy);
  return text >= 1 && holdsModel(ws, st, text) ? kTrue : kFalse;
}

int modelisempty_(Workspace& ws, EnvState& st, int flags) {
  if (st.text.lineCount > 0) return kFalse;
  if (flags & 1) errmsh_(&ws, st, 5);
  return kTrue;
}

void freesort_(Workspace& ws, EnvState& st) {
  BlockHandle& table = st.model.sets.itsdns;
  if (table < 1) return;
  const std::int64_t sets = std::min<std::int64_t>(st.model.setCount,
                                                   BlockRef(ws, st, table, kTypeInt).size());
  for (std::int64_t s = 1; s <= sets; ++s) {
    BlockHandle member = BlockRef(ws, st, table, kTypeInt).getInt(s);
    if (member < 1) continue;
    rlsblk_(st, member);
    BlockRef(ws, st, table, kTypeInt).putInt(s, 0);
  }
}

void cinit_(Workspace& ws, EnvState& st, int& status) {
  status = 0;
  freesort_(ws, st);
  CompilerState& c = st.comp;
  c.numexp = 0;
  c.outputCount = 0;
  c.clippedNumbers = 0;
  ModelTables& m = st.model;
  m.setCount = 0;
  m.variableCount = 0;
  m.scalarVariableCount = 0;
  m.rowCount = 0;
  m.generatedVariables = 0;
  m.generatedRows = 0;
  SolverState& s = st.solver;
  s.modelClass = 0;
  s.solverKind = 0;
  s.interruptCause = 0;
  s.highestStage = -1;
  resetsolverstatus_(st);
  st.text.externalDataRegen = 0;
  rlsblk_(st, st.text.title);
  st.text.titleLength = 0;
  st.text.modelStatus = 12;
  _FKXDATESETBASEDATE(st.params.baseYear, 1, 1);
}

}  // namespace zolma
