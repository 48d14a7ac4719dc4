// The test of a Farkas certificate on a semidefinite model's own rows, each case's
// answer by hand: a certificate holds only where its combination of the rows is 0 on
// every column free on a side (to the rounding of its terms), its multipliers have the
// signs of their rows, and the combination's constant lies below 0 over the box.
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/opcodes.h"
#include "../../qorda/src/sdp_farkas.h"
#include "../../qorda/src/store.h"

namespace sdpinfeas_farkas_test {

struct Row {
  std::map<int, double> coefs;
  char type;
  double rhs;
};

// rows, then one @POSD row per matrix (its places (r, c), one column each).
qorda::Model modelOf(int nVars, const std::vector<Row>& rows,
                     const std::vector<std::vector<int>>& matrices) {
  qorda::Model m;
  m.nVars = nVars;
  m.lower.assign(nVars, -1e30);
  m.upper.assign(nVars, 1e30);
  m.code.push_back(0);  // the objective's list
  for (const Row& row : rows) {
    qorda::RowParts r;
    r.constant = -row.rhs;
    for (const auto& [col, coef] : row.coefs) {
      r.cols.push_back(col);
      r.coefs.push_back(coef);
    }
    m.rowBegin.push_back(static_cast<int>(m.code.size()));
    m.rowLength.push_back(1);
    m.code.push_back(0);
    m.rows.push_back(r);
    m.rowType.push_back(row.type);
  }
  for (const std::vector<int>& posd : matrices) {
    m.rowBegin.push_back(static_cast<int>(m.code.size()));
    m.code.insert(m.code.end(), posd.begin(), posd.end());
    m.rowLength.push_back(static_cast<int>(posd.size()));
    m.rows.emplace_back();
    m.rowType.push_back('E');
  }
  m.nCons = static_cast<int>(m.rows.size());
  return m;
}

// S + A'P + PA = r I for A = [0.4, 0.2; 1.4, -0.8] (A v = 0.6 v, v = (1, 1)).
enum { P11, P21, P22, S11, S21, S22, kLyapunovCols };

qorda::Model lyapunov(double r) {
  return modelOf(kLyapunovCols,
                 {{{{S11, 1.0}, {P11, 0.8}, {P21, 2.8}}, 'E', r},
                  {{{S21, 1.0}, {P11, 0.2}, {P21, -0.4}, {P22, 1.4}}, 'E', 0.0},
                  {{{S22, 1.0}, {P21, 0.4}, {P22, -1.6}}, 'E', r}},
                 {{qorda::OP_POSD, 2, 3, P11, 0, 0, P21, 1, 0, P22, 1, 1},
                  {qorda::OP_POSD, 2, 3, S11, 0, 0, S21, 1, 0, S22, 1, 1}});
}

// -(LY11 + 2 LY21 + LY22) + v v' . S + pWeight v v' . P: 0 on every column when
// pWeight is 1.2 (to the rounding of 0.8 + 2 x 0.2 against 1.2), with the constant
// 2 r.
qorda::FarkasCertificate lyapunovCertificate(double pWeight) {
  qorda::FarkasCertificate c;
  c.u = {-1.0, -2.0, -1.0, 0.0, 0.0};
  c.posdRows = {3, 4};
  c.v = {{1.0, 1.0}, {1.0, 1.0}};
  c.rank = {1, 1};
  c.weight = {pWeight, 1.0};
  return c;
}

TEST(SdpinfeasFarkas, UnstableLyapunovRowsAreEmpty) {
  const qorda::Model m = lyapunov(-1.0);
  EXPECT_TRUE(qorda::farkasHolds(m, m.lower, m.upper, lyapunovCertificate(1.2)));
  // A column's coefficient left at 0.1 on a free column is no proof.
  EXPECT_FALSE(qorda::farkasHolds(m, m.lower, m.upper, lyapunovCertificate(1.3)));
  // The feasible twin (its point P = S = 0): the same combination has constant 0.
  const qorda::Model twin = lyapunov(0.0);
  EXPECT_FALSE(qorda::farkasHolds(twin, twin.lower, twin.upper, lyapunovCertificate(1.2)));
}

// X11 <= 1, X22 <= 1, X21 >= low with X = [X11, X21; X21, X22] semidefinite: empty for
// low > 1, since X11 - 2 X21 + X22 = (1, -1) X (1, -1)' >= 0.
enum { X11, X21, X22, kBoxCols };

qorda::Model capped(double low) {
  return modelOf(kBoxCols, {{{{X11, 1.0}}, 'L', 1.0}, {{{X22, 1.0}}, 'L', 1.0}, {{{X21, 1.0}}, 'G', low}},
                 {{qorda::OP_POSD, 2, 3, X11, 0, 0, X21, 1, 0, X22, 1, 1}});
}

qorda::FarkasCertificate cappedCertificate(double u1) {
  qorda::FarkasCertificate c;
  c.u = {u1, -1.0, 2.0, 0.0};
  c.posdRows = {3};
  c.v = {{1.0, -1.0}};
  c.rank = {1};
  c.weight = {1.0};
  return c;
}

TEST(SdpinfeasFarkas, RowsMultipliersKeepTheirSigns) {
  const qorda::Model m = capped(1.5);
  EXPECT_TRUE(qorda::farkasHolds(m, m.lower, m.upper, cappedCertificate(-1.0)));
  // An 'L' row taken with a multiplier above 0 proves nothing.
  EXPECT_FALSE(qorda::farkasHolds(m, m.lower, m.upper, cappedCertificate(1.0)));
  // X21 >= 1 keeps the point X = [1, 1; 1, 1], on the cone's face: the combination's
  // constant is 0 there.
  const qorda::Model face = capped(1.0);
  EXPECT_FALSE(qorda::farkasHolds(face, face.lower, face.upper, cappedCertificate(-1.0)));
}

// The certificate's matrix must be a factor of the model's order and finite.
TEST(SdpinfeasFarkas, MalformedCertificatesProveNothing) {
  const qorda::Model m = capped(1.5);
  qorda::FarkasCertificate c = cappedCertificate(-1.0);
  c.v = {{1.0, -1.0, 0.0}};
  EXPECT_FALSE(qorda::farkasHolds(m, m.lower, m.upper, c));
  c = cappedCertificate(-1.0);
  c.weight = {-1.0};
  EXPECT_FALSE(qorda::farkasHolds(m, m.lower, m.upper, c));
  c = cappedCertificate(-1.0);
  c.u.pop_back();
  EXPECT_FALSE(qorda::farkasHolds(m, m.lower, m.upper, c));
}

}  // namespace sdpinfeas_farkas_test
