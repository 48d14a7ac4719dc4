// The @TABLE report of the output operations: a set, or an attribute over it,
// as a two-dimensional table with some dimensions down the page as row labels
// and the others across as column headings, split into blocks of columns that
// fit the line.
#include "datalinks/outops_tablereport.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/envstate.h"
#include "core/numfmt.h"
#include "core/queries.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "services/console.h"
#include "solverapi/solvalues.h"

namespace zolma {
namespace {

// Prints a set, or one attribute over it, as a text table. writetable_ turns the display order
// into parallel lists of sets, member counts and a starting tuple, measures the widths, and cuts
// the column combinations into blocks that fit the line. Table::block prints one block, with
// headings first and then one line for each row combination. The tuple is the shared cursor: it
// runs in display order with the last dimension fastest, so one step moves one column to the
// right. Each block call leaves it on the first column of the next block, so the calls must run in
// sequence.
constexpr std::int32_t kMaxDimensions = 16;
constexpr int kValueField = 32;  // NFIELD
constexpr std::int32_t kDenseSet = -1;

std::string memberName(const Workspace& ws, const EnvState& st, std::int32_t set,
                       std::int32_t m) {
  return std::string(
      storedName(ws, st, st.model.kpname, intAt(ws, st, st.model.sets.inxntr, set) + m - 1));
}

// The attribute's value as the table shows it, leading blanks dropped.
std::string valueText(const Workspace& ws, EnvState& st, std::int32_t variable) {
  double value = 0.0, reduced = 0.0;
  getxval_(ws, st, variable, value, reduced, 0);
  std::array<char, kValueField> field;
  field.fill(' ');
  // A value the formatter turns down shows as a single star, and it counts as one character when
  // column widths are measured.
  if (stdformatdble_(st, value, field, kValueField, 0) == kFalse) return "*";
  std::string s(field.data(), field.size());
  // In an all-blank field the search gives npos, which erases the whole text and leaves nothing
  // for the trailing loop.
  s.erase(0, s.find_first_not_of(' '));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The variable of the attribute at member m of the set.
std::int32_t attributeAt(const Workspace& ws, const EnvState& st, std::int32_t set,
                         std::int32_t position, std::int32_t m) {
  const SetTables& t = st.model.sets;
  // Variables lie member by member, with all attributes of a member side by side. With a first
  // variable of 10 and 3 attributes, position 2 of member 4 is 10 + 3*3 + 2 - 1 = 20.
  return intAt(ws, st, t.inantr, set) + (m - 1) * attributesOf(ws, st, set) + position - 1;
}

}  // namespace

std::int32_t getmaxprimsetnamelength_(const Workspace& ws, const EnvState& st, std::int32_t set) {
  std::int32_t longest = 0;
  const std::int32_t n = intAt(ws, st, st.model.sets.ihsmnmems, set);
  for (std::int32_t m = 1; m <= n; ++m) {
    longest = std::max(longest, static_cast<std::int32_t>(memberName(ws, st, set, m).size()));
  }
  return longest;
}

std::int32_t getattrmaxtextlen_(const Workspace& ws, EnvState& st, std::int32_t set,
                                std::int32_t position) {
  std::int32_t longest = 0;
  const std::int32_t n = intAt(ws, st, st.model.sets.ihsmnmems, set);
  for (std::int32_t m = 1; m <= n; ++m) {
    const auto len = valueText(ws, st, attributeAt(ws, st, set, position, m)).size();
    longest = std::max(longest, static_cast<std::int32_t>(len));
  }
  return longest;
}

std::int32_t incrementtuple_(std::int32_t* tuple, const std::int32_t* counts, std::int32_t d) {
  // Works like an odometer: a position past its count returns to 1 and carries to the left. With
  // counts {2,3}, (1,3) becomes (2,1), and (2,3) wraps to (1,1).
  for (std::int32_t k = d - 1; k >= 0; --k) {
    if (++tuple[k] <= counts[k]) return kTrue;
    tuple[k] = 1;
  }
  return kFalse;
}

void incrementtupleby_(std::int32_t* tuple, const std::int32_t* counts, std::int32_t d,
                       std::int64_t n) {
  for (std::int32_t k = d - 1; k >= 0 && n > 0; --k) {
    // Mixed-radix addition from the right, where n becomes the carry. With counts {2,3}, (1,2)
    // plus 4 gives v = 5, so the last position is 3 with carry 1, and the result is (2,3). Counts
    // must not be 0 here because they are divisors.
    const std::int64_t v = tuple[k] - 1 + n;
    tuple[k] = static_cast<std::int32_t>(v % counts[k]) + 1;
    n = v / counts[k];
  }
}

namespace {

// Working state of one report. order, sets, counts and tuple share one index, the display
// position, with the rowDims row dimensions first. wc and wr are the widest column text and row
// name, and label is the width of everything left of the first column.
struct Table {
  Table(const Workspace& w, EnvState& s, std::int32_t set_, std::int32_t position_)
      : ws(w), st(s), set(set_), position(position_) {}
  const Workspace& ws;
  EnvState& st;
  std::int32_t set = 0, position = 0, d = 0, across = 0, rowDims = 0;
  std::vector<std::int32_t> order, sets, counts, tuple;
  std::int32_t wc = 0, wr = 0, label = 0;
  StreamUnit unit = nullptr;
  std::int32_t* lines = nullptr;

  void put(const std::string& line) {
    lprint_(st, unit, line);
    ++*lines;
  }
  static std::string right(const std::string& s, std::size_t w) {
    return s.size() >= w ? s : std::string(w - s.size(), ' ') + s;
  }
  std::string cell() {
    const std::size_t w = static_cast<std::size_t>(wc) + 2;
    const bool dense = intAt(ws, st, st.model.sets.itsdns, set) == kDenseSet;
    // In a primitive or dense set the combination needs no membership lookup, so the mark is
    // printed directly.
    if (position == 0 && (dense || isprim_(ws, st, set) == kTrue)) return right("X", w);
    std::vector<double> index(static_cast<std::size_t>(d));
    for (std::int32_t k = 0; k < d; ++k) {
      // The tuple is in display order but the lookup gets the set's own dimension order. With
      // order {2,1}, tuple (3,5) becomes index (5,3).
      index[static_cast<std::size_t>(order[k] - 1)] = tuple[static_cast<std::size_t>(k)];
    }
    std::int32_t v = 0;
    getvecvarindex_(ws, st, position, set, 0, index.data(), nullptr, d, v);
    // No variable for this combination means it is not in the set; blanks of full width keep the
    // later columns aligned.
    if (v < 1) return std::string(w, ' ');
    return position == 0 ? right("X", w) : right(valueText(ws, st, v), w);
  }
  void block(std::int32_t m, std::int64_t columnCombos, std::int64_t rowCombos) {
    const std::vector<std::int32_t> start = tuple;
    // One heading line per across dimension. Each line walks the same m columns, so the tuple goes
    // back to the start after it.
    for (std::int32_t k = rowDims; k < d; ++k) {
      std::string line(static_cast<std::size_t>(label), ' ');
      for (std::int32_t c = 0; c < m; ++c) {
        line += right(memberName(ws, st, sets[k], tuple[k]), wc + 2);
        incrementtuple_(tuple.data(), counts.data(), d);
      }
      put(line);
      tuple = start;
    }
    for (std::int64_t r = 0; r < rowCombos; ++r) {
      std::string line = "   ";
      for (std::int32_t k = 0; k < rowDims; ++k) {
        std::string name = memberName(ws, st, sets[k], tuple[k]);
        name.resize(static_cast<std::size_t>(wr), ' ');
        line += (k > 0 ? "  " : "") + name;
      }
      for (std::int32_t c = 0; c < m; ++c) {
        line += cell();
        incrementtuple_(tuple.data(), counts.data(), d);
      }
      put(line);
      // The m cells already moved the tuple m steps, and skipping the rest lands on the same first
      // column one row down. With 10 column combinations and m = 4, that is 4 + 6 steps.
      incrementtupleby_(tuple.data(), counts.data(), d, columnCombos - m);
    }
    tuple = start;
    incrementtupleby_(tuple.data(), counts.data(), d, m);
  }
};

}  // namespace

void writetable_(Workspace& ws, EnvState& st, std::int32_t set, std::int32_t position,
                 const std::int32_t* order, std::int32_t across, StreamUnit unit,
                 std::int32_t& linesWritten, int& status) {
  linesWritten = 0;
  status = 0;
  Table t(ws, st, set, position);
  t.unit = unit;
  t.lines = &linesWritten;
  const SetTables& s = st.model.sets;
  const std::int32_t first = intAt(ws, st, s.lxstub, set);
  t.d = intAt(ws, st, s.lxstub, set + 1) - first;
  // A primitive set has no component sets, so it is handled as one dimension whose set is itself.
  const bool primitive = t.d == 0;
  if (primitive) t.d = 1;
  if (t.d > kMaxDimensions) {
    st.err.i[0] = kMaxDimensions;
    status = 1;
    return;
  }
  t.across = std::clamp(across, 0, t.d);
  t.rowDims = t.d - t.across;
  for (std::int32_t k = 0; k < t.d; ++k) {
    const std::int32_t p = std::clamp(order[k], 1, t.d);
    t.order.push_back(p);
    t.sets.push_back(primitive ? set : intAt(ws, st, s.ndxstb, first + p - 1));
    t.counts.push_back(intAt(ws, st, s.ihsmnmems, t.sets.back()));
    t.tuple.push_back(1);
  }
  std::int64_t columnCombos = 1, rowCombos = 1;
  for (std::int32_t k = 0; k < t.d; ++k) {
    const std::int32_t len = getmaxprimsetnamelength_(ws, st, t.sets[static_cast<std::size_t>(k)]);
    if (k < t.rowDims) {
      t.wr = std::max(t.wr, len);
      rowCombos *= t.counts[static_cast<std::size_t>(k)];
    } else {
      t.wc = std::max(t.wc, len);
      columnCombos *= t.counts[static_cast<std::size_t>(k)];
    }
  }
  if (position > 0) t.wc = std::max(t.wc, getattrmaxtextlen_(ws, st, set, position));
  // Three leading blanks, the row names, and two blanks between names. Two row dimensions of width
  // 5 give 10 + 4 - 2 + 3 = 15; without row dimensions the max keeps it at 3.
  t.label = t.rowDims * t.wr + 2 * std::max(t.rowDims, 1) - 2 + 3;
  const std::int32_t fit = (st.params.linlen - t.label) / (t.wc + 2);
  if (fit < 1) {
    status = 2;
    return;
  }
  // An empty dimension prints nothing and is no error. Returning here also keeps zero counts away
  // from the division in incrementtupleby_.
  if (columnCombos == 0 || rowCombos == 0) return;
  for (std::int64_t done = 0; done < columnCombos;) {
    // The last block takes what is left: 10 combinations with a fit of 4 print as 4, 4 and 2.
    const auto m = static_cast<std::int32_t>(std::min<std::int64_t>(fit, columnCombos - done));
    if (done > 0) blankl_(st, unit, 1);
    t.block(m, columnCombos, rowCombos);
    done += m;
  }
}

}  // namespace zolma
