// A host that runs scripts with mistakes in them and collects what its error
// callback is given: each numbered message once, in order, with its printed lines
// ended by CR LF and a closing blank line, and no error-code line; the script's
// result stays ZOLMA_OK.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <csignal>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "zolma.h"

namespace {

// Each message's number (-1 when the callback was handed another environment's
// handle) and its text.
using Messages = std::vector<std::pair<int, std::string>>;

// The environment whose messages are being collected.
pZolmaEnv collecting = nullptr;

void collect(pZolmaEnv env, void* user, int message, char* text) {
  static_cast<Messages*>(user)->emplace_back(env == collecting ? message : -1, text);
}

struct Case {
  const char* name;
  const char* script;
  Messages want;  // each message's number and its whole text
};

// The texts are the catalogue's, with the caret lines of compile errors showing
// the model line and a caret under the place the compiler stopped; an execution
// error's source line is followed by two blank lines.
const Case kCases[] = {
    {"unknown command", "BOGUS\nQUIT\n",
     {{117, "  Invalid command: BOGUS\r\n  Type 'COM' to see valid commands.\r\n \r\n"}}},
    {"syntax error", "MODEL:\nMAX = 3*X + ;\nEND\nGO\nQUIT\n",
     {{11, "  Invalid input.  A syntax error has occurred.\r\n \r\n      1]  MAX = 3*X + ;\r\n"
           "                      ^\r\n \r\n"}}},
    {"unknown set", "MODEL:\nSETS:\nS /1..3/: A;\nENDSETS\nMAX = @SUM(T: A);\nEND\nGO\nQUIT\n",
     {{24, "  Invalid set name.\r\n \r\n      4]  MAX = @SUM(T: A);\r\n"
           "                     ^\r\n \r\n"}}},
    {"too few values",
     "MODEL:\nSETS:\nS /1..3/: A, X;\nENDSETS\nDATA:\nA = 1 2;\nENDDATA\n"
     "MAX = @SUM(S: A*X);\n@SUM(S: X) <= 1;\nEND\nGO\nQUIT\n",
     {{29, "  Invalid number of initialization values in a DATA/INIT/CALC\r\n"
           "  statement.  The required number of values is:           3.\r\n \r\n"
           "      5]  A = 1 2;\r\n                 ^\r\n \r\n"}}},
    {"unbounded", "MODEL:\nMAX = X;\nX >= 1;\nEND\nGO\nQUIT\n",
     {{82, "  Unbounded solution.\r\n \r\n"},
      {193, "  A solution is not available for this model.\r\n \r\n"}}},
    {"infeasible", "MODEL:\nMAX = X;\nX <= 1;\nX >= 2;\nEND\nGO\nQUIT\n",
     {{81, "  No feasible solution found.\r\n \r\n"},
      {193, "  A solution is not available for this model.\r\n \r\n"}}},
    {"division by zero", "MODEL:\nCALC:\nZ = 1/0;\nENDCALC\nMAX = Y;\nY <= 1;\nEND\nGO\nQUIT\n",
     {{69, "  Undefined arithmetic operation.\r\n \r\n"
           "  The error occurred on or near the following line:\r\n     2]Z = 1/0;\r\n \r\n"
           " \r\n"}}},
    {"no @POINTER area", "MODEL:\nDATA:\nX = @POINTER(1);\nENDDATA\nMAX = X;\nEND\nGO\nQUIT\n",
     {{144, "  Invalid argument list for @POINTER function.\r\n \r\n      2]  X = @POINTER(1);\r\n"
            "                        ^\r\n \r\n"}}},
    {"missing command file", "TAKE /nonexistent/commands.txt\nQUIT\n",
     {{7, " Unable to open file:\r\n    /nonexistent/commands.txt\r\n \r\n"}}},
    // SET asks again after an unknown name, and takes the next line as the answer.
    {"unknown parameter", "SET NOSUCH 3\nQUIT\n",
     {{130, "  The following parameter name was not recognized: NOSUCH\r\n \r\n"},
      {130, "  The following parameter name was not recognized: QUIT\r\n \r\n"},
      {61, "  Command disregarded.\r\n \r\n"}}},
    {"two mistakes in order", "BOGUS1\nMODEL:\nMAX = X;\nX <= 1;\nX >= 2;\nEND\nGO\nQUIT\n",
     {{117, "  Invalid command: BOGUS1\r\n  Type 'COM' to see valid commands.\r\n \r\n"},
      {81, "  No feasible solution found.\r\n \r\n"},
      {193, "  A solution is not available for this model.\r\n \r\n"}}},
    {"the terse setting prints no message", "SET TERSEO 3\nBOGUS\nQUIT\n", {}},
    {"a clean script", "MODEL:\nMAX = X;\nX <= 1;\nEND\nGO\nQUIT\n", {}},
};

TEST(ErrorsHost, EachMessageReachesTheCallbackOnceWithItsText) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    pZolmaEnv env = KXcreateEnvZlm();
    ASSERT_NE(env, nullptr);
    collecting = env;
    Messages got;
    ASSERT_EQ(KXsetCallbackErrorZlm(env, collect, &got), ZOLMA_OK);
    ASSERT_EQ(KXopenLogFileZlm(env, "errors.log"), ZOLMA_OK);
    EXPECT_EQ(KXexecuteScriptZlm(env, c.script), ZOLMA_OK);
    EXPECT_EQ(KXdeleteEnvZlm(env), ZOLMA_OK);
    ASSERT_EQ(got.size(), c.want.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k].first, c.want[k].first) << "message " << k;
      EXPECT_EQ(got[k].second, c.want[k].second) << "message " << k;
    }
  }
}

// A mistake in a command file that a script takes: its message arrives, and the
// script goes on after the file with its own next line.
TEST(ErrorsHost, AMistakeInACommandFileOfTheScript) {
  std::ofstream("commands.txt")
      << "BOGUS_IN_FILE\nMODEL:\nMAX = X;\nX <= 1;\nDATA:\n@POINTER(1) = X;\nENDDATA\nEND\n";
  pZolmaEnv env = KXcreateEnvZlm();
  ASSERT_NE(env, nullptr);
  collecting = env;
  Messages got;
  double x = -1;
  int index = 0;
  ASSERT_EQ(KXsetPointerZlm(env, &x, &index), ZOLMA_OK);
  ASSERT_EQ(KXsetCallbackErrorZlm(env, collect, &got), ZOLMA_OK);
  ASSERT_EQ(KXopenLogFileZlm(env, "errors.log"), ZOLMA_OK);
  EXPECT_EQ(KXexecuteScriptZlm(env, "TAKE commands.txt\nGO\nBOGUS_AFTER\nQUIT\n"), ZOLMA_OK);
  EXPECT_EQ(KXdeleteEnvZlm(env), ZOLMA_OK);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].first, 117);
  EXPECT_EQ(got[0].second.rfind("  Invalid command: BOGUS_IN_FILE\r\n", 0), 0u) << got[0].second;
  EXPECT_EQ(got[1].first, 117);
  EXPECT_EQ(got[1].second.rfind("  Invalid command: BOGUS_AFTER\r\n", 0), 0u) << got[1].second;
  EXPECT_EQ(x, 1.0);
}

// A node of the full device (the kernel's 1,7) in the test's own folder: it takes
// no writes, like the system's, but a writer that replaced it would replace only
// this node. Making one needs root; without it the case is skipped.
bool makeFullDevice(const char* path) {
  return ::mknod(path, S_IFCHR | 0600, makedev(1, 7)) == 0;
}

// A log that takes no writes is told to the host: a full device is refused when it
// is opened, and a log cut part way (a file size limit, as a full disk would) gives
// message 195 with the log's name once, on standard output and to the callback.
TEST(ErrorsHost, ALogThatCannotBeWrittenIsTold) {
  pZolmaEnv env = KXcreateEnvZlm();
  ASSERT_NE(env, nullptr);
  collecting = env;
  Messages got;
  ASSERT_EQ(KXsetCallbackErrorZlm(env, collect, &got), ZOLMA_OK);
  if (makeFullDevice("full")) {
    EXPECT_EQ(KXopenLogFileZlm(env, "full"), ZOLMA_ERR_LOG_OPEN);
  }
  ASSERT_EQ(KXopenLogFileZlm(env, "cut.log"), ZOLMA_OK);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const rlimit cut{100, saved.rlim_max};
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &cut), 0);
  const int rc = KXexecuteScriptZlm(env, "MODEL:\nMAX = X;\nX <= 1;\nEND\nGO\nQUIT\n");
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(rc, ZOLMA_OK);
  EXPECT_EQ(KXexecuteScriptZlm(env, "QUIT\n"), ZOLMA_OK);  // told once per log
  EXPECT_EQ(KXcloseLogFileZlm(env), ZOLMA_OK);
  EXPECT_EQ(KXdeleteEnvZlm(env), ZOLMA_OK);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, 195);
  EXPECT_EQ(got[0].second,
            "  An error occurred while attempting to write to a file.\r\n     cut.log\r\n \r\n");
}

}  // namespace
