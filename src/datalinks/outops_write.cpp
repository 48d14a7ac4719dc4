// Write-list output operations: the list's code is evaluated into the WriteList,
// whose cells are then written as text lines (@TEXT); the spreadsheet and
// database destinations have no back end in this build and fail.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "compiler/compiler_state.h"
#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/sets_access.h"
#include "datalinks/outops_run.h"
#include "datalinks/outops_table.h"
#include "executor/xecute.h"
#include "datasources/link_texts.h"
#include "datalinks/link_transfers.h"
#include "datasources/odbc_session.h"
#include "services/console.h"

namespace zolma {
namespace {

constexpr std::int32_t kKindText = 1, kKindOle = 2, kKindOdbc = 3;
constexpr int kCharType = 1, kIntType = 2, kDoubleType = 6;
constexpr std::size_t kFlushAt = 1024;
constexpr std::size_t kLineWindow = 800;
constexpr std::size_t kPieceWidth = 798;
constexpr std::int32_t kMsgNoMemory = 0, kMsgExcelLink = 30, kMsgUnexpected = 142, kMsgServer = 38;

// Evaluates write list w; status 0 or the failure the evaluation error maps to.
int evaluate(OutopRun& r, std::int32_t w) {
  CompilerState& c = r.st.comp;
  if (w < 1 || w > c.outputCount || c.outputStarts < 1 || c.outputCode < 1) {
    return outopFail(r, 100, kMsgUnexpected);
  }
  cmpact_(r.ws, r.st);
  const std::int32_t from = intAt(r.ws, r.st, c.outputStarts, w);
  const std::int32_t to = intAt(r.ws, r.st, c.outputStarts, w + 1) - 1;
  const std::int32_t* code = BlockRef(r.ws, r.st, c.outputCode, kIntType).base();
  std::int32_t endPos = 0, ierr = 0;
  double scratch = 0.0, result = 0.0;
  xecute_(r.ws, r.st, code, from, to, nullptr, 0, nullptr, endPos, 0, ierr, scratch, result);
  if (ierr == 0) return 0;
  const OutopFailure f =
      kWriteListFailures[static_cast<std::size_t>(ierr < 0 || ierr > 18 ? 9 : ierr)];
  if (ierr == kEvalFormat) r.st.err.i[0] = r.k;
  return outopFail(r, f.status, f.message);
}

// Writes one piece as it stands (no line end added), uncut. A file of the operation's
// own is looked at when the operations end.
void writePiece(EnvState& st, StreamUnit out, std::string_view piece) {
  if (out && out != st.con.currentOutput) return putfilepiece_(out, piece);
  const std::int32_t saved = st.params.linlen;
  st.params.linlen = static_cast<std::int32_t>(kLineWindow);
  lprintlf_(st, out, piece, 0);
  st.params.linlen = saved;
}

// Writes the pending run up to its last line feed; at the last cell, all of it.
void flush(EnvState& st, StreamUnit out, std::string& pending, bool lastCell) {
  std::size_t start = 0;
  while (start < pending.size()) {
    const std::size_t limit = std::min(start + kLineWindow, pending.size());
    const std::size_t e = pending.find('\n', start);
    if (e != std::string::npos && e < limit) {
      writePiece(st, out, std::string_view(pending).substr(start, e - start + 1));
      start = e + 1;
      continue;
    }
    if (!lastCell) {
      pending.erase(0, start);
      return;
    }
    while (start < pending.size()) {
      const std::size_t n = writeListPiece(pending, start, kPieceWidth);
      writePiece(st, out, std::string_view(pending).substr(start, n));
      start += n;
    }
  }
  pending.clear();
}

// The number as a write list shows it: "%.16g" of the magnitude (nm2txt_ puts
// its digits at the end of a 24-character field), "-" before a negative value.
std::string numberText(const EnvState& st, double v) {
  constexpr std::int32_t kField = 24;
  std::array<char, kTextWidth> text{};
  std::int32_t length = 0;
  nm2txt_(st, std::fabs(v), text, length);
  length = std::clamp(length, 0, kField);
  std::string s(text.data() + (kField - length), static_cast<std::size_t>(length));
  return v < 0 ? "-" + s : s;
}

}  // namespace

void outopWriteCells(OutopRun& r, StreamUnit out) {
  const WriteList& w = r.st.exec.writeList;
  std::string pending;
  for (std::int32_t i = 1; i <= w.itemsUsed; ++i) {
    const std::int32_t kind = BlockRef(r.ws, r.st, w.kinds, kIntType).getInt(i);
    const std::int32_t at = BlockRef(r.ws, r.st, w.positions, kIntType).getInt(i);
    if (kind == kWriteItemText) {
      const BlockRef chars(r.ws, r.st, w.characters, kCharType);
      for (std::int64_t c = at; c <= chars.size(); ++c) {
        const char ch = chars.getChar(c);
        if (ch == '\0') break;
        pending += ch;
      }
    } else {
      pending += numberText(r.st, BlockRef(r.ws, r.st, w.numbers, kDoubleType).getDouble(at));
    }
    const bool last = i == w.itemsUsed;
    if (pending.size() > kFlushAt || last) flush(r.st, out, pending, last);
  }
}

int outopWriteList(OutopRun& r) {
  const std::int32_t kind = outopWord(r, r.first);
  const std::int32_t list = outopWord(r, r.first + 3);
  std::int64_t p = r.first + 4;
  const std::string destination = outopText(r, p);
  if (int s = evaluate(r, list); s != 0) return s;
  if (kind == kKindText) {
    const std::int32_t mode = outopWord(r, p);
    StreamUnit out = nullptr;
    if (int s = outopStream(r, destination, mode == 'A' || mode == 'a' ? "a+" : "w+", out);
        s != 0) {
      return s;
    }
    outopWriteCells(r, out);
    return 0;
  }
  // Without a spreadsheet back end the interface does not start.
  if (kind == kKindOle) return outopFail(r, 15, kMsgExcelLink);
  if (kind == kKindOdbc) {
    // The data source is opened, but the cells of a write list have no
    // columns to go to: the operation is refused.
    int status = 0;
    initdbs_(r.ws, r.st, destination, status);
    if (status == 1) return outopFail(r, 100, kMsgNoMemory);
    if (status == 0) putErrorText(r.st.err.t1, "A write list cannot be written to a database table.");
    return outopFail(r, 20, kMsgServer);
  }
  return 0;
}

}  // namespace zolma
