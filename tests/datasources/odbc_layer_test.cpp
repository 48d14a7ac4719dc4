// The database layer over the SQLite ODBC driver: a data source registered in
// ini files of the test's own folder, a database made with the sqlite3
// program, and what the layer reads and writes checked with sqlite3 too.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datasources/odbc_layer.h"
#include "datasources/odbc_layer_internal.h"

namespace zolma {
namespace {

// What sqlite3 prints for a query on the test database.
std::string sqlite(const std::string& sql) {
  // The query goes to the shell inside double quotes, so it may hold single quotes but no double
  // quote, dollar sign or backtick. Standard error joins the output, so a failing sqlite3 shows
  // its reason in the comparison that fails.
  const std::string command = "sqlite3 -batch layer.db \"" + sql + "\" 2>&1";
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, p) != nullptr) out += buffer;
    pclose(p);
  }
  return out;
}

// Each test starts from a newly made database and a session already connected to it. A fatal
// failure in SetUp skips the test body, while TearDown still runs.
class OdbcLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dir = std::filesystem::current_path().string();
    // The folder, the ini files and layer.db all hang on the current directory: the driver and the
    // sqlite3 program must open the same relative path to see each other's changes.
    std::ofstream("odbcinst.ini") << "[SQLite3]\nDriver=libsqlite3odbc.so\n";
    std::ofstream("odbc.ini") << "[LAYER]\nDriver=SQLite3\nDatabase=layer.db\n";
    // ODBCSYSINI names the folder holding odbcinst.ini, while ODBCINI names a file. Both are set
    // before the session is made, so that the driver manager finds these and not the system's own.
    setenv("ODBCSYSINI", dir.c_str(), 1);
    setenv("ODBCINI", (dir + "/odbc.ini").c_str(), 1);
    // A database left by the test before would make CREATE TABLE fail and keep its changed rows.
    std::filesystem::remove("layer.db");
    // W is NULL in every row: it serves both as the column with missing values and as an empty
    // target for writes.
    sqlite("CREATE TABLE T(K TEXT, V REAL, W REAL); "
           "INSERT INTO T VALUES ('a', 1.5, NULL), ('b', -2, NULL), ('c', 1e20, NULL); "
           "CREATE TABLE EMPTY(K TEXT, V REAL);");
    odbcinit_(session_);
    ASSERT_NE(session_, 0u);
    int status = -1;
    odbcdsrc_(session_, "LAYER", "", "", status, message_);
    ASSERT_EQ(status, 0) << message_;
  }
  void TearDown() override {
    odbcend_(session_);
    EXPECT_EQ(session_, 0u);
  }
  std::uintptr_t session_ = 0;
  std::string message_;
};

TEST(OdbcQuoting, IdentifiersAreQuotedWithEmbeddedQuotesDoubled) {
  EXPECT_EQ(quoteIdentifier("COST"), "\"COST\"");
  EXPECT_EQ(quoteIdentifier("a\"b"), "\"a\"\"b\"");
  // The quote after x is doubled and so does not end the name: the DROP text stays inside one
  // identifier.
  EXPECT_EQ(quoteIdentifier("x\"; DROP TABLE T; --"), "\"x\"\"; DROP TABLE T; --\"");
  EXPECT_EQ(quoteIdentifier(""), "\"\"");
}

TEST_F(OdbcLayerTest, ReadsColumnsRecordByRecordWhateverTheCase) {
  std::vector<double> values;
  int status = -1;
  // The table and the column were created in upper case and are asked for in lower case.
  odbcgetd_(session_, values, "t", {"v"}, status, message_);
  ASSERT_EQ(status, 0) << message_;
  EXPECT_EQ(values, (std::vector<double>{1.5, -2, 1e20}));
  std::vector<std::string> names;
  // Asking for K twice shows the order of the values: record by record gives a a b b c c, where
  // column by column would give a b c a b c.
  odbcgets_(session_, names, "T", {"K", "K"}, status, message_);
  ASSERT_EQ(status, 0) << message_;
  EXPECT_EQ(names, (std::vector<std::string>{"a", "a", "b", "b", "c", "c"}));
}

TEST_F(OdbcLayerTest, ReadFailuresCarryTheirText) {
  struct Case {
    const char* table;
    std::vector<std::string> columns;
    const char* text;
  };
  for (const Case& c : {Case{"NONE", {"V"}, "Table not found: NONE"},
                        Case{"T", {"V", "NOPE"}, "Column not found: NOPE in table T"},
                        Case{"T", {"K"}, "Not a number in column K of table T: a"},
                        Case{"T", {"W"}, "Missing value in column W of table T"}}) {
    std::vector<double> values;
    int status = -1;
    odbcgetd_(session_, values, c.table, c.columns, status, message_);
    EXPECT_EQ(status, 1) << c.text;
    EXPECT_EQ(message_, c.text);
  }
}

TEST_F(OdbcLayerTest, WritesRowsInOrderAndCountsWhatFits) {
  std::vector<DbCell> cells;
  // A cell is a flag, a number and a text: false takes the number, true the text.
  for (double v : {10.0, 20.0, 30.0, 40.0}) cells.push_back({false, v, {}});
  std::int64_t written = 0;
  int status = -1;
  odbcputd_(session_, cells, "T", {"W"}, written, false, status, message_);
  ASSERT_EQ(status, 0) << message_;
  EXPECT_EQ(written, 3);  // three rows for four values: the caller finds the table too small
  EXPECT_EQ(sqlite("SELECT K, W FROM T ORDER BY rowid"), "a|10.0\nb|20.0\nc|30.0\n");
  // Two records of two columns, a text and a number; fill empties the third row.
  cells = {{true, 0, "x"}, {false, 5, {}}, {true, 0, "y'z"}, {false, 6, {}}};
  // Four cells over two columns make two records. The count stays 4 although the fill also changes
  // the third row.
  odbcputs_(session_, cells, "T", {"K", "W"}, written, true, status, message_);
  ASSERT_EQ(status, 0) << message_;
  EXPECT_EQ(written, 4);
  // sqlite3 prints NULL and an empty text alike, as nothing, so W IS NULL is selected to tell them
  // apart.
  EXPECT_EQ(sqlite("SELECT K, W, W IS NULL FROM T ORDER BY rowid"),
            "x|5.0|0\ny'z|6.0|0\n||1\n");
}

TEST_F(OdbcLayerTest, AnEmptyTableReceivesNewRows) {
  const std::vector<DbCell> cells = {{true, 0, "p"}, {false, 1, {}}, {true, 0, "q"}, {false, 2, {}}};
  std::int64_t written = 0;
  int status = -1;
  // There are no rows to overwrite here: four cells over two columns become two new rows.
  odbcputd_(session_, cells, "EMPTY", {"K", "V"}, written, false, status, message_);
  ASSERT_EQ(status, 0) << message_;
  EXPECT_EQ(written, 4);
  EXPECT_EQ(sqlite("SELECT K, V FROM EMPTY ORDER BY rowid"), "p|1.0\nq|2.0\n");
}

TEST_F(OdbcLayerTest, AFailedWriteChangesNothing) {
  const std::vector<DbCell> cells = {{false, 1, {}}, {false, 2, {}}};
  std::int64_t written = -1;
  int status = -1;
  // The good column comes first, so a write that stored V before finding NOPE missing would show
  // in the query below.
  odbcputd_(session_, cells, "T", {"V", "NOPE"}, written, false, status, message_);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(sqlite("SELECT V FROM T ORDER BY rowid"), "1.5\n-2.0\n1.0e+20\n");
}

TEST(OdbcSession, AnUnknownDataSourceFailsWithoutShowingThePassword) {
  std::uintptr_t session = 0;
  odbcinit_(session);
  ASSERT_NE(session, 0u);
  int status = -1;
  std::string message;
  odbcdsrc_(session, "NO_SUCH_SOURCE", "someone", "Secret-Word-42", status, message);
  EXPECT_EQ(status, 1);
  EXPECT_NE(message.find("Data source name not found"), std::string::npos) << message;
  EXPECT_EQ(message.find("Secret-Word-42"), std::string::npos);
  odbcend_(session);
  EXPECT_EQ(session, 0u);
  odbcend_(session);  // ending twice is harmless
}

// A driver that repeats the password in its reason: every occurrence masked,
// a password too short to tell from ordinary text left alone.
TEST(OdbcSession, APasswordInADriversReasonIsMasked) {
  const struct {
    const char* reason;
    const char* password;
    const char* shown;
  } cases[] = {
      {"login pw=Secret-1 refused (Secret-1)", "Secret-1", "login pw=******** refused (********)"},
      {"no password here", "Secret-1", "no password here"},
      {"user ab denied", "ab", "user ab denied"},
      {"anything", "", "anything"},
  };
  for (const auto& c : cases) {
    std::string message = c.reason;
    hidePassword(message, c.password);
    EXPECT_EQ(message, c.shown) << c.reason;
  }
}

}  // namespace
}  // namespace zolma
