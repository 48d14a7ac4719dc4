// Model files read: MPS files by our reader (mps_read.cpp), LP files through CoinLpIO
// (the writers are in mps_write.cpp and lp_write.cpp).
// A read model is loaded as linear instruction lists, like any other model, its
// quadratic objective (an MPS file's QUADOBJ or QMATRIX section, an LP file's
// "[ ... ] / 2") as products in the objective's list.
#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <numeric>
#include <string>
#include <string_view>

#include <coin/CoinError.hpp>
#include <coin/CoinLpIO.hpp>
#include <coin/CoinMpsIO.hpp>  // the special ordered sets (CoinSet)

#include "coin_glue.h"
#include "file_checks.h"
#include "lp_check.h"
#include "lp_quadratic.h"
#include "mps_read.h"

using namespace qorda;

namespace {

// A linear model as the COIN readers give it.
struct LinearFile {
  const CoinPackedMatrix* byRow = nullptr;
  const double *collb = nullptr, *colub = nullptr, *obj = nullptr, *rowlb = nullptr,
               *rowub = nullptr;
  std::vector<char> integer;
  std::vector<int> semi;  // semicontinuous columns: 0 or within their bounds
  const CoinSet* const* sets = nullptr;
  int nSets = 0;
  int sense = 1;
  double objConst = 0.0;
  std::vector<std::string> rowNames, colNames;
  std::string title, objName;
  std::vector<QTerm> quad;  // the objective's quadratic terms
};

// The COIN readers mark an integer column 1, a semicontinuous one 2 or 3 and a
// semicontinuous integer column 4.
void addColumnKind(LinearFile& f, int j, int kind) {
  f.integer.push_back(kind == 1 || kind == 4 ? 1 : 0);
  if (kind >= 2) f.semi.push_back(j);
}

double fromCoin(double v) { return v >= 1e30 ? kInf : (v <= -1e30 ? -kInf : v); }

// One row as instruction list sum(a_j x_j) + sum(q x_a x_b) - rhs; its numbers are
// appended to `numbers`.
void appendRow(int n, const int* index, const double* value, const std::vector<QTerm>& quad,
               double rhs, std::vector<int>& code, std::vector<double>& numbers) {
  int terms = 0;
  for (int k = 0; k < n; ++k, ++terms) {
    code.insert(code.end(), {1062, static_cast<int>(numbers.size()), 1063, index[k], 1003});
    numbers.push_back(value[k]);
    if (terms > 0) code.push_back(1001);
  }
  for (const QTerm& q : quad) {
    code.insert(code.end(), {1062, static_cast<int>(numbers.size()), 1063, q.a, 1003, 1063, q.b, 1003});
    numbers.push_back(q.coef);
    if (terms++ > 0) code.push_back(1001);
  }
  code.insert(code.end(), {1062, static_cast<int>(numbers.size())});
  numbers.push_back(rhs);
  code.push_back(terms > 0 ? 1002 : 1017);
}

// Row type and right-hand side of a row range; a range with two finite ends gives two
// rows, 'G' on the lower end (first) and 'L' on the upper.
void rowPieces(double lo, double up, std::vector<std::pair<char, double>>& pieces) {
  pieces.clear();
  const bool hasLo = lo > -1e30, hasUp = up < 1e30;
  if (hasLo && hasUp && lo == up) pieces.push_back({'E', lo});
  else if (hasLo && hasUp) pieces = {{'G', lo}, {'L', up}};
  else if (hasLo) pieces.push_back({'G', lo});
  else if (hasUp) pieces.push_back({'L', up});
  else pieces.push_back({'N', 0.0});
}

// Semicontinuous columns take 0 or a value within their bounds (kept in semiLo, semiUp);
// the column itself then spans 0 too.
void splitSemi(const LinearFile& f, std::vector<double>& lo, std::vector<double>& up,
               std::vector<double>& semiLo, std::vector<double>& semiUp) {
  for (int j : f.semi) {
    semiLo.push_back(lo[j]);
    semiUp.push_back(up[j]);
    lo[j] = std::min(0.0, lo[j]);
    up[j] = std::max(0.0, up[j]);
  }
}

// The matrix and bounds as the LP reader (CoinLpIO) holds them.
template <class Reader>
void takeMatrix(LinearFile& f, const Reader& io) {
  f.byRow = io.getMatrixByRow();
  f.collb = io.getColLower();
  f.colub = io.getColUpper();
  f.rowlb = io.getRowLower();
  f.rowub = io.getRowUpper();
}

// Special ordered sets of the file; the members go in the order of their weights, which
// is the order the sets follow.
int loadSets(KXmodel h, const LinearFile& f) {
  if (f.nSets == 0) return QORDA_OK;
  std::vector<char> types;
  std::vector<int> card, begin{0}, members;
  for (int s = 0; s < f.nSets; ++s) {
    const CoinSet& set = *f.sets[s];
    if (set.setType() != 1 && set.setType() != 2) return QORDA_ERR_NOT_SUPPORTED;
    std::vector<int> order(set.numberEntries());
    std::iota(order.begin(), order.end(), 0);
    const double* w = set.weights();
    if (w) std::stable_sort(order.begin(), order.end(), [w](int a, int b) { return w[a] < w[b]; });
    for (int k : order) members.push_back(set.which()[k]);
    types.push_back(static_cast<char>(set.setType()));
    card.push_back(0);
    begin.push_back(static_cast<int>(members.size()));
  }
  return KXloadSETSData(h, f.nSets, types.data(), card.data(), begin.data(), members.data());
}

// The words and numbers of a row's list of `terms` linear terms (appendRow).
constexpr std::size_t listWords(std::size_t terms) { return 6 * terms + (terms > 0 ? 2 : 3); }

// The instruction lists' words and numbers in all, counted before they are written, so
// that the lists of a large file are sized once.
std::pair<std::size_t, std::size_t> listSizes(const LinearFile& f, std::size_t objTerms) {
  const CoinPackedMatrix& rows = *f.byRow;
  std::size_t words = listWords(objTerms + f.quad.size()) + 3 * f.quad.size();
  std::size_t numbers = objTerms + f.quad.size() + 1;
  for (int i = 0; i < rows.getNumRows(); ++i) {
    const bool hasLo = f.rowlb[i] > -1e30, hasUp = f.rowub[i] < 1e30;
    const std::size_t pieces = hasLo && hasUp && f.rowlb[i] != f.rowub[i] ? 2 : 1;
    const auto terms = static_cast<std::size_t>(rows.getVectorSize(i));
    words += pieces * listWords(terms);
    numbers += pieces * (terms + 1);
  }
  return {words, numbers};
}

// The objective's linear terms: the columns with a cost.
void objectiveTerms(const LinearFile& f, int nCols, std::vector<int>& index, std::vector<double>& value) {
  for (int j = 0; j < nCols; ++j)
    if (f.obj[j] != 0.0) index.push_back(j), value.push_back(f.obj[j]);
}

// The objective, sum(c_j x_j) + its quadratic terms + constant, as the first list: a row
// with rhs -constant.
void appendObjective(const LinearFile& f, const std::vector<int>& index, const std::vector<double>& value,
                     CodeLists& lists) {
  appendRow(static_cast<int>(index.size()), index.data(), value.data(), f.quad, -f.objConst, lists.code,
            lists.numbers);
  lists.objSense = f.sense;
  lists.objLength = static_cast<int>(lists.code.size());
}

// The objective and every row piece as instruction lists, with the pieces' names.
int buildLists(const LinearFile& f, CodeLists& lists, std::vector<std::string>& names) {
  const int nCols = f.byRow->getNumCols(), nRows = f.byRow->getNumRows();
  std::vector<int> objIdx;
  std::vector<double> objVal;
  objectiveTerms(f, nCols, objIdx, objVal);
  const auto [words, count] = listSizes(f, objIdx.size());
  // The lists are indexed by int.
  if (words > INT_MAX || count > INT_MAX) return QORDA_ERR_NO_MEMORY;
  std::vector<int>& code = lists.code;
  code.reserve(words);
  lists.numbers.reserve(count);
  lists.rowBegin.reserve(static_cast<std::size_t>(nRows));
  lists.rowLength.reserve(static_cast<std::size_t>(nRows));
  lists.rowTypes.reserve(static_cast<std::size_t>(nRows));
  names.reserve(static_cast<std::size_t>(nRows));
  appendObjective(f, objIdx, objVal, lists);
  std::vector<std::pair<char, double>> pieces;
  for (int i = 0; i < nRows; ++i) {
    rowPieces(f.rowlb[i], f.rowub[i], pieces);
    for (size_t p = 0; p < pieces.size(); ++p) {
      lists.rowBegin.push_back(static_cast<int>(code.size()));
      const CoinShallowPackedVector row = f.byRow->getVector(i);
      appendRow(row.getNumElements(), row.getIndices(), row.getElements(), {}, pieces[p].second, code,
                lists.numbers);
      lists.rowLength.push_back(static_cast<int>(code.size()) - lists.rowBegin.back());
      lists.rowTypes.push_back(pieces[p].first);
      std::string name = i < static_cast<int>(f.rowNames.size()) ? f.rowNames[i] : "R" + std::to_string(i + 1);
      names.push_back(p == 0 ? name : name + "_U");
    }
  }
  return QORDA_OK;
}

// A read file's columns, sets and names loaded with its lists (row names by piece).
int loadFile(KXmodel h, LinearFile& f, int nCols, CodeLists&& lists, std::vector<std::string>& names) {
  std::vector<char> varTypes(nCols, 'C');
  std::vector<double> lo(nCols), up(nCols);
  for (int j = 0; j < nCols; ++j) {
    lo[j] = fromCoin(f.collb[j]);
    up[j] = fromCoin(f.colub[j]);
    if (f.integer[j]) varTypes[j] = (lo[j] == 0.0 && up[j] == 1.0) ? 'B' : 'I';
  }
  std::vector<double> semiLo, semiUp;
  splitSemi(f, lo, up, semiLo, semiUp);
  int rc = loadCodeLists(h, nCols, varTypes.data(), nullptr, lo.data(), up.data(), std::move(lists));
  if (rc != QORDA_OK) return rc;
  if (!f.semi.empty() &&
      (rc = KXloadSemiContData(h, static_cast<int>(f.semi.size()), f.semi.data(), semiLo.data(),
                               semiUp.data())) != QORDA_OK)
    return rc;
  if ((rc = loadSets(h, f)) != QORDA_OK) return rc;
  std::vector<char*> rowPtr, colPtr;
  std::vector<std::string>& cols = f.colNames;
  cols.resize(nCols);
  rowPtr.reserve(names.size());
  colPtr.reserve(cols.size());
  for (std::string& s : names) rowPtr.push_back(s.data());
  for (std::string& s : cols) colPtr.push_back(s.data());
  return KXloadNameData(h, f.title.c_str(), f.objName.c_str(), nullptr, nullptr, nullptr,
                        rowPtr.data(), colPtr.data());
}

int loadLinear(KXmodel h, LinearFile& f) {
  CodeLists lists;
  std::vector<std::string> names;
  if (const int rc = buildLists(f, lists, names); rc != QORDA_OK) return rc;
  return loadFile(h, f, f.byRow->getNumCols(), std::move(lists), names);
}

void setFileError(Model& m, int line, const std::string& text) {
  m.fileErrorLine = line;
  m.fileErrorText = text;
}

// A guard behind the grammar check (lp_check.h), which gives the LP reader only names
// it takes: the reader takes a term it cannot parse for a name and then renames every
// column or row silently, so a name it finds invalid (not only too long) means the file
// was misread.
class LpNameHandler : public LogHandler {
 public:
  explicit LpNameHandler(Model& m) : LogHandler(m) { setLogLevel(1); }
  int print() override {
    const std::string text = messageBuffer();
    if (text.find("is_invalid_name()") != std::string::npos &&
        text.find("is too long") == std::string::npos)
      misread = true;
    return LogHandler::print();
  }
  CoinMessageHandler* clone() const override { return new LpNameHandler(*this); }
  bool misread = false;
};

// Exceptions of the COIN readers and writers become file errors.
template <class F>
int guardedFile(KXmodel h, F&& step) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    return QORDA_ERR_NO_MEMORY;
  } catch (const CoinError& e) {
    if (h) setFileError(h->m, 0, e.message());
    return QORDA_ERR_FILE_FORMAT;
  }
}

// Where the row pieces' lists go in an MPS file's lists: piece p (of row i, from
// firstPiece[i] up to firstPiece[i + 1]) starts at code word rowBegin[p] and number
// numberBegin[p]; both pieces of a row hold the same terms.
struct PiecePlaces {
  std::vector<int> firstPiece, numberBegin, terms;  // terms: by piece
  std::vector<double> rhs;
};

// The row pieces laid out after the objective, with their types and names; false when
// the lists would pass 2^31 - 1 words or numbers.
bool placePieces(MpsFile& mps, CodeLists& lists, std::vector<std::string>& names, PiecePlaces& at) {
  const std::size_t nRows = mps.rowNames.size();
  std::vector<std::size_t> rowTerms(nRows, 0);
  for (std::size_t k = 0; k < mps.entries.size(); ++k) ++rowTerms[static_cast<std::size_t>(mps.entries.row(k))];
  std::size_t words = lists.code.size(), count = lists.numbers.size();
  std::vector<std::pair<char, double>> pieces;
  at.firstPiece.reserve(nRows + 1);
  names.reserve(nRows);
  for (std::size_t i = 0; i < nRows; ++i) {
    at.firstPiece.push_back(static_cast<int>(lists.rowTypes.size()));
    rowPieces(mps.rowLower[i], mps.rowUpper[i], pieces);
    const std::size_t terms = rowTerms[i];
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      // The lists are indexed by int.
      if (words + listWords(terms) > INT_MAX || count + terms + 1 > INT_MAX) return false;
      lists.rowBegin.push_back(static_cast<int>(words));
      lists.rowLength.push_back(static_cast<int>(listWords(terms)));
      lists.rowTypes.push_back(pieces[p].first);
      at.numberBegin.push_back(static_cast<int>(count));
      at.terms.push_back(static_cast<int>(terms));
      at.rhs.push_back(pieces[p].second);
      words += listWords(terms);
      count += terms + 1;
      if (p > 0) names.push_back(mps.rowNames[i] + "_U");
      else if (pieces.size() > 1) names.push_back(mps.rowNames[i]);
      else names.push_back(std::move(mps.rowNames[i]));
    }
  }
  at.firstPiece.push_back(static_cast<int>(lists.rowTypes.size()));
  lists.code.resize(words);
  lists.numbers.resize(count);
  return true;
}

// Each entry of the matrix, column by column, straight to its place in every piece of
// its row: the columns come in ascending order, as appendRow writes them.
void writeTerms(const MpsFile& mps, const PiecePlaces& at, CodeLists& lists) {
  std::vector<int> filled(mps.rowNames.size(), 0);
  for (std::size_t j = 0; j + 1 < mps.colStart.size(); ++j)
    for (std::size_t k = mps.colStart[j]; k < mps.colStart[j + 1]; ++k) {
      const auto i = static_cast<std::size_t>(mps.entries.row(k));
      const int t = filled[i]++;
      for (int p = at.firstPiece[i]; p < at.firstPiece[i + 1]; ++p) {
        int* w = lists.code.data() + lists.rowBegin[p] + (t > 0 ? 6 * t - 1 : 0);
        const int n = at.numberBegin[p] + t;
        w[0] = 1062, w[1] = n, w[2] = 1063, w[3] = static_cast<int>(j), w[4] = 1003;
        if (t > 0) w[5] = 1001;
        lists.numbers[static_cast<std::size_t>(n)] = mps.entries.value(k);
      }
    }
}

// Each piece's end after its terms: its right-hand side, and the sum taken.
void writeEnds(const PiecePlaces& at, CodeLists& lists) {
  for (std::size_t p = 0; p < at.rhs.size(); ++p) {
    const int t = at.terms[p];
    int* w = lists.code.data() + lists.rowBegin[p] + lists.rowLength[p] - 3;
    w[0] = 1062, w[1] = at.numberBegin[p] + t, w[2] = t > 0 ? 1002 : 1017;
    lists.numbers[static_cast<std::size_t>(w[1])] = at.rhs[p];
  }
}

// The lists of an MPS file, the objective's first, written in place from its matrix.
int mpsLists(MpsFile& mps, const LinearFile& f, CodeLists& lists, std::vector<std::string>& names) {
  std::vector<int> objIdx;
  std::vector<double> objVal;
  objectiveTerms(f, static_cast<int>(mps.colNames.size()), objIdx, objVal);
  const std::size_t objTerms = objIdx.size() + f.quad.size();
  if (listWords(objTerms) + 3 * f.quad.size() > INT_MAX || objTerms + 1 > INT_MAX) return QORDA_ERR_NO_MEMORY;
  appendObjective(f, objIdx, objVal, lists);
  PiecePlaces at;
  if (!placePieces(mps, lists, names, at)) return QORDA_ERR_NO_MEMORY;
  writeTerms(mps, at, lists);
  writeEnds(at, lists);
  return QORDA_OK;
}

// An MPS file (mps_read.cpp) loaded as lists: the matrix is let go once they are written.
int readMps(KXmodel h, const char* fileName, int format) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!fileName || (format != 0 && format != 1)) return QORDA_ERR_BAD_ARGUMENT;
  MpsFile mps;
  if (const int rc = readMpsFile(h->m, fileName, format == 0, mps); rc != QORDA_OK) return rc;
  const int nCols = static_cast<int>(mps.colNames.size());
  std::vector<CoinSosSet> sets;
  sets.reserve(mps.sets.size());
  for (const MpsSet& s : mps.sets)
    sets.emplace_back(static_cast<int>(s.members.size()), s.members.data(), s.weights.data(), s.type);
  std::vector<const CoinSet*> setPtr;
  for (const CoinSosSet& s : sets) setPtr.push_back(&s);
  LinearFile f;
  f.collb = mps.colLower.data();
  f.colub = mps.colUpper.data();
  f.obj = mps.obj.data();
  f.sense = mps.maximise ? -1 : 1;
  f.objConst = -mps.objOffset;
  f.sets = setPtr.data();
  f.nSets = static_cast<int>(setPtr.size());
  f.integer.reserve(mps.kind.size());
  for (int j = 0; j < nCols; ++j) addColumnKind(f, j, mps.kind[j]);
  f.quad = std::move(mps.quad);
  CodeLists lists;
  std::vector<std::string> names;
  if (const int rc = mpsLists(mps, f, lists, names); rc != QORDA_OK) return rc;
  mps.entries.clear();
  f.colNames = std::move(mps.colNames);
  f.title = std::move(mps.title);
  f.objName = std::move(mps.objName);
  return loadFile(h, f, nCols, std::move(lists), names);
}

// An LP file with a quadratic objective is read from a copy without it (lp_quadratic.h);
// the bracket's terms go into `quadratic` under the names the file gives them.
int lpWithoutQuadratic(Model& m, const std::string& text, LpQuadratic& quadratic) {
  if (takeLpQuadratic(text, quadratic)) return QORDA_OK;
  setFileError(m, quadratic.line, quadratic.fault);
  return QORDA_ERR_FILE_FORMAT;
}

// The bracket's terms by column, in the file's own sense (as the objective is loaded).
// A column the rest of the file does not name is refused.
int lpQuadraticTerms(Model& m, const LpQuadratic& quadratic, const std::vector<std::string>& cols,
                     std::vector<QTerm>& quad) {
  if (quadratic.terms.empty()) return QORDA_OK;
  std::map<std::string, int> index;
  for (size_t j = 0; j < cols.size(); ++j) index.emplace(cols[j], static_cast<int>(j));
  for (const LpQuadTerm& t : quadratic.terms) {
    const auto a = index.find(t.a), b = index.find(t.b);
    if (a == index.end() || b == index.end()) {
      setFileError(m, 0, "A column of the quadratic part is named nowhere else: " +
                             (a == index.end() ? t.a : t.b));
      return QORDA_ERR_FILE_FORMAT;
    }
    quad.push_back({std::min(a->second, b->second), std::max(a->second, b->second), t.coef});
  }
  return QORDA_OK;
}

// The file is read in full by its grammar first (lp_check.h): CoinLpIO then reads only
// the plain text of a sound file, which it neither refuses nor misreads.
int readLp(KXmodel h, const char* fileName) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!fileName) return QORDA_ERR_BAD_ARGUMENT;
  Model& m = h->m;
  setFileError(m, 0, "");
  LpSource file;
  if (const int fault = prepareLpFile(m, fileName, file); fault != QORDA_OK) return fault;
  LpQuadratic quadratic;
  if (const int rc = lpWithoutQuadratic(m, file.text, quadratic); rc != QORDA_OK) return rc;
  LpSource source;
  const std::string& linear = quadratic.terms.empty() ? file.text : quadratic.text;
  if (const int rc = checkLpText(m, linear, source); rc != QORDA_OK) return rc;
  std::string().swap(file.text);  // only the plain text is kept while CoinLpIO reads
  std::string().swap(quadratic.text);
  // Read from a stream (CoinLpIO does not open a name without an extension); the
  // reader closes it.
  std::FILE* stream = fmemopen(source.text.data(), source.text.size(), "r");
  if (!stream) return QORDA_ERR_NO_MEMORY;
  CoinLpIO io;
  LpNameHandler log(m);
  io.passInMessageHandler(&log);
  try {
    io.readLp(stream);
  } catch (const CoinError& e) {
    setFileError(m, 0, e.message());
    return QORDA_ERR_FILE_FORMAT;
  }
  if (log.misread) {
    setFileError(m, 0, "");
    return QORDA_ERR_FILE_FORMAT;
  }
  LinearFile f;
  takeMatrix(f, io);
  f.sets = io.setInformation();
  f.nSets = io.numberSets();
  const double flip = io.wasMaximization() ? -1.0 : 1.0;
  std::vector<double> obj(io.getObjCoefficients(), io.getObjCoefficients() + io.getNumCols());
  for (double& c : obj) c *= flip;
  f.obj = obj.data();
  f.sense = io.wasMaximization() ? -1 : 1;
  // CoinLpIO keeps the objective's constant as written, also when it flips a maximisation.
  f.objConst = io.objectiveOffset();
  for (int j = 0; j < io.getNumCols(); ++j) {
    addColumnKind(f, j, io.integerColumns() ? io.integerColumns()[j] : 0);
    f.colNames.push_back(source.restore(io.getColNames()[j]));
  }
  for (int i = 0; i < io.getNumRows(); ++i) f.rowNames.push_back(source.restore(io.getRowNames()[i]));
  f.objName = io.getObjName() ? source.restore(io.getObjName()) : "";
  if (const int rc = lpQuadraticTerms(m, quadratic, f.colNames, f.quad); rc != QORDA_OK) return rc;
  return loadLinear(h, f);
}

}  // namespace

extern "C" {

int KXreadMPSFile(KXmodel h, const char* fileName, int format) {
  return guardedFile(h, [&] { return readMps(h, fileName, format); });
}

int KXreadLPFile(KXmodel h, const char* fileName) {
  return guardedFile(h, [&] { return readLp(h, fileName); });
}

int KXgetFileError(KXmodel h, int* line, char* text) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (line) *line = h->m.fileErrorLine;
  if (text) std::snprintf(text, 1000, "%s", h->m.fileErrorText.c_str());
  return QORDA_OK;
}

}  // extern "C"
