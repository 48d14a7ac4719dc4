// Listing the model text with line labels (LOOK, SAVE, ALT, the line of a
// compile error) and keeping and printing the model's title.
#include "core/listing.h"

#include <algorithm>
#include <cstring>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "services/console.h"
#include "core/messages.h"
#include "core/modeltext.h"

namespace zolma {

namespace {

// Counts decimal digits by repeated division by 10, so 1234 gives 4; zero and negative values give
// 1.
int digits(int n) {
  int w = 1;
  while (n >= 10) {
    n /= 10;
    ++w;
  }
  return w;
}

// While this holds, look2_ drops both the frame and the line labels, whatever flags the caller
// passes.
bool rowSyntax(const EnvState& st) { return st.solver.rowSyntaxFlag == 1; }

}  // namespace

std::string prtlnm_(EnvState&, int line, int width) {
  std::string n = std::to_string(line);
  if (static_cast<int>(n.size()) < width) n.insert(0, static_cast<std::size_t>(width) - n.size(), ' ');
  return n + "]";
}

void look2_(Workspace& ws, EnvState& st, int first, int last, int, std::string_view, int header,
            int cut, int label, int offset) {
  first = std::max(first, 1);
  last = std::min(last, st.text.lineCount);
  if (first > last) return;
  const StreamUnit out = st.con.currentOutput;
  const bool framed = !rowSyntax(st) && (header & 1);
  const bool labelled = !rowSyntax(st) && (label & 1);
  if (framed) {
    lprint_(st, out, " MODEL:");
    ++st.con.linesSincePause;
  }
  // The last line has the widest number, so its digit count aligns every label.
  const int width = digits(last);
  const int linlen = st.params.linlen;
  for (int k = first; k <= last; ++k) {
    std::string line = labelled ? std::string(static_cast<std::size_t>(std::max(offset, 0)), ' ') +
                                      prtlnm_(st, k, width)
                                : std::string();
    const std::string text = modelLine(ws, st, k);
    // With linlen 80 and the label "12]", room is 76 and the longest output line is 79 characters.
    const int room = std::max(linlen - 1 - static_cast<int>(line.size()), 0);
    // Without cut, the first line that reaches linlen ends the listing: earlier lines are already
    // out, and " END" is not printed.
    if (!(cut & 1) && static_cast<int>(line.size() + text.size()) >= linlen) {
      st.err.i[0] = k;
      errmsh_(&ws, st, 113);
      return;
    }
    line += text.substr(0, static_cast<std::size_t>(room));
    lprint_(st, out, line);
  }
  if (framed) lprint_(st, out, " END");
}

void savet_(Workspace& ws, EnvState& st, std::string_view text, int& status) {
  std::int64_t n = static_cast<std::int64_t>(text.size());
  status = 0;
  if (n < 1) {
    rlsblk_(st, st.text.title);
    st.text.titleLength = 0;
    return;
  }
  BlockHandle h = st.text.title;
  setblk_(ws, st, 1, n, h, status);
  if (status != 0) {
    // A partly met request can still create a block; with no earlier title nothing else would hold
    // its handle. An existing title keeps its handle through a resize, so it must not be released
    // here.
    if (st.text.title < 1) rlsblk_(st, h);
    return;
  }
  st.text.title = h;
  // The base is taken only after setblk_, which may move blocks.
  std::memcpy(blockBase(ws, st, h), text.data(), text.size());
  // Uses the text's own size, because setblk_ has rounded n up.
  st.text.titleLength = static_cast<std::int32_t>(text.size());
}

void printt_(Workspace& ws, EnvState& st, StreamUnit unit, int form) {
  if (st.text.titleLength <= 0 || st.text.title < 1) return;
  const char* base = reinterpret_cast<const char*>(blockBase(ws, st, st.text.title));
  const std::string title(base, static_cast<std::size_t>(st.text.titleLength));
  const int linlen = st.params.linlen;
  // The 7 covers "TITLE " and ";", so a long title fills exactly linlen columns.
  if (form == 3) {
    lprint_(st, unit, "TITLE " + title.substr(0, static_cast<std::size_t>(std::max(linlen - 7, 0))) + ";");
  } else {
    lprint_(st, unit, " Model Title: " + title.substr(0, static_cast<std::size_t>(std::max(linlen - 14, 0))));
  }
}

}  // namespace zolma
