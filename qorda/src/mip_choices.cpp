// The choices of a model's sets as plain column bounds (see mip_choices.h): a count of
// the options of each set and each semicontinuous column, walked as the digits of one
// number; and the node limit of the searches that settle them.
#include "mip_choices.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace qorda {
namespace {

// The members of one set that an option lets be nonzero (SOS3: the member at 1), as
// positions in its member list.
std::vector<std::vector<size_t>> optionsOf(const SosSet& set) {
  std::vector<std::vector<size_t>> out;
  const size_t n = set.members.size();
  if (set.type == 2) {
    for (size_t k = 0; k + 1 < n; ++k) out.push_back({k, k + 1});
    if (n < 2) out.push_back(std::vector<size_t>(n, 0));  // one member (or none): free
    return out;
  }
  if (set.type == 4) {
    const size_t card = static_cast<size_t>(std::clamp<long long>(set.card, 0, static_cast<long long>(n)));
    // Subsets of `card` positions, in lexicographic order.
    std::vector<size_t> pick(card);
    for (size_t k = 0; k < card; ++k) pick[k] = k;
    for (;;) {
      out.push_back(pick);
      size_t k = card;
      while (k > 0 && pick[k - 1] == n - card + k - 1) --k;
      if (k == 0) return out;
      ++pick[k - 1];
      for (size_t i = k; i < card; ++i) pick[i] = pick[i - 1] + 1;
    }
  }
  for (size_t k = 0; k < n; ++k) out.push_back({k});  // SOS1, SOS3
  if (n == 0) out.push_back({});
  return out;
}

// Holds column j at v; false when its bounds exclude v.
bool hold(std::vector<double>& lower, std::vector<double>& upper, int j, double v) {
  const auto k = static_cast<size_t>(j);
  if (lower[k] > v || upper[k] < v) return false;
  lower[k] = upper[k] = v;
  return true;
}

}  // namespace

bool setChoices(const Model& m, const std::vector<double>& lower, const std::vector<double>& upper,
                std::size_t limit, std::vector<SetChoice>& out) {
  out.clear();
  std::vector<std::vector<std::vector<size_t>>> options;
  std::vector<size_t> radix;
  double count = 1.0;
  for (const SosSet& set : m.sets) {
    options.push_back(optionsOf(set));
    radix.push_back(options.back().size());
    count *= static_cast<double>(options.back().size());
  }
  for (size_t k = 0; k < m.semiIndex.size(); ++k) {
    radix.push_back(2);
    count *= 2.0;
  }
  if (count > static_cast<double>(limit)) return false;
  std::set<std::pair<std::vector<double>, std::vector<double>>> seen;
  std::vector<size_t> digit(radix.size(), 0);
  for (;;) {
    SetChoice c{lower, upper};
    bool empty = false;
    for (size_t k = 0; k < m.semiIndex.size(); ++k) {
      const auto j = static_cast<size_t>(m.semiIndex[k]);
      const bool on = digit[m.sets.size() + k] == 1;
      c.lower[j] = on ? m.semiLower[k] : 0.0;
      c.upper[j] = on ? m.semiUpper[k] : 0.0;
    }
    for (size_t s = 0; s < m.sets.size() && !empty; ++s) {
      const SosSet& set = m.sets[s];
      std::vector<char> allowed(set.members.size(), 0);
      for (size_t pos : options[s][digit[s]]) allowed[pos] = 1;
      for (size_t pos = 0; pos < set.members.size() && !empty; ++pos) {
        if (set.type == 3) empty = !hold(c.lower, c.upper, set.members[pos], allowed[pos] ? 1.0 : 0.0);
        else if (!allowed[pos]) empty = !hold(c.lower, c.upper, set.members[pos], 0.0);
      }
    }
    if (!empty && seen.emplace(c.lower, c.upper).second) out.push_back(std::move(c));
    size_t d = 0;
    while (d < radix.size() && ++digit[d] == radix[d]) digit[d++] = 0;
    if (d == radix.size()) return true;
  }
}

bool NodeCap::stopAt(int location) {
  if (location != QORDA_LOC_MIP || ++nodes <= limit) return false;
  reached = true;
  return true;
}

}  // namespace qorda
