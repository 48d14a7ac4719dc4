// Text pieces of the stochastic reports.
#include "generator/stoc_report_text.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/dispnames.h"
#include "base/envstate.h"
#include "core/numfmt.h"
#include "core/sets_access.h"

namespace zolma::stoctext {

namespace {

// The clamp keeps the read inside the field whatever length the name routine hands back; the field
// must hold kTextWidth characters.
std::string trimmed(const std::vector<char>& field, std::int32_t length) {
  std::string s(field.data(), static_cast<std::size_t>(std::clamp<std::int32_t>(length, 0, kTextWidth)));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

// A negative count gives an empty string, so callers can pass a width difference unchecked.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

std::string variableName(const Workspace& ws, const EnvState& st, std::int32_t v) {
  std::vector<char> field(kTextWidth, ' ');
  std::int32_t length = kTextWidth;
  vdx2nh_(ws, st, v, field, length);
  return trimmed(field, length);
}

std::string rowName(const Workspace& ws, const EnvState& st, std::int32_t r) {
  std::vector<char> field(kTextWidth, ' ');
  std::int32_t length = kTextWidth;
  rdx2nh_(ws, st, r, field, length);
  return trimmed(field, length);
}

// "ABC" in width 5 gets two leading blanks; "ABCDEF" in width 4 becomes "ABCD".
std::string rightIn(const std::string& text, int width) {
  if (width <= 0) return {};
  const auto w = static_cast<std::size_t>(width);
  if (text.size() >= w) return text.substr(0, w);
  return blanks(width - static_cast<int>(text.size())) + text;
}

// The field has at least one character even for width 0 or less, while the result is then empty.
std::string number(EnvState& st, double value, int width, int flags) {
  std::vector<char> field(static_cast<std::size_t>(std::max(width, 1)), ' ');
  // With bit 1 of flags set, a failed conversion is not starred and the field is returned as the
  // formatter left it.
  if (stdformatdble_(st, value, field, width, flags) != kTrue && (flags & 1) == 0)
    std::fill(field.begin(), field.end(), '*');
  return std::string(field.data(), static_cast<std::size_t>(std::max(width, 0)));
}

// The caller gets a string of its own, independent of the name store.
std::string storedText(const Workspace& ws, const EnvState& st, const NameStore& store, std::int64_t k) {
  return std::string(storedName(ws, st, store, k));
}

std::string digits(std::int64_t value) { return std::to_string(value < 0 ? -value : value); }

}  // namespace zolma::stoctext
