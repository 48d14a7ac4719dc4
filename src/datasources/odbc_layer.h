// The database layer of the @ODBC links, on the ODBC driver manager: a session
// object per data source, reading table columns as numbers or names, and
// writing columns back. Table and column names go into SQL only as quoted
// identifiers, spelled as the database spells them; values travel as bound
// parameters. On failure the status is above 0 and the driver's message (or
// the layer's own) is in the message text; no text ever holds the password.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zolma {

// One cell written to a table: a number, or a text when isText.
struct DbCell {
  bool isText = false;
  double number = 0.0;
  std::string text;
};

// Creates a session object; session stays 0 when none can be had (odbcUnavailable_ then
// tells why when the driver manager itself cannot be loaded).
void odbcinit_(std::uintptr_t& session);
// Why the ODBC driver manager cannot be loaded, naming it; empty when it is loaded.
std::string odbcUnavailable_();
// Closes the session's connection, frees the object and sets session to 0.
void odbcend_(std::uintptr_t& session);
// Connects the session to the data source. status 0, or 1 with the message.
void odbcdsrc_(std::uintptr_t& session, std::string_view dataSource, std::string_view user,
               std::string_view password, int& status, std::string& message);
// The numbers of the columns, record by record (record 1 holds the first
// value of every column). status 0, or 1 with the message (no such table or
// column, a value that is not a number, a driver failure).
void odbcgetd_(std::uintptr_t& session, std::vector<double>& values, std::string_view table,
               const std::vector<std::string>& columns, int& status, std::string& message);
// As odbcgetd_ for texts (set member names), blanks trimmed.
void odbcgets_(std::uintptr_t& session, std::vector<std::string>& names, std::string_view table,
               const std::vector<std::string>& columns, int& status, std::string& message);
// Writes records of cells (one per column each) to the table's rows in row
// order; a table with no rows receives them as new rows. With fill set, the
// table's rows beyond the records get NULL in these columns. written is the
// number of cells stored (fewer than given when the table has fewer rows).
void odbcputd_(std::uintptr_t& session, const std::vector<DbCell>& cells, std::string_view table,
               const std::vector<std::string>& columns, std::int64_t& written, bool fill,
               int& status, std::string& message);
// odbcputs_ is the same write for member names.
void odbcputs_(std::uintptr_t& session, const std::vector<DbCell>& cells, std::string_view table,
               const std::vector<std::string>& columns, std::int64_t& written, bool fill,
               int& status, std::string& message);

// An identifier quoted for SQL: in double quotes, embedded quotes doubled.
std::string quoteIdentifier(std::string_view name);

}  // namespace zolma
