// Primitive-set ranges: days, months, letters, month-and-year names and names
// ending in a number. A range is classified once; validation and expansion
// share the classification.
#include "core/setrange.h"

#include <cstring>
#include <string>

#include "core/setrange_tables.h"

namespace zolma {

namespace {

// Digit runs longer than this are refused: their values would not fit.
constexpr int kMaxDigits = 18;

// classify tries the kinds in this order and takes the first that fits, except that two texts
// ending in digits are settled by numbered: X1..X1 is a numbered range of one, and a refused pair
// stays Invalid and is not tried as Single. Single is thus left for equal texts that match nothing
// earlier.
enum class Kind { Invalid, Days, Months, Letters, MonthYears, Numbered, Single };

// size includes the NUL of each name. from may exceed to: days and months wrap round, and numbered
// names can run downwards.
struct Range {
  Kind kind = Kind::Invalid;
  std::int64_t count = 0;
  std::int64_t size = 0;
  std::int64_t from = 0;  // position, letter, month index or number
  std::int64_t to = 0;
  int prefix = 0;         // prefix length of numbered names
};

void upcase(char* text) {
  for (char* p = text; *p; ++p) {
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(const char* text, int n) {
  for (int i = 0; i < n; ++i) {
    if (!isDigit(text[i])) return false;
  }
  return true;
}

// Callers pass at most 18 digits, so the value stays below 10^18 and fits 64 bits.
std::int64_t decimal(const char* text, int n) {
  std::int64_t v = 0;
  for (int i = 0; i < n; ++i) v = v * 10 + (text[i] - '0');
  return v;
}

// Start of the trailing digit run.
int digitRunStart(const char* text, int len) {
  // "AB12" gives 2, and a text of digits alone gives 0, an empty prefix.
  int i = len;
  while (i > 0 && isDigit(text[i - 1])) --i;
  return i;
}

bool monthYear(const char* t, int len, std::int64_t& month, std::int64_t& year) {
  // The length is tested first, so the four characters after the month can be read. month and year
  // are set only on success; JAN1999 gives 0 and 1999.
  if (len != 7 || ismonth(t) < 0 || !allDigits(t + 3, 4)) return false;
  month = ismonth(t);
  year = decimal(t + 3, 4);
  return true;
}

Range numbered(const char* a, int la, const char* b, int lb) {
  Range r;
  const int pa = digitRunStart(a, la), pb = digitRunStart(b, lb);
  // Both ends need the same prefix, in length and in text: A1..B3 is refused.
  if (pa != pb || std::memcmp(a, b, static_cast<std::size_t>(pa)) != 0 || la - pa > kMaxDigits ||
      lb - pb > kMaxDigits) {
    return r;
  }
  r.from = decimal(a + pa, la - pa);
  r.to = decimal(b + pb, lb - pb);
  r.prefix = pa;
  r.kind = Kind::Numbered;
  // Either direction is allowed; A5..A3 counts 3.
  r.count = r.from < r.to ? r.to - r.from + 1 : r.from - r.to + 1;
  // An upper bound that charges each name the length of the larger end: A8..A11 gives 4 * 4 = 16
  // bytes although the names take 14.
  r.size = (r.from < r.to ? lb + 1 : la + 1) * r.count;
  return r;
}

Range classify(char* first, char* last) {
  upcase(first);
  upcase(last);
  const int l1 = static_cast<int>(std::strlen(first)), l2 = static_cast<int>(std::strlen(last));
  Range r;
  if (l1 == 3 && l2 == 3 && isday(first) >= 0 && isday(last) >= 0) {
    r = {Kind::Days, 0, 0, isday(first), isday(last), 0};
    // Wraps past the end of the week: FRI (5) to MON (1) gives (1 - 5 + 7) % 7 + 1 = 4, and a day
    // to itself gives 1.
    r.count = (r.to - r.from + 7) % 7 + 1;
    r.size = 4 * r.count;
    return r;
  }
  if (l1 == 3 && l2 == 3 && ismonth(first) >= 0 && ismonth(last) >= 0) {
    r = {Kind::Months, 0, 0, ismonth(first), ismonth(last), 0};
    // The same wrap over the year: NOV (10) to FEB (1) gives 4.
    r.count = (r.to - r.from + 12) % 12 + 1;
    r.size = 4 * r.count;
    return r;
  }
  // Letters don't wrap; a descending pair such as C..A matches no later kind and ends as Invalid.
  if (l1 == 1 && l2 == 1 && first[0] >= 'A' && first[0] <= 'Z' && last[0] >= 'A' &&
      last[0] <= 'Z' && first[0] <= last[0]) {
    r = {Kind::Letters, last[0] - first[0] + 1, 0, first[0], last[0], 0};
    r.size = 2 * r.count;
    return r;
  }
  std::int64_t k, y1, l, y2;
  if (monthYear(first, l1, k, y1) && monthYear(last, l2, l, y2) && (y1 < y2 || (y1 == y2 && k <= l))) {
    // Months are counted from year 0 as year * 12 + month, so NOV1999..FEB2000 runs from 23998 to
    // 24001, and the count is (1 - 10 + 1) + 12 = 4.
    r = {Kind::MonthYears, (l - k + 1) + 12 * (y2 - y1), 0, y1 * 12 + k, y2 * 12 + l, 0};
    r.size = 8 * r.count;
    return r;
  }
  // Month-years in descending order also arrive here; JAN2000..JAN1999 is then a numbered range
  // with prefix JAN.
  if (l1 > 0 && l2 > 0 && isDigit(first[l1 - 1]) && isDigit(last[l2 - 1])) {
    return numbered(first, l1, last, l2);
  }
  if (std::strcmp(first, last) == 0) r = {Kind::Single, 1, l1 + 1, 0, 0, 0};
  return r;
}

// Copies the text and its NUL to out; returns the position after the NUL.
char* put(char* out, const char* text) {
  const std::size_t n = std::strlen(text);
  std::memcpy(out, text, n + 1);
  return out + n + 1;
}

}  // namespace

int ismonth(const char* text) {
  for (int i = 0; i < 12; ++i) {
    // Only three characters are compared, so a year may follow; callers that need a bare month
    // check the length themselves.
    if (std::strncmp(text, MONTHS[i], 3) == 0) return i;
  }
  return -1;
}

int isday(const char* text) {
  for (int i = 0; i < 7; ++i) {
    if (std::strcmp(text, DAYS[i]) == 0) return i;
  }
  return -1;
}

void myitoa(std::int64_t value, char* out, int base) {
  const bool negative = value < 0;
  // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose magnitude has
  // no signed form.
  auto v = negative ? -static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char* p = out;
  do {
    *p++ = mycharset[v % static_cast<std::uint64_t>(base)];
    v /= static_cast<std::uint64_t>(base);
  } while (v > 0);
  // Digits come out lowest first and the sign last, so the reversal puts both right: -42 is built
  // as "24-".
  if (negative) *p++ = '-';
  *p = '\0';
  myreverse(out);
}

int xitoa(std::int64_t value, char* out) {
  char digits[24];
  myitoa(value, digits, 10);
  // The length excludes the padding: 99 writes "0099" and returns 2.
  const int n = static_cast<int>(std::strlen(digits));
  const int pad = n < 4 ? 4 - n : 0;
  std::memset(out, '0', static_cast<std::size_t>(pad));
  std::memcpy(out + pad, digits, static_cast<std::size_t>(n) + 1);
  return n;
}

void myreverse(char* text) {
  for (std::size_t i = 0, j = std::strlen(text); i + 1 < j; ++i, --j) {
    const char c = text[i];
    text[i] = text[j - 1];
    text[j - 1] = c;
  }
}

std::int64_t _VALIDSET(char* first, char* last) {
  const Range r = classify(first, last);
  if (r.kind == Kind::Invalid || r.size > kMaxRangeBytes) return -1;
  return r.size;
}

std::int64_t _MAKESET(char* first, char* last, char* out) {
  const Range r = classify(first, last);
  // Room for the prefix, at most 18 digits and the NUL; a month with its year also fits.
  std::string buf(static_cast<std::size_t>(r.prefix) + 24, '\0');
  switch (r.kind) {
    case Kind::Days:
      for (std::int64_t i = 0; i < r.count; ++i) out = put(out, DAYS[(r.from + i) % 7]);
      break;
    case Kind::Months:
      for (std::int64_t i = 0; i < r.count; ++i) out = put(out, MONTHS[(r.from + i) % 12]);
      break;
    case Kind::Letters:
      for (std::int64_t c = r.from; c <= r.to; ++c) {
        *out++ = static_cast<char>(c);
        *out++ = '\0';
      }
      break;
    case Kind::MonthYears:
      for (std::int64_t m = r.from; m <= r.to; ++m) {
        std::memcpy(buf.data(), MONTHS[m % 12], 3);
        // Padding to four digits keeps early years at the seven characters that the size
        // calculation assumes.
        xitoa(m / 12, buf.data() + 3);
        out = put(out, buf.data());
      }
      break;
    case Kind::Numbered:
      for (std::int64_t i = 0; i < r.count; ++i) {
        std::memcpy(buf.data(), first, static_cast<std::size_t>(r.prefix));
        // Numbers are written without leading zeros: A01..A03 expands to A1, A2, A3.
        myitoa(r.from < r.to ? r.from + i : r.from - i, buf.data() + r.prefix, 10);
        out = put(out, buf.data());
      }
      break;
    case Kind::Single:
      put(out, first);
      break;
    case Kind::Invalid:
      return 0;
  }
  return r.count;
}

}  // namespace zolma
