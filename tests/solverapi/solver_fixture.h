// A session state with its own Workspace, a real solver library environment and
// model, small instruction-list models, and output captured in a file.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "frontend/session.h"
#include "core/mem.h"
#include "solverapi/qapicov.h"
#include "solverapi/solver_objects.h"

namespace zolma::solvertest {

// The lists are in postfix order. PNUM and PVAR are each followed by an index counted from 0; the
// operators take their operands from what came before.
inline constexpr int PNUM = 1062, PVAR = 1063, PLUS = 1001, MINUS = 1002, MULT = 1003,
                     EXP = 1030;

// A model in instruction lists: the objective's list and one list per row;
// PNUM operands index `numbers`.
struct ListModel {
  int columns = 0;
  // 1 minimises and -1 maximises.
  int sense = 1;
  std::vector<int> objective;
  // Each list computes the left side minus the right side, and the row's letter in rowTypes
  // compares that with zero: x <= 4 is written as x - 4 with type L.
  std::vector<std::vector<int>> rows;
  std::string rowTypes;
  std::vector<double> numbers;
  std::string varTypes;  // empty: all continuous
};

// SetUp creates only the library environment. A derived fixture must call createmodel_ before it
// uses load, modelInt or modelDouble, which all work on the model handle.
class SolverFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // About a million 32-bit words. ws.base points into this vector, so it must not be resized
    // afterwards.
    words_.assign(1 << 20, 0);
    ws.base = words_.data();
    ws.words = static_cast<std::int64_t>(words_.size());
    st = std::make_unique<EnvState>();
    init_(*st);
    st->mem.handleCapacity = 2000;
    intmem_(ws, *st);
    st->mem.workspaceBase = ws.base;
    // Success is 1 here, whereas createmodel_ reports success with 0.
    ASSERT_EQ(createqorda_(*st), 1);
    dir_ = std::filesystem::temp_directory_path() /
           ("zolma_solverlink_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The name of a parameterised test contains a slash, which makes a nested path, so the parent
    // directory has to be created too.
    std::filesystem::create_directories(dir_);
  }

  void TearDown() override {
    if (out_) std::fclose(out_);
    deleteqorda_(*st);
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of TearDown.
    std::filesystem::remove_all(dir_, ec);
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // Sends the current and terminal output to a file read back by output().
  void captureOutput() {
    // A temporary file of the C library, which disappears when TearDown closes it.
    out_ = std::tmpfile();
    st->con.currentOutput = out_;
    st->con.terminalOutput = out_;
  }

  // Needs captureOutput first, as out_ is null until then. It reads from the start of the file, so
  // a second call returns the earlier text again.
  std::string output() {
    std::fflush(out_);
    std::rewind(out_);
    std::string s;
    // c is an int so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(out_)) != EOF;) s.push_back(static_cast<char>(c));
    return s;
  }

  // Joins the objective and the rows into one code array and passes the library the start and
  // length of each list. For textbookLp the objective takes 11 entries, so the rows start at 11,
  // 16 and 24 and the array has 38. The library's return code is handed back unchecked.
  int load(const ListModel& m) {
    std::vector<int> code = m.objective;
    const int objBegin = 0, objLength = static_cast<int>(m.objective.size());
    std::vector<int> begin, length;
    for (const auto& r : m.rows) {
      // The start must be taken before the row is appended, while the size is still the row's
      // first position.
      begin.push_back(static_cast<int>(code.size()));
      length.push_back(static_cast<int>(r.size()));
      code.insert(code.end(), r.begin(), r.end());
    }
    const int nCons = static_cast<int>(m.rows.size()), nObjs = 1, nNumbers = static_cast<int>(m.numbers.size());
    const int codeLength = static_cast<int>(code.size()), zero = 0;
    return _FKXLOADNLPCODE(st->solver.handles.model, nCons, nObjs, m.columns, nNumbers, &m.sense,
                           m.rowTypes.c_str(), m.varTypes.empty() ? nullptr : m.varTypes.c_str(),
                           code.data(), codeLength, zero, nullptr, m.numbers.data(), zero,
                           nullptr, &objBegin, &objLength, begin.data(), length.data(), nullptr,
                           nullptr);
  }

  // max 3x + 5y  s.t.  x <= 4, 2y <= 12, 3x + 2y <= 18  (x = 2, y = 6, objective 36)
  static ListModel textbookLp() {
    ListModel m;
    m.columns = 2;
    m.sense = -1;
    // Numbers are shared between lists: index 0 serves the objective and the third row, index 3
    // the second and third rows. Index 4 is used only by 2y <= 12, so a test can change that limit
    // alone.
    m.numbers = {3, 5, 4, 2, 12, 18};
    m.objective = {PNUM, 0, PVAR, 0, MULT, PNUM, 1, PVAR, 1, MULT, PLUS};
    m.rows = {{PVAR, 0, PNUM, 2, MINUS},
              {PNUM, 3, PVAR, 1, MULT, PNUM, 4, MINUS},
              {PNUM, 0, PVAR, 0, MULT, PNUM, 3, PVAR, 1, MULT, PLUS, PNUM, 5, MINUS}};
    m.rowTypes = "LLL";
    return m;
  }

  int modelInt(int id) {
    // An unlikely value that stands out if the read fails; the failed expectation does not end the
    // test.
    int v = -12345;
    EXPECT_EQ(KXgetModelIntParameter(static_cast<KXmodel>(st->solver.handles.model), id, &v), 0)
        << id;
    return v;
  }

  double modelDouble(int id) {
    double v = -12345.0;
    EXPECT_EQ(KXgetModelDouParameter(static_cast<KXmodel>(st->solver.handles.model), id, &v), 0)
        << id;
    return v;
  }

  BlockHandle ints(const std::vector<std::int32_t>& v) {
    BlockHandle h = 0;
    std::int64_t n = static_cast<std::int64_t>(v.size());
    int status = 0;
    setblk_(ws, *st, 2, n, h, status);
    EXPECT_EQ(status, 0);
    // Block elements count from 1, the vector from 0, hence k + 1.
    for (std::size_t k = 0; k < v.size(); ++k) _IPUT(blockBase(ws, *st, h), k + 1, v[k]);
    return h;
  }
  BlockHandle doubles(std::size_t n) {
    BlockHandle h = 0;
    std::int64_t count = static_cast<std::int64_t>(n);
    int status = 0;
    setblk_(ws, *st, 6, count, h, status);
    EXPECT_EQ(status, 0);
    // The filler -99 shows which entries the code under test never wrote.
    for (std::size_t k = 1; k <= n; ++k) _DPUT(blockBase(ws, *st, h), k, -99.0);
    return h;
  }
  double at(BlockHandle h, std::int64_t k) {
    double v = 0.0;
    _DGET(blockBase(ws, *st, h), k, v);
    return v;
  }

  // The bookkeeping of a model with `columns` variables and an objective row 1
  // (kind: +2 maximise, -2 minimise) followed by `rows` constraints, nothing
  // solved out, rows and variables in their own order.
  void describe(int columns, int rows, int objectiveKind, int integers = 0) {
    // With 3 constraints the total is 4: the row order is 1, 2, 3, 4 and the kinds are
    // objectiveKind, 1, 1, 1.
    const int total = rows + 1;
    std::vector<std::int32_t> order, kinds(static_cast<std::size_t>(total), 1), vars;
    for (int r = 1; r <= total; ++r) order.push_back(r);
    kinds[0] = objectiveKind;
    for (int j = 1; j <= columns; ++j) vars.push_back(j);
    RowArrays& ra = st->model.rows;
    ra.rowMap = ints(order);
    // A second call, not a copied handle, so that the two row arrays have blocks of their own.
    ra.rowInt4 = ints(order);
    ra.signCode = ints(kinds);
    ra.slack = doubles(static_cast<std::size_t>(total));
    ra.dual = doubles(static_cast<std::size_t>(total));
    st->model.rowCount = total;
    st->gen.variableOrder = ints(vars);
    st->gen.variablePosition = ints(vars);
    st->gen.orderCapacity = columns;
    st->gen.objectiveRow = 1;
    st->model.vars.value = doubles(static_cast<std::size_t>(columns));
    st->model.vars.reducedCost = doubles(static_cast<std::size_t>(columns));
    st->model.variableCount = columns;
    ScalarModel& sm = st->gen.scalar;
    sm.columnCount = columns;
    sm.figures.generatedColumnCount = columns;
    sm.figures.generatedRowCount = rows + 1;
    sm.figures.integerVariableCount = integers;
  }

  std::vector<std::int32_t> words_;
  Workspace ws;
  std::unique_ptr<EnvState> st;
  std::filesystem::path dir_;
  std::FILE* out_ = nullptr;
};

}  // namespace zolma::solvertest
