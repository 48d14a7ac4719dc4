// What the database layer's files share: the session object, statement
// handles freed on every path, and the description of a table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datasources/odbc_calls.h"

namespace zolma {

struct DbSession {
  SQLHENV env = SQL_NULL_HENV;
  SQLHDBC dbc = SQL_NULL_HDBC;
  bool connected = false;
};

struct Statement {
  SQLHSTMT h = SQL_NULL_HSTMT;
  explicit Statement(SQLHDBC dbc);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();
  bool ok() const { return h != SQL_NULL_HSTMT; }
};

// A table as the database names it: its columns, and the columns that
// identify a row (empty when the driver names none).
struct TableInfo {
  std::string name;
  std::vector<std::string> columns;
  std::vector<std::string> rowKey;
};

DbSession* sessionOf(std::uintptr_t session);
// The driver's first message about the handle.
std::string diagnostic(SQLSMALLINT type, SQLHANDLE handle);
// Masks every occurrence of the password in a driver's message.
void hidePassword(std::string& message, std::string_view password);
bool findTable(DbSession& s, std::string_view table, TableInfo& info, std::string& message);
// The wanted columns as the table spells them.
bool findColumns(const TableInfo& info, const std::vector<std::string>& wanted,
                 std::vector<std::string>& spelled, std::string& message);
// Text column k of the current row, whatever its length; false for NULL or
// a failure.
bool textColumn(SQLHSTMT h, SQLUSMALLINT k, std::string& out);
// " ORDER BY" the row key, or nothing.
std::string orderClause(const TableInfo& info);

}  // namespace zolma
