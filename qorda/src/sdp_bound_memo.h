// The last few proven bounds of semidefinite answers, kept by their whole input
// (sdp_bound_memo.cpp): a claim is tested and then its bound stored, each asking the
// same multipliers over the same boxes, and one bound of a large face costs far more
// than comparing its input. Internal to libqorda.
#ifndef QORDA_SDP_BOUND_MEMO_H
#define QORDA_SDP_BOUND_MEMO_H

#include <cstdint>
#include <vector>

#include "sdp_build.h"

namespace qorda {

// The model's fingerprint: its sense, sizes, row types, every row's and the objective's
// terms, and each @POSD row's matrix.
std::uint64_t modelFingerprint(const Model& m);

// What one call of the bound was given and what it proved.
struct BoundMemoEntry {
  std::uint64_t model = 0;
  std::vector<double> x, y, lo, up;
  std::vector<int> posdRows;
  std::vector<std::vector<double>> z;
  bool proven = false;
  double bound = 0.0;
};

// A few entries per thread, the oldest replaced first.
class BoundMemo {
 public:
  // The entry given exactly these inputs, or null.
  const BoundMemoEntry* find(std::uint64_t model, const SdpPricing& p, const std::vector<double>& lo,
                             const std::vector<double>& up) const;
  void keep(std::uint64_t model, const SdpPricing& p, const std::vector<double>& lo, const std::vector<double>& up,
            bool proven, double bound);

 private:
  static constexpr size_t kEntries = 4;
  std::vector<BoundMemoEntry> entries_;
  size_t next_ = 0;
};

}  // namespace qorda

#endif
