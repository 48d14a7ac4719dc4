// Which rows set a column to a root (relaxed to col >= root): equalities of a column and
// a root of other columns, in either order, written with SQRT or ^ 0.5; no other row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../qorda/src/nlp_norm_rows.h"
#include "../../qorda/src/store.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace nlpfar3_root_rows_test {

using qtest::Nlp;

class RootRowsTest : public qtest::ModelFixture {};

TEST_F(RootRowsTest, WhatReadsAsARootRow) {
  struct Case {
    const char* row;
    char type;
    bool read;
    int col;
    bool colFirst;
  } cases[] = {
      {"x0 x1 1 - sqr x2 sqr + sqrt -", 'E', true, 0, true},    // D - SQRT(...)
      {"x1 sqr x2 sqr + sqrt x0 -", 'E', true, 0, false},       // SQRT(...) - D
      {"x0 x1 sqr x2 sqr + 0.5 ^ -", 'E', true, 0, true},       // a power 0.5
      {"x0 x1 sqr x2 sqr + 0.25 ^ -", 'E', false, -1, true},    // another power
      {"x0 x1 sqr x2 sqr + sqrt -", 'L', false, -1, true},      // not an equality
      {"x0 x0 sqr x1 sqr + sqrt -", 'E', false, -1, true},      // the root reads the column
      {"x0 x1 exp -", 'E', false, -1, true},                    // no root
      {"x0 2 * x1 sqr sqrt -", 'E', false, -1, true},           // a multiple of the column
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Nlp p;
    p.objective = "x0";
    p.nVars = 3;
    p.lower = {0.0, -1e30, -1e30};
    p.upper = {1e30, 1e30, 1e30};
    p.row(c.row, c.type);
    ASSERT_EQ(p.load(model), 0);
    const std::vector<qorda::RootRow> rows = qorda::rootRows(model->m);
    ASSERT_EQ(rows.size(), c.read ? 1u : 0u);
    if (!c.read) continue;
    EXPECT_EQ(rows[0].row, 0);
    EXPECT_EQ(rows[0].col, c.col);
    EXPECT_EQ(rows[0].colFirst, c.colFirst);
  }
}

}  // namespace nlpfar3_root_rows_test
