// Building export tables: the cells of a list of named model objects (values,
// reduced costs, ranges, slacks, duals, set members, literals) row by row.
#include "datalinks/export_build.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "core/clocks.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/names.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "executor/solution_queries.h"
#include "solverapi/solvalues.h"

namespace zolma {
namespace {

// Building runs in two passes over the same list of objects. sizeTable resolves each name into a
// Sized record and settles the row and column counts; fillObject then writes the objects from left
// to right into a grid allocated between the passes. A cell holds no data itself, only a kind and
// a 1-based index into the shared numbers or texts. A negative count bypasses both passes and
// yields one number. The first non-zero status ends the work and leaves the table partly built.
constexpr std::int32_t kCodeLiteral = 13;
constexpr std::int32_t kCodeSet = 12;
constexpr std::int32_t kCodeVector = 26;
// A variable whose stored status is this or higher gets kFixedRange for both of its ranges,
// without a query to the solver.
constexpr std::int32_t kVariableFixedStatus = 4;
constexpr double kFixedRange = 1e30;
// First reservation for the texts; addText enlarges it when it runs out.
constexpr std::size_t kTextStart = 8000;

// Name kinds of fndnmm_.
constexpr std::int32_t kNameSet = 1, kNameRow = 2, kNameAttribute = 4, kNameScalar = 5;

// One object as the sizing pass finds it.
struct Sized {
  std::int32_t code = 0;
  std::int32_t kind = 0;    // fndnmm_ kind; 0 literal / vector / numbered row
  std::int32_t number = 0;  // object number, numbered row, or vector entry
  std::int32_t rows = 0;
  // Only sets change this; every other object takes one column.
  std::int32_t columns = 1;
  // Entry r - 1 is the generated row shown in table row r.
  std::vector<std::int32_t> familyRows;  // generated rows of a row family
  // One substituted row is enough to set this, and then ranges are refused for the whole family.
  bool substituted = false;
  std::string name;
};


// The variable of attribute a for member m (1-based) of its set.
std::int32_t attributeVariable(const Workspace& ws, const EnvState& st, std::int32_t a,
                               std::int32_t m) {
  const SetTables& t = st.model.sets;
  const std::int32_t s = intAt(ws, st, t.idownr, a);
  // The attribute's 1-based place among the attributes of its set.
  const std::int32_t position = a - intAt(ws, st, t.lastub, s) + 1;
  const std::int32_t members = intAt(ws, st, t.ihsmnmems, s);
  // Members added later have their variables in a separate block. With 5 members of which 2 were
  // added, member 4 is past the first 3 and reads entry 1 of that block.
  if (t.setsGrew > 0 && t.addedMemberCount > 0 && t.addedMemberVariables > 0) {
    const std::int32_t added = intAt(ws, st, t.addedMemberCount, s);
    const BlockHandle block = intAt(ws, st, t.addedMemberVariables, s);
    if (block > 0 && m > members - added) {
      return intAt(ws, st, block, m - (members - added)) + position - 1;
    }
  }
  // Variables lie member by member, one per attribute. With a first variable of 10, 3 attributes,
  // position 2 and member 3 this gives 10 + 2 * 3 + 2 - 1 = 17.
  return intAt(ws, st, t.inantr, s) + (m - 1) * attributesOf(ws, st, s) + position - 1;
}

// Status 0 done, 3 no memory (never here), 6 the family cannot be gathered.
int gatherFamily(const Workspace& ws, const EnvState& st, std::int32_t family, Sized& o) {
  const RowArrays& r = st.model.rows;
  if (family < 1 || family > st.model.rowNames.nameCount) return kExportBadFamily;
  o.familyRows.clear();
  o.substituted = false;
  // Without a nameNumber block the loop does not run, so the family comes back empty with status
  // 0.
  for (std::int32_t row = 1; row <= st.model.rowCount && r.nameNumber > 0; ++row) {
    if (intAt(ws, st, r.nameNumber, row) != family) continue;
    o.familyRows.push_back(row);
    if (exportRowSubstituted(ws, st, row)) o.substituted = true;
  }
  return 0;
}

// A row number for codes 8..11: digits only, at most 32, naming an unnamed row.
bool numberedRow(const EnvState& st, const Workspace& ws, const std::string& name,
                 std::int32_t& row) {
  if (name.empty() || name.size() > 32) return false;
  std::int64_t v = 0;
  for (char c : name) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    v = v * 10 + (c - '0');
    // Testing after each digit keeps v no larger than the row count before the next
    // multiplication, so a 32-digit name cannot overflow it.
    if (v > st.model.rowCount) return false;
  }
  // Rejects "0" and "00"; leading zeros are otherwise accepted, so "007" means row 7.
  if (v < 1) return false;
  row = static_cast<std::int32_t>(v);
  // A row that belongs to a name must be asked for by that name. With no nameNumber block every
  // row counts as unnamed.
  return st.model.rows.nameNumber < 1 || intAt(ws, st, st.model.rows.nameNumber, row) == 0;
}

// Copies the name, blank-ended, into the command-line text, where the failure
// message quotes it from.
void noteName(EnvState& st, const std::string& name) {
  auto& line = st.con.inputLine;
  std::fill(line.begin(), line.end(), ' ');
  // A long name is cut one character short of the line, so that a blank still ends it.
  std::memcpy(line.data(), name.data(), std::min(name.size(), line.size() - 1));
}

// Fills kind, number, rows and columns from the code and name. Literals and vector entries return
// with 0 rows because they have no length of their own and repeat over whatever length the table
// gets.
int sizeObject(const Workspace& ws, EnvState& st, Sized& o) {
  if (o.code == kCodeLiteral) return 0;
  if (o.code == kCodeVector) {
    // Text that does not start with a number gives 0, which numberOf turns into a cell of 0.0.
    o.number = std::atoi(o.name.c_str());
    return 0;
  }
  // Has to come before the lookup can fail, so that the message for an unknown name has it to
  // quote.
  noteName(st, o.name);
  fndnmm_(ws, st, o.name, o.kind, o.number);
  const SetTables& t = st.model.sets;
  switch (o.kind) {
    case kNameAttribute:
      o.rows = intAt(ws, st, t.ihsmnmems, intAt(ws, st, t.idownr, o.number));
      return 0;
    case kNameScalar: o.rows = 1; return 0;
    case kNameRow:
      if (int s = gatherFamily(ws, st, o.number, o); s != 0) return s;
      o.rows = static_cast<std::int32_t>(o.familyRows.size());
      return 0;
    case kNameSet:
      // A set takes one column per index, and at least one.
      o.columns = std::max(numberofdindices_(ws, st, o.number), 1);
      o.rows = intAt(ws, st, t.ihsmnmems, o.number);
      return 0;
    default: break;
  }
  // Kind 0 makes numberOf use number as the row itself instead of looking in familyRows. This is
  // reached only after the name lookup, so a known name wins over a reading as digits.
  o.kind = 0;
  if (o.code >= 8 && o.code <= 11 && numberedRow(st, ws, o.name, o.number)) {
    o.rows = 1;
    return 0;
  }
  return kExportUnknownName;
}

// Appends a NUL-ended text; its index is the first character (1-based).
std::int32_t addText(BuiltTable& t, std::string_view text) {
  // The test is <= rather than < to leave room for the NUL: at capacity 8000 and size 7990, a text
  // of 10 needs 11 characters and triggers growth to 2 * 8010 + 2 = 16022.
  if (t.texts.capacity() <= t.texts.size() + text.size()) {
    t.texts.reserve(2 * (t.texts.capacity() + text.size()) + 2);
  }
  // Must be taken before the append. After "AB" and its NUL, the next text starts at 4.
  const auto at = static_cast<std::int32_t>(t.texts.size()) + 1;
  t.texts.append(text);
  t.texts.push_back('\0');
  return at;
}

// Points a cell at a text already stored at position at, and widens the column if needed. The
// length leaves out the NUL.
void setText(BuiltTable& t, std::int32_t r, std::int32_t c, std::int32_t at, std::size_t length) {
  // Cells run row by row: with 4 columns, row 2, column 3 is cell 1 * 4 + 3 - 1 = 6.
  const std::size_t cell = static_cast<std::size_t>(r - 1) * t.columns + c - 1;
  t.kinds[cell] = 2;
  t.indexes[cell] = at;
  t.widths[c - 1] = std::max(t.widths[c - 1], static_cast<std::int32_t>(length));
}

// Adds a number and points the cell at it. Numbers follow the order of filling, so they lie object
// after object while the cells lie row by row: with two number objects over 3 rows, row 2 of the
// second uses number 5. Widths stay untouched, as they measure texts only.
void setNumber(BuiltTable& t, std::int32_t r, std::int32_t c, double v) {
  const std::size_t cell = static_cast<std::size_t>(r - 1) * t.columns + c - 1;
  t.numbers.push_back(v);
  t.kinds[cell] = 1;
  t.indexes[cell] = static_cast<std::int32_t>(t.numbers.size());
}

// Writes one name per row for a primitive set, and for a derived set one name per index in
// adjacent columns.
void fillSet(const Workspace& ws, const EnvState& st, const Sized& o, std::int32_t column,
             BuiltTable& t) {
  const SetTables& s = st.model.sets;
  // Member names of a primitive set are stored consecutively from inxntr, so position 1 is that
  // first entry.
  const auto memberName = [&](std::int32_t prim, std::int32_t position) {
    const std::string_view n =
        storedName(ws, st, st.model.kpname, intAt(ws, st, s.inxntr, prim) + position - 1);
    return std::string(n);
  };
  for (std::int32_t r = 1; r <= t.rows; ++r) {
    if (isprim_(ws, st, o.number) == kTrue) {
      const std::string n = memberName(o.number, r);
      setText(t, r, column, addText(t, n), n.size());
      continue;
    }
    std::array<std::int32_t, kMaxSetDimension> tuple{};
    std::int32_t d = 0;
    getderivedsetelement_(ws, st, o.number, r, d, tuple.data());
    const std::int32_t first = intAt(ws, st, s.lxstub, o.number);
    // Bounded by the columns reserved in the sizing pass too, so a longer tuple cannot spill into
    // the next object's columns.
    for (std::int32_t k = 1; k <= d && k <= o.columns; ++k) {
      // Each index of the tuple is a position in its own primitive set, listed in ndxstb from
      // first onwards.
      const std::string n = memberName(intAt(ws, st, s.ndxstb, first + k - 1), tuple[k - 1]);
      setText(t, r, column + k - 1, addText(t, n), n.size());
    }
  }
}

// The value of a number cell in row r; status 4, 5 or 8 when it cannot be had.
int numberOf(const Workspace& ws, const EnvState& st, const Sized& o, std::int32_t r,
             const std::int32_t* values, double& v) {
  // The remainder picks the quantity: 0 value or slack, 1 reduced cost or dual, 2 allowable
  // increase, 3 allowable decrease. Codes from 8 up refer to rows and lower ones to variables, so
  // code 10 is the increase of a row and code 7 the decrease of a variable.
  const std::int32_t q = o.code % 4;
  if (o.code == kCodeVector) {
    v = values != nullptr && o.number >= 1 ? values[o.number - 1] : 0.0;
    return 0;
  }
  double slack = 0.0, dual = 0.0;
  if (o.code >= 8) {
    const std::int32_t row = o.kind == kNameRow ? o.familyRows[r - 1] : o.number;
    if (q == 1 && st.params.dualco < 1) return kExportDualsOff;
    if (q >= 2) {
      // Tested before DUALCO, so a substituted family reports status 5 even when ranges are off.
      if (o.substituted) return kExportSubstituted;
      if (st.params.dualco != 2) return kExportRangesOff;
      v = exportRange(ws, st, q == 2, true, row);
      return 0;
    }
    getrval_(ws, st, row, slack, dual, -1);
    v = q == 0 ? slack : dual;
    return 0;
  }
  const std::int32_t var = o.kind == kNameAttribute ? attributeVariable(ws, st, o.number, r)
                                                    : o.number;
  if (q >= 2) {
    const VariableArrays& va = st.model.vars;
    // Comes before the availability test, so a fixed variable gets its range even in a model where
    // other variables would fail with status 8.
    if (va.status > 0 && intAt(ws, st, va.status, var) >= kVariableFixedStatus) {
      v = kFixedRange;
      return 0;
    }
    if (!exportRangesAvailable(st)) return kExportRangesOff;
    v = exportRange(ws, st, q == 2, false, var);
    return 0;
  }
  if (q == 1 && st.params.dualco < 1) return kExportDualsOff;
  getxval_(ws, st, var, slack, dual, -1);
  // For a variable, slack holds its value and dual its reduced cost.
  v = q == 0 ? slack : dual;
  return 0;
}

// Fills the object's columns from column onwards for all rows of the table. It relies on the grid
// having been allocated from the sizing pass.
int fillObject(const Workspace& ws, const EnvState& st, const Sized& o, std::int32_t column,
               const std::int32_t* values, BuiltTable& t) {
  if (o.code == kCodeSet) {
    fillSet(ws, st, o, column, t);
    return 0;
  }
  if (o.code == kCodeLiteral) {
    // The text is stored once and every row's cell points to it.
    const std::int32_t at = addText(t, o.name);
    for (std::int32_t r = 1; r <= t.rows; ++r) setText(t, r, column, at, o.name.size());
    t.widths[column - 1] = static_cast<std::int32_t>(o.name.size());
    return 0;
  }
  for (std::int32_t r = 1; r <= t.rows; ++r) {
    double v = 0.0;
    if (int s = numberOf(ws, st, o, r, values, v); s != 0) return s;
    // Works on the local copy just before it is stored, so the solution itself keeps its value.
    chopoff_(st, v);
    setNumber(t, r, column, v);
  }
  return 0;
}

// Every count other than -1, -2 and -3 takes the default branch.
double specialValue(EnvState& st, std::int32_t count) {
  switch (count) {
    case -1: {
      std::int32_t code = 0;
      status_(st, code);
      return code;
    }
    case -2: return st.solver.status.ints[3];
    case -3: return clockgetruntime_(st);
    default: return st.solver.status.doubles[2];
  }
}

}  // namespace

namespace {

// Sizing pass: each object's rows and columns, the equal-length test, R and C.
int sizeTable(const Workspace& ws, EnvState& st, const std::vector<ExportObject>& objects,
              std::vector<Sized>& sized, BuiltTable& t) {
  bool listed = false;
  std::int32_t lastRows = 0;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    Sized& o = sized[i];
    o.code = objects[i].code;
    o.name = objects[i].name;
    if (int s = sizeObject(ws, st, o); s != 0) return s;
    // Added before literals and vector entries are skipped, since they take up columns as well.
    t.columns += o.columns;
    if (o.code == kCodeLiteral || o.code == kCodeVector) continue;
    listed = true;
    // Empty objects never clash and do not reset the comparison: lengths 5, 0, 4 still fail,
    // because 4 is compared with 5.
    if (lastRows != 0 && o.rows != 0 && o.rows != lastRows) {
      // A non-zero lastRows means an earlier object was sized, so i - 1 is a valid position here.
      std::string text = " " + sized[i - 1].name + "   " + o.name;
      text.resize(std::min<std::size_t>(text.size(), kTextWidth - 1));
      std::fill(st.err.t1.begin(), st.err.t1.end(), ' ');
      std::memcpy(st.err.t1.data(), text.data(), text.size());
      st.err.t1[text.size()] = '\0';
      return kExportLengths;
    }
    if (o.rows != 0) lastRows = o.rows;
    t.rows = o.rows;
  }
  // A list of literals and vector entries alone makes a single row.
  if (!listed) t.rows = 1;
  return 0;
}

}  // namespace

void buildTable(const Workspace& ws, EnvState& st, const std::vector<ExportObject>& objects,
                std::int32_t count, const std::int32_t* values, BuiltTable& t, int& status) {
  t = BuiltTable{};
  if (count < 0) {
    status = 0;
    t.special = count;
    // Only the one cell is set up: widths and objectColumns stay empty, and special tells such a
    // table apart.
    t.rows = t.columns = 1;
    t.numbers.push_back(specialValue(st, count));
    t.kinds = {1};
    t.indexes = {1};
    return;
  }
  std::vector<Sized> sized(objects.size());
  // An empty table is not a failure: it returns with status 0, the column count set and no cells.
  if ((status = sizeTable(ws, st, objects, sized, t)) != 0 || t.rows == 0) return;
  const std::size_t cells = static_cast<std::size_t>(t.rows) * t.columns;
  t.kinds.assign(cells, 0);
  t.indexes.assign(cells, 0);
  t.widths.assign(static_cast<std::size_t>(t.columns), 0);
  t.texts.reserve(kTextStart);
  // A number cell adds one number, so the cell count is an upper bound.
  t.numbers.reserve(cells);
  std::int32_t column = 1;
  for (const Sized& o : sized) {
    if ((status = fillObject(ws, st, o, column, values, t)) != 0) return;
    t.objectColumns.push_back(o.columns);
    // Must advance by the same width that sizeTable added to the total, or objects would overlap.
    column += o.columns;
  }
}

}  // namespace zolma
