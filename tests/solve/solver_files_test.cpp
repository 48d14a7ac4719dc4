// Solver environment and model objects, the solver log file and the solver
// parameter file, with a real library environment.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../solverapi/solver_fixture.h"
#include "solve/solver_commands.h"

namespace zolma::solvertest {
namespace {

namespace fs = std::filesystem;

// Reads the whole file into a string. A file that cannot be opened also gives an empty string, so
// comparing with "" shows that nothing was logged but not that the file exists.
std::string slurp(const std::string& name) {
  std::ifstream f(name);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Fixture for the solver's objects and files. solveTextbook() makes the library produce log lines
// by optimising through the covers directly, without the solve step, and command() runs a command
// as if its line had been typed. The tests then compare the files on disk with the flags and names
// kept in st->solver, which outlast a single model.
class SolverFilesTest : public SolverFixture {
 protected:
  void solveTextbook() {
    ASSERT_EQ(load(textbookLp()), 0);
    int status = 0;
    ASSERT_EQ(_FKXOPTIMIZE(st->solver.handles.model, QORDA_METHOD_AUTO, status), 0);
  }

  // Runs a command whose rest of line is `rest`.
  void command(void (*cmd)(Workspace&, EnvState&), const std::string& line) {
    ConsoleState& c = st->con;
    // Both line buffers are blanked first so that nothing of an earlier, longer line remains
    // behind the new text. The copies below are not bounded, so the line must fit the buffers.
    std::fill(c.inputLine.begin(), c.inputLine.end(), ' ');
    std::fill(c.typedLine.begin(), c.typedLine.end(), ' ');
    std::copy(line.begin(), line.end(), c.inputLine.begin());
    std::copy(line.begin(), line.end(), c.typedLine.begin());
    c.lineLength = static_cast<int>(line.size());
    c.scanPos = 1;
    cmd(ws, *st);
  }
};

TEST_F(SolverFilesTest, LogNamedBeforeAnyModelIsCreatedWithTheNextModel) {
  const std::string log = path("solver.log");
  // Without a model the name is only remembered and 0 is returned; createmodel_ opens the file
  // later.
  EXPECT_EQ(savesolverlogfile_(*st, log.c_str()), 0);
  EXPECT_FALSE(fs::exists(log));
  ASSERT_EQ(createmodel_(*st), 0);
  EXPECT_TRUE(fs::exists(log));
}

TEST_F(SolverFilesTest, LogReceivesTheLibrarysLinesOneALineAndIsEmptiedPerRequest) {
  ASSERT_EQ(createmodel_(*st), 0);
  const std::string log = path("solver.log");
  ASSERT_EQ(savesolverlogfile_(*st, log.c_str()), 0);
  solveTextbook();
  const std::string first = slurp(log);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.back(), '\n');
  EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 1);
  // Erasing empties the file but leaves logging on, which the second solve proves by writing to it
  // again.
  erasesolverlog_(*st);
  EXPECT_EQ(slurp(log), "");
  solveTextbook();
  EXPECT_FALSE(slurp(log).empty());
}

TEST_F(SolverFilesTest, LogSwitchedOffDropsTheLines) {
  ASSERT_EQ(createmodel_(*st), 0);
  const std::string log = path("solver.log");
  ASSERT_EQ(savesolverlogfile_(*st, log.c_str()), 0);
  // An empty name switches logging off and clears both the flag and the stored name. The file was
  // opened before the solve, so any line still passed on would show up in it.
  EXPECT_EQ(savesolverlogfile_(*st, ""), 0);
  EXPECT_EQ(st->solver.solverLogFlag, 0);
  EXPECT_EQ(st->solver.solverLogName[0], '\0');
  solveTextbook();
  EXPECT_EQ(slurp(log), "");
}

TEST_F(SolverFilesTest, UnopenableLogFailsModelCreationSoftly) {
  const std::string bad = path("no/such/dir/solver.log");
  EXPECT_EQ(savesolverlogfile_(*st, bad.c_str()), 0);  // no model yet: nothing opened
  // Code 2 means that the model exists but its log could not be opened. The handle is usable and
  // the log flag stays set, so callers must not treat every nonzero result as a missing model.
  EXPECT_EQ(createmodel_(*st), 2);
  EXPECT_NE(st->solver.handles.model, nullptr);
  EXPECT_NE(st->solver.solverLogFlag, 0);
  // Only the first bad.size() characters are compared, so whatever follows the name in the error
  // text buffer does not matter.
  EXPECT_EQ(std::string(st->err.t2.data(), bad.size()), bad);
}

TEST_F(SolverFilesTest, SolverlogCommandReportsAnUnopenableFile) {
  ASSERT_EQ(createmodel_(*st), 0);
  captureOutput();
  const std::string bad = path("no/such/dir/Solver.log");
  command(dosolverlog_, "SOLVERLOG   " + bad);
  // The name stays stored although the file could not be opened, unlike the parameter file below,
  // where a bad name leaves the earlier one in place.
  EXPECT_STREQ(st->solver.solverLogName.data(), bad.c_str());  // case kept
  EXPECT_EQ(st->msg.lastMessage, 7);
  EXPECT_NE(output().find("Unable to open file:"), std::string::npos) << output();
}

TEST_F(SolverFilesTest, ParameterFileIsCreatedAndAnUnwritableNameIgnored) {
  ASSERT_EQ(createmodel_(*st), 0);
  const std::string par = path("solver.par");
  command(dosolverpar_, "SOLVERPAR " + par);
  EXPECT_TRUE(fs::exists(par));
  EXPECT_NE(st->solver.solverParFlag, 0);
  // The unwritable name still returns kTrue, so the result does not tell whether the name was
  // taken; the stored name does.
  EXPECT_EQ(savesolverparfile_(*st, path("no/such/dir/x.par").c_str()), kTrue);
  EXPECT_STREQ(st->solver.solverParName.data(), par.c_str());
  EXPECT_EQ(_FKXWRITEMODELPARAMETER(st->solver.handles.model, st->solver.solverParName.data()), 0);
  // The written file has one parameter per entry, as its number, its type and then the value.
  EXPECT_NE(slurp(par).find("1030 INT"), std::string::npos);
  savesolverparfile_(*st, "");
  EXPECT_EQ(st->solver.solverParFlag, 0);
}

// The return codes differ by function: createmodel_ gives 0 on success, while createqorda_ and
// deleteqorda_ give 1 when they did their work.
TEST_F(SolverFilesTest, ObjectsLifecycle) {
  ASSERT_EQ(createmodel_(*st), 0);
  void* first = st->solver.handles.model;
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(createmodel_(*st), 0);
  EXPECT_NE(st->solver.handles.model, nullptr);
  EXPECT_EQ(createqorda_(*st), 1);
  // A model belongs to its environment, so making a new environment drops the old model and clears
  // its handle.
  EXPECT_EQ(st->solver.handles.model, nullptr);
  EXPECT_EQ(deleteqorda_(*st), 1);
  EXPECT_EQ(st->solver.handles.env, nullptr);
  // A second deletion finds no environment and returns 0, so repeating the call does no harm.
  EXPECT_EQ(deleteqorda_(*st), 0);
}

}  // namespace
}  // namespace zolma::solvertest
