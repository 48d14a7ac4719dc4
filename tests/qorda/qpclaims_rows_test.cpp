// Rows held in their own size at a point: a row whose terms and right-hand side are all
// tiny there is held to a share of that size, a right-hand side of 0 among them. The
// table's verdicts are worked out by hand from the written coefficients.
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/nlp.h"
#include "../../qorda/src/store.h"

namespace qpclaims_rows_test {

struct RowCase {
  const char* name;
  std::vector<double> coefs;  // over X, Y
  double constant;            // the row is coefs . (X, Y) + constant (type) 0
  char type;
  std::vector<double> x;
  bool held;
};

std::vector<RowCase> rowCases() {
  return {
      // X - 1e-9 Y = 0 at Y = 5 needs X = 5e-9: X = 0 misses by all of the row's size 5e-9.
      {"zero side, missed by its whole size", {1.0, -1e-9}, 0.0, 'E', {0.0, 5.0}, false},
      {"zero side, met", {1.0, -1e-9}, 0.0, 'E', {5e-9, 5.0}, true},
      // Off by 1e-18 of a size 1e-8: a share of 1e-10, within 1e-7.
      {"zero side, met to rounding", {1.0, -1e-9}, 0.0, 'E', {5e-9 + 1e-18, 5.0}, true},
      // Off by 2e-15 of a size 1e-8: past the share of 1e-7 (1e-15).
      {"zero side, off past the share", {1.0, -1e-9}, 0.0, 'E', {5e-9 + 2e-15, 5.0}, false},
      {"zero side, '<=' slack", {1.0, -1e-9}, 0.0, 'L', {0.0, 5.0}, true},
      {"zero side, '>=' broken", {1.0, -1e-9}, 0.0, 'G', {0.0, 5.0}, false},
      {"zero side at the origin", {1.0, -1.0}, 0.0, 'E', {0.0, 0.0}, true},
      // Columns all near 0 (below 1e-5): the local solver's rounding, left to the checks
      // by coefficients (X = 0 at X = 2.4e-30; X - Y = 0 at 1e-9 and 1.1e-9).
      {"zero side, one column near 0", {1.0, 0.0}, 0.0, 'E', {2.4e-30, 0.0}, true},
      {"zero side, columns near 0", {1.0, -1.0}, 0.0, 'E', {1e-9, 1.1e-9}, true},
      // 1e-9 X = 0 at X = 5: small by its coefficient, missed.
      {"zero side, one column of size 5", {1e-9, 0.0}, 0.0, 'E', {5.0, 0.0}, false},
      // Terms of size 2 are beyond the small rows this test reads.
      {"zero side, large terms", {1.0, -1.0}, 0.0, 'E', {1.0, 1.0 + 1e-9}, true},
      // X = 1e-9: a side of its own, missed at X = 0 as before.
      {"small side, missed", {1.0, 0.0}, -1e-9, 'E', {0.0, 0.0}, false},
      {"small side, met", {1.0, 0.0}, -1e-9, 'E', {1e-9, 0.0}, true},
  };
}

qorda::Model oneRow(const RowCase& c) {
  qorda::Model m;
  m.nVars = 2;
  m.nCons = 1;
  qorda::RowParts r;
  r.constant = c.constant;
  for (int j = 0; j < 2; ++j)
    if (c.coefs[static_cast<size_t>(j)] != 0.0) {
      r.cols.push_back(j);
      r.coefs.push_back(c.coefs[static_cast<size_t>(j)]);
    }
  m.rows.push_back(r);
  m.rowType.push_back(c.type);
  return m;
}

TEST(QpClaimsRowsTest, RowsHeldInTheirOwnSize) {
  for (const RowCase& c : rowCases()) {
    const qorda::Model m = oneRow(c);
    EXPECT_EQ(qorda::rowsHoldInOwnSize(m, c.x, 1e-7), c.held) << c.name;
    EXPECT_EQ(qorda::rowMissedInOwnSize(m, c.x, 1e-7), c.held ? -1 : 0) << c.name;
  }
}

}  // namespace qpclaims_rows_test
