// APISET overrides: the list, its sending after QORDA.PAR, and the dialogue.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "solver_fixture.h"
#include "solverapi/apiset.h"

namespace zolma::solvertest {
namespace {

// Fixture for the parameter overrides. store() and the dialogue both fill the list
// st->solver.apiOverrides, passapisetparams_ sends the list to the library model, and modelInt and
// modelDouble read back what the model really holds. The change flag beside the list records that
// there is something new to send. Output is captured from the start, because many of the checks
// are on messages.
class ApisetTest : public SolverFixture {
 protected:
  void SetUp() override {
    SolverFixture::SetUp();
    ASSERT_EQ(createmodel_(*st), 0);
    // Cleared so that a message number seen later was set by the test and not by creating the
    // model.
    st->msg.lastMessage = 0;
    captureOutput();
  }

  // Type 0 is an integer parameter and type 1 a double; the value travels as a double in both
  // cases.
  void store(int id, int type, double value) {
    int status = -1;
    storeapiparam_(ws, *st, id, type, value, status);
    ASSERT_EQ(status, 0);
  }

  // Runs the dialogue on the given input lines (the command word first).
  void dialogue(const std::string& commandLine, const std::string& script) {
    in_ = std::tmpfile();
    std::fputs(script.c_str(), in_);
    // Needed between writing and reading on one stream, and it puts the first reply next.
    std::rewind(in_);
    ConsoleState& c = st->con;
    // The temporary file stands in for the console both as the only entry of the input stack and
    // as the current input.
    c.takeDepth = 1;
    c.takeStack[0] = in_;
    c.currentInput = in_;
    std::fill(c.inputLine.begin(), c.inputLine.end(), ' ');
    std::copy(commandLine.begin(), commandLine.end(), c.inputLine.begin());
    std::copy(commandLine.begin(), commandLine.end(), c.typedLine.begin());
    c.lineLength = static_cast<int>(commandLine.size());
    c.scanPos = 1;
    apisetDialogue(ws, *st);
  }

  std::FILE* in_ = nullptr;
};

// The second store for 5319 replaces the entry in place: it keeps its first position in the
// listing while its type changes from int to double.
TEST_F(ApisetTest, StoringAnIdTwiceKeepsOneEntryWithTheLastTypeAndValue) {
  store(5319, 0, 3);
  store(5305, 1, 1e-4);
  // Reset so that the nonzero flag below can only come from the replacing store.
  st->solver.apiOverridesChanged = 0;
  store(5319, 1, 2.5);
  EXPECT_EQ(st->solver.apiOverrides.count, 2);
  EXPECT_NE(st->solver.apiOverridesChanged, 0);
  dispapiparams_(ws, *st);
  EXPECT_EQ(output(),
            " Custom Qorda API Parameter Settings:\n"
            " \n"
            "   Index    Type           Value\n"
            "     5319    double       2.50000\n"
            "     5305    double       1.00000E-04\n");
}

TEST_F(ApisetTest, ClearingEmptiesTheList) {
  store(5319, 0, 3);
  st->solver.apiOverridesChanged = 0;
  clearapiparams_(*st);
  EXPECT_EQ(st->solver.apiOverrides.count, 0);
  EXPECT_EQ(st->solver.apiOverrides.block, 0);
  // Clearing is a change too, so the flag is raised even though no entry is left.
  EXPECT_NE(st->solver.apiOverridesChanged, 0);
  dispapiparams_(ws, *st);
  EXPECT_EQ(output(), "");
}

TEST_F(ApisetTest, OverridesArriveInTheModel) {
  store(5319, 0, 7);
  store(5305, 1, 2e-5);
  passapisetparams_(ws, *st);
  EXPECT_EQ(modelInt(5319), 7);
  EXPECT_DOUBLE_EQ(modelDouble(5305), 2e-5);
  EXPECT_NE(st->msg.lastMessage, 191);
}

// An override is offered to more than one parameter scope, and a message appears only when none
// accepts it. The refused 99999 does not stop the loop: 5319, stored last, still reaches the
// model.
TEST_F(ApisetTest, AnIdNoScopeTakesIsReportedAndTheRestStillSent) {
  store(99999, 0, 1);
  store(6601, 0, 4);  // taken by the stochastic scope only: no message
  store(5319, 0, 2);
  passapisetparams_(ws, *st);
  const std::string out = output();
  EXPECT_NE(out.find("Unable to set Qorda API parameter:"), std::string::npos);
  EXPECT_NE(out.find("99999"), std::string::npos);
  EXPECT_NE(out.find("KXsetIntParameter"), std::string::npos);
  EXPECT_EQ(out.find("6601"), std::string::npos);
  EXPECT_EQ(modelInt(5319), 2);
}

TEST_F(ApisetTest, ParameterFileIsReadFirstAndOverridesWin) {
  const auto cwd = std::filesystem::current_path();
  // The parameter file is looked for in the current directory, so the test moves into its own one
  // and goes back before checking.
  std::filesystem::current_path(dir_);
  // The unnamed stream closes at the end of this statement, so the file is complete before it is
  // read.
  std::ofstream(kApiParFile) << "5304 INT 2\n5319 INT 1\n";
  store(5319, 0, 6);
  passapisetparams_(ws, *st);
  // Nothing changed since the first call, so the reading message must not appear twice.
  passapisetparams_(ws, *st);
  std::filesystem::current_path(cwd);
  EXPECT_EQ(modelInt(5304), 2);
  // The file sets 5319 to 1 and the override sent after it sets 6; the other order would leave 1.
  EXPECT_EQ(modelInt(5319), 6);
  EXPECT_EQ(output(), " Reading API parameters from: QORDA.PAR\n");  // once per request
}

TEST_F(ApisetTest, ParameterFileIsReadSilentlyAtTerseOutput) {
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  std::ofstream(kApiParFile) << "5304 INT 3\n";
  // At this level only the message disappears; the value 3 from the file still arrives.
  st->params.terseo = 2;
  passapisetparams_(ws, *st);
  std::filesystem::current_path(cwd);
  EXPECT_EQ(modelInt(5304), 3);
  EXPECT_EQ(output(), "");
}

TEST_F(ApisetTest, DialogueRepeatsEachQuestionUntilTheReplyIsValid) {
  // The first four replies fail as an index: zero, negative, fractional and not a number. 5409
  // passes, LONG fails as a type, and 7.5 fails as the value of an INT before 3 is taken.
  dialogue("APISET", "0\n-5\n2.5\nFOO\n5409\nLONG\nINT\n7.5\n3\n");
  const std::string out = output();
  std::size_t at = 0;
  for (const char* expected :
       {"Invalid API parameter index.", "Invalid API parameter index.",
        "Invalid API parameter index.", "Invalid API parameter index.",
        "Invalid API parameter type.", "Invalid API parameter value.",
        " Custom Qorda API Parameter Settings:", "     5409    int                3"}) {
    at = out.find(expected, at);
    ASSERT_NE(at, std::string::npos) << expected << "\n" << out;
    // Moving past the start of each match makes the four equal index messages count as four
    // separate ones, in order.
    at += 1;
  }
  EXPECT_EQ(st->solver.apiOverrides.count, 1);
}

TEST_F(ApisetTest, DialogueTakesRepliesFromTheCommandLine) {
  // With the replies on the command line the script can be empty. 3E10 does not fit an int, and
  // the listing shows it limited to 2147483640.
  dialogue("APISET 3E10 DOUBLE -7.5", "");
  dispapiparams_(ws, *st);
  EXPECT_NE(output().find("2147483640    double      -7.50000"), std::string::npos) << output();
}

TEST_F(ApisetTest, EmptyReplyAbandonsTheCommandWithoutStoring) {
  // The empty line answers the type question, so the index already given is dropped as well.
  dialogue("APISET", "5409\n\n");
  EXPECT_EQ(st->solver.apiOverrides.count, 0);
}

TEST_F(ApisetTest, DefaultRestoresEvenAnEmptyList) {
  dialogue("APISET", "DEFAULT\n");
  EXPECT_EQ(output(), " \n Default Qorda API parameter values restored.\n \n");
}

}  // namespace
}  // namespace zolma::solvertest
