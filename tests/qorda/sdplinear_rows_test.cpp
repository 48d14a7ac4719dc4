// The linear rows of a semidefinite model as a proof of no point: each case's answer by
// hand. A matrix's diagonal counts at or above 0 (a trace held below 0 leaves no point,
// an off-diagonal entry so held does), sides of any size are proven in their own units,
// a reachable side is no proof, and a quadratic row is left out
// of the rows' proof.
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/opcodes.h"
#include "../../qorda/src/sdp_linear_rows.h"
#include "../../qorda/src/store.h"

namespace sdplinear_rows_test {

// Columns: M11, M21, M22 of a 2 x 2 matrix (free), weights W1, W2 in [0, 0.6].
enum { M11, M21, M22, W1, W2, kCols };

struct Row {
  std::map<int, double> coefs;
  char type;
  double rhs;
  double square = 0.0;  // a term square * W1^2 of a quadratic row
};

struct Case {
  const char* name;
  std::vector<Row> rows;
  bool matrix;  // the @POSD row over M11, M21, M22
  bool empty;   // by hand
};

std::vector<Case> cases() {
  const auto ret = [](double s, double target) {
    return std::vector<Row>{{{{W1, 1.0}, {W2, 1.0}}, 'E', 1.0},
                            {{{W1, s * 0.1402}, {W2, s * 0.1396}}, 'E', s * target}};
  };
  return {
      // M11 + M22 >= 0 on every semidefinite matrix.
      {"trace below 0", {{{{M11, 1.0}, {M22, 1.0}}, 'L', -1.0}}, true, true},
      {"trace below 0 without the matrix", {{{{M11, 1.0}, {M22, 1.0}}, 'L', -1.0}}, false, false},
      {"off-diagonal entry below 0", {{{{M21, 1.0}}, 'L', -1.0}}, true, false},
      // The largest return the caps allow is 0.6 * 0.1402 + 0.4 * 0.1396 = 0.13996.
      {"target out of reach, units 1", ret(1.0, 0.1446), true, true},
      {"target out of reach, units 1e-6", ret(1e-6, 0.1446), true, true},
      {"target out of reach, units 1e6", ret(1e6, 0.1446), true, true},
      {"target within reach (W1 = 0.5)", ret(1.0, 0.1399), true, false},
      {"tiny side out of reach", {{{{W1, 1.0}, {W2, 1.0}}, 'L', -1e-11}}, true, true},
      // W2 - W1^2 <= -0.1 holds at W1 = 0.6, W2 = 0; its linear part W2 <= -0.1 alone
      // would leave no point, so a quadratic row is no linear row.
      {"quadratic row", {{{{W2, 1.0}}, 'L', -0.1, -1.0}}, true, false},
  };
}

qorda::Model modelOf(const Case& c) {
  qorda::Model m;
  m.nVars = kCols;
  m.lower = {-1e30, -1e30, -1e30, 0.0, 0.0};
  m.upper = {1e30, 1e30, 1e30, 0.6, 0.6};
  m.code.push_back(0);  // the objective's list
  for (const Row& row : c.rows) {
    qorda::RowParts r;
    r.constant = -row.rhs;
    for (const auto& [col, coef] : row.coefs) {
      r.cols.push_back(col);
      r.coefs.push_back(coef);
    }
    if (row.square != 0.0) r.quad.push_back({W1, W1, row.square});
    m.rowBegin.push_back(static_cast<int>(m.code.size()));
    m.rowLength.push_back(1);
    m.code.push_back(0);
    m.rows.push_back(r);
    m.rowType.push_back(row.type);
  }
  if (c.matrix) {
    m.rowBegin.push_back(static_cast<int>(m.code.size()));
    const std::vector<int> posd = {qorda::OP_POSD, 2, 3, M11, 0, 0, M21, 1, 0, M22, 1, 1};
    m.code.insert(m.code.end(), posd.begin(), posd.end());
    m.rowLength.push_back(static_cast<int>(posd.size()));
    m.rows.emplace_back();
    m.rowType.push_back('E');
  }
  m.nCons = static_cast<int>(m.rows.size());
  return m;
}

TEST(SdplinearRows, NoPointOnlyWhereTheRowsProveIt) {
  for (const Case& c : cases()) {
    const qorda::Model m = modelOf(c);
    EXPECT_EQ(qorda::linearRowsEmpty(m, m.lower, m.upper), c.empty) << c.name;
  }
}

// The verdict replaces only a solve that ended without a proof or a point.
TEST(SdplinearRows, OnlyAnUnprovenSolveTakesTheVerdict) {
  const qorda::Model m = modelOf(cases()[0]);
  qorda::NlpOutcome unproven;
  unproven.rc = QORDA_ERR_NUMERIC;
  qorda::settleByLinearRows(m, unproven);
  EXPECT_EQ(unproven.rc, QORDA_OK);
  EXPECT_EQ(unproven.status, QORDA_STATUS_INFEASIBLE);
  qorda::NlpOutcome point;
  point.rc = QORDA_ERR_NUMERIC;
  point.status = QORDA_STATUS_FEASIBLE;
  point.feasible = true;
  qorda::settleByLinearRows(m, point);
  EXPECT_EQ(point.rc, QORDA_ERR_NUMERIC);
  EXPECT_EQ(point.status, QORDA_STATUS_FEASIBLE);
}

}  // namespace sdplinear_rows_test
