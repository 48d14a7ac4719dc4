// The standard tails of a message: the caret window under a compile error, the
// model line of a generation or execution error, and the solver library's own
// text for its error code.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/envstate.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/listing.h"
#include "core/message_print.h"
#include "core/messages.h"
#include "solverapi/qapicov.h"

namespace zolma {

namespace {

constexpr int kCaretReach = 25;  // characters shown on each side of a long line's error
constexpr int kSourceLineWidth = 70;
constexpr int kLibraryTextWidth = 200;

// The window's text marks each model line with NUL, its number in 4 bytes, NUL.
std::int32_t markedLine(const ModelTextWindow& w, int nulPosition) {
  std::int32_t line = 0;
  std::memcpy(&line, w.characters.data() + (nulPosition - 5), sizeof line);
  return line;
}

}  // namespace

void pt2err_(EnvState& st, StreamUnit stream, int position) {
  ModelTextWindow& w = st.comp.window;
  const int end0 = std::min<int>(w.end, static_cast<int>(w.characters.size()));
  if (st.core.hiddenFlag > 0 || st.msg.compileCaretFlag == 0 || position <= 0 || position > end0)
    return;
  auto ch = [&](int k) { return w.characters[static_cast<std::size_t>(k - 1)]; };
  int start = 1;
  for (int k = position - 1; k >= 1; --k) {
    if (ch(k) != '\0') continue;
    if (k >= 5) w.currentLine = markedLine(w, k);
    start = k + 1;
    break;
  }
  int end = end0;
  for (int k = position + 1; k <= end0; ++k) {
    if (ch(k) == '\0') {
      end = k;
      break;
    }
  }
  if (end - start > 2 * kCaretReach) start = std::max(start, position - kCaretReach);
  if (end - start > 2 * kCaretReach) end = std::min(end, position + kCaretReach);
  char number[16];
  std::snprintf(number, sizeof number, "%6d", w.currentLine);
  std::string line = " " + std::string(number).substr(0, 6) + "] ";
  line.append(w.characters.data() + (start - 1), static_cast<std::size_t>(end - start + 1));
  lprint_(st, stream, line);
  lprint_(st, stream, std::string(static_cast<std::size_t>(position - start + 9), ' ') + "^");
}

void printSourceLineTail(const MessagePass& p) {
  EnvState& st = p.st;
  const int line = st.msg.errorSourceLine;
  if (p.ws && st.core.hiddenFlag <= 0 && st.msg.sourceLineFlag == 1 && line >= 1 &&
      line <= st.text.lineCount) {
    blankl_(st, p.out, 1);
    lprint_(st, p.out, "  The error occurred on or near the following line:");
    // The lister writes to the current output: for this call that is the
    // stream of the pass, so the line shows wherever the message does.
    const StreamUnit savedOutput = st.con.currentOutput;
    const std::int32_t savedWidth = st.params.linlen;
    st.con.currentOutput = p.out;
    st.params.linlen = kSourceLineWidth;
    look2_(*p.ws, st, line, line, 0, {}, 0, -1, -1, 5);
    st.params.linlen = savedWidth;
    st.con.currentOutput = savedOutput;
    gotolf_(st);
  }
  blankl_(st, p.out, 1);
}

void printLibraryTextTail(const MessagePass& p) {
  EnvState& st = p.st;
  std::array<char, 1024> text{};
  if (_FKXGETERRORMESSAGE(st.solver.handles.env, st.err.i[0], text.data()) != 0) return;
  text.back() = '\0';
  const std::int32_t savedWidth = st.params.linlen;
  st.params.linlen = kLibraryTextWidth;
  lprint_(st, p.out, std::string("  ") + text.data());
  st.params.linlen = savedWidth;
}

}  // namespace zolma
