// ALTER: the per-line replacement, inserting a rebuilt line, and the command's
// dialogue and loop.
#include "frontend/alter.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "base/envstate.h"
#include "frontend/command_actions.h"
#include "services/console.h"
#include "core/input.h"
#include "core/listing.h"
#include "core/messages.h"
#include "core/modeltext.h"

namespace zolma {

namespace {

// The limit alter_ passes to txtswp_; a changed line of exactly this length still fits.
constexpr int kLineMax = kTextWidth;

// The length test keeps every index below inside the line. The casts to unsigned char are needed
// because toupper is undefined for negative character values.
bool matchesAt(std::string_view line, std::size_t n, std::string_view oldText) {
  if (n + oldText.size() > line.size()) return false;
  for (std::size_t i = 0; i < oldText.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(line[n + i])) !=
        std::toupper(static_cast<unsigned char>(oldText[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

// The scan moves over the line and never over out, so inserted text is not searched again. With
// old "ab" and new "C", the line X=AB+ab becomes X=C+C with count 2. On status 1, out and count
// hold only what was done up to that point.
void txtswp_(std::string_view oldText, std::string_view newText, std::string_view line, int max,
             std::string& out, int& count, int& status) {
  out.clear();
  count = 0;
  status = 0;
  // An empty old string would match everywhere without moving on.
  if (oldText.empty()) {
    status = 1;
    return;
  }
  const std::size_t limit = static_cast<std::size_t>(max);
  std::size_t n = 0;
  while (n < line.size()) {
    if (matchesAt(line, n, oldText)) {
      ++count;
      // Tested before appending, so out never grows beyond max.
      if (out.size() + newText.size() > limit) {
        status = 1;
        return;
      }
      out += newText;
      // Moving past the whole match rules out overlaps: AAA with AA replaced by B gives BA and
      // count 1.
      n += oldText.size();
    } else {
      if (out.size() + 1 > limit) {
        status = 1;
        return;
      }
      out += line[n++];
    }
  }
}

// Line starts are 1-based character positions, and the entry at count + 1 marks the end of the
// text. The insertion opens a gap in the characters, fills it and then shifts the starts behind
// it. The text must not be a view into the model's own characters, since the move would shift them
// under it; alter_ passes a separate string.
void insrtl_(Workspace& ws, EnvState& st, std::string_view text, int line, int& status) {
  const int count = st.text.lineCount;
  if (text.empty() || line < 1 || line > count + 1 || st.text.lineStarts < 1) {
    status = 1;
    return;
  }
  const std::int64_t len = static_cast<std::int64_t>(text.size());
  const std::int64_t end = lineStart(ws, st, count + 1);  // characters + 1
  if (end - 1 + len >= kLargestCountForText) {
    status = 3;
    return;
  }
  if (!reserveModelText(ws, st, end - 1 + len)) {
    status = 3;
    return;
  }
  const std::int32_t at = lineStart(ws, st, line);
  // The pointer is fetched after the reservation, so nothing here depends on the storage having
  // stayed in place.
  char* chars = modelChars(ws, st);
  // Source and target can overlap, hence memmove. For line count + 1 there is nothing to move and
  // the text is simply appended.
  std::memmove(chars + (at - 1) + len, chars + (at - 1), static_cast<std::size_t>(end - at));
  std::memcpy(chars + (at - 1), text.data(), text.size());
  for (int k = count + 1; k >= line; --k) {
    setLineStart(ws, st, k + 1, lineStart(ws, st, k) + static_cast<std::int32_t>(len));
  }
  ++st.text.lineCount;
  status = 0;
}

void alter_(Workspace& ws, EnvState& st, int line, std::string_view oldText,
            std::string_view newText, int& count, int& status) {
  count = 0;
  if (st.text.lineCount <= 0 || line < 1 || line > st.text.lineCount) {
    status = 4;
    return;
  }
  std::string rebuilt;
  txtswp_(oldText, newText, modelLine(ws, st, line), kLineMax, rebuilt, count, status);
  // A line without the old string is left as it is and reported as status 0 with count 0, which
  // alterLines uses to skip the listing.
  if (status != 0 || count == 0) return;
  if (rebuilt.empty()) {
    status = 2;
    return;
  }
  // The new line goes in before the old one is deleted, so a failed insertion
  // leaves the old line in place.
  insrtl_(ws, st, rebuilt, line, status);
  if (status != 0) {
    status = 3;
    return;
  }
  // The insertion pushed the old line to line + 1. Removing it there keeps the line count and the
  // numbers of the later lines, on which the loop in alterLines relies.
  deline_(ws, st, line + 1, line + 1);
}

// The scan position ends on the closing delimiter, which then serves as the opening one of the
// next call. For 'AB'C' scanned from position 1, the first call gives AB and stops at 4, the
// second gives C and stops at 6. On failure the position is unchanged and the text empty; an empty
// string between two delimiters has length 0, not -1.
void getstr_(EnvState& st, std::string& text, char delimiter, int& length) {
  text.clear();
  length = -1;
  const int p = st.con.scanPos;
  if (p < 1 || p > st.con.lineLength || st.con.typedLine[static_cast<std::size_t>(p - 1)] != delimiter) {
    return;
  }
  for (int q = p + 1; q <= st.con.lineLength; ++q) {
    const char c = st.con.typedLine[static_cast<std::size_t>(q - 1)];
    if (c == delimiter) {
      st.con.scanPos = q;
      length = static_cast<int>(text.size());
      return;
    }
    text += c;
  }
  text.clear();
}

namespace {

// The reply 'old'new' (or "old"new"): false when it is not well formed.
bool parseReply(EnvState& st, std::string& oldText, std::string& newText) {
  if (st.con.lineLength == 0 || st.con.scanPos < 1 || st.con.scanPos > st.con.lineLength) {
    return false;
  }
  const char delimiter = st.con.typedLine[static_cast<std::size_t>(st.con.scanPos - 1)];
  if (delimiter != '\'' && delimiter != '"') return false;
  int oldLength = -1, newLength = -1;
  getstr_(st, oldText, delimiter, oldLength);
  if (oldLength < 0 || (oldLength == 0 && delimiter == '\'')) return false;
  getstr_(st, newText, delimiter, newLength);
  // An empty old and an empty new string would change nothing and loop forever.
  return newLength >= 0 && !(oldLength == 0 && newLength == 0);
}

// Runs the replacements over lines first..last; false when one failed (348).
bool alterLines(Workspace& ws, EnvState& st, int first, int last, const std::string& oldText,
                const std::string& newText, bool& listed) {
  for (int line = first; line <= last; ++line) {
    int count = 0, status = 0;
    alter_(ws, st, line, oldText, newText, count, status);
    // Stops at the first line that fails; lines changed before it keep their new text.
    if (status != 0) return false;
    // With hiddenFlag above 0 the replacement is still made, only the listing is left out.
    if (count == 0 || st.core.hiddenFlag > 0) continue;
    // The blank line is written once, before the first line listed; altbos_ uses the flag to close
    // the list with another.
    if (!listed) blankl_(st, st.con.currentOutput, 1);
    listed = true;
    look2_(ws, st, line, line, 0, "", 0, 0, -1, 0);
  }
  return true;
}

}  // namespace

void altbos_(Workspace& ws, EnvState& st) {
  int first = 0, last = 0;
  read2h_(ws, st, first, last);
  if (first < 1) {
    errmsh_(&ws, st, 61);
    return;
  }
  // A range that lies wholly behind the last line becomes empty here and ends the command without
  // a message.
  last = std::min(last, st.text.lineCount);
  if (first > last) return;
  blankCommandLineTo(st, st.con.scanPos);
  getrsp_(st, "'Old string'New string'?", 12);
  std::string oldText, newText;
  if (!parseReply(st, oldText, newText)) {
    errmsh_(&ws, st, 61);
    return;
  }
  // From here on there is no early return, so the output unit is restored whether or not a
  // replacement failed.
  const StreamUnit saved = st.con.currentOutput;
  if (st.con.currentInput == st.con.terminalInput) st.con.currentOutput = st.con.terminalOutput;
  bool listed = false;
  const bool done = alterLines(ws, st, first, last, oldText, newText, listed);
  if (!done) errmsh_(&ws, st, 348);
  if (done && listed) blankl_(st, st.con.currentOutput, 1);
  st.con.currentOutput = saved;
}

}  // namespace zolma
