// Charts through the embedding interface: libzolma draws none. Its compiler
// refuses every chart statement with message 332, and no file is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "zolma.h"

namespace {

// Runs one script in an environment of its own and returns the whole log. The script's result is
// not looked at: the caller judges by the text.
std::string runLogged(const std::string& script) {
  pZolmaEnv env = KXcreateEnvZlm();
  EXPECT_NE(env, nullptr);
  EXPECT_EQ(KXopenLogFileZlm(env, "session.log"), ZOLMA_OK);
  KXexecuteScriptZlm(env, script.c_str());
  // The log is closed before it is read back, so that no text is still waiting in a buffer.
  EXPECT_EQ(KXcloseLogFileZlm(env), ZOLMA_OK);
  KXdeleteEnvZlm(env);
  std::ifstream in("session.log");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(EmbedCharts, EveryChartStatementIsRefused) {
  for (const char* statement :
       {"@CHART( V, 'BAR', 'Refused');", "@CHARTBAR( 'Refused', 'x', 'y', 'l', V);",
        "@CHARTPCURVE( 'Refused', , , P, X, 0, 1, 'l', Y);"}) {
    SCOPED_TRACE(statement);
    // The model defines the attribute V and the procedure P that the statements name, so that the
    // refusal is not hidden by a complaint about an unknown name.
    const std::string log = runLogged(
        std::string("MODEL:\nSETS:\n S /1..3/: V;\nENDSETS\nDATA:\n V = 1 2 3;\nENDDATA\n"
                    "PROCEDURE P:\n Y = X;\nENDPROCEDURE\nCALC:\n") +
        statement + "\nENDCALC\nEND\nGO\nQUIT\n");
    EXPECT_NE(log.find("@CHART functions not supported in ZOLMA API."), std::string::npos)
        << log;
    EXPECT_FALSE(std::filesystem::exists("Refused.svg"));
  }
}

}  // namespace
