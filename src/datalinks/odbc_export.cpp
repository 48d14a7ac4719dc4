// The database export: the objects' export table split into its number
// columns and its member-name columns, each written through the database
// layer, and the export summary.
#include "datalinks/odbc_export.h"

#include <algorithm>
#include <cstdio>

#include "base/envstate.h"
#include "datasources/link_texts.h"
#include "datasources/odbc_layer.h"
#include "datasources/odbc_session.h"
#include "services/console.h"
#include "core/messages.h"

namespace zolma {

namespace {

// The message of each status (index = status), -1 none.
constexpr std::int32_t kMessages[] = {-1, 126, -1, 0, 38, 140, 141, 142, 143, 184, 105};

// buildTable's statuses as odbcexp_ statuses.
int fromBuild(int s) {
  // Build statuses without a case, such as 1 or 6, become kOdbcUnexpected. So would 0, so the
  // caller converts nonzero statuses only.
  switch (s) {
    case 2: return kOdbcUnknownName;
    case 3: return kOdbcNoMemory;
    case 4: return kOdbcDualsOff;
    case 5: return kOdbcSubstituted;
    case 7: return kOdbcLengths;
    case 8: return kOdbcRangesOff;
    default: return kOdbcUnexpected;
  }
}

// Right-aligns in seven places, 42 getting five leading blanks; a longer number widens the text
// instead of being cut.
std::string count7(std::int64_t v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%7lld", static_cast<long long>(v));
  return buf;
}

// Cell positions count from 0, but the stored indexes count from 1: a text index of 7 reads from
// offset 6 up to the next NUL. A number cell whose index is below 1 keeps the default DbCell
// value.
DbCell cellOf(const BuiltTable& t, std::size_t at) {
  DbCell c;
  const std::int32_t index = t.indexes[at];
  if (t.kinds[at] == 2) {
    c.isText = true;
    c.text = std::string(t.texts.c_str() + index - 1);
  } else if (index >= 1) {
    c.number = t.numbers[static_cast<std::size_t>(index) - 1];
  }
  return c;
}

// The table's columns with their names, record by record: member names as
// texts, values as numbers.
void pickColumns(const BuiltTable& t, const std::vector<std::string>& columns,
                 std::vector<std::string>& picked, std::vector<DbCell>& cells) {
  for (std::int32_t c = 0; c < t.columns; ++c) {
    const auto column = static_cast<std::size_t>(c);
    // A column without a given name gets an empty one, so the names always match the table's
    // width; surplus names are ignored.
    picked.push_back(column < columns.size() ? columns[column] : std::string());
  }
  for (std::int32_t r = 0; r < t.rows; ++r) {
    for (std::int32_t c = 0; c < t.columns; ++c) {
      // Cells lie record by record: with 3 columns, r = 1 and c = 2 give position 1 x 3 + 2 = 5.
      cells.push_back(cellOf(t, static_cast<std::size_t>(r) * t.columns + c));
    }
  }
}

// Every column goes to the table in one write, so that a record's member
// names and values arrive together (a new row is whole from the start, and
// a failure leaves the table as it was).
int writeTable(EnvState& st, const BuiltTable& t, const std::string& table,
               const std::vector<std::string>& columns, std::int64_t& written) {
  std::vector<std::string> picked;
  std::vector<DbCell> cells;
  // A solution statistic is a single cell under the first column name.
  if (t.special != 0) {
    picked.push_back(columns.empty() ? std::string() : columns[0]);
    cells.push_back(cellOf(t, 0));
  } else {
    pickColumns(t, columns, picked, cells);
  }
  if (picked.empty() || cells.empty()) return 0;
  int status = 0;
  std::string message;
  odbcputd_(st.links.dbSession, cells, table, picked, written, st.params.filout != 0, status,
            message);
  if (status != 0) {
    putErrorText(st.err.t1, message);
    return kOdbcServer;
  }
  return 0;
}

// Opens the session, builds the table, writes it, reports, and only then compares the rows written
// with the rows needed.
int exportObjects(Workspace& ws, EnvState& st, std::int32_t count, const std::string& dataSource,
                  const std::string& table, const std::vector<ExportObject>& objects,
                  const std::vector<std::string>& columns, const std::int32_t* values) {
  int s = 0;
  initdbs_(ws, st, dataSource, s);
  if (s == 1) return kOdbcNoMemory;
  if (s != 0) return kOdbcServer;
  BuiltTable t;
  // A negative count selects a statistic and passes through unchanged; otherwise the size of the
  // object list replaces it.
  buildTable(ws, st, objects, count < 0 ? count : static_cast<std::int32_t>(objects.size()),
             values, t, s);
  if (s != 0) {
    if (s == 2) {
      const std::string name(st.con.inputLine.data(), st.con.inputLine.size());
      putErrorText(st.err.t1, name.substr(0, name.find_last_not_of(" \0") + 1));
    }
    return fromBuild(s);
  }
  const std::int32_t length = t.special != 0 ? 1 : t.rows;
  std::int64_t written = 0;
  if (length > 0) {
    if ((s = writeTable(st, t, table, columns, written)) != 0) return s;
  }
  // At least 1, so that the division below is defined for a table without columns.
  const std::int64_t columnCount = std::max<std::int64_t>(t.special != 0 ? 1 : t.columns, 1);
  // The written total covers all columns: 30 over 3 columns is 10 rows each, while 29 gives 9 and
  // counts as short.
  const std::int64_t perColumn = written / columnCount;
  // The summary precedes the length check, so a table that proves too small is still reported.
  if (st.params.terseo == 0 && length > 0) {
    odbcrep_(st, dataSource, table, columns, std::max(1, length), perColumn);
  }
  // An empty export passes, as 0 is not below 0. Otherwise the message gets the table name, the
  // rows reached and the rows needed.
  if (perColumn < length) {
    putErrorText(st.err.t1, table);
    st.err.i[0] = static_cast<std::int32_t>(perColumn);
    st.err.i[1] = length;
    return kOdbcTableSmall;
  }
  return 0;
}

}  // namespace

void odbcexp_(Workspace& ws, EnvState& st, std::int32_t count, const std::string& dataSource,
              const std::string& table, const std::vector<ExportObject>& objects,
              const std::vector<std::string>& columns, bool messageFlag,
              const std::int32_t* values, int& status) {
  status = exportObjects(ws, st, count, dataSource, table, objects, columns, values);
  // The status indexes kMessages directly, so a new status needs an entry there. Message 0 is a
  // real one, hence the test for >= 0.
  if (status != 0 && messageFlag && kMessages[status] >= 0) errmsh_(&ws, st, kMessages[status]);
}

void odbcrep_(EnvState& st, const std::string& dataSource, const std::string& table,
              const std::vector<std::string>& columns, std::int32_t length,
              std::int64_t perColumn) {
  const StreamUnit out = st.con.currentOutput;
  lprint_(st, out, "  Export Summary Report");
  lprint_(st, out, "  ---------------------");
  lprint_(st, out, "  Transfer Method:       ODBC BASED");
  lprint_(st, out, "  ODBC Data Source:      " + dataSource.substr(0, 200));
  lprint_(st, out, "  Data Table Name:       " + table.substr(0, 200));
  lprint_(st, out, "  Columns Specified:        " + count7(static_cast<std::int64_t>(columns.size())));
  for (const std::string& c : columns) {
    // Unnamed columns are left out here but included in the count above, so fewer names than that
    // count may be listed.
    if (!c.empty()) lprint_(st, out, "      " + c);
  }
  lprint_(st, out, "  ZOLMA Column Length:      " + count7(length));
  lprint_(st, out, "  Database Column Length:   " + count7(perColumn));
  blankl_(st, out, 1);
}

}  // namespace zolma
