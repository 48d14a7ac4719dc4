// The driver manager's call table, filled once from the library loaded on first need.
#include "datasources/odbc_calls.h"

#include <mutex>

#include "services/library_load.h"

namespace zolma {

namespace {

// Loads the driver manager and looks up its calls by name, keeping the table, the outcome and the
// error text together in one static object. Both public functions go through loaded(), so
// whichever runs first triggers the load and later ones read the stored result.
struct Loaded {
  OdbcCalls calls{};
  bool ok = false;
  std::string error;
};

// Fn is deduced from the table field, so the untyped symbol takes the signature the ODBC headers
// declare for that call.
template <typename Fn>
bool bind(LoadedLibrary& library, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(librarySymbol(library, name));
  return fn != nullptr;
}

Loaded load() {
  Loaded r;
  LoadedLibrary library = loadLibrary(ZOLMA_ODBC_LIBRARY, false);
  OdbcCalls& c = r.calls;
  // The chain stops at the first failure: without a handle no symbol is looked up, and fields not
  // reached stay null from the value initialization.
  r.ok = library.handle && bind(library, "SQLAllocHandle", c.SQLAllocHandle) &&
         bind(library, "SQLBindParameter", c.SQLBindParameter) &&
         bind(library, "SQLColumns", c.SQLColumns) && bind(library, "SQLConnect", c.SQLConnect) &&
         bind(library, "SQLDisconnect", c.SQLDisconnect) &&
         bind(library, "SQLEndTran", c.SQLEndTran) &&
         bind(library, "SQLExecDirect", c.SQLExecDirect) &&
         bind(library, "SQLExecute", c.SQLExecute) && bind(library, "SQLFetch", c.SQLFetch) &&
         bind(library, "SQLFreeHandle", c.SQLFreeHandle) &&
         bind(library, "SQLFreeStmt", c.SQLFreeStmt) && bind(library, "SQLGetData", c.SQLGetData) &&
         bind(library, "SQLGetDiagRec", c.SQLGetDiagRec) &&
         bind(library, "SQLPrepare", c.SQLPrepare) &&
         bind(library, "SQLPrimaryKeys", c.SQLPrimaryKeys) &&
         bind(library, "SQLRowCount", c.SQLRowCount) &&
         bind(library, "SQLSetConnectAttr", c.SQLSetConnectAttr) &&
         bind(library, "SQLSetEnvAttr", c.SQLSetEnvAttr) &&
         bind(library, "SQLSpecialColumns", c.SQLSpecialColumns) &&
         bind(library, "SQLStatistics", c.SQLStatistics) && bind(library, "SQLTables", c.SQLTables);
  if (!r.ok) {
    r.error = std::string("The ODBC driver manager ") + ZOLMA_ODBC_LIBRARY +
              (library.handle ? " lacks a call: " : " cannot be loaded: ") + library.reason;
  }
  return r;
}

const Loaded& loaded() {
  static std::once_flag once;
  static Loaded table;
  // Threads arriving during the first load wait until the table is filled. A failed load is stored
  // like a good one and is not tried again.
  std::call_once(once, [] { table = load(); });
  return table;
}

}  // namespace

bool odbcLoaded(std::string& why) {
  const Loaded& l = loaded();
  // On success why keeps whatever text the caller had in it.
  if (!l.ok) why = l.error;
  return l.ok;
}

const OdbcCalls& odbc() { return loaded().calls; }

}  // namespace zolma
