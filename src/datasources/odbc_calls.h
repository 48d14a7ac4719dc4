// The ODBC driver manager's calls that the database layer makes, reached through a table
// filled when the first data source is opened: the driver manager (unixODBC) is loaded
// then, not at start-up.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include <string>

namespace zolma {

struct OdbcCalls {
  decltype(&::SQLAllocHandle) SQLAllocHandle;
  decltype(&::SQLBindParameter) SQLBindParameter;
  decltype(&::SQLColumns) SQLColumns;
  decltype(&::SQLConnect) SQLConnect;
  decltype(&::SQLDisconnect) SQLDisconnect;
  decltype(&::SQLEndTran) SQLEndTran;
  decltype(&::SQLExecDirect) SQLExecDirect;
  decltype(&::SQLExecute) SQLExecute;
  decltype(&::SQLFetch) SQLFetch;
  decltype(&::SQLFreeHandle) SQLFreeHandle;
  decltype(&::SQLFreeStmt) SQLFreeStmt;
  decltype(&::SQLGetData) SQLGetData;
  decltype(&::SQLGetDiagRec) SQLGetDiagRec;
  decltype(&::SQLPrepare) SQLPrepare;
  decltype(&::SQLPrimaryKeys) SQLPrimaryKeys;
  decltype(&::SQLRowCount) SQLRowCount;
  decltype(&::SQLSetConnectAttr) SQLSetConnectAttr;
  decltype(&::SQLSetEnvAttr) SQLSetEnvAttr;
  decltype(&::SQLSpecialColumns) SQLSpecialColumns;
  decltype(&::SQLStatistics) SQLStatistics;
  decltype(&::SQLTables) SQLTables;
};

// Loads the driver manager on the first call; false (with the reason, naming the library,
// in why) when it or one of its calls cannot be had. Later calls give the same answer.
bool odbcLoaded(std::string& why);

// The table; only after odbcLoaded answered true.
const OdbcCalls& odbc();

}  // namespace zolma
