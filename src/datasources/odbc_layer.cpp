// The database layer's session and reads: connection to a data source, the
// names of a table and its columns as the database spells them, and the
// column values fetched record by record in the table's row order.
#include "datasources/odbc_layer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include "datasources/odbc_layer_internal.h"

namespace zolma {

namespace {

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::toupper(x) == std::toupper(y);
         });
}

// The one name of the list equal to name, the same spelling first, else
// without regard to case; empty when there is none.
std::string pickName(const std::vector<std::string>& names, std::string_view name) {
  for (const std::string& n : names) {
    if (n == name) return n;
  }
  for (const std::string& n : names) {
    if (sameName(n, name)) return n;
  }
  return {};
}

// The values of text column k of every row a catalog call returned, kept
// when keep(row) says so.
template <typename Keep>
std::vector<std::string> catalogColumn(SQLHSTMT h, SQLUSMALLINT k, Keep keep) {
  std::vector<std::string> out;
  std::string value;
  while (SQL_SUCCEEDED(odbc().SQLFetch(h))) {
    if (textColumn(h, k, value) && keep(h)) out.push_back(value);
  }
  return out;
}

// The columns that identify a row as the driver names them first: a row id
// (SQLite's), else the primary key, else the first unique index whose parts are
// all columns. Some drivers name no row id for a table that has a key
// (PostgreSQL's, for tables without object ids).
std::vector<std::string> bestRowId(DbSession& s, std::string exact) {
  Statement st(s.dbc);
  if (!st.ok() || !SQL_SUCCEEDED(odbc().SQLSpecialColumns(st.h, SQL_BEST_ROWID, nullptr, 0, nullptr, 0,
                                                   reinterpret_cast<SQLCHAR*>(exact.data()),
                                                   SQL_NTS, SQL_SCOPE_SESSION, SQL_NULLABLE))) {
    return {};
  }
  return catalogColumn(st.h, 2, [](SQLHSTMT) { return true; });
}

// Key columns by their place in the key: (place, name) pairs in any order.
std::vector<std::string> inKeyOrder(std::vector<std::pair<long, std::string>> parts) {
  std::stable_sort(parts.begin(), parts.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> names;
  for (auto& part : parts) names.push_back(std::move(part.second));
  return names;
}

long numberColumn(SQLHSTMT h, SQLUSMALLINT k) {
  std::string text;
  return textColumn(h, k, text) ? std::strtol(text.c_str(), nullptr, 10) : 0;
}

std::vector<std::string> primaryKey(DbSession& s, std::string exact) {
  Statement st(s.dbc);
  if (!st.ok() || !SQL_SUCCEEDED(odbc().SQLPrimaryKeys(st.h, nullptr, 0, nullptr, 0,
                                                reinterpret_cast<SQLCHAR*>(exact.data()),
                                                SQL_NTS))) {
    return {};
  }
  std::vector<std::pair<long, std::string>> parts;
  std::string name;
  while (SQL_SUCCEEDED(odbc().SQLFetch(st.h))) {
    std::string table;  // column 3; a driver may match the name as a pattern
    if (textColumn(st.h, 3, table) && table == exact && textColumn(st.h, 4, name)) {
      parts.emplace_back(numberColumn(st.h, 5), name);
    }
  }
  return inKeyOrder(std::move(parts));
}

std::vector<std::string> uniqueIndex(DbSession& s, std::string exact) {
  Statement st(s.dbc);
  if (!st.ok() || !SQL_SUCCEEDED(odbc().SQLStatistics(st.h, nullptr, 0, nullptr, 0,
                                               reinterpret_cast<SQLCHAR*>(exact.data()),
                                               SQL_NTS, SQL_INDEX_UNIQUE, SQL_QUICK))) {
    return {};
  }
  // Index name -> its parts; an index with a part that is no column (an
  // expression) cannot identify rows by column values.
  std::vector<std::pair<std::string, std::vector<std::pair<long, std::string>>>> indexes;
  std::vector<std::string> unusable;
  while (SQL_SUCCEEDED(odbc().SQLFetch(st.h))) {
    // The columns are read in their order, which some drivers require.
    std::string table, index, column;
    const bool ofTable = textColumn(st.h, 3, table) && table == exact;
    const long nonUnique = numberColumn(st.h, 4);
    const bool named = textColumn(st.h, 6, index);
    const long type = numberColumn(st.h, 7);
    const long place = numberColumn(st.h, 8);
    const bool isColumn = textColumn(st.h, 9, column) && !column.empty();
    if (!ofTable || !named || type == SQL_TABLE_STAT || nonUnique != SQL_FALSE) continue;
    auto it = std::find_if(indexes.begin(), indexes.end(),
                           [&](const auto& ix) { return ix.first == index; });
    if (it == indexes.end()) it = indexes.insert(indexes.end(), {index, {}});
    if (!isColumn) {
      unusable.push_back(index);
      continue;
    }
    it->second.emplace_back(place, column);
  }
  for (auto& [index, parts] : indexes) {
    if (!parts.empty() && std::find(unusable.begin(), unusable.end(), index) == unusable.end()) {
      return inKeyOrder(std::move(parts));
    }
  }
  return {};
}

}  // namespace

bool textColumn(SQLHSTMT h, SQLUSMALLINT k, std::string& out) {
  out.clear();
  char buffer[1024];
  SQLLEN got = 0;
  for (;;) {
    const SQLRETURN rc = odbc().SQLGetData(h, k, SQL_C_CHAR, buffer, sizeof buffer, &got);
    if (rc == SQL_NO_DATA) return true;
    if (!SQL_SUCCEEDED(rc) || got == SQL_NULL_DATA) return false;
    const std::size_t n = got == SQL_NO_TOTAL || got >= static_cast<SQLLEN>(sizeof buffer)
                              ? sizeof buffer - 1
                              : static_cast<std::size_t>(got);
    out.append(buffer, n);
    if (rc == SQL_SUCCESS) return true;
  }
}

std::string quoteIdentifier(std::string_view name) {
  std::string q = "\"";
  for (char c : name) {
    q += c;
    if (c == '"') q += '"';
  }
  return q + '"';
}

// The whole text, however long: asked again with room for it when the first
// buffer was too short.
std::string diagnostic(SQLSMALLINT type, SQLHANDLE handle) {
  SQLCHAR state[8] = {};
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  std::vector<SQLCHAR> text(512);
  for (int attempt = 0; attempt < 2; ++attempt) {
    const SQLRETURN rc = odbc().SQLGetDiagRec(type, handle, 1, state, &native, text.data(),
                                       static_cast<SQLSMALLINT>(text.size()), &length);
    if (!SQL_SUCCEEDED(rc)) return "The database driver gave no message.";
    if (length < static_cast<SQLSMALLINT>(text.size())) break;
    text.assign(static_cast<std::size_t>(length) + 1, 0);
  }
  text.back() = 0;
  return std::string(reinterpret_cast<char*>(text.data()));
}

// A driver that repeats the password in its reason does not get it shown: each
// occurrence is masked (a password of fewer than three characters would mask
// ordinary words, and such a one is left alone).
void hidePassword(std::string& message, std::string_view password) {
  constexpr std::size_t kShortest = 3;
  if (password.size() < kShortest) return;
  for (std::size_t at = message.find(password); at != std::string::npos;
       at = message.find(password, at + 1)) {
    message.replace(at, password.size(), password.size(), '*');
  }
}

Statement::Statement(SQLHDBC dbc) {
  if (!SQL_SUCCEEDED(odbc().SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h))) h = SQL_NULL_HSTMT;
}
Statement::~Statement() {
  if (h != SQL_NULL_HSTMT) odbc().SQLFreeHandle(SQL_HANDLE_STMT, h);
}

DbSession* sessionOf(std::uintptr_t session) { return reinterpret_cast<DbSession*>(session); }

bool findTable(DbSession& s, std::string_view table, TableInfo& info, std::string& message) {
  std::vector<std::string> tables;
  {
    Statement st(s.dbc);
    SQLCHAR pattern[] = "%";
    if (!st.ok() || !SQL_SUCCEEDED(odbc().SQLTables(st.h, nullptr, 0, nullptr, 0, pattern, SQL_NTS,
                                              nullptr, 0))) {
      message = st.ok() ? diagnostic(SQL_HANDLE_STMT, st.h) : "Out of database statements.";
      return false;
    }
    tables = catalogColumn(st.h, 3, [](SQLHSTMT) { return true; });
  }
  info.name = pickName(tables, table);
  if (info.name.empty()) {
    message = "Table not found: " + std::string(table);
    return false;
  }
  Statement st(s.dbc);
  std::string exact = info.name;
  if (!st.ok() ||
      !SQL_SUCCEEDED(odbc().SQLColumns(st.h, nullptr, 0, nullptr, 0,
                                reinterpret_cast<SQLCHAR*>(exact.data()), SQL_NTS, nullptr, 0))) {
    message = st.ok() ? diagnostic(SQL_HANDLE_STMT, st.h) : "Out of database statements.";
    return false;
  }
  info.columns = catalogColumn(st.h, 4, [&](SQLHSTMT h) {
    std::string owner;
    return textColumn(h, 3, owner) && owner == info.name;
  });
  info.rowKey = bestRowId(s, exact);
  if (info.rowKey.empty()) info.rowKey = primaryKey(s, exact);
  if (info.rowKey.empty()) info.rowKey = uniqueIndex(s, exact);
  return true;
}

bool findColumns(const TableInfo& info, const std::vector<std::string>& wanted,
                 std::vector<std::string>& spelled, std::string& message) {
  spelled.clear();
  for (const std::string& c : wanted) {
    const std::string found = pickName(info.columns, c);
    if (found.empty()) {
      message = "Column not found: " + c + " in table " + info.name;
      return false;
    }
    spelled.push_back(found);
  }
  return true;
}

std::string orderClause(const TableInfo& info) {
  if (info.rowKey.empty()) return {};
  std::string order = " ORDER BY ";
  for (std::size_t k = 0; k < info.rowKey.size(); ++k) {
    order += (k > 0 ? "," : "") + quoteIdentifier(info.rowKey[k]);
  }
  return order;
}

void odbcinit_(std::uintptr_t& session) {
  std::string why;
  if (!odbcLoaded(why)) return;
  auto s = std::make_unique<DbSession>();
  if (!SQL_SUCCEEDED(odbc().SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &s->env))) return;
  odbc().SQLSetEnvAttr(s->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  if (!SQL_SUCCEEDED(odbc().SQLAllocHandle(SQL_HANDLE_DBC, s->env, &s->dbc))) {
    odbc().SQLFreeHandle(SQL_HANDLE_ENV, s->env);
    return;
  }
  session = reinterpret_cast<std::uintptr_t>(s.release());
}

std::string odbcUnavailable_() {
  std::string why;
  return odbcLoaded(why) ? std::string{} : why;
}

void odbcend_(std::uintptr_t& session) {
  DbSession* s = sessionOf(session);
  session = 0;
  if (s == nullptr) return;
  if (s->connected) odbc().SQLDisconnect(s->dbc);
  odbc().SQLFreeHandle(SQL_HANDLE_DBC, s->dbc);
  odbc().SQLFreeHandle(SQL_HANDLE_ENV, s->env);
  delete s;
}

void odbcdsrc_(std::uintptr_t& session, std::string_view dataSource, std::string_view user,
               std::string_view password, int& status, std::string& message) {
  status = 1;
  DbSession* s = sessionOf(session);
  if (s == nullptr) {
    message = "Could not initialize database object.";
    return;
  }
  if (s->connected) odbc().SQLDisconnect(s->dbc);
  s->connected = false;
  // Each text goes to the driver manager with its length, as it is: none is
  // pasted into a connection string.
  std::string dsn(dataSource), uid(user), pwd(password);
  const auto length = [](const std::string& t) { return static_cast<SQLSMALLINT>(t.size()); };
  const SQLRETURN rc = odbc().SQLConnect(s->dbc, reinterpret_cast<SQLCHAR*>(dsn.data()), length(dsn),
                                  reinterpret_cast<SQLCHAR*>(uid.data()), length(uid),
                                  reinterpret_cast<SQLCHAR*>(pwd.data()), length(pwd));
  std::fill(pwd.begin(), pwd.end(), '\0');
  if (!SQL_SUCCEEDED(rc)) {
    message = diagnostic(SQL_HANDLE_DBC, s->dbc);
    hidePassword(message, password);
    return;
  }
  s->connected = true;
  status = 0;
}

namespace {

// Runs SELECT of the columns and hands each record's texts to take; a NULL
// cell fails the read.
template <typename Take>
bool selectColumns(DbSession& s, std::string_view table, const std::vector<std::string>& columns,
                   std::string& message, Take take) {
  TableInfo info;
  std::vector<std::string> spelled;
  if (!findTable(s, table, info, message) || !findColumns(info, columns, spelled, message)) {
    return false;
  }
  std::string sql = "SELECT ";
  for (std::size_t k = 0; k < spelled.size(); ++k) {
    sql += (k > 0 ? "," : "") + quoteIdentifier(spelled[k]);
  }
  sql += " FROM " + quoteIdentifier(info.name) + orderClause(info);
  Statement st(s.dbc);
  if (!st.ok() || !SQL_SUCCEEDED(odbc().SQLExecDirect(st.h, reinterpret_cast<SQLCHAR*>(sql.data()),
                                               SQL_NTS))) {
    message = st.ok() ? diagnostic(SQL_HANDLE_STMT, st.h) : "Out of database statements.";
    return false;
  }
  std::string cell;
  for (std::int64_t record = 1; SQL_SUCCEEDED(odbc().SQLFetch(st.h)); ++record) {
    for (std::size_t k = 0; k < spelled.size(); ++k) {
      if (!textColumn(st.h, static_cast<SQLUSMALLINT>(k + 1), cell)) {
        message = "Missing value in column " + spelled[k] + " of table " + info.name;
        return false;
      }
      if (!take(cell, spelled[k])) {
        message = "Not a number in column " + spelled[k] + " of table " + info.name + ": " + cell;
        return false;
      }
    }
  }
  return true;
}

std::string trimmed(const std::string& t) {
  const std::size_t a = t.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// A cell as a number: decimal digits with an optional sign, point and
// exponent, finite and at most 1e307 in size, as data files take them (no
// hexadecimal, no NaN or infinity).
bool decimalNumber(const std::string& t, double& v) {
  if (t.empty() || t.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  char* end = nullptr;
  v = std::strtod(t.c_str(), &end);
  return end != nullptr && *end == '\0' && std::isfinite(v) && std::fabs(v) <= 1e307;
}

bool connected(std::uintptr_t session, std::string& message) {
  const DbSession* s = sessionOf(session);
  if (s != nullptr && s->connected) return true;
  message = "No data source is open.";
  return false;
}

}  // namespace

void odbcgetd_(std::uintptr_t& session, std::vector<double>& values, std::string_view table,
               const std::vector<std::string>& columns, int& status, std::string& message) {
  values.clear();
  status = 1;
  if (!connected(session, message)) return;
  const bool ok = selectColumns(*sessionOf(session), table, columns, message,
                                [&](const std::string& cell, const std::string&) {
                                  double v = 0.0;
                                  if (!decimalNumber(trimmed(cell), v)) return false;
                                  values.push_back(v);
                                  return true;
                                });
  if (ok) status = 0;
}

void odbcgets_(std::uintptr_t& session, std::vector<std::string>& names, std::string_view table,
               const std::vector<std::string>& columns, int& status, std::string& message) {
  names.clear();
  status = 1;
  if (!connected(session, message)) return;
  const bool ok = selectColumns(*sessionOf(session), table, columns, message,
                                [&](const std::string& cell, const std::string&) {
                                  names.push_back(trimmed(cell));
                                  return true;
                                });
  if (ok) status = 0;
}

}  // namespace zolma
