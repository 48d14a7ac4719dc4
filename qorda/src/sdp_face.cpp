// Facial reduction of @POSD matrices with a diagonal entry forced to 0: which indices
// are forced (bounds, one-signed rows over diagonal entries, and what each zero index
// forces in turn), and the guard that solves the model on the smaller matrices.
#include "sdp_face.h"

#include <algorithm>

#include "opcodes.h"

namespace qorda {

namespace {

// Per matrix, per index, its diagonal column (-1 when the list has none: the entry is 0).
std::vector<std::vector<int>> diagonals(const SdpFaceZeros& f) {
  std::vector<std::vector<int>> d;
  for (const PosdRow& p : f.matrices) {
    std::vector<int> col(p.n, -1);
    for (size_t k = 0; k < p.cols.size(); ++k)
      if (p.r[k] == p.c[k]) col[p.r[k]] = p.cols[k];
    d.push_back(std::move(col));
  }
  return d;
}

// A linear row whose columns (those not already 0) are diagonal entries, so each at
// least 0, with coefficients of one sign, no constant, and a side that holds their sum
// at most 0: each of them is 0. Marks them; true when one was new.
bool rowForcesZeros(const Model& m, int i, const std::vector<char>& isDiag,
                    std::vector<char>& zeroCol) {
  const RowParts& r = m.rows[i];
  if (!r.linear() || r.constant != 0.0) return false;
  int sign = 0;
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const int c = r.cols[k];
    const double a = r.coefs[k];
    if (a == 0.0 || zeroCol[c]) continue;
    if (!isDiag[c]) return false;
    const int s = a > 0.0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  const char t = m.rowType[i];
  if (sign == 0 || !(t == 'E' || (t == 'L' && sign > 0) || (t == 'G' && sign < 0))) return false;
  bool fresh = false;
  for (size_t k = 0; k < r.cols.size(); ++k)
    if (r.coefs[k] != 0.0 && !zeroCol[r.cols[k]]) zeroCol[r.cols[k]] = 1, fresh = true;
  return fresh;
}

// Indices whose diagonal entry is 0 zero their row and column; true when one was new.
bool spreadZeros(SdpFaceZeros& f, const std::vector<std::vector<int>>& diag) {
  bool fresh = false;
  for (size_t b = 0; b < f.matrices.size(); ++b) {
    const PosdRow& p = f.matrices[b];
    for (int t = 0; t < p.n; ++t) {
      const int d = diag[b][t];
      if (f.zero[b][t] || (d >= 0 && !f.zeroCol[d])) continue;
      f.zero[b][t] = 1;
      fresh = true;
      for (size_t k = 0; k < p.cols.size(); ++k)
        if (p.r[k] == t || p.c[k] == t) f.zeroCol[p.cols[k]] = 1;
    }
  }
  return fresh;
}

// The list of p without its zero indices, the others numbered anew.
std::vector<int> reducedList(const PosdRow& p, const std::vector<char>& zero) {
  std::vector<int> place(p.n, -1);
  int n = 0;
  for (int t = 0; t < p.n; ++t)
    if (!zero[t]) place[t] = n++;
  std::vector<int> w{OP_POSD, n, 0};
  for (size_t k = 0; k < p.cols.size(); ++k) {
    if (zero[p.r[k]] || zero[p.c[k]]) continue;
    w.insert(w.end(), {p.cols[k], place[p.r[k]], place[p.c[k]]});
    ++w[2];
  }
  return w;
}

}  // namespace

bool findSdpFace(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                 SdpFaceZeros& f) {
  f = SdpFaceZeros{};
  PosdRow p;
  for (int i = 0; i < m.nCons; ++i)
    if (posdRowOf(m, i, &p)) {
      f.zero.emplace_back(p.n, 0);
      f.rows.push_back(i);
      f.matrices.push_back(std::move(p));
    }
  if (f.rows.empty()) return false;
  const auto diag = diagonals(f);
  std::vector<char> isDiag(m.nVars, 0);
  f.zeroCol.assign(m.nVars, 0);
  for (const auto& d : diag)
    for (int c : d)
      if (c >= 0) isDiag[c] = 1;
  for (int j = 0; j < m.nVars; ++j)
    if ((lo[j] == 0.0 && up[j] == 0.0) || (isDiag[j] && up[j] <= 0.0)) f.zeroCol[j] = 1;
  bool any = false;
  for (bool fresh = true; fresh;) {
    fresh = spreadZeros(f, diag);
    any = any || fresh;
    for (int i = 0; i < m.nCons; ++i)
      if (!posdRowOf(m, i)) fresh = rowForcesZeros(m, i, isDiag, f.zeroCol) || fresh;
  }
  return any;
}

SdpFace::SdpFace(Model& m, const std::vector<double>& lo, const std::vector<double>& up)
    : m_(m), origLo_(&lo), origUp_(&up) {
  SdpFaceZeros f;
  if (!findSdpFace(m, lo, up, f)) return;
  for (int j = 0; j < m.nVars; ++j)
    if (f.zeroCol[j] && !(lo[j] <= 0.0 && up[j] >= 0.0)) return;
  for (const auto& z : f.zero)
    if (std::count(z.begin(), z.end(), 0) == 0) return;
  lo_ = lo;
  up_ = up;
  for (int j = 0; j < m.nVars; ++j)
    if (f.zeroCol[j]) lo_[j] = up_[j] = 0.0;
  for (size_t b = 0; b < f.rows.size(); ++b) {
    if (std::count(f.zero[b].begin(), f.zero[b].end(), 1) == 0) continue;
    const int i = f.rows[b];
    const std::vector<int> w = reducedList(f.matrices[b], f.zero[b]);
    int* at = m.code.data() + m.rowBegin[i];
    saved_.emplace_back(i, std::vector<int>(at, at + m.rowLength[i]));
    std::copy(w.begin(), w.end(), at);
    m.rowLength[i] = static_cast<int>(w.size());
  }
  reduced_ = true;
}

SdpFace::~SdpFace() {
  for (const auto& [i, words] : saved_) {
    std::copy(words.begin(), words.end(), m_.code.data() + m_.rowBegin[i]);
    m_.rowLength[i] = static_cast<int>(words.size());
  }
}

}  // namespace qorda
