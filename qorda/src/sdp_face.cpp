// Facial reduction of @POSD matrices with a diagonal entry forced to 0: which indices
// are forced (bounds, one-signed rows over diagonal entries, and what each zero index
// forces in turn), and the guard that solves the model on the smaller matrices.
#include "sdp_face.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "opcodes.h"
#include "sdp_build.h"
#include "sdp_face_box.h"
#include "sdp_sizes.h"

namespace qorda {

namespace {

// What a claim's point must hold the whole model's rows and matrices to, relative to
// their sizes (as the solve's own checks of a point).
constexpr double kFaceHeld = 1e-6;
// What the objective's floor point must hold them to: the rounding of our own arithmetic.
constexpr double kFloorHeld = 1e-9;
// The roundings of a row's largest term within which its rest counts as 0 when it forces
// diagonal entries to 0: 0.3 * 3 - 0.9 is -1.1e-16, while X11 + 1E15 Y = 1E15 + 2 at
// Y = 1 leaves X11 = 2, 16 roundings of 1E15, a value of its own.
constexpr double kRestRounding = 2.0 * std::numeric_limits<double>::epsilon();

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

// The least (high false) or greatest (high true) value over the narrowed box of a row's
// constant and its columns outside the diagonal entries of sign s, with its largest term
// there (an end's own sum counted); infinite where a column is open that way.
double restEnd(const Model& m, int i, int s, bool high, const std::vector<char>& isDiag,
               const std::vector<char>& zeroCol, const FaceBox& box, double& terms) {
  const RowParts& r = m.rows[i];
  double sum = r.constant;
  terms = std::fabs(r.constant);
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const int c = r.cols[k];
    const double a = r.coefs[k];
    if (a == 0.0 || zeroCol[c] || (isDiag[c] && (a > 0.0 ? 1 : -1) == s)) continue;
    const bool upper = (a > 0.0) == high;
    const double v = upper ? box.up[c] : box.lo[c];
    if (isInf(v)) return high ? kInf : -kInf;
    sum += a * v;
    terms = std::max(terms, std::fabs(a * v) + std::fabs(a) * (upper ? box.upSize[c] : box.loSize[c]));
  }
  return sum;
}

// Whether a linear row forces the diagonal entries it reads with coefficients of sign s
// (each at least 0) to 0: with the rest R of the row (its constant and other columns)
// at its end over the box, sum s a_k d_k is at most -s R, which an end of 0 leaves at
// most 0. A rest written in decimals (0.9 - 0.3 X at X = 3) may end an ulp below 0, so
// one within kRestRounding of its largest term counts as 0. Marks them; true when one
// was new.
bool rowForcesSign(const Model& m, int i, int s, const std::vector<char>& isDiag,
                   const FaceBox& box, std::vector<char>& zeroCol) {
  const RowParts& r = m.rows[i];
  const char t = m.rowType[i];
  if (!(t == 'E' || (t == 'L' && s > 0) || (t == 'G' && s < 0))) return false;
  bool any = false;
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const int c = r.cols[k];
    any = any || (r.coefs[k] != 0.0 && !zeroCol[c] && isDiag[c] && (r.coefs[k] > 0.0 ? 1 : -1) == s);
  }
  if (!any) return false;
  double terms = 0.0;
  const double end = restEnd(m, i, s, s < 0, isDiag, zeroCol, box, terms);
  // A rest beyond rounding above 0 leaves the row no point at all: that is the solver's
  // to prove, on the whole matrices.
  if (isInf(end) || !(std::fabs(end) <= kRestRounding * terms)) return false;
  bool fresh = false;
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const int c = r.cols[k];
    if (r.coefs[k] == 0.0 || zeroCol[c] || !isDiag[c] || (r.coefs[k] > 0.0 ? 1 : -1) != s) continue;
    zeroCol[c] = 1;
    fresh = true;
  }
  return fresh;
}

// A linear row that holds a positive combination of diagonal entries at most 0, the rest
// of its terms over the box included: each of them is 0 (rowForcesSign, either sign).
bool rowForcesZeros(const Model& m, int i, const std::vector<char>& isDiag, const FaceBox& box,
                    std::vector<char>& zeroCol) {
  if (!m.rows[i].linear()) return false;
  const bool plus = rowForcesSign(m, i, 1, isDiag, box, zeroCol);
  const bool minus = rowForcesSign(m, i, -1, isDiag, box, zeroCol);
  return plus || minus;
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
  // The rows' bounds on the other columns count: M11 = Z beside Z = 4 - X.
  const FaceBox box = narrowedBox(m, lo, up, isDiag);
  bool any = false;
  for (bool fresh = true; fresh;) {
    fresh = spreadZeros(f, diag);
    any = any || fresh;
    for (int i = 0; i < m.nCons; ++i)
      if (!posdRowOf(m, i)) fresh = rowForcesZeros(m, i, isDiag, box, f.zeroCol) || fresh;
  }
  return any;
}

SdpFace::SdpFace(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                 NlpOutcome* answer)
    : m_(m), answer_(answer), origLo_(&lo), origUp_(&up), lo_(lo), up_(up) {
  const bool zeros = zeroFace();
  const bool ranks = rankOneFaces();
  reduced_ = zeros || ranks;
}

bool SdpFace::zeroFace() {
  SdpFaceZeros f;
  const std::vector<double>&lo = *origLo_, &up = *origUp_;
  if (!findSdpFace(m_, lo, up, f)) return false;
  for (int j = 0; j < m_.nVars; ++j)
    if (f.zeroCol[j] && !(lo[j] <= 0.0 && up[j] >= 0.0)) return false;
  for (int j = 0; j < m_.nVars; ++j)
    if (f.zeroCol[j]) lo_[j] = up_[j] = 0.0;
  for (size_t b = 0; b < f.rows.size(); ++b) {
    if (std::count(f.zero[b].begin(), f.zero[b].end(), 1) == 0) continue;
    writeList(f.rows[b], reducedList(f.matrices[b], f.zero[b]));
  }
  return true;
}

// Each row v'Xv = 0 in turn (a step may leave another's row of the same form over the
// smaller matrix).
bool SdpFace::rankOneFaces() {
  bool any = false;
  FaceStep step;
  while (findRankOneStep(m_, lo_, up_, step)) {
    std::vector<std::pair<int, RowParts>> changed;
    for (int i = -1; i < m_.nCons; ++i) {
      if (i >= 0 && posdRowOf(m_, i)) continue;
      RowParts r = i < 0 ? m_.objective : m_.rows[i];
      if (i == step.vRow) {  // v'Xv is 0 on the face: the row holds as it stands
        r.cols.clear();
        r.coefs.clear();
      } else if (!substituteFace(step, r)) {
        return any;
      }
      changed.emplace_back(i, std::move(r));
    }
    for (auto& [i, r] : changed) {
      saveParts(i);
      (i < 0 ? m_.objective : m_.rows[i]) = std::move(r);
    }
    PosdRow p;
    posdRowOf(m_, step.posdRow, &p);
    std::vector<char> zero(p.n, 0);
    zero[step.pivot] = 1;
    writeList(step.posdRow, reducedList(p, zero));
    for (const FaceTerm& t : step.terms) lo_[t.col] = up_[t.col] = 0.0;
    steps_.push_back(std::move(step));
    any = true;
  }
  return any;
}

void SdpFace::writeList(int i, const std::vector<int>& w) {
  int* at = m_.code.data() + m_.rowBegin[i];
  if (std::none_of(saved_.begin(), saved_.end(), [i](const auto& s) { return s.first == i; }))
    saved_.emplace_back(i, std::vector<int>(at, at + m_.rowLength[i]));
  std::copy(w.begin(), w.end(), at);
  m_.rowLength[i] = static_cast<int>(w.size());
}

void SdpFace::saveParts(int i) {
  if (std::none_of(savedParts_.begin(), savedParts_.end(), [i](const auto& s) { return s.first == i; }))
    savedParts_.emplace_back(i, i < 0 ? m_.objective : m_.rows[i]);
}

// The point x with each costed column at the end its cost pushes it to: its bound, or 0
// for a matrix's diagonal entry (at least 0 in every point); there the objective takes
// its least value over every point of the model. False when a costed column has no
// such end.
bool floorPoint(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                std::vector<double>& x) {
  const RowParts& f = m.objective;
  if (!f.linear()) return false;
  std::vector<char> diagonal(m.nVars, 0);
  PosdRow p;
  for (int i = 0; i < m.nCons; ++i)
    if (posdRowOf(m, i, &p))
      for (size_t e = 0; e < p.cols.size(); ++e)
        if (p.r[e] == p.c[e]) diagonal[p.cols[e]] = 1;
  for (size_t k = 0; k < f.cols.size(); ++k) {
    const int j = f.cols[k];
    const double c = m.objSense * f.coefs[k];
    if (c == 0.0) continue;
    double end = c > 0.0 ? lo[j] : up[j];
    if (c > 0.0 && diagonal[j]) end = isInf(end) ? 0.0 : std::max(end, 0.0);
    if (isInf(end)) return false;
    x[j] = end;
  }
  return true;
}

// An answer on a face whose objective's floor its point nearly reaches (MIN M22 +
// 1E6 M21 with M21 held at 0 ended at M22 = 2.5e-7 for 0): the point at the floor, for
// the answer to take when it holds the whole model.
void SdpFace::floorCandidate() {
  const NlpOutcome& out = *answer_;
  const bool answered = out.status == QORDA_STATUS_OPTIMAL || out.status == QORDA_STATUS_FEASIBLE;
  if (!reduced_ || !answered || !out.feasible || out.x.size() != static_cast<size_t>(m_.nVars)) return;
  std::vector<double> x = out.x;
  if (floorPoint(m_, lo_, up_, x) && x != out.x) floor_ = std::move(x);
}

// The floor's point replaces the answer when it holds every row and matrix of the whole
// model to rounding: no point lies below it, so it is an optimum.
void SdpFace::takeFloor() {
  NlpOutcome& out = *answer_;
  for (auto s = steps_.rbegin(); s != steps_.rend(); ++s) completeFace(*s, floor_);
  if (relativeViolation(m_, floor_, columnSizes(m_, *origLo_, *origUp_)) > kFloorHeld ||
      !claimHolds(m_, floor_))
    return;
  out.x = std::move(floor_);
  refreshPoint(m_, out);
  out.rc = QORDA_OK;
  out.status = QORDA_STATUS_OPTIMAL;
  out.feasible = true;
}

SdpFace::~SdpFace() {
  if (answer_) floorCandidate();
  for (const auto& [i, words] : saved_) {
    std::copy(words.begin(), words.end(), m_.code.data() + m_.rowBegin[i]);
    m_.rowLength[i] = static_cast<int>(words.size());
  }
  for (auto& [i, r] : savedParts_) (i < 0 ? m_.objective : m_.rows[i]) = std::move(r);
  if (!answer_) return;
  if (!floor_.empty()) takeFloor();
  completeAnswer();
}

// The substituted columns' values (the last step's first: its relations use columns an
// earlier step kept), the answer's objective and slacks in the whole model, and its
// claim kept only when the point holds the whole model's rows and matrices to their
// sizes and its quadratic rows to their own terms.
void SdpFace::completeAnswer() {
  NlpOutcome& out = *answer_;
  if (out.x.size() != static_cast<size_t>(m_.nVars)) return;
  for (auto s = steps_.rbegin(); s != steps_.rend(); ++s) {
    completeFace(*s, out.x);
    for (const FaceTerm& t : s->terms)
      if (out.d.size() == out.x.size()) out.d[t.col] = 0.0;
  }
  if (!steps_.empty()) refreshPoint(m_, out);
  if (out.status != QORDA_STATUS_OPTIMAL || out.rc != QORDA_OK) return;
  // The solve checked its point in the model as it saw it; only a substitution's point is
  // checked again in the whole model.
  const bool held =
      steps_.empty() || relativeViolation(m_, out.x, columnSizes(m_, *origLo_, *origUp_)) <= kFaceHeld;
  if (held && claimHolds(m_, out.x)) return;
  // A point that holds the model to its sizes is kept without the claim.
  out.feasible = held;
  out.status = held ? QORDA_STATUS_FEASIBLE : QORDA_STATUS_UNKNOWN2;
  if (!held) out.rc = QORDA_ERR_NUMERIC;
}

}  // namespace qorda
