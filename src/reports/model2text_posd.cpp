// Positive-semidefinite matrix rows (instruction 1174) as model text: each
// matrix gets a square set, its lower triangle with one attribute, a row tying
// every place to its column (or to 0 where the row gives none), and @POSD.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "reports/model2text.h"

namespace zolma {

namespace {

constexpr std::int32_t kMatrixCode = 1174;
// Places of one matrix (n(n+1)/2) written at most: each is a line of text.
constexpr std::int64_t kMaxPlaces = std::int64_t{1} << 24;

struct Place {
  std::int32_t row, col, column;  // 0-based, row >= col
};

// The places of row `row`'s matrix, lower triangle, sorted; false when the list is malformed.
bool readMatrix(const LibraryModelData& d, std::int32_t row, std::int32_t& n, std::vector<Place>& places) {
  const auto r = static_cast<std::size_t>(row - 1);
  const std::int64_t begin = d.rowBegin[r], length = d.rowLength[r];
  const auto size = static_cast<std::int64_t>(d.code.size());
  if (begin < 0 || length < 3 || begin > size - length) return false;
  const std::int32_t* w = d.code.data() + begin;
  n = w[1];
  const std::int64_t m = w[2];
  if (n < 1 || m < 0 || (length - 3) / 3 < m || length != 3 + 3 * m) return false;
  if (std::int64_t{n} * (n + 1) / 2 > kMaxPlaces) return false;
  places.clear();
  places.reserve(static_cast<std::size_t>(m));
  for (std::int64_t k = 0; k < m; ++k) {
    const std::int32_t column = w[3 + 3 * k], i = w[4 + 3 * k], j = w[5 + 3 * k];
    if (column < 0 || column >= d.n || i < 0 || i >= n || j < 0 || j >= n) return false;
    places.push_back({std::max(i, j), std::min(i, j), column});
  }
  std::sort(places.begin(), places.end(),
            [](const Place& a, const Place& b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
  for (std::size_t k = 1; k < places.size(); ++k)
    if (places[k].row == places[k - 1].row && places[k].col == places[k - 1].col) return false;
  return true;
}

std::string upper(std::string_view text) {
  std::string u(text);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

}  // namespace

bool ismatrixrow_(const LibraryModelData& d, std::int32_t row) {
  if (row < 1 || static_cast<std::size_t>(row) > d.rowBegin.size()) return false;
  const std::int64_t begin = d.rowBegin[static_cast<std::size_t>(row - 1)];
  return begin >= 0 && static_cast<std::size_t>(begin) < d.code.size() &&
         d.rowLength[static_cast<std::size_t>(row - 1)] > 0 &&
         d.code[static_cast<std::size_t>(begin)] == kMatrixCode;
}

std::string matrixprefix_(const LibraryModelData& d) {
  std::vector<std::string> names;
  for (const NameList* list : {&d.variables, &d.rows, &d.objectiveName})
    for (const std::string& name : *list) names.push_back(upper(name));
  // No name of the file starts with the prefix, so no generated name meets one.
  std::string prefix = "POSD";
  const auto clashes = [&names](const std::string& p) {
    return std::any_of(names.begin(), names.end(), [&p](const std::string& s) { return s.starts_with(p); });
  };
  while (clashes(prefix)) prefix += 'Z';
  return prefix;
}

int wrtmatrixsets_(const LibraryModelData& d, const std::string& prefix, TranslatedText& t) {
  std::int32_t k = 0;
  bool any = false;
  for (std::int32_t i = 1; i <= d.m; ++i) {
    if (!ismatrixrow_(d, i)) continue;
    std::int32_t n = 0;
    std::vector<Place> places;
    if (!readMatrix(d, i, n, places)) return 3;
    if (!any) {
      t.pending = "SETS:";
      t.store(true);
      any = true;
    }
    const std::string name = prefix + std::to_string(++k);
    t.pending = " " + name + "_I /1.." + std::to_string(n) + "/;";
    t.store(true);
    t.pending = " " + name + "_L( " + name + "_I, " + name + "_I) | &2 #LE# &1: " + name + "_X;";
    t.store(true);
  }
  if (any) {
    t.pending = "ENDSETS";
    t.store(true);
  }
  return 0;
}

int writeamatrix_(const LibraryModelData& d, std::int32_t row, std::int32_t k, const std::string& prefix,
                  TranslatedText& t) {
  std::int32_t n = 0;
  std::vector<Place> places;
  if (!readMatrix(d, row, n, places)) return 3;
  const std::string x = prefix + std::to_string(k) + "_X";
  std::size_t next = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    for (std::int32_t j = 0; j <= i; ++j) {
      t.pending = x + "( " + std::to_string(i + 1) + ", " + std::to_string(j + 1) + ") =";
      if (next < places.size() && places[next].row == i && places[next].col == j) {
        const auto column = static_cast<std::size_t>(places[next++].column);
        loadvname_(t, d.variables[column]);
      } else {
        t.pending += " 0";
      }
      t.pending += ';';
      t.store(true);
    }
  }
  t.pending = "@FOR( " + prefix + std::to_string(k) + "_L: @FREE( " + x + ")); @POSD( " + x + ");";
  t.store(true);
  return 0;
}

}  // namespace zolma
