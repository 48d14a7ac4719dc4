// Loading without a second copy at once: a caller's instruction list is analysed where
// it lies and copied afterwards, and the operands of a long list take their room once.
// The lists read back word for word, the quadratic terms are the hand ones, a list the
// analysis refuses leaves no model, and a load interrupted by the progress callback
// leaves none either.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../../qorda/src/list_spans.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace memory_load_test {

struct Words {
  std::vector<int> code, rowBegin, rowLength;
  std::vector<double> numbers;
  int objBegin = 0, objLength = 0;
};

Words wordsOf(const std::string& objective, const std::vector<std::string>& rows) {
  Words w;
  qtest::appendRpn(objective, w.code, w.numbers);
  w.objLength = static_cast<int>(w.code.size());
  for (const std::string& r : rows) {
    w.rowBegin.push_back(static_cast<int>(w.code.size()));
    qtest::appendRpn(r, w.code, w.numbers);
    w.rowLength.push_back(static_cast<int>(w.code.size()) - w.rowBegin.back());
  }
  return w;
}

int load(KXmodel m, const Words& w, int nVars, const std::vector<char>& types) {
  const int sense = 1;
  const std::vector<double> lower(static_cast<size_t>(nVars), -10.0), upper(static_cast<size_t>(nVars), 10.0);
  return KXloadNLPCode(m, static_cast<int>(types.size()), 1, nVars, static_cast<int>(w.numbers.size()), &sense,
                       types.data(), nullptr, w.code.empty() ? nullptr : w.code.data(),
                       static_cast<int>(w.code.size()), nullptr, w.numbers.data(), nullptr, &w.objBegin,
                       &w.objLength, w.rowBegin.data(), w.rowLength.data(), lower.data(), upper.data());
}

struct QTermHand {
  int row, a, b;
  double coef;
};

struct LoadCase {
  std::string objective;
  std::vector<std::string> rows;
  std::vector<QTermHand> quad;  // as KXgetQCData lists them (row -1: the objective)
};

// Objective and rows of linear, quadratic and general terms; their quadratic terms by hand.
std::vector<LoadCase> loadCases() {
  return {
      {"x0 x1 * 3 * x2 sqr +", {"x0 x1 + 1 -", "x2 exp x0 -"}, {{-1, 0, 1, 3.0}, {-1, 2, 2, 1.0}}},
      {"x0 2 *", {"x1 x1 * 2 * x2 -", "x0 x2 * 4 -"}, {{0, 1, 1, 2.0}, {1, 0, 2, 1.0}}},
      {"x0 ln x1 +", {"x0 x1 + x2 + 3 -"}, {}},
  };
}

using MemoryLoadTest = qtest::ModelFixture;

// The words and rows the library holds (0 and 0 for no model).
std::pair<int, int> heldCounts(KXmodel m) {
  int words = -1, rows = -1;
  EXPECT_EQ(KXgetInfo(m, QORDA_INFO_INSTRUCT_LENGTH, &words), QORDA_OK);
  EXPECT_EQ(KXgetInfo(m, QORDA_INFO_ROWS, &rows), QORDA_OK);
  return {words, rows};
}

TEST_F(MemoryLoadTest, HeldListReadsBackWordForWordWithItsTerms) {
  for (const LoadCase& c : loadCases()) {
    SCOPED_TRACE(c.objective);
    const Words w = wordsOf(c.objective, c.rows);
    const Words kept = w;
    const std::vector<char> types(c.rows.size(), 'L');
    ASSERT_EQ(load(model, w, 3, types), QORDA_OK);
    EXPECT_EQ(w.code, kept.code);  // the caller's list is read, never written
    std::vector<int> code(w.code.size() + 1, -7);
    ASSERT_EQ(KXgetInstruct(model, nullptr, nullptr, nullptr, code.data(), nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr),
              QORDA_OK);
    EXPECT_EQ(code.back(), -7);
    code.pop_back();
    EXPECT_EQ(code, w.code);
    const size_t n = c.quad.size();
    std::vector<int> row(n + 1), a(n + 1), b(n + 1);
    std::vector<double> coef(n + 1);
    ASSERT_EQ(KXgetQCData(model, row.data(), a.data(), b.data(), coef.data()), QORDA_OK);
    for (size_t k = 0; k < n; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(row[k], c.quad[k].row);
      EXPECT_EQ(a[k], c.quad[k].a);
      EXPECT_EQ(b[k], c.quad[k].b);
      EXPECT_DOUBLE_EQ(coef[k], c.quad[k].coef);
    }
  }
}

// A list the analysis refuses (an operator short of operands, a column past the last)
// leaves no model and names its row; the same handle then loads a good model whole.
TEST_F(MemoryLoadTest, RefusedListLeavesNoModel) {
  const std::vector<std::pair<std::vector<std::string>, int>> bad = {{{"x0 1 -", "x1 +"}, 1}, {{"x7 1 -"}, 0}};
  for (const auto& [rows, errorRow] : bad) {
    SCOPED_TRACE(rows.back());
    const Words w = wordsOf("x0 x1 *", rows);
    EXPECT_NE(load(model, w, 3, std::vector<char>(rows.size(), 'L')), QORDA_OK);
    EXPECT_EQ(heldCounts(model), std::make_pair(0, 0));
    int row = -5;
    ASSERT_EQ(KXgetErrorRowIndex(model, &row), QORDA_OK);
    EXPECT_EQ(row, errorRow);
    const Words good = wordsOf("x0 x1 * x2 +", {"x0 x1 + 1 -"});
    ASSERT_EQ(load(model, good, 3, {'L'}), QORDA_OK);
    std::vector<int> code(good.code.size());
    ASSERT_EQ(KXgetInstruct(model, nullptr, nullptr, nullptr, code.data(), nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr),
              QORDA_OK);
    EXPECT_EQ(code, good.code);
  }
}

// The progress callback stops a load among its rows: no model is left loaded.
TEST_F(MemoryLoadTest, LoadStoppedAmongRowsLeavesNoModel) {
  std::vector<std::string> rows(9000, "x0 x1 * x2 + 1 -");
  const Words w = wordsOf("x0 x1 *", rows);
  struct Seen {
    int calls = 0;
  } seen;
  auto stop = [](KXmodel, int location, void* data) {
    if (location != QORDA_LOC_LOAD_ROWS) return 0;
    ++static_cast<Seen*>(data)->calls;
    return 1;
  };
  ASSERT_EQ(KXsetCallback(model, stop, &seen), QORDA_OK);
  EXPECT_EQ(load(model, w, 3, std::vector<char>(rows.size(), 'L')), QORDA_ERR_INTERRUPTED);
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(heldCounts(model), std::make_pair(0, 0));
}

// The operands of a list take their room at once: as many as the list holds, with its
// markers, no-ops, counted operators and random variables skipped or read as the
// reading does.
TEST_F(MemoryLoadTest, OperandsTakeTheirRoomOnce) {
  const std::vector<std::pair<std::string, size_t>> lists = {
      {"x0 x1 - 2 ^ 10 * x1 x2 - sqr +", 12},
      {"#1070:5 x0 #1000 x1 + #1000 3 *", 5},
      {"x0 x1 x2 #1058:3 x0 #1057:2", 6},
      {"#1092:4 x0 * 1 +", 5},
  };
  for (const auto& [text, count] : lists) {
    SCOPED_TRACE(text);
    std::vector<int> code;
    std::vector<double> numbers;
    qtest::appendRpn(text, code, numbers);
    std::vector<qorda::Span> spans;
    ASSERT_TRUE(qorda::readSpans(code.data(), static_cast<int>(code.size()), spans));
    EXPECT_EQ(spans.size(), count);
    EXPECT_EQ(spans.capacity(), spans.size());
  }
}

}  // namespace memory_load_test
