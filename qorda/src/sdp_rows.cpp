// @POSD rows read from the instruction lists (1174, n, m, then m triples of column,
// matrix row and matrix column), and the check that a model holding them is a
// semidefinite program: every other row and the objective linear or convex quadratic.
#include <algorithm>

#include "opcodes.h"
#include "sdp.h"
#include "sdp_quad.h"

namespace qorda {

bool posdRowOf(const Model& m, int i, PosdRow* out) {
  if (i < 0 || i >= m.nCons) return false;
  const long long begin = m.rowBegin[i], length = m.rowLength[i];
  if (length < 3 || begin < 0 || begin + length > static_cast<long long>(m.code.size()))
    return false;
  const int* w = m.code.data() + begin;
  if (w[0] != OP_POSD) return false;
  const int n = w[1], count = w[2];
  if (n < 1 || count < 1 || length != 3LL * count + 3) return false;
  PosdRow row;
  row.n = n;
  std::vector<char> seen(static_cast<size_t>(n) * n, 0);
  for (int k = 0; k < count; ++k) {
    const int col = w[3 + 3 * k], a = w[4 + 3 * k], b = w[5 + 3 * k];
    if (col < 0 || col >= m.nVars || a < 0 || a >= n || b < 0 || b >= n) return false;
    const int lo = std::min(a, b), hi = std::max(a, b);
    char& place = seen[static_cast<size_t>(lo) * n + hi];
    if (place) return false;  // one element per place
    place = 1;
    row.cols.push_back(col);
    row.r.push_back(hi);
    row.c.push_back(lo);
  }
  if (out) *out = std::move(row);
  return true;
}

int posdRowCount(const Model& m) {
  int count = 0;
  for (int i = 0; i < m.nCons; ++i) count += posdRowOf(m, i) ? 1 : 0;
  return count;
}

// A @POSD row is a row of its own whose first word is the code 1174; the later words
// of any row are operands (columns, counts, places) that may hold that number too.
bool mentionsPosd(const Model& m) {
  for (int i = 0; i < m.nCons; ++i) {
    const long long begin = m.rowBegin[i];
    if (m.rowLength[i] > 0 && begin >= 0 && begin < static_cast<long long>(m.code.size()) &&
        m.code[begin] == OP_POSD)
      return true;
  }
  return false;
}

int checkSdpModel(Model& m) {
  for (int i = -1; i < m.nCons; ++i) {
    if (i >= 0 && posdRowOf(m, i)) continue;
    const RowParts& r = i < 0 ? m.objective : m.rows[i];
    if (r.nonlinear) {
      m.errorRow = i;
      return QORDA_ERR_SDP_ROW;
    }
    if (r.quad.empty()) continue;
    // Convex where the row bounds it from above (minimised objective, 'L' rows),
    // concave where from below (maximised objective, 'G' rows).
    const char sense = i < 0 ? (m.objSense > 0 ? 'L' : 'G') : m.rowType[i];
    QuadSquares squares;
    if ((sense != 'L' && sense != 'G') || !squaresOf(r.quad, sense == 'L' ? 1.0 : -1.0, squares)) {
      m.errorRow = i;
      return QORDA_ERR_NOT_CONVEX;
    }
  }
  return QORDA_OK;
}

}  // namespace qorda
