// The database layer's writes: records of cells stored into a table's rows in
// row order (the order the reads use), or inserted as new rows when the table
// is empty; one transaction per write, rolled back when any row fails.
#include <algorithm>

#include "datasources/odbc_layer.h"
#include "datasources/odbc_layer_internal.h"

namespace zolma {

namespace {

// One bound parameter: a number, a text or NULL, kept alive while it is bound.
struct Param {
  const DbCell* cell = nullptr;  // null: NULL
  // Points at one part of a row's key. bindParam tests it before cell, because a key parameter
  // leaves cell null and would otherwise be sent as NULL.
  const std::string* key = nullptr;
  // The driver reads this through its address when the statement runs, not when it is bound, so it
  // sits in the Param: the byte count of a text, SQL_NULL_DATA for NULL, 0 for a number.
  SQLLEN indicator = 0;
};

// Binds parameter k, counted from 1, by address: neither p nor the text or number it points at may
// move or change until SQLExecute has returned.
bool bindParam(SQLHSTMT h, SQLUSMALLINT k, Param& p) {
  if (p.key != nullptr) {
    p.indicator = static_cast<SQLLEN>(p.key->size());
    // An empty text is declared with size 1, since drivers may refuse a column size of 0; the
    // indicator still gives its true length, 0.
    return SQL_SUCCEEDED(odbc().SQLBindParameter(h, k, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                          std::max<SQLULEN>(p.key->size(), 1), 0,
                                          const_cast<char*>(p.key->data()), 0, &p.indicator));
  }
  if (p.cell == nullptr) {
    p.indicator = SQL_NULL_DATA;
    return SQL_SUCCEEDED(odbc().SQLBindParameter(h, k, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0,
                                          nullptr, 0, &p.indicator));
  }
  if (p.cell->isText) {
    p.indicator = static_cast<SQLLEN>(p.cell->text.size());
    return SQL_SUCCEEDED(odbc().SQLBindParameter(h, k, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                          std::max<SQLULEN>(p.cell->text.size(), 1), 0,
                                          const_cast<char*>(p.cell->text.data()), 0,
                                          &p.indicator));
  }
  p.indicator = 0;
  return SQL_SUCCEEDED(odbc().SQLBindParameter(h, k, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0,
                                        const_cast<double*>(&p.cell->number), 0, &p.indicator));
}

// Prepares sql once and runs it with each parameter list. With lost set,
// every run must reach a row: one that reaches none fails with that text.
bool runEach(DbSession& s, const std::string& sql, std::vector<std::vector<Param>>& rows,
             std::string& message, const std::string& lost = {}) {
  Statement st(s.dbc);
  // SQLPrepare takes a non-const character pointer, hence a copy of sql that may be handed over.
  std::string text = sql;
  if (!st.ok() ||
      !SQL_SUCCEEDED(odbc().SQLPrepare(st.h, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS))) {
    message = st.ok() ? diagnostic(SQL_HANDLE_STMT, st.h) : "Out of database statements.";
    return false;
  }
  for (std::vector<Param>& row : rows) {
    for (std::size_t k = 0; k < row.size(); ++k) {
      if (!bindParam(st.h, static_cast<SQLUSMALLINT>(k + 1), row[k])) {
        message = diagnostic(SQL_HANDLE_STMT, st.h);
        return false;
      }
    }
    const SQLRETURN rc = odbc().SQLExecute(st.h);
    // SQL_NO_DATA is how an UPDATE that matched no row may answer. It is no driver error, so it
    // passes here and is judged below, where lost decides.
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
      message = diagnostic(SQL_HANDLE_STMT, st.h);
      return false;
    }
    // Stays at -1, as does the answer of a driver that cannot count, when the number of rows is
    // unknown; just a definite 0 is taken as a lost row.
    SQLLEN changed = -1;
    if (!lost.empty() && (rc == SQL_NO_DATA ||
                          (SQL_SUCCEEDED(odbc().SQLRowCount(st.h, &changed)) && changed == 0))) {
      message = lost;
      return false;
    }
    // Drops the addresses of this row's values before the next row binds its own to the same
    // prepared statement.
    odbc().SQLFreeStmt(st.h, SQL_RESET_PARAMS);
  }
  return true;
}

// The row keys of the table in row order, each a list of texts.
bool rowKeys(DbSession& s, const TableInfo& info, std::vector<std::vector<std::string>>& keys,
             std::string& message) {
  // Needs at least one key column, or the SELECT list would be empty; updateRows checks that
  // before it calls.
  std::string sql = "SELECT ";
  for (std::size_t k = 0; k < info.rowKey.size(); ++k) {
    sql += (k > 0 ? "," : "") + quoteIdentifier(info.rowKey[k]);
  }
  sql += " FROM " + quoteIdentifier(info.name) + orderClause(info);
  Statement st(s.dbc);
  if (!st.ok() ||
      !SQL_SUCCEEDED(odbc().SQLExecDirect(st.h, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS))) {
    message = st.ok() ? diagnostic(SQL_HANDLE_STMT, st.h) : "Out of database statements.";
    return false;
  }
  while (SQL_SUCCEEDED(odbc().SQLFetch(st.h))) {
    std::vector<std::string> key;
    for (std::size_t k = 0; k < info.rowKey.size(); ++k) {
      std::string cell;
      // A NULL key part ends the read with an error: the UPDATE finds rows with "=?", and in SQL a
      // comparison with NULL matches nothing.
      if (!textColumn(st.h, static_cast<SQLUSMALLINT>(k + 1), cell)) {
        message = "A row of table " + info.name + " cannot be identified.";
        return false;
      }
      key.push_back(std::move(cell));
    }
    keys.push_back(std::move(key));
  }
  return true;
}

// Joins the quoted names with commas, after following each one: columns A and B give A,B for an
// INSERT with after empty, and A=?,B=? for a SET list with "=?".
std::string columnList(const std::vector<std::string>& columns, std::string_view after) {
  std::string list;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    list += (k > 0 ? "," : "") + quoteIdentifier(columns[k]) + std::string(after);
  }
  return list;
}

// Cells lie record by record, so their count must be a multiple of the column count. With 2
// columns and 6 cells, r runs over 0, 1 and 2, and record 2 takes cells 4 and 5. No cells means no
// rows to run, which succeeds.
bool insertRecords(DbSession& s, const TableInfo& info, const std::vector<std::string>& columns,
                   const std::vector<DbCell>& cells, std::string& message) {
  std::string marks;
  for (std::size_t k = 0; k < columns.size(); ++k) marks += k > 0 ? ",?" : "?";
  const std::string sql = "INSERT INTO " + quoteIdentifier(info.name) + " (" +
                          columnList(columns, "") + ") VALUES (" + marks + ")";
  std::vector<std::vector<Param>> rows;
  for (std::size_t r = 0; r * columns.size() < cells.size(); ++r) {
    std::vector<Param>& row = rows.emplace_back(columns.size());
    for (std::size_t k = 0; k < columns.size(); ++k) row[k].cell = &cells[r * columns.size() + k];
  }
  return runEach(s, sql, rows, message);
}

// Updates the rows in key order: record r into row r, NULL into the rows
// past the records when fill is set. written: the cells stored.
bool updateRows(DbSession& s, const TableInfo& info, const std::vector<std::string>& columns,
                const std::vector<DbCell>& cells, bool fill, std::int64_t& written,
                std::string& message) {
  if (info.rowKey.empty()) {
    message = "The rows of table " + info.name + " cannot be told apart for writing.";
    return false;
  }
  std::vector<std::vector<std::string>> keys;
  // All keys are read, and that statement freed, before the first UPDATE, so the updates cannot
  // disturb the order in which records are matched to rows.
  if (!rowKeys(s, info, keys, message)) return false;
  std::string where;
  for (std::size_t k = 0; k < info.rowKey.size(); ++k) {
    where += (k > 0 ? " AND " : "") + quoteIdentifier(info.rowKey[k]) + "=?";
  }
  const std::string sql = "UPDATE " + quoteIdentifier(info.name) + " SET " +
                          columnList(columns, "=?") + " WHERE " + where;
  const std::size_t records = cells.size() / columns.size();
  std::vector<std::vector<Param>> rows;
  // With 3 rows and 2 records, rows 0 and 1 are updated, and row 2 too when fill is set. With 5
  // records and 3 rows, the last 2 records are left out without an error.
  for (std::size_t r = 0; r < keys.size() && (r < records || fill); ++r) {
    // The parameters follow the question marks in the SQL: first the SET values, then the key
    // parts of the WHERE clause.
    std::vector<Param>& row = rows.emplace_back(columns.size() + keys[r].size());
    // For a row past the records the loop does not run at all, so its cells stay null and
    // bindParam sends NULL.
    for (std::size_t k = 0; k < columns.size() && r < records; ++k) {
      row[k].cell = &cells[r * columns.size() + k];
    }
    // These pointers lead into keys, which must stay unchanged until runEach is done.
    for (std::size_t k = 0; k < keys[r].size(); ++k) row[columns.size() + k].key = &keys[r][k];
  }
  if (!runEach(s, sql, rows, message,
               "A row of table " + info.name + " cannot be found again by its key.")) {
    return false;
  }
  // Rows filled with NULL are not counted: 2 records of 2 columns over 3 rows give 4, with or
  // without fill.
  written = static_cast<std::int64_t>(std::min(records, keys.size()) * columns.size());
  return true;
}

// Decides between inserting and updating. COUNT(*) yields a row even for an empty table, so a
// fetch without one is treated as a failure; empty is set only on success.
bool tableIsEmpty(DbSession& s, const TableInfo& info, bool& empty, std::string& message) {
  std::string sql = "SELECT COUNT(*) FROM " + quoteIdentifier(info.name);
  Statement st(s.dbc);
  SQLINTEGER count = 0;
  SQLLEN got = 0;
  if (!st.ok() ||
      !SQL_SUCCEEDED(odbc().SQLExecDirect(st.h, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS)) ||
      !SQL_SUCCEEDED(odbc().SQLFetch(st.h)) ||
      !SQL_SUCCEEDED(odbc().SQLGetData(st.h, 1, SQL_C_SLONG, &count, 0, &got))) {
    message = st.ok() ? diagnostic(SQL_HANDLE_STMT, st.h) : "Out of database statements.";
    return false;
  }
  empty = count == 0;
  return true;
}

// Status starts at 1, so each early return reports failure with written at 0.
void putCells(std::uintptr_t session, const std::vector<DbCell>& cells, std::string_view table,
              const std::vector<std::string>& columns, std::int64_t& written, bool fill,
              int& status, std::string& message) {
  written = 0;
  status = 1;
  DbSession* s = sessionOf(session);
  if (s == nullptr || !s->connected) {
    message = "No data source is open.";
    return;
  }
  TableInfo info;
  std::vector<std::string> spelled;
  bool empty = false;
  // The order matters: findTable fills info, which the two later steps use, and the first step
  // that fails leaves its message and stops the rest.
  if (columns.empty() || !findTable(*s, table, info, message) ||
      !findColumns(info, columns, spelled, message) || !tableIsEmpty(*s, info, empty, message)) {
    if (columns.empty()) message = "No columns to write.";
    return;
  }
  // Switched off only after the checks, so their early returns leave the connection in its usual
  // mode.
  odbc().SQLSetConnectAttr(s->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF),
                    0);
  bool ok = true;
  if (empty) {
    ok = insertRecords(*s, info, spelled, cells, message);
    if (ok) written = static_cast<std::int64_t>(cells.size());
  } else {
    ok = updateRows(*s, info, spelled, cells, fill, written, message);
  }
  // The transaction must end before autocommit comes back on: in ODBC that switch commits whatever
  // is still open, which would keep the rows of a failed write.
  odbc().SQLEndTran(SQL_HANDLE_DBC, s->dbc, ok ? SQL_COMMIT : SQL_ROLLBACK);
  odbc().SQLSetConnectAttr(s->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON),
                    0);
  if (!ok) written = 0;
  if (ok) status = 0;
}

}  // namespace

// Numbers and texts take the same path as in odbcputs_, since bindParam picks the binding cell by
// cell from isText.
void odbcputd_(std::uintptr_t& session, const std::vector<DbCell>& cells, std::string_view table,
               const std::vector<std::string>& columns, std::int64_t& written, bool fill,
               int& status, std::string& message) {
  putCells(session, cells, table, columns, written, fill, status, message);
}

void odbcputs_(std::uintptr_t& session, const std::vector<DbCell>& cells, std::string_view table,
               const std::vector<std::string>& columns, std::int64_t& written, bool fill,
               int& status, std::string& message) {
  putCells(session, cells, table, columns, written, fill, status, message);
}

}  // namespace zolma
