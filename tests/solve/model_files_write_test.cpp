// dosmp_ on a loaded library model: the file appears complete or not at all, an old
// file survives a failed write, and a stochastic model's file set is all or nothing.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "reports/model_files.h"
#include "../solverapi/solver_fixture.h"

namespace zolma::solvertest {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ModelFilesWriteTest : public SolverFixture {
 protected:
  void SetUp() override {
    SolverFixture::SetUp();
    ASSERT_EQ(createmodel_(*st), 0);
    st->params.rcmpsn = 1;
    st->model.variableNameWidth = 1;
    st->model.rowNameWidth = 1;
    st->text.lineCount = 4;  // a model text exists
    st->model.variableCount = 2;
    st->model.rowCount = 3;
    st->solver.highestStage = -1;
    captureOutput();
  }
  std::size_t filesIn(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(path(folder)), fs::directory_iterator{}));
  }
};

TEST_F(ModelFilesWriteTest, TheLpFileOfTheTextbookModelIsWritten) {
  ASSERT_EQ(load(textbookLp()), 0);
  fs::create_directories(path("out"));
  dosmp_(ws, *st, path("out/m.lp"), kModelFileLp);
  EXPECT_EQ(output(), "");
  EXPECT_EQ(slurp(path("out/m.lp")),
            "\\Problem name: \n\nMaximize\n ROBJ: 3 C1 + 5 C2\nSubject To\n R1: 1 C1 <= 4\n"
            " R2: 2 C2 <= 12\n R3: 3 C1 + 2 C2 <= 18\nBounds\nEnd\n");
  EXPECT_EQ(filesIn("out"), 1u);
}

TEST_F(ModelFilesWriteTest, AFailedWriteKeepsTheOldFile) {
  ListModel m = textbookLp();
  m.rows[0] = {PVAR, 0, PVAR, 1, MULT, PNUM, 2, MINUS};  // x * y <= 4: no LP file
  ASSERT_EQ(load(m), 0);
  fs::create_directories(path("keep"));
  std::ofstream(path("keep/m.lp")) << "old\n";
  dosmp_(ws, *st, path("keep/m.lp"), kModelFileLp);
  EXPECT_NE(output().find("KXwriteLPFile"), std::string::npos) << output();
  EXPECT_EQ(slurp(path("keep/m.lp")), "old\n");
  EXPECT_EQ(filesIn("keep"), 1u);
}

// The library holds no stochastic data for this model, so its SMPS and SMPI writers
// fail: the set is all or nothing, and no file of it is left. An LP file has no place
// for stochastic data: refused before any file is touched.
TEST_F(ModelFilesWriteTest, AFailedStochasticSetLeavesNoFile) {
  ASSERT_EQ(load(textbookLp()), 0);
  st->solver.highestStage = 1;
  fs::create_directories(path("sp"));
  dosmp_(ws, *st, path("sp/plan.mps"), kModelFileMps);
  EXPECT_NE(output().find("KXwriteMPSFile"), std::string::npos) << output();
  dosmp_(ws, *st, path("sp/plan.mpi"), kModelFileMpi);
  EXPECT_NE(output().find("KXwriteMPIFile"), std::string::npos) << output();
  EXPECT_EQ(output().find("SP model written"), std::string::npos) << output();
  dosmp_(ws, *st, path("sp/plan.lp"), kModelFileLp);
  EXPECT_NE(output().find("Command not supported"), std::string::npos) << output();
  EXPECT_EQ(filesIn("sp"), 0u);
}

}  // namespace
}  // namespace zolma::solvertest
