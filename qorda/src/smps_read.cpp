// The readers of the stochastic file sets (the layouts are in smps_write.cpp and README
// "Stochastic files"). SMPS: the core is read as MPS; every entry the stochastic file
// names becomes a random variable of the core's rows, set by the distribution that
// names it. SMPI: the core is read as MPI text with its random variables, whose
// distributions the stochastic file gives. Either way the model is left loaded as a
// stochastic program, ready for KXsolveSP. A line that cannot be read is reported by
// KXgetFileError (its number and text) with QORDA_ERR_FILE_FORMAT.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "guarded.h"
#include "opcodes.h"
#include "smps_format.h"
#include "stoc.h"

using namespace qorda;

namespace {

// One line of a time or stochastic file: a header starts in column 1, data lines with
// a blank; blank lines and lines starting with '*' are skipped.
struct Card {
  int number = 0;
  std::string text;
  bool header = false;
  std::vector<std::string> f;
};

int readCards(const char* fileName, std::vector<Card>& out) {
  std::ifstream in(fileName);
  if (!in) return QORDA_ERR_FILE_OPEN;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Card c;
    c.number = number;
    c.text = line;
    std::istringstream words(line);
    for (std::string w; words >> w;) c.f.push_back(w);
    if (c.f.empty() || line[0] == '*') continue;
    c.header = line[0] != ' ' && line[0] != '\t';
    out.push_back(std::move(c));
  }
  return QORDA_OK;
}

// A failure at one line of a file.
struct Failure {
  int line = 0;
  std::string text;
};

bool number(const std::string& s, double& v) {
  std::istringstream in(s);
  return static_cast<bool>(in >> v) && in.peek() == std::char_traits<char>::eof();
}

// A whole number of the file within lo..hi, or false.
bool wholeNumber(const std::string& s, double lo, double hi, int& out) {
  double v;
  if (!number(s, v) || !(v >= lo && v <= hi) || v != std::floor(v)) return false;
  out = static_cast<int>(v);
  return true;
}

// The 0-based index k of a random variable named RV<k+1>; -1 for any other word.
int randomVariable(const std::string& s) {
  int k = 0;
  if (s.size() < 3 || s.compare(0, 2, "RV") != 0 || s[2] < '0' || s[2] > '9') return -1;
  return wholeNumber(s.substr(2), 1, INT_MAX, k) ? k - 1 : -1;
}

// The stages of the time file: the periods in order, and each column's and row's stage
// (-1 when the file does not give it).
struct Periods {
  std::map<std::string, int> stage;
  std::vector<int> colStage, rowStage;
};

// The index of each column and row name, and the objective's name.
struct NameIndex {
  std::map<std::string, int> cols, rows;
  std::string objective;
  NameIndex(const std::vector<std::string>& c, const std::vector<std::string>& r, std::string obj)
      : objective(std::move(obj)) {
    for (std::size_t j = 0; j < c.size(); ++j) cols.emplace(c[j], static_cast<int>(j));
    for (std::size_t i = 0; i < r.size(); ++i) rows.emplace(r[i], static_cast<int>(i));
  }
  int col(const std::string& s) const { return cols.count(s) ? cols.at(s) : -2; }
  int row(const std::string& s) const {
    return s == objective ? -1 : rows.count(s) ? rows.at(s) : -2;
  }
};

int stageOf(const Periods& p, const std::string& name) {
  return p.stage.count(name) ? p.stage.at(name) : -1;
}

// The stage of every column and row: EXPLICIT (COLUMNS and ROWS sections) or implicit
// (each period's first column and row, the core ordered by period).
bool readTime(const std::vector<Card>& cards, const Model& m, const NameIndex& n, Periods& p,
              Failure& bad) {
  p.colStage.assign(static_cast<std::size_t>(m.nVars), -1);
  p.rowStage.assign(static_cast<std::size_t>(m.nCons), -1);
  std::string section;
  std::vector<std::pair<int, int>> starts;
  for (const Card& c : cards) {
    bad = {c.number, c.text};
    if (c.header) {
      section = c.f[0];
      if (section == "ENDATA") break;
      if (section != "TIME" && section != "PERIODS" && section != "COLUMNS" && section != "ROWS")
        return false;
      continue;
    }
    if (section == "PERIODS" && (c.f.size() == 1 || c.f.size() == 3)) {
      const std::string& name = c.f.back();
      if (p.stage.count(name)) return false;
      const int s = static_cast<int>(p.stage.size());
      p.stage[name] = s;
      if (c.f.size() == 3) {
        starts.emplace_back(n.col(c.f[0]), n.row(c.f[1]));
        if (starts.back().first < 0 || starts.back().second < 0) return false;
      }
    } else if ((section == "COLUMNS" || section == "ROWS") && c.f.size() == 2) {
      const int k = section == "COLUMNS" ? n.col(c.f[0]) : n.row(c.f[0]);
      const int s = stageOf(p, c.f[1]);
      if (k < 0 || s < 0) return false;
      (section == "COLUMNS" ? p.colStage : p.rowStage)[static_cast<std::size_t>(k)] = s;
    } else {
      return false;
    }
  }
  for (std::size_t s = 0; s < starts.size(); ++s) {
    for (std::size_t j = static_cast<std::size_t>(starts[s].first); j < p.colStage.size(); ++j)
      p.colStage[j] = static_cast<int>(s);
    for (std::size_t i = static_cast<std::size_t>(starts[s].second); i < p.rowStage.size(); ++i)
      p.rowStage[i] = static_cast<int>(s);
  }
  return !p.stage.empty();
}

// One discrete distribution as read: per outcome, the (target, value) pairs it sets; a
// target is an entry of the core (SMPS) or a random variable (SMPI).
struct Discrete {
  int stage = 0;
  std::string key;
  std::vector<double> prob;
  std::vector<std::vector<std::pair<int, double>>> sets;
};

// The distributions of a stochastic file.
struct StocFile {
  std::vector<Discrete> discrete;
  std::vector<StocDist> sampled;  // SMPI: parametric, in sampling order
  std::vector<int> randomStage;   // SMPI: per random variable
  std::vector<double> randomValue;
  std::map<int, int> sampleSizes;  // SMPI: stage -> size
  int seed = -1;
  int corrType = -1;  // SMPI: the correlations' kind and pairs
  std::vector<int> corrFirst, corrSecond;
  std::vector<double> corrValue;
};

// Reads an INDEP DISCRETE line (target, value, period, probability) or a BLOCKS
// DISCRETE line; `target` maps the line's leading fields to a target and says how many
// it used.
using TargetOf = std::function<int(const std::vector<std::string>&, std::size_t& used)>;

bool indepLine(const Card& c, const TargetOf& target, const Periods& p, StocFile& out) {
  std::size_t used = 0;
  const int t = target(c.f, used);
  double v, prob;
  if (t < 0 || c.f.size() != used + 3 || !number(c.f[used], v) || !number(c.f[used + 2], prob))
    return false;
  const int s = stageOf(p, c.f[used + 1]);
  const std::string key = "I" + std::to_string(t);
  if (s < 1) return false;
  if (out.discrete.empty() || out.discrete.back().key != key)
    out.discrete.push_back({s, key, {}, {}});
  Discrete& d = out.discrete.back();
  if (d.stage != s) return false;
  d.prob.push_back(prob);
  d.sets.push_back({{t, v}});
  return true;
}

bool blockLine(const Card& c, const TargetOf& target, const Periods& p, StocFile& out) {
  if (c.f[0] == "BL") {
    double prob;
    const int s = c.f.size() == 4 ? stageOf(p, c.f[2]) : -1;
    if (s < 1 || !number(c.f[3], prob)) return false;
    const std::string key = "B" + c.f[1];
    std::size_t k = 0;
    while (k < out.discrete.size() && out.discrete[k].key != key) ++k;
    if (k == out.discrete.size()) out.discrete.push_back({s, key, {}, {}});
    if (out.discrete[k].stage != s) return false;
    out.discrete[k].prob.push_back(prob);
    out.discrete[k].sets.emplace_back();
    // The block being read moves last, for its entries to follow.
    std::rotate(out.discrete.begin() + static_cast<std::ptrdiff_t>(k),
                out.discrete.begin() + static_cast<std::ptrdiff_t>(k) + 1, out.discrete.end());
    return true;
  }
  std::size_t used = 0;
  const int t = target(c.f, used);
  double v;
  if (t < 0 || c.f.size() != used + 1 || !number(c.f[used], v) || out.discrete.empty() ||
      out.discrete.back().key[0] != 'B')
    return false;
  out.discrete.back().sets.back().emplace_back(t, v);
  return true;
}

// SMPI only: the random variables, parametric distributions, sample sizes, seed and
// correlations.
bool smpiLine(const std::string& section, const Card& c, const Periods& p, StocFile& out) {
  const auto rv = randomVariable;
  double v;
  if (section == "RANDOM") {
    const int s = c.f.size() == 3 ? stageOf(p, c.f[1]) : -1;
    if (rv(c.f[0]) != static_cast<int>(out.randomStage.size()) || s < 1 || !number(c.f[2], v))
      return false;
    out.randomStage.push_back(s);
    out.randomValue.push_back(v);
    return true;
  }
  if (section == "SAMPLED") {
    StocDist x;
    x.discrete = false;
    x.param = rv(c.f[0]);
    if (c.f.size() < 3 || c.f.size() > 6 || x.param < 0 || !wholeNumber(c.f[1], INT_MIN, INT_MAX, x.code))
      return false;
    x.stage = stageOf(p, c.f[2]);
    for (std::size_t k = 3; k < c.f.size(); ++k)
      if (!number(c.f[k], x.args[k - 3])) return false;
    out.sampled.push_back(x);
    return x.stage >= 1;
  }
  if (section == "CORRELATION") {
    if (c.f.size() != 3 || rv(c.f[0]) < 0 || rv(c.f[1]) < 0 || !number(c.f[2], v)) return false;
    out.corrFirst.push_back(rv(c.f[0]));
    out.corrSecond.push_back(rv(c.f[1]));
    out.corrValue.push_back(v);
    return true;
  }
  if (section == "SAMPLES") {
    const int s = c.f.size() == 2 ? stageOf(p, c.f[0]) : -1;
    int size = 0;
    if (s < 1 || !wholeNumber(c.f[1], 1, INT_MAX, size)) return false;
    out.sampleSizes[s] = size;
    return true;
  }
  return false;
}

// A section header of a stochastic file: the new section, or the seed; false when it is
// none of those the form knows. The correlations are of one kind, named on their header.
bool stocHeader(const Card& c, bool smpi, std::string& section, StocFile& out) {
  const std::string& key = c.f[0];
  const std::string option = c.f.size() > 1 ? c.f[1] : "";
  const bool replace = c.f.size() < 3 || c.f[2] == "REPLACE";
  int seed = 0;
  if (key == "STOCH" || ((key == "INDEP" || key == "BLOCKS") && option == "DISCRETE" && replace))
    return section = key, true;
  if (!smpi) return false;
  if (key == "INDEP" && option == "SAMPLED") return section = "SAMPLED", true;
  if ((key == "RANDOM" || key == "SAMPLES") && c.f.size() == 1) return section = key, true;
  if (key == "CORRELATION") {
    const int type = c.f.size() == 2 ? correlationType(option) : -1;
    if (type < 0 || (out.corrType >= 0 && out.corrType != type)) return false;
    out.corrType = type;
    return section = key, true;
  }
  if (key != "SEED" || c.f.size() != 2 || !wholeNumber(c.f[1], 0, INT_MAX, seed)) return false;
  out.seed = seed;
  return true;
}

bool readStoc(const std::vector<Card>& cards, const TargetOf& target, const Periods& p, bool smpi,
              StocFile& out, Failure& bad) {
  std::string section;
  for (const Card& c : cards) {
    bad = {c.number, c.text};
    if (c.header && c.f[0] == "ENDATA") return true;
    const bool ok = c.header              ? stocHeader(c, smpi, section, out)
                    : section == "INDEP"  ? indepLine(c, target, p, out)
                    : section == "BLOCKS" ? blockLine(c, target, p, out)
                    : smpi                ? smpiLine(section, c, p, out)
                                          : false;
    if (!ok) return false;
  }
  bad = {0, "No ENDATA line."};
  return false;
}

int fileFailure(Model& m, const Failure& bad) {
  m.fileErrorLine = bad.line;
  m.fileErrorText = bad.text;
  return QORDA_ERR_FILE_FORMAT;
}

// The correlation pairs handed to the model as any caller would, over the random
// variables they name.
int loadCorrelations(KXmodel h, const StocFile& s) {
  std::vector<int> named = s.corrFirst;
  named.insert(named.end(), s.corrSecond.begin(), s.corrSecond.end());
  std::sort(named.begin(), named.end());
  named.erase(std::unique(named.begin(), named.end()), named.end());
  return KXloadCorrelationMatrix(h, static_cast<int>(named.size()), s.corrType,
                                 static_cast<int>(s.corrValue.size()), s.corrFirst.data(),
                                 s.corrSecond.data(), s.corrValue.data());
}

// The stages and distributions handed to the model, as any caller would.
int loadStochastic(KXmodel h, const Periods& p, const StocFile& s) {
  Model& m = h->m;
  int rc = KXsetNumStages(h, static_cast<int>(p.stage.size()));
  if (rc == QORDA_OK) rc = KXloadVariableStages(h, p.colStage.data());
  if (rc == QORDA_OK) rc = KXloadConstraintStages(h, p.rowStage.data());
  std::vector<int> codes;
  for (int st : s.randomStage) codes.push_back(-(st + 1));
  codes.push_back(-1);
  if (rc == QORDA_OK) rc = KXloadStocParData(h, codes.data(), s.randomValue.data());
  for (const Discrete& d : s.discrete) {
    std::vector<int> starts{0}, params;
    std::vector<double> values;
    for (const auto& set : d.sets) {
      for (const auto& [t, v] : set) params.push_back(t), values.push_back(v);
      starts.push_back(static_cast<int>(params.size()));
    }
    if (rc == QORDA_OK)
      rc = KXaddDiscreteBlocks(h, d.stage, static_cast<int>(d.prob.size()), d.prob.data(),
                               starts.data(), params.data(), values.data());
  }
  for (const StocDist& x : s.sampled)
    if (rc == QORDA_OK) rc = KXaddContinuousIndep(h, x.param, x.code, 3, x.args.data());
  if (rc == QORDA_OK && !s.sampleSizes.empty()) {
    std::vector<int> sizes(static_cast<std::size_t>(m.stoc.stages), 0);
    for (const auto& [st, n] : s.sampleSizes)
      if (st < m.stoc.stages) sizes[static_cast<std::size_t>(st)] = n;
    rc = KXloadSampleSizes(h, sizes.data());
  }
  if (rc == QORDA_OK && s.seed >= 0) rc = KXsetModelStocIntParameter(h, kStocParSeed, s.seed);
  if (rc == QORDA_OK && !s.corrValue.empty()) rc = loadCorrelations(h, s);
  return rc;
}

// The names an SMPS core gives: its own column and row names.
NameIndex coreNames(const Model& m) { return NameIndex(m.varNames, m.rowNames, m.objName); }

// An SMPS core's row with the random entries (entry index per column; -1 none) as
// random variables: sum(a_j x_j) - rhs.
void emitRow(const std::vector<std::pair<int, double>>& terms, const std::map<int, int>& randomCol,
             double rhs, int randomRhs, std::vector<int>& code, std::vector<double>& numbers) {
  auto operand = [&](double v, int random) {
    if (random >= 0) return code.insert(code.end(), {OP_PUSHRNDV, random}), void();
    code.insert(code.end(), {OP_PUSHNUM, static_cast<int>(numbers.size())});
    numbers.push_back(v);
  };
  for (std::size_t k = 0; k < terms.size(); ++k) {
    const auto it = randomCol.find(terms[k].first);
    operand(terms[k].second, it == randomCol.end() ? -1 : it->second);
    code.insert(code.end(), {OP_PUSHVAR, terms[k].first, OP_MULTIPLY});
    if (k > 0) code.push_back(OP_PLUS);
  }
  operand(rhs, randomRhs);
  code.push_back(terms.empty() ? OP_NEGATE : OP_MINUS);
}

// The SMPS core reloaded with its random entries as random variables 0.. (in the order
// of `entries`), whose core values go to `values`.
int reloadCore(KXmodel h, const std::vector<std::pair<int, int>>& entries,
               std::vector<double>& values) {
  Model& m = h->m;
  std::map<int, std::map<int, int>> randomCol;  // row -> column -> random variable
  std::map<int, int> randomRhs;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const auto [row, col] = entries[k];
    (col < 0 ? randomRhs[row] : randomCol[row][col]) = static_cast<int>(k);
  }
  values.assign(entries.size(), 0.0);
  std::vector<int> code, begin, length;
  std::vector<double> numbers;
  for (int i = -1; i < m.nCons; ++i) {
    const RowParts& r = i < 0 ? m.objective : m.rows[static_cast<std::size_t>(i)];
    std::vector<std::pair<int, double>> terms;
    for (std::size_t k = 0; k < r.cols.size(); ++k) terms.emplace_back(r.cols[k], r.coefs[k]);
    for (const auto& [col, k] : randomCol[i]) {
      bool present = false;
      for (const auto& t : terms) present = present || t.first == col;
      if (!present) terms.emplace_back(col, 0.0);
    }
    for (const auto& [col, coef] : terms)
      if (randomCol[i].count(col)) values[static_cast<std::size_t>(randomCol[i][col])] = coef;
    const double rhs = -r.constant;
    const int rr = randomRhs.count(i) ? randomRhs[i] : -1;
    if (rr >= 0) values[static_cast<std::size_t>(rr)] = rhs;
    if (i >= 0) begin.push_back(static_cast<int>(code.size()));
    emitRow(terms, randomCol[i], rhs, rr, code, numbers);
    if (i >= 0) length.push_back(static_cast<int>(code.size()) - begin.back());
  }
  const int objLength = begin.empty() ? static_cast<int>(code.size()) : begin[0];
  std::vector<char> rowType = m.rowType, varType = m.varType;
  std::vector<double> lower = m.lower, upper = m.upper;
  std::vector<std::string> rowNames = m.rowNames, varNames = m.varNames;
  const std::string title = m.title, objName = m.objName;
  const int sense = m.objSense, nCons = m.nCons, nVars = m.nVars, objBegin = 0;
  int rc = KXloadNLPCode(h, nCons, 1, nVars, static_cast<int>(numbers.size()), &sense,
                         rowType.data(), varType.data(), code.data(), static_cast<int>(code.size()),
                         nullptr, numbers.data(), nullptr, &objBegin, &objLength, begin.data(),
                         length.data(), lower.data(), upper.data());
  std::vector<char*> rowPtr, colPtr;
  for (std::string& s : rowNames) rowPtr.push_back(s.data());
  for (std::string& s : varNames) colPtr.push_back(s.data());
  if (rc == QORDA_OK)
    rc = KXloadNameData(h, title.c_str(), objName.c_str(), nullptr, nullptr, nullptr,
                        rowPtr.empty() ? nullptr : rowPtr.data(),
                        colPtr.empty() ? nullptr : colPtr.data());
  return rc;
}

int readTimeAndStoc(Model& m, const char* timeFile, const char* stocFile, const NameIndex& names,
                    const TargetOf& target, bool smpi, Periods& p, StocFile& s) {
  std::vector<Card> time, stoc;
  Failure bad;
  if (int rc = readCards(timeFile, time); rc != QORDA_OK) return rc;
  if (!readTime(time, m, names, p, bad)) return fileFailure(m, bad);
  if (int rc = readCards(stocFile, stoc); rc != QORDA_OK) return rc;
  if (!readStoc(stoc, target, p, smpi, s, bad)) return fileFailure(m, bad);
  return QORDA_OK;
}

int readSmps(KXmodel h, const char* core, const char* timeFile, const char* stocFile, int format) {
  if (int rc = KXreadMPSFile(h, core, format); rc != QORDA_OK) return rc;
  Model& m = h->m;
  const NameIndex names = coreNames(m);
  // Each entry the stochastic file names (column or right-hand side, row) once.
  std::vector<std::pair<int, int>> entries;
  std::map<std::pair<int, int>, int> entryIndex;
  const TargetOf target = [&](const std::vector<std::string>& f, std::size_t& used) {
    used = 2;
    if (f.size() < 2) return -2;
    const int col = names.col(f[0]), row = names.row(f[1]);
    if (row < -1) return -2;
    const std::pair<int, int> e{col < 0 ? -1 : col, row};
    const auto [it, added] = entryIndex.emplace(e, static_cast<int>(entries.size()));
    if (added) entries.emplace_back(e.second, e.first);
    return it->second;
  };
  Periods p;
  StocFile s;
  if (int rc = readTimeAndStoc(m, timeFile, stocFile, names, target, false, p, s); rc != QORDA_OK)
    return rc;
  // An entry is one random variable, set by one distribution and of its stage.
  s.randomStage.assign(entries.size(), -1);
  std::vector<int> owner(entries.size(), -1);
  for (std::size_t k = 0; k < s.discrete.size(); ++k)
    for (const auto& set : s.discrete[k].sets)
      for (const auto& tv : set) {
        int& by = owner[static_cast<std::size_t>(tv.first)];
        if (by >= 0 && by != static_cast<int>(k))
          return fileFailure(m, {0, "An entry is set by two distributions."});
        by = static_cast<int>(k);
        s.randomStage[static_cast<std::size_t>(tv.first)] = s.discrete[k].stage;
      }
  const std::vector<int> colStage = p.colStage, rowStage = p.rowStage;
  if (int rc = reloadCore(h, entries, s.randomValue); rc != QORDA_OK) return rc;
  p.colStage = colStage;
  p.rowStage = rowStage;
  return loadStochastic(h, p, s);
}

int readSmpi(KXmodel h, const char* core, const char* timeFile, const char* stocFile) {
  if (int rc = KXreadMPIFile(h, core); rc != QORDA_OK) return rc;
  Model& m = h->m;
  const FileNames n = smpiNames(m);
  const NameIndex names(n.cols, n.rows, n.objective);
  const TargetOf target = [](const std::vector<std::string>& f, std::size_t& used) {
    used = 1;
    const int k = randomVariable(f[0]);
    return k >= 0 ? k : -2;
  };
  Periods p;
  StocFile s;
  if (int rc = readTimeAndStoc(m, timeFile, stocFile, names, target, true, p, s); rc != QORDA_OK)
    return rc;
  for (int i = -1; i < m.nCons; ++i)
    for (int k : rowRandomVariables(m, i))
      if (k < 0 || k >= static_cast<int>(s.randomStage.size()))
        return fileFailure(m, {0, "The core names a random variable that RANDOM does not give."});
  return loadStochastic(h, p, s);
}

bool namesGiven(const char* core, const char* time, const char* stoc) {
  return core && time && stoc;
}

}  // namespace

extern "C" {

int KXreadSMPSFile(KXmodel h, const char* core, const char* time, const char* stoc, int format) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!namesGiven(core, time, stoc) || (format != 0 && format != 1)) return QORDA_ERR_BAD_ARGUMENT;
  return guarded([&] { return readSmps(h, core, time, stoc, format); });
}

int KXreadSMPIFile(KXmodel h, const char* core, const char* time, const char* stoc) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!namesGiven(core, time, stoc)) return QORDA_ERR_BAD_ARGUMENT;
  return guarded([&] { return readSmpi(h, core, time, stoc); });
}

}  // extern "C"
