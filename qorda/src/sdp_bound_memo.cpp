// The proven bounds kept by their whole input (see sdp_bound_memo.h). Inputs compare
// word for word (doubles by their bits, so a NaN or -0 is its own input); the model by
// a 64-bit fingerprint of everything the bound reads of it.
#include "sdp_bound_memo.h"

#include <cstring>

#include "sdp.h"

namespace qorda {
namespace {

// Order matters: each byte is xored into the state, which is then multiplied, so the same values
// added in another order generally end in another result.
class Fingerprint {
 public:
  void add(const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t k = 0; k < bytes; ++k) {
      h_ ^= p[k];
      h_ *= 1099511628211ULL;
    }
  }
  template <class T>
  void value(const T& v) {
    // Hashes the object's raw bytes, so padding in T would enter the result; row() therefore adds
    // a QTerm field by field.
    add(&v, sizeof v);
  }
  template <class T>
  void list(const std::vector<T>& v) {
    // The length goes first, or the lists {1}, {2, 3} and {1, 2}, {3} would feed the same bytes.
    value(v.size());
    if (!v.empty()) add(v.data(), v.size() * sizeof(T));
  }
  void row(const RowParts& r) {
    value(r.constant);
    list(r.cols);
    list(r.coefs);
    value(r.quad.size());
    for (const QTerm& q : r.quad) {
      value(q.a);
      value(q.b);
      value(q.coef);
    }
    list(r.nlCols);
    value(r.nonlinear);
  }
  std::uint64_t result() const { return h_; }

 private:
  std::uint64_t h_ = 14695981039346656037ULL;
};

bool sameWords(const std::vector<double>& a, const std::vector<double>& b) {
  // An empty vector's data() may be null, which memcmp must not be given even for zero bytes.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

}  // namespace

std::uint64_t modelFingerprint(const Model& m) {
  Fingerprint f;
  f.value(m.objSense);
  f.value(m.nVars);
  f.value(m.nCons);
  f.list(m.rowType);
  f.row(m.objective);
  PosdRow posd;
  for (int i = 0; i < m.nCons && static_cast<size_t>(i) < m.rows.size(); ++i) {
    f.row(m.rows[i]);
    const bool isPosd = posdRowOf(m, i, &posd);
    f.value(isPosd);
    if (!isPosd) continue;
    f.value(posd.n);
    f.list(posd.cols);
    f.list(posd.r);
    f.list(posd.c);
  }
  return f.result();
}

// The pointer refers into entries_ and holds only until the next keep(), which may overwrite the
// slot or reallocate. Failed attempts are returned too, so proven must be read before bound.
const BoundMemoEntry* BoundMemo::find(std::uint64_t model, const SdpPricing& p, const std::vector<double>& lo,
                                      const std::vector<double>& up) const {
  for (const BoundMemoEntry& e : entries_) {
    if (e.model != model || e.posdRows != p.posdRows || e.z.size() != p.z.size() || !sameWords(e.x, p.x) ||
        !sameWords(e.y, p.y) || !sameWords(e.lo, lo) || !sameWords(e.up, up))
      continue;
    bool same = true;
    // The sizes of z were found equal above, so k is in range for both.
    for (size_t k = 0; k < e.z.size() && same; ++k) same = sameWords(e.z[k], p.z[k]);
    if (same) return &e;
  }
  return nullptr;
}

void BoundMemo::keep(std::uint64_t model, const SdpPricing& p, const std::vector<double>& lo,
                     const std::vector<double>& up, bool proven, double bound) {
  BoundMemoEntry e{model, p.x, p.y, lo, up, p.posdRows, p.z, proven, bound};
  if (entries_.size() < kEntries) {
    entries_.push_back(std::move(e));
    return;
  }
  // next_ stays 0 while the list fills, so with four entries the fifth replaces slot 0, the sixth
  // slot 1, and after slot 3 it wraps to 0.
  entries_[next_] = std::move(e);
  next_ = (next_ + 1) % kEntries;
}

}  // namespace qorda
