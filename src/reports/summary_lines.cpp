// Line builders of the solution summary: padded texts and the numeric fields.
#include "reports/summary_lines.h"

#include <array>
#include <cstdio>

#include "base/envstate.h"
#include "core/numfmt.h"
#include "services/console.h"

namespace zolma {

namespace {
// Serves as both the buffer size and the width passed to the formatter in valueField, so the two
// stay equal.
constexpr int kValueWidth = 28;
}

std::string padded(std::string_view text, std::size_t width) {
  std::string out(text);
  // Without this test the unsigned subtraction would wrap for a text longer than width.
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

std::string intField(std::int64_t value, int width) {
  std::string digits = std::to_string(value);
  // A minus sign takes a column too: -123 fits in 4 columns, while -1234 becomes "****".
  if (static_cast<int>(digits.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
  return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

std::string fixed2Field(double value, int width) {
  std::array<char, 64> text{};
  // The width pads on the left, so 3.14159 in 8 columns gives four blanks and "3.14". A text
  // beyond 63 characters is cut here, but still fails the width test below for narrower fields.
  std::snprintf(text.data(), text.size(), "%*.2f", width, value);
  std::string out(text.data());
  if (static_cast<int>(out.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
  return out;
}

std::string valueField(EnvState& st, double value) {
  std::array<char, kValueWidth> text{};
  text.fill(' ');
  // Overwrites whatever a failed formatting left in the buffer.
  if (stdformatdble_(st, value, text, kValueWidth, 1) != kTrue) text.fill('*');
  return std::string(text.data(), text.size());
}

void printListed(EnvState& st, std::string_view label, std::size_t width, double value) {
  printLine(st, " " + padded(label, width) + valueField(st, value));
}

void printLine(EnvState& st, std::string_view line) { lprint_(st, st.con.currentOutput, line); }

}  // namespace zolma
