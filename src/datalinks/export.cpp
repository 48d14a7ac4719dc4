// Export tables handed out as Workspace blocks (buildexporttable_) and written
// as lines of text to a file or to the current output (exportf4_).
#include "datalinks/export.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/numfmt.h"
#include "services/written_file.h"
#include "datalinks/export_build.h"
#include "datalinks/export_messages.h"
#include "services/console.h"
#include "core/messages.h"
#include "solverapi/solvalues.h"

namespace zolma {
namespace {

// Turns a list of model objects into one export table and delivers it either as Workspace blocks
// or as lines of text. Each public builder reads the object names and codes with readObjects and
// passes them to buildTable, whose BuiltTable is then copied out by toBlock and textsToBlock or
// printed by writeTable. A nonzero status ends the work early. The two text routines can also
// report it as a message, while buildexporttable_ only returns it, and the blocks it fills are
// released through rlsexporttable_.
constexpr int kCharType = 1, kIntType = 2, kDoubleType = 6;

// The objects as the caller's blocks list them.
std::vector<ExportObject> readObjects(const Workspace& ws, const EnvState& st, std::int32_t count,
                                      BlockHandle names, BlockHandle nameEnds, BlockHandle codes) {
  // The names lie end to end in one character block, and nameEnds gives the last position of each.
  // "X   COST" with ends 4 and 8 gives "X" and "COST".
  std::vector<ExportObject> objects;
  std::int32_t from = 1;
  for (std::int32_t i = 1; i <= count; ++i) {
    ExportObject o;
    o.code = BlockRef(ws, st, codes, kIntType).getInt(i);
    const std::int32_t to = BlockRef(ws, st, nameEnds, kIntType).getInt(i);
    const BlockRef chars(ws, st, names, kCharType);
    for (std::int32_t k = from; k <= to; ++k) o.name += chars.getChar(k);
    // The NUL cut comes first, so that blanks standing before the NUL are trimmed as well.
    o.name = o.name.substr(0, o.name.find('\0'));
    while (!o.name.empty() && o.name.back() == ' ') o.name.pop_back();
    from = to + 1;
    objects.push_back(std::move(o));
  }
  return objects;
}

// Copies a vector into a block of the caller's, created or resized as needed. An empty vector
// still gets a block of one element, which is left unwritten.
template <class T>
int toBlock(Workspace& ws, EnvState& st, int type, const std::vector<T>& v, BlockHandle& h) {
  std::int64_t n = std::max<std::int64_t>(static_cast<std::int64_t>(v.size()), 1);
  int status = 0;
  setblk_(ws, st, type, n, h, status);
  if (status != 0) return kExportNoMemory;
  const BlockRef b(ws, st, h, type);
  for (std::size_t k = 0; k < v.size(); ++k) {
    if constexpr (std::is_same_v<T, double>) {
      b.putDouble(static_cast<std::int64_t>(k) + 1, v[k]);
    } else {
      b.putInt(static_cast<std::int64_t>(k) + 1, v[k]);
    }
  }
  return 0;
}

int textsToBlock(Workspace& ws, EnvState& st, const std::string& texts, BlockHandle& h) {
  // At least 8000 characters are reserved, however short the texts are; the part beyond them is
  // not written.
  std::int64_t n = std::max<std::int64_t>(static_cast<std::int64_t>(texts.size()), 8000);
  int status = 0;
  setblk_(ws, st, kCharType, n, h, status);
  if (status != 0) return kExportNoMemory;
  const BlockRef b(ws, st, h, kCharType);
  for (std::size_t k = 0; k < texts.size(); ++k) b.putChar(static_cast<std::int64_t>(k) + 1, texts[k]);
  return 0;
}

// Writes out the first p characters of the line: "E+00" runs blanked, cut at LINLEN.
void flushLine(EnvState& st, StreamUnit out, std::string& line, std::size_t p,
               std::int32_t& written) {
  line.resize(p);
  // A negative LINLEN counts as 0, since its conversion to an unsigned size would otherwise give a
  // huge width.
  const auto width = static_cast<std::int32_t>(
      std::min<std::size_t>(line.size(), static_cast<std::size_t>(std::max(st.params.linlen, 0))));
  stripe00_(std::span<char>(line.data(), line.size()), width);
  lprint_(st, out, line);
  ++written;
  line.clear();
}

// The w characters of a number cell, right-justified.
std::string numberCell(EnvState& st, const BuiltTable& t, double v, std::int32_t w) {
  // At least one character wide, so the buffers below are never empty.
  std::string field(static_cast<std::size_t>(std::max(w, 1)), ' ');
  std::string text;
  if (t.special == -1 || t.special == -2) {
    // The special tables print whole numbers, and the conversion drops any fraction: 3.9 prints as
    // 3.
    text = std::to_string(static_cast<long long>(v));
  } else if (std::abs(v) >= kInfinity) {
    text = v > 0 ? "+INFINITY" : "-INFINITY";
  } else {
    std::string buffer(field.size(), ' ');
    // A number that cannot be formatted in w characters fills the cell with asterisks, so no
    // shortened value is shown.
    if (stdformatdble_(st, v, std::span<char>(buffer.data(), buffer.size()), w, 0) == kFalse) {
      buffer.assign(field.size(), '*');
    }
    rtjust_(std::span<char>(buffer.data(), buffer.size()), w);
    return buffer;
  }
  // A text as wide as the cell or wider is returned whole, which can make the cell longer than w.
  // A shorter one is set at the right: "-INFINITY" in 20 characters gets 11 blanks in front.
  if (text.size() >= field.size()) return text;
  return field.replace(field.size() - text.size(), text.size(), text);
}

void writeTable(EnvState& st, StreamUnit out, const BuiltTable& t, std::int32_t& written) {
  const std::size_t linlen = static_cast<std::size_t>(std::max(st.params.linlen, 0));
  for (std::int32_t r = 1; r <= t.rows; ++r) {
    std::string line;
    for (std::int32_t c = 1; c <= t.columns; ++c) {
      // Cells are stored row by row: with 5 columns, row 2 and column 3 give 1 * 5 + 3 - 1 = 7,
      // counted from 0.
      const std::size_t cell = static_cast<std::size_t>(r - 1) * t.columns + c - 1;
      const bool number = t.kinds[cell] == 1;
      const std::int32_t w = number ? st.params.precis + 8 : t.widths[c - 1];
      // The extra 1 is the blank before each cell. With LINLEN 80 and PRECIS 7 a number takes 16
      // characters, so five fill the line exactly and the sixth starts a new one.
      if (line.size() + 1 + static_cast<std::size_t>(w) > linlen) {
        flushLine(st, out, line, line.size(), written);
      }
      line += ' ';
      if (number) {
        // The index of a cell is 1-based and its meaning depends on the kind: a place in numbers
        // here, the first character of a NUL-ended text in texts below.
        line += numberCell(st, t, t.numbers[static_cast<std::size_t>(t.indexes[cell]) - 1], w);
      } else {
        std::string text(t.texts.c_str() + t.indexes[cell] - 1);
        // Pads a short text with blanks and cuts a long one, so text columns stay aligned.
        text.resize(static_cast<std::size_t>(w), ' ');
        line += text;
      }
    }
    // Each table row ends its own line, so a wrapped row counts as several in written.
    flushLine(st, out, line, line.size(), written);
  }
}

void report(Workspace& ws, EnvState& st, std::int32_t messageFlag, int status) {
  // Bit 1 of the flag asks for messages. The range test keeps the status a valid index into the
  // message table.
  if ((messageFlag & 1) == 0 || status < 1 || status > 8) return;
  errmsh_(&ws, st, kExportStatusMessage[static_cast<std::size_t>(status)]);
}

}  // namespace

void buildexporttable_(Workspace& ws, EnvState& st, std::int32_t count, BlockHandle names,
                       BlockHandle nameEnds, BlockHandle codes, std::string_view,
                       ExportTable& table, std::int32_t& rows, std::int32_t& columns,
                       const std::int32_t* values, int& status) {
  // Set before the build, so a failed build returns an empty size.
  rows = columns = 0;
  BuiltTable t;
  buildTable(ws, st, readObjects(ws, st, std::max(count, 0), names, nameEnds, codes), count,
             values, t, status);
  if (status != 0) return;
  rows = t.rows;
  columns = t.columns;
  // The chain stops at the first failure and leaves its code in status; blocks filled before that
  // stay in table for the caller to release. A negative count ends here with only kinds, indexes
  // and numbers delivered.
  if ((status = toBlock(ws, st, kIntType, t.kinds, table.kinds)) != 0 ||
      (status = toBlock(ws, st, kIntType, t.indexes, table.indexes)) != 0 ||
      (status = toBlock(ws, st, kDoubleType, t.numbers, table.numbers)) != 0 || count < 0) {
    return;
  }
  if ((status = toBlock(ws, st, kIntType, t.objectColumns, table.objectColumns)) != 0 ||
      (status = textsToBlock(ws, st, t.texts, table.texts)) != 0) {
    return;
  }
  status = toBlock(ws, st, kIntType, t.widths, table.widths);
}

void rlsexporttable_(Workspace&, EnvState& st, ExportTable& table) {
  // Handles that were never filled are skipped, and released ones are set to 0, so a partly built
  // table and a second call both work.
  for (BlockHandle* h : {&table.kinds, &table.indexes, &table.objectColumns, &table.texts,
                         &table.numbers, &table.widths}) {
    if (*h > 0) rlsblk_(st, *h);
    *h = 0;
  }
}

namespace {

// Builds the table of the objects; false (with the failure reported when the
// message flag asks for it) when it cannot be built.
bool builtOrReported(Workspace& ws, EnvState& st, std::int32_t count, BlockHandle names,
                     BlockHandle nameEnds, BlockHandle codes, std::int32_t messageFlag,
                     const std::int32_t* values, BuiltTable& t, int& status) {
  buildTable(ws, st, readObjects(ws, st, std::max(count, 0), names, nameEnds, codes), count,
             values, t, status);
  if (status == 0) return true;
  report(ws, st, messageFlag, status);
  return false;
}

}  // namespace

void exporttostream_(Workspace& ws, EnvState& st, StreamUnit out, std::int32_t count,
                     BlockHandle names, BlockHandle nameEnds, BlockHandle codes,
                     std::int32_t& linesWritten, std::int32_t messageFlag,
                     const std::int32_t* values, int& status) {
  // Set before the build, so the caller sees 0 lines when there is no table.
  linesWritten = 0;
  BuiltTable t;
  if (!builtOrReported(ws, st, count, names, nameEnds, codes, messageFlag, values, t, status)) {
    return;
  }
  writeTable(st, out, t, linesWritten);
}

void exportf4_(Workspace& ws, EnvState& st, std::string_view destination, std::int32_t count,
               BlockHandle names, BlockHandle nameEnds, BlockHandle codes, char mode,
               std::int32_t, std::string_view, std::int32_t, BlockHandle,
               std::int32_t& headingCount, std::int32_t& linesWritten, std::int32_t messageFlag,
               const std::int32_t* values, int& status) {
  headingCount = 0;
  linesWritten = 0;
  // The table is built before the file is opened, so a failed build does not empty an existing
  // file.
  BuiltTable t;
  if (!builtOrReported(ws, st, count, names, nameEnds, codes, messageFlag, values, t, status)) {
    return;
  }
  const std::string name(destination.substr(0, destination.find('\0')));
  StreamUnit out = st.con.currentOutput;
  std::FILE* file = nullptr;
  if (!name.empty()) {
    // Only mode A or a appends; any other letter replaces the file's contents.
    file = std::fopen(name.c_str(), mode == 'A' || mode == 'a' ? "at" : "wt");
    if (file == nullptr) {
      // T2 carries the file name for the message. It is blanked first so that nothing of a longer
      // earlier text remains, and a long name is cut to leave the last character blank.
      std::fill(st.err.t2.begin(), st.err.t2.end(), ' ');
      std::memcpy(st.err.t2.data(), name.data(), std::min<std::size_t>(name.size(), kTextWidth - 1));
      status = kExportFileOpen;
      report(ws, st, messageFlag, status);
      return;
    }
    out = file;
  }
  writeTable(st, out, t, linesWritten);
  // Only a file opened here is closed; the current output stays open for its owner.
  if (file != nullptr && !closewritten_(file)) {
    // A failed write is told, whatever the caller reports, and the run goes on.
    setwritefailure_(st, name);
    errmsh_(&ws, st, 195);
  }
}

}  // namespace zolma
