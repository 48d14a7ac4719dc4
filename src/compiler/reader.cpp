// Model text reader: the window refill, the character source with its include
// files, and the character scanners over buffers.
#include "compiler/reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "core/clocks.h"
#include "services/cstream.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "base/mem_constants.h"
#include "core/messages.h"

namespace zolma {
namespace {

constexpr char kNul = '\0';
constexpr char kSectionEnd = '~';
constexpr int kMarkerSkip = 5;      // bytes after a marker's first NUL
constexpr int kNameBuffer = 512;    // include names, NUL included
constexpr int kNameScanLimit = 513; // name characters read before giving up
constexpr int kTableNameWidth = 256;
constexpr int kCharBlock = 1;       // block element type: characters

// --- Markers and scanning helpers ----------------------------------------------

// The marker's NUL is at position p; its line number is in bytes p+1..p+4.
void passMarker(EnvState& st, const char* buffer, int& p, int end, int lineFlag) {
  if (lineFlag >= 0 && p + 4 <= end) {
    std::memcpy(&st.comp.window.currentLine, buffer + p, sizeof(std::int32_t));
  }
  p += kMarkerSkip;
}

// Moves p to the next ";" (true) or past the end (false).
bool skipToSemicolon(const char* buffer, int& p, int end) {
  while (++p <= end) {
    if (buffer[p - 1] == ';') return true;
  }
  return false;
}

template <typename Int>
void clampPosition(Int& p, Int end) {
  p = std::clamp<Int>(p, 0, std::max<Int>(end, 0));
}

// --- The stored model text -------------------------------------------------------

const char* textChars(Workspace& ws, EnvState& st) {
  if (st.text.characters < 1) return nullptr;
  return reinterpret_cast<const char*>(blockBase(ws, st, st.text.characters));
}

std::int32_t lineStart(Workspace& ws, EnvState& st, std::int64_t k) {
  return blockBase(ws, st, st.text.lineStarts)[k - 1];
}

// --- Open-file entries -------------------------------------------------------------

OpenFileEntry& fileEntry(EnvState& st, int e) {
  return st.files.open.entries[static_cast<std::size_t>(e - 1)];
}

// Takes entry e off the open list and puts it at the front of the free list.
void freeEntry(EnvState& st, int e) {
  OpenFileTable& t = st.files.open;
  OpenFileEntry& x = fileEntry(st, e);
  if (x.prev) fileEntry(st, x.prev).next = x.next; else t.openHead = x.next;
  if (x.next) fileEntry(st, x.next).prev = x.prev;
  x.next = t.freeHead;
  x.prev = 0;
  if (t.freeHead) fileEntry(st, t.freeHead).prev = e;
  t.freeHead = e;
}

void closeInclude(EnvState& st, int e) {
  OpenFileEntry& x = fileEntry(st, e);
  _FCLOSE(x.stream);
  rlsblk_(st, x.lineBlock);
  freeEntry(st, e);
  if (st.files.open.current == e) st.files.open.current = 0;
  if (st.comp.window.includeEntry == e) st.comp.window.includeEntry = 0;
}

std::string_view entryName(const OpenFileEntry& x) {
  std::string_view n(x.name.data(), x.name.size());
  return n.substr(0, n.find_last_not_of(' ') + 1);
}

// Makes entry e the include being read.
void takeInclude(EnvState& st, int e) {
  ModelTextWindow& w = st.comp.window;
  const OpenFileEntry& x = fileEntry(st, e);
  w.includeEntry = e;
  w.includeStream = x.stream;
  const std::string_view name = entryName(x).substr(0, w.includePath.size() - 1);
  w.includePath.fill('\0');
  std::memcpy(w.includePath.data(), name.data(), name.size());
  w.includeQuote = 0;
  w.includeLineCut = 0;
  st.files.open.current = e;
}

// False when the reader's include entry was closed behind its back (the data
// output operations close every open file) and perhaps reused since.
bool includeStillOpen(EnvState& st) {
  const ModelTextWindow& w = st.comp.window;
  if (w.includeEntry < 1) return false;
  const OpenFileEntry& x = fileEntry(st, w.includeEntry);
  return x.stream != nullptr && x.stream == w.includeStream &&
         entryName(x) == std::string_view(w.includePath.data());
}

// The include's name for the messages 46..49, blank-padded in T2.
void noteIncludeName(EnvState& st, std::string_view name) {
  auto& t2 = st.err.t2;
  t2.fill(' ');
  std::memcpy(t2.data(), name.data(), std::min(name.size(), std::size_t{kNameBuffer}));
}

// Keeps a failure of the character source for the refills to come.
void keepIncludeFailure(EnvState& st, int status) {
  ModelTextWindow& w = st.comp.window;
  w.includeFailure = status;
  const auto& t2 = st.err.t2;
  w.includeFailureName.assign(t2.data(), std::min(t2.size(), std::size_t{kNameBuffer}));
}

// Delivers a blank now and keeps c as the one pending character.
void blankThen(ModelTextWindow& w, char c, bool fromInclude, char& ch, int& more) {
  ch = ' ';
  w.pending[0] = c;
  w.pendingTotal = w.pendingCount = 1;
  w.pendingFromInclude = fromInclude ? 1 : 0;
  more = 1;
}

// --- Include files -----------------------------------------------------------------

enum class Step { kDelivered, kToText, kFailed };

// Reads the include's next non-empty line: 0 read, 1 end of file, 4 read error. A line
// longer than the buffer is read in pieces; joined tells that the piece read goes on
// with the previous one, with nothing between them (no blank may be put there).
int readIncludeLine(EnvState& st, OpenFileEntry& x, bool& joined) {
  ModelTextWindow& w = st.comp.window;
  auto& line = w.includeLine;
  joined = w.includeLineCut != 0;
  while (true) {
    if (!_FGETS(std::span<char>(line.data(), line.size()), x.stream)) {
      w.includeLineCut = 0;
      return std::ferror(x.stream) ? kIncludeReadError : 1;
    }
    const int n = static_cast<int>(std::strlen(line.data()));
    w.includeLineCut = n > 0 && line[n - 1] != '\n' && !std::feof(x.stream) ? 1 : 0;
    for (int i = 0; i < n; ++i) {
      if (line[i] == '\t' || line[i] == '\n' || line[i] == '\r') line[i] = ' ';
    }
    // A line of blanks gives nothing to read (and separates what comes before and after).
    if (std::string_view(line.data(), n).find_first_not_of(' ') == std::string_view::npos) {
      joined = false;
      continue;
    }
    x.status1 = n;  // line length
    x.status2 = 0;  // read position
    return 0;
  }
}

// Suspends the include at a "~": its line goes into a block the entry keeps.
bool suspendInclude(Workspace& ws, EnvState& st, int e) {
  OpenFileEntry& x = fileEntry(st, e);
  std::int64_t n = std::max(x.status1, 1);
  int status = 0;
  BlockHandle h = 0;
  getblk_(ws, st, kCharBlock, n, h, status);
  if (status != 0) return false;
  std::memcpy(blockBase(ws, st, h), st.comp.window.includeLine.data(),
              static_cast<std::size_t>(x.status1));
  fileEntry(st, e).lineBlock = h;
  st.comp.window.includeEntry = 0;
  return true;
}

void resumeInclude(Workspace& ws, EnvState& st, int e) {
  OpenFileEntry& x = fileEntry(st, e);
  std::memcpy(st.comp.window.includeLine.data(), blockBase(ws, st, x.lineBlock),
              static_cast<std::size_t>(x.status1));
  rlsblk_(st, x.lineBlock);
  takeInclude(st, e);
}

// Includes do not nest: an "@FILE(" in an include file (any case, blanks between
// its letters) is refused as an inadmissible name, so that a file that includes
// itself or another one is named instead of failing as a syntax error. `from` is
// the 0-based position after the "@"; name gets the nested name as written
// (quotes dropped), or the include's own name when none can be read.
bool nestedInclude(std::string_view line, std::size_t from, std::string& name) {
  std::size_t i = from;
  for (char want : std::string_view("FILE(")) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i == line.size() || std::toupper(static_cast<unsigned char>(line[i])) != want) return false;
    ++i;
  }
  const std::size_t close = line.find(')', i);
  std::string_view written = line.substr(i, close == std::string_view::npos ? line.size() - i : close - i);
  const std::size_t a = written.find_first_not_of(" '\"");
  const std::size_t b = written.find_last_not_of(" '\"");
  name.clear();
  if (a != std::string_view::npos) name.assign(written.substr(a, b - a + 1));
  return true;
}

// The refused name as the message shows it: the nested include's full path (as
// "@FILE(" in the model text makes it) and the include file that names it.
std::string nestedIncludeReport(std::string name, const OpenFileEntry& x) {
  const std::string from(entryName(x));
  std::array<char, 1024> full{};
  if (name.empty()) name = from;
  if (name[0] != '/' && name.size() < kNameBuffer && _FULLPATH(full, name.c_str())) name = full.data();
  return name + " (an @FILE() in the included file " + from +
         "; included files cannot include files)";
}

// The next character of the current include. A new line, skipped blanks or a
// skipped comment are delivered as one blank before the character.
Step includeCharacter(Workspace& ws, EnvState& st, char comment, char& ch, int& more,
                      int& status) {
  ModelTextWindow& w = st.comp.window;
  const int e = w.includeEntry;
  OpenFileEntry& x = fileEntry(st, e);
  if (!includeStillOpen(st)) {
    w.includeEntry = 0;
    status = kIncludeReadError;
    noteIncludeName(st, entryName(x));
    return Step::kFailed;
  }
  int inComment = 0;
  bool gap = false;
  char c = ' ';
  while (true) {
    if (x.status2 < x.status1) {
      const int before = x.status2;
      // Inside quotes the comment character is text.
      const char active = w.includeQuote ? ' ' : comment;
      getkx5_(st, active, w.includeLine.data(), x.status2, x.status1, -1, inComment, c);
      gap = gap || inComment || x.status2 - before > 1;
      if (c != ' ') break;
    }
    bool joined = false;
    const int r = readIncludeLine(st, x, joined);
    if (r == 1) {
      closeInclude(st, e);
      return Step::kToText;
    }
    if (r != 0) {
      status = r;
      noteIncludeName(st, entryName(x));
      return Step::kFailed;
    }
    if (joined) continue;  // the same line goes on
    gap = true;
    w.includeQuote = 0;  // a quote never spans lines
  }
  std::string nested;
  if (c == '@' && w.includeQuote == 0 &&
      nestedInclude(std::string_view(w.includeLine.data(), static_cast<std::size_t>(x.status1)),
                    static_cast<std::size_t>(x.status2), nested)) {
    status = kIncludeBadName;
    noteIncludeName(st, nestedIncludeReport(nested, x));
    return Step::kFailed;
  }
  if (w.includeQuote == 0 && (c == '\'' || c == '"')) {
    w.includeQuote = c;
  } else if (c == w.includeQuote) {
    w.includeQuote = 0;
  }
  if (c == kSectionEnd) {
    if (suspendInclude(ws, st, e)) return Step::kToText;
    status = kIncludeNoEntry;
    noteIncludeName(st, entryName(x));
    return Step::kFailed;
  }
  if (gap) {
    blankThen(w, c, true, ch, more);
  } else {
    ch = c;
  }
  return Step::kDelivered;
}

// --- "@FILE(" -----------------------------------------------------------------------

// True when the model text after the "@" reads FILE( (any case, blanks and
// comments between the letters); after is then the position of the "(".
bool fileWordFollows(Workspace& ws, EnvState& st, std::int64_t& after) {
  after = st.comp.window.textPosition;
  char quote = 0;
  const char* text = textChars(ws, st);
  const std::int64_t end = modelTextEnd(ws, st);
  for (char want : std::string_view("FILE(")) {
    char c = ' ';
    getkx3_(st, '!', quote, text, after, end, 0, c);
    if (std::toupper(static_cast<unsigned char>(c)) != want) return false;
  }
  return true;
}

// Reads the include name after "@FILE(" up to its ")": quoted, or unquoted with
// its blanks. False for a bad name (name then holds what was read of it).
bool readIncludeName(Workspace& ws, EnvState& st, std::string& name) {
  ModelTextWindow& w = st.comp.window;
  const char* text = textChars(ws, st);
  const std::int64_t end = modelTextEnd(ws, st);
  char c = ' ';
  getkx3_(st, '!', w.quote, text, w.textPosition, end, 0, c);
  const char quote = (c == '\'' || c == '"') ? c : 0;
  if (!quote) --w.textPosition;  // the name starts at this character
  std::int64_t first = 0, last = 0;
  bool closed = false;
  for (int n = 0; n <= kNameScanLimit; ++n) {
    getkx3_(st, '!', w.quote, text, w.textPosition, end, 1, c);
    if (w.textPosition > end) break;
    if ((quote && c == quote) || c == ')') {
      last = w.textPosition - 1;
      if (c == quote) getkx3_(st, '!', w.quote, text, w.textPosition, end, 0, c);
      closed = c == ')';
      break;
    }
    if (first == 0) first = w.textPosition;
  }
  w.quote = 0;  // a ")" inside a quoted name leaves no quote open
  if (first == 0) return false;
  const std::int64_t length = (closed ? last : std::min(w.textPosition, end)) - first + 1;
  name.assign(text + first - 1, static_cast<std::size_t>(std::min<std::int64_t>(length, kNameBuffer)));
  return closed && length <= kNameBuffer - 1;
}

// Opens the include of a matched "@FILE(", or resumes it where a "~" left it.
int openInclude(Workspace& ws, EnvState& st) {
  std::string name;
  if (!readIncludeName(ws, st, name)) {
    noteIncludeName(st, name);
    return kIncludeBadName;
  }
  std::array<char, 1024> full{};
  std::string path;
  if (name[0] == '/') {
    path = name;
  } else if (_FULLPATH(full, name.c_str())) {
    path = full.data();
  }
  noteIncludeName(st, path.empty() ? name : path);
  // The open-file table keeps 256 characters of a name; a longer one could not
  // be found again at its next "@FILE(", so it is refused.
  if (path.empty() || path.size() > kTableNameWidth) return kIncludeBadName;
  const int found = isfileopen_(st, path.c_str());
  if (found && fileEntry(st, found).lineBlock > 0) {
    resumeInclude(ws, st, found);
    return 0;
  }
  if (st.files.open.freeHead == 0) return kIncludeNoEntry;
  StreamUnit stream = _FOPEN(path.c_str(), "rt");
  if (!stream) return kIncludeNoOpen;
  if (addfiletolist_(st, path.c_str(), stream) != 0) {
    _FCLOSE(stream);
    return kIncludeNoEntry;
  }
  takeInclude(st, st.files.open.current);
  return 0;
}

// A model-text "@" outside quotes that starts "@FILE(" switches the source to
// the include: 1 switched, 0 no include here, or an include failure as -status.
int includeAt(Workspace& ws, EnvState& st, char c) {
  std::int64_t after = 0;
  if (c != '@' || st.comp.window.quote != 0 || !fileWordFollows(ws, st, after)) return 0;
  st.comp.window.textPosition = after;
  ++st.text.externalDataRegen;
  const int status = openInclude(ws, st);
  return status ? -status : 1;
}

// --- The model text ---------------------------------------------------------------

enum class TextStep { kDelivered, kCharacter, kAtEnd };

// In row-syntax mode a comment character ends its line.
void skipRowSyntaxComments(Workspace& ws, EnvState& st, char comment, char& c) {
  ModelTextWindow& w = st.comp.window;
  const std::int64_t end = modelTextEnd(ws, st);
  while (c == comment && w.textPosition <= end) {
    std::int64_t k = std::max(w.lineCounter, 1);
    while (k <= st.text.lineCount && lineStart(ws, st, k + 1) <= w.textPosition) ++k;
    w.textPosition = lineStart(ws, st, k + 1) - 1;
    getkx3_(st, comment, w.quote, textChars(ws, st), w.textPosition, end, 1, c);
  }
}

// Reads the next model-text character. Returns kCharacter with c when it is to be
// delivered (after the "@FILE(" test), kDelivered when a blank or a line marker
// was delivered with c pending, kAtEnd past the last line.
TextStep textCharacter(Workspace& ws, EnvState& st, char comment, char& ch, int& more, char& c) {
  ModelTextWindow& w = st.comp.window;
  const std::int64_t before = w.textPosition;
  getkx3_(st, comment, w.quote, textChars(ws, st), w.textPosition, modelTextEnd(ws, st), 1, c);
  if (st.solver.rowSyntaxFlag == 1) skipRowSyntaxComments(ws, st, comment, c);
  const std::int32_t count = st.text.lineCount;
  if (count < 1) return TextStep::kAtEnd;
  if (w.textPosition >= lineStart(ws, st, w.lineCounter + 1)) {
    while (w.lineCounter <= count && w.textPosition >= lineStart(ws, st, w.lineCounter + 1)) {
      ++w.lineCounter;
    }
    if (w.lineCounter > count) return TextStep::kAtEnd;
    // A marker: NUL now; the line number, NUL, the blank of the line end and the
    // character pending. It also stands for a comment skipped before the character.
    ch = kNul;
    std::memcpy(w.pending.data(), &w.lineCounter, sizeof(std::int32_t));
    w.pending[4] = kNul;
    w.pending[5] = ' ';
    w.pending[6] = c;
    w.pendingTotal = w.pendingCount = 7;
    w.pendingFromInclude = 0;
    more = 7;
    return TextStep::kDelivered;
  }
  if (w.textPosition - before > 1) {  // a comment was skipped
    blankThen(w, c, false, ch, more);
    return TextStep::kDelivered;
  }
  return TextStep::kCharacter;
}

}  // namespace

bool windowSpent(EnvState& st) {
  ModelTextWindow& w = st.comp.window;
  const std::int32_t line = w.currentLine;
  int p = w.position;
  char c = ' ';
  getkx2_(st, ' ', w.characters.data(), p, w.end, c);
  w.currentLine = line;
  return p > w.end;
}

bool modelTextComplete(Workspace& ws, EnvState& st) {
  const ModelTextHeader& t = st.text;
  if (t.lostLine == 0) return true;
  st.err.t1.fill(' ');
  std::copy(t.lostLineStart.begin(), t.lostLineStart.end(), st.err.t1.begin());
  errmsh_(&ws, st, 3);
  return false;
}

void initModelTextWindow(EnvState& st) {
  st.comp.window.capacity = kWindowCapacity;
  st.comp.window.currentLine = 1;
}

void startModelText(EnvState& st) {
  ModelTextWindow& w = st.comp.window;
  w.position = 1;
  w.end = 0;
  w.pendingCount = w.pendingTotal = 0;
  w.quote = 0;
  w.textPosition = 0;
  w.lineCounter = 0;
  w.currentLine = 1;
  // An include left half read by an earlier compilation is not resumed.
  if (includeStillOpen(st)) closeInclude(st, w.includeEntry);
  w.includeEntry = 0;
  w.includeFailure = 0;
  w.includeFailureName.clear();
}

std::int64_t modelTextEnd(Workspace& ws, EnvState& st) {
  if (st.text.lineCount < 1 || st.text.lineStarts < 1) return 0;
  return lineStart(ws, st, st.text.lineCount + 1) - 1;
}

bool windowNeedsRefill(Workspace& ws, EnvState& st) {
  const ModelTextWindow& w = st.comp.window;
  if (w.includeFailure > 0) return windowSpent(st);
  return w.end - w.position <= kWindowRefillMark &&
         (w.textPosition < modelTextEnd(ws, st) || w.includeEntry != 0);
}

void getkf2_(Workspace& ws, EnvState& st, char comment, int& more, char& character, int& atEnd,
             int& status) {
  ModelTextWindow& w = st.comp.window;
  more = 0;
  atEnd = 0;
  status = 0;
  character = ' ';
  char c = ' ';
  bool have = false;  // c holds a model-text character still to pass the "@FILE(" test
  if (w.pendingCount > 0) {
    character = w.pending[static_cast<std::size_t>(w.pendingTotal - w.pendingCount)];
    more = --w.pendingCount;
    if (more > 0 || w.pendingFromInclude) return;
    c = character;
    have = true;
  }
  while (true) {
    if (!have) {
      if (w.includeEntry != 0) {
        const Step s = includeCharacter(ws, st, comment, character, more, status);
        if (s != Step::kToText) return;
      }
      const TextStep t = textCharacter(ws, st, comment, character, more, c);
      if (t == TextStep::kAtEnd) {
        atEnd = -1;
        more = 0;
        return;
      }
      if (t == TextStep::kDelivered) return;
    }
    const int r = includeAt(ws, st, c);
    if (r == 0) {
      character = c;
      return;
    }
    if (r < 0) {
      status = -r;
      return;
    }
    have = false;  // read on from the include
  }
}

namespace {

// Copies, as one run, the characters of the current model-text line that reach
// the window unchanged: none pending, no include, and no comment mark, quote,
// "@", NUL or line end among them. false when the next character needs the full
// reading of getkf2_.
// The characters a plain run stops at: comment mark, "@", quotes and NUL.
constexpr std::array<bool, 256> kNeedsReading = [] {
  std::array<bool, 256> t{};
  for (const char c : {'!', '@', '\'', '"', kNul}) t[static_cast<unsigned char>(c)] = true;
  return t;
}();

// True when one of the 8 bytes of x is b.
constexpr bool hasByte(std::uint64_t x, unsigned char b) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHigh = 0x8080808080808080u;
  const std::uint64_t v = x ^ (kOnes * b);
  return ((v - kOnes) & ~v & kHigh) != 0;
}

// The first position from q on (below stop) whose character needs the full
// reading, eight characters at a time while none of them does.
std::int64_t plainRunEnd(const char* text, std::int64_t q, std::int64_t stop) {
  while (q + 8 <= stop) {
    std::uint64_t x = 0;
    std::memcpy(&x, text + q, sizeof x);
    if (hasByte(x, '!') || hasByte(x, '@') || hasByte(x, '\'') || hasByte(x, '"') ||
        hasByte(x, static_cast<unsigned char>(kNul))) {
      break;
    }
    q += 8;
  }
  while (q < stop && !kNeedsReading[static_cast<unsigned char>(text[q])]) ++q;
  return q;
}

bool copyPlainRun(Workspace& ws, EnvState& st) {
  ModelTextWindow& w = st.comp.window;
  const std::int32_t count = st.text.lineCount;
  if (w.pendingCount > 0 || w.includeEntry != 0 || st.solver.rowSyntaxFlag == 1 || count < 1 ||
      w.lineCounter < 0 || w.lineCounter > count) {
    return false;
  }
  const std::int64_t last = std::min<std::int64_t>(lineStart(ws, st, w.lineCounter + 1) - 1,
                                                   modelTextEnd(ws, st));
  std::int64_t p = w.textPosition;
  if (p < 0 || p >= last) return false;
  const char* text = textChars(ws, st);
  char* buf = w.characters.data();
  const std::int32_t full = w.capacity - 8;
  const std::int32_t begin = w.end;
  // The run ends at the window's room, the line's end or the first character
  // that needs the full reading; it is then copied at once.
  const std::int64_t stop = std::min<std::int64_t>(last, p + (full - w.end));
  const std::int64_t q = plainRunEnd(text, p, stop);
  std::memcpy(buf + w.end, text + p, static_cast<std::size_t>(q - p));
  w.end += static_cast<std::int32_t>(q - p);
  p = q;
  w.textPosition = p;
  return w.end > begin;
}

// Moves all pending characters but the last into the window at once: getkf2_
// hands them out unchanged, and only the last may start an "@FILE(".
void deliverPending(ModelTextWindow& w) {
  const std::int32_t n = w.pendingCount - 1;
  if (n < 1) return;
  std::memcpy(w.characters.data() + w.end,
              w.pending.data() + (w.pendingTotal - w.pendingCount), static_cast<std::size_t>(n));
  w.end += n;
  w.pendingCount = 1;
}

}  // namespace

void filbuf_(Workspace& ws, EnvState& st, int& status) {
  ModelTextWindow& w = st.comp.window;
  status = 0;
  if (w.includeFailure > 0) {
    if (windowSpent(st)) {
      status = w.includeFailure;
      noteIncludeName(st, w.includeFailureName);
    }
    return;
  }
  char* buf = w.characters.data();
  buf[0] = kNul;
  std::memcpy(buf + 1, &w.currentLine, sizeof(std::int32_t));
  buf[5] = kNul;
  const int unread = std::max(w.end - w.position, 0);
  if (unread > 0) std::memmove(buf + 6, buf + w.position, static_cast<std::size_t>(unread));
  w.position = 0;
  w.end = 6 + unread;
  while (w.end < w.capacity - 8) {
    if (copyPlainRun(ws, st)) continue;
    int more = 0, atEnd = 0;
    char c = ' ';
    getkf2_(ws, st, '!', more, c, atEnd, status);
    if (status > 0) return keepIncludeFailure(st, status);
    if (atEnd != 0) return;
    buf[w.end++] = c;
    while (more > 0) {
      deliverPending(w);
      getkf2_(ws, st, '!', more, c, atEnd, status);
      if (status > 0) return keepIncludeFailure(st, status);
      buf[w.end++] = c;
    }
  }
}

void getblank_(Workspace& ws, EnvState& st, int lineFlag, int& status) {
  ModelTextWindow& w = st.comp.window;
  status = 0;
  if (windowNeedsRefill(ws, st)) {
    filbuf_(ws, st, status);
    if (status > 0) return;
  }
  const int saved = w.position;
  int result = 0;
  getkxb_(st, ' ', w.characters.data(), w.position, w.end, lineFlag, result);
  if (result == 1) {
    w.position = saved;
    status = 1;
  }
}

void getkx2_(EnvState& st, char comment, const char* buffer, int& position, int end,
             char& character) {
  clampPosition(position, end);
  while (++position <= end) {
    const char c = buffer[position - 1];
    if (c == ' ') continue;
    if (c == kNul) {
      passMarker(st, buffer, position, end, 0);
    } else if (comment != ' ' && c == comment) {
      skipToSemicolon(buffer, position, end);
    } else {
      character = c;
      return;
    }
  }
  position = end + 1;
  character = ' ';
}

void getkx3_(EnvState& st, char comment, char& quote, const char* text, std::int64_t& position,
             std::int64_t end, int keepBlanks, char& character) {
  const bool comments = comment != ' ' && st.solver.rowSyntaxFlag != 1;
  clampPosition(position, end);
  while (++position <= end) {
    const char c = text[position - 1];
    if (c == ' ' && !keepBlanks) continue;
    if (comments && c == comment && quote == 0) {
      while (++position <= end && text[position - 1] != ';') {
      }
      continue;
    }
    if (quote == 0 && (c == '\'' || c == '"')) {
      quote = c;
    } else if (quote != 0 && c == quote) {
      quote = 0;
    }
    character = c;
    return;
  }
  position = end + 1;
  character = ' ';
}

void getkx4_(EnvState& st, const char* buffer, int& position, int end, int lineFlag,
             char& character) {
  clampPosition(position, end);
  if (++position > end) {
    character = kNul;
    return;
  }
  character = buffer[position - 1];
  if (character == kNul) passMarker(st, buffer, position, end, lineFlag);
}

void getkx5_(EnvState& st, char comment, const char* buffer, int& position, int end,
             int lineFlag, int& inComment, char& character) {
  clampPosition(position, end);
  character = ' ';
  if (inComment) {
    if (!skipToSemicolon(buffer, position, end)) return;
    inComment = 0;
  }
  while (++position <= end) {
    const char c = buffer[position - 1];
    if (c == ' ') continue;
    if (c == kNul) {
      passMarker(st, buffer, position, end, lineFlag);
    } else if (comment != ' ' && c == comment) {
      if (!skipToSemicolon(buffer, position, end)) {
        inComment = 1;
        position = end + 1;
        return;
      }
    } else {
      character = c;
      return;
    }
  }
}

void getkxb_(EnvState& st, char comment, const char* buffer, int& position, int end,
             int lineFlag, int& result) {
  clampPosition(position, end);
  result = 0;
  while (++position <= end) {
    const char c = buffer[position - 1];
    if (c == ' ') return;
    if (c == kNul) {
      passMarker(st, buffer, position, end, lineFlag);
    } else if (comment != ' ' && c == comment) {
      skipToSemicolon(buffer, position, end);
    }
  }
  result = 1;
}

}  // namespace zolma
