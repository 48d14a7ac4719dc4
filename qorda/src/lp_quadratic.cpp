// The quadratic part of an LP file's objective: found, parsed and blanked out of the
// text that CoinLpIO then reads (lp_quadratic.h).
//   bracket := sign? "[" term ( sign term )* "]" "/" 2
//   term    := number? name ( "^" 2 | "*" name )
// A comment runs from '\' to the end of its line, or is a line that starts with '/'.
#include "lp_quadratic.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace qorda {

namespace {

// Words that open a section after the objective (in any case).
constexpr const char* kLaterSections[] = {"subject", "st",       "s.t.",     "st.",   "such",
                                          "bound",   "bounds",   "general",  "generals",
                                          "integer", "integers", "binary",   "binaries",
                                          "semi",    "semis",    "semi-continuous", "sos",
                                          "end"};

// Matches the whole word in lower case, so "Bounds" opens a section while a column named "bounds2"
// does not.
bool isLaterSection(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::any_of(std::begin(kLaterSections), std::end(kLaterSections),
                     [&lower](const char* k) { return lower == k; });
}

// Reads one text through a cursor, i_, which term() and its helpers share and advance.
// findBracket() works on its own positions and leaves the cursor alone; parse() then sets it just
// past the '['. The text is held by reference and must outlive the scanner.
class Scanner {
 public:
  Scanner(const std::string& text, LpQuadratic& out) : t_(text), out_(out) {}

  // The position of the objective's '[', or npos; false when a bracket stands where
  // it cannot be read.
  bool findBracket(size_t& at) {
    at = std::string::npos;
    bool later = false;
    for (size_t begin = 0; begin < t_.size();) {
      size_t end = t_.find('\n', begin);
      if (end == std::string::npos) end = t_.size();
      std::string_view line(t_.data() + begin, end - begin);
      // Cutting the line at its '\' first keeps a bracket or section word inside a comment from
      // counting.
      line = line.substr(0, line.find('\\'));
      const size_t first = line.find_first_not_of(" \t\r\f\v");
      if (first != std::string_view::npos && line[first] != '/') {
        const size_t wordEnd = line.find_first_of(" \t\r\f\v:", first);
        // Once set, this stays set for the following lines. It is updated before the search for
        // '[', so a bracket on the same line as the section word is refused too.
        later = later || isLaterSection(line.substr(first, wordEnd - first));
        if (const size_t b = line.find('['); b != std::string_view::npos) {
          if (later) return fail(begin + b, "Quadratic rows are not read from LP files.");
          at = begin + b;
          return true;
        }
      }
      begin = end + 1;
    }
    // No bracket is no fault: at is still npos and the caller leaves the text as it is.
    return true;
  }

  // The bracket from '[' to "/ 2": its terms into out, its extent (with the sign
  // before it) into [from, to).
  bool parse(size_t open, size_t& from, size_t& to) {
    from = open;
    // Walks back over blanks and tabs to the sign in front of the bracket. outerSign_ must be
    // settled here, before term() multiplies it into each coefficient.
    for (size_t k = open; k > 0; --k) {
      const char c = t_[k - 1];
      if (c == '+' || c == '-') {
        from = k - 1;
        if (c == '-') outerSign_ = -1.0;
        break;
      }
      if (c != ' ' && c != '\t') break;
    }
    i_ = open + 1;
    for (bool first = true;; first = false) {
      skip();
      if (i_ >= t_.size()) return fail(i_, "No ']' closes the quadratic part.");
      if (t_[i_] == ']') break;
      if (!term(first)) return false;
    }
    ++i_;
    skip();
    if (i_ >= t_.size() || t_[i_] != '/') return fail(i_, "The quadratic part must end in \"] / 2\".");
    ++i_;
    skip();
    double two = 0.0;
    // The divisor is compared as a number, so "2.0" passes as well as "2". It has to be 2 because
    // term() has already halved the coefficients.
    if (!number(two) || two != 2.0) return fail(i_, "The quadratic part must end in \"] / 2\".");
    to = i_;
    return true;
  }

 private:
  bool term(bool first) {
    double sign = 1.0;
    if (t_[i_] == '+' || t_[i_] == '-') {
      sign = t_[i_] == '-' ? -1.0 : 1.0;
      ++i_;
      skip();
    } else if (!first) {
      return fail(i_, "A sign is missing between quadratic terms.");
    }
    double coef = 1.0;
    // Only a digit or a point starts a coefficient. strtod would otherwise also take a second
    // sign, or a column name beginning with "inf" or "nan".
    if (i_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[i_])) || t_[i_] == '.')) {
      if (!number(coef) || !std::isfinite(coef))
        return fail(i_, "A quadratic coefficient does not parse.");
      skip();
    }
    // For "- [ 3 x * y ] / 2" this gives -1 * 1 * 3 / 2 = -1.5. name() returns an empty string at
    // a delimiter, which the check below turns into a fault.
    LpQuadTerm q{name(), "", outerSign_ * sign * coef / 2.0};
    skip();
    if (q.a.empty() || i_ >= t_.size()) return fail(i_, "A quadratic term has no column.");
    if (t_[i_] == '^') {
      ++i_;
      skip();
      double power = 0.0;
      if (!number(power) || power != 2.0) return fail(i_, "Only squares are read: x ^ 2.");
      // A square is stored as a product of the column with itself: "2 x ^ 2" becomes x, x, 1.
      q.b = q.a;
    } else if (t_[i_] == '*') {
      ++i_;
      skip();
      q.b = name();
      if (q.b.empty()) return fail(i_, "A product needs two columns: x * y.");
    } else {
      return fail(i_, "A quadratic term is x ^ 2 or x * y.");
    }
    // Terms are kept as written and not merged, so x * y and y * x give two entries.
    out_.terms.push_back(std::move(q));
    return true;
  }

  // Blanks, line ends and comments.
  void skip() {
    while (i_ < t_.size()) {
      const char c = t_[i_];
      if (c == '\\') {
        while (i_ < t_.size() && t_[i_] != '\n') ++i_;
      } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
        ++i_;
      } else {
        return;
      }
    }
  }

  // Moves the cursor only when strtod consumed something; on failure it stays put for the fault's
  // position.
  bool number(double& v) {
    if (i_ >= t_.size()) return false;
    const char* start = t_.c_str() + i_;
    char* end = nullptr;
    v = std::strtod(start, &end);
    if (end == start) return false;
    i_ += static_cast<size_t>(end - start);
    return true;
  }

  std::string name() {
    const size_t begin = i_;
    while (i_ < t_.size() && !std::isspace(static_cast<unsigned char>(t_[i_])) &&
           !std::strchr("+-*^[]:<>=\\", t_[i_]))
      ++i_;
    return t_.substr(begin, i_ - begin);
  }

  // Line numbers count from 1: the newlines before the position, plus one. Returning false lets
  // callers report and leave in one statement.
  bool fail(size_t at, const char* why) {
    at = std::min(at, t_.size());
    out_.line = at >= t_.size() ? 0 : static_cast<int>(std::count(t_.begin(), t_.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
    out_.fault = why;
    return false;
  }

  const std::string& t_;
  LpQuadratic& out_;
  size_t i_ = 0;
  double outerSign_ = 1.0;
};

}  // namespace

bool takeLpQuadratic(const std::string& file, LpQuadratic& out) {
  out = LpQuadratic{};
  out.text = file;
  Scanner scan(file, out);
  size_t open = std::string::npos;
  if (!scan.findBracket(open)) return false;
  if (open == std::string::npos) return true;
  size_t from = 0, to = 0;
  if (!scan.parse(open, from, to)) return false;
  // Runs only after the whole bracket has parsed, so a failed call leaves the text unblanked,
  // though terms may already hold those read before the fault. Overwriting in place keeps the
  // length, and skipping '\n' matters for a bracket that spans lines.
  for (size_t k = from; k < to; ++k)
    if (out.text[k] != '\n') out.text[k] = ' ';
  return true;
}

}  // namespace qorda
