// The MPI model file: the model's instruction lists, constants, rows, columns and names
// as text, read back into the same model. Layout (one item per line, "#" comments):
//   QORDA-MPI 1
//   SENSE <1 minimise | -1 maximise>
//   DIMENSIONS <columns> <rows> <constants> <code words>
//   CONSTANT <value>                         (constants, in order)
//   COLUMN <type C|I|B> <lower> <upper> [<start>]
//   OBJECTIVE <begin> <length>
//   ROW <type G|L|E|N> <begin> <length>
//   CODE <word> <word> ...                   (any number of lines, in order)
//   TITLE <text> / OBJNAME <name> / COLNAME <j> <name> / ROWNAME <i> <name>
//   PRIORITY <j> <priority>                  (columns with a branching priority)
//   SEMICONT <j> <lower> <upper>             (semicontinuous columns)
//   SET <type 1..4> <card> <member> ...      (special ordered and cardinality sets)
//   PROPERTY <i> <property>                  (row properties, when given)
//   END
#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "guarded.h"
#include "mps_write.h"
#include "store.h"

using namespace qorda;

namespace {

// What the model holds besides its lists: priorities, semicontinuous columns, sets and
// row properties.
void writeStructure(const Model& m, std::ostream& out) {
  for (size_t j = 0; j < m.priorities.size(); ++j)
    out << "PRIORITY " << j << ' ' << m.priorities[j] << '\n';
  for (size_t k = 0; k < m.semiIndex.size(); ++k)
    out << "SEMICONT " << m.semiIndex[k] << ' ' << m.semiLower[k] << ' ' << m.semiUpper[k] << '\n';
  for (const SosSet& set : m.sets) {
    out << "SET " << set.type << ' ' << set.card;
    for (int j : set.members) out << ' ' << j;
    out << '\n';
  }
  for (size_t i = 0; i < m.rowProperty.size(); ++i)
    out << "PROPERTY " << i << ' ' << m.rowProperty[i] << '\n';
}

void writeModel(const Model& m, std::ostream& out) {
  out.precision(17);
  out << "QORDA-MPI 1\nSENSE " << m.objSense << "\nDIMENSIONS " << m.nVars << ' ' << m.nCons << ' '
      << m.numbers.size() << ' ' << m.code.size() << '\n';
  for (double v : m.numbers) out << "CONSTANT " << v << '\n';
  for (int j = 0; j < m.nVars; ++j) {
    out << "COLUMN " << m.varType[j] << ' ' << m.lower[j] << ' ' << m.upper[j];
    if (j < static_cast<int>(m.startSet.size()) && m.startSet[j]) out << ' ' << m.start[j];
    out << '\n';
  }
  out << "OBJECTIVE " << m.objBegin << ' ' << m.objLength << '\n';
  for (int i = 0; i < m.nCons; ++i)
    out << "ROW " << m.rowType[i] << ' ' << m.rowBegin[i] << ' ' << m.rowLength[i] << '\n';
  for (size_t k = 0; k < m.code.size(); k += 16) {
    out << "CODE";
    for (size_t w = k; w < std::min(m.code.size(), k + 16); ++w) out << ' ' << m.code[w];
    out << '\n';
  }
  if (!m.title.empty()) out << "TITLE " << m.title << '\n';
  if (!m.objName.empty()) out << "OBJNAME " << m.objName << '\n';
  for (size_t j = 0; j < m.varNames.size(); ++j)
    if (!m.varNames[j].empty()) out << "COLNAME " << j << ' ' << m.varNames[j] << '\n';
  for (size_t i = 0; i < m.rowNames.size(); ++i)
    if (!m.rowNames[i].empty()) out << "ROWNAME " << i << ' ' << m.rowNames[i] << '\n';
  writeStructure(m, out);
  out << "END\n";
}

// What a file describes, gathered before the model is loaded. Names, priorities and
// properties are kept with the index the file gives them and placed only once the file
// has been read whole and its counts agree with the columns and rows it holds.
struct MpiData {
  int sense = 1, nVars = -1, nCons = -1, objBegin = 0, objLength = 0;
  long long nNumbers = 0, nCode = 0;
  std::vector<double> numbers, lower, upper, start;
  std::vector<char> varType, rowType, startSet;
  std::vector<int> code, rowBegin, rowLength;
  std::string title, objName;
  std::vector<std::string> colNames, rowNames;
  std::vector<std::pair<long long, std::string>> colNameAt, rowNameAt;
  std::vector<std::pair<long long, int>> priorityAt, propertyAt;
  std::vector<int> priorities, semiIndex, properties;
  std::vector<double> semiLower, semiUpper;
  std::vector<char> setTypes;
  std::vector<int> setCard, setBegin{0}, setMembers;
  bool ended = false;
};

std::string restOf(std::istringstream& in) {
  std::string rest;
  std::getline(in >> std::ws, rest);
  return rest;
}

// An indexed entry: an index of 0 or more and its value, kept for placing.
template <class T>
bool indexed(std::istringstream& in, std::vector<std::pair<long long, T>>& entries) {
  long long k;
  T value;
  if (!(in >> k >> value) || k < 0) return false;
  entries.emplace_back(k, std::move(value));
  return true;
}

// Entries placed into a vector of count slots (filled with fill); false when an index
// lies outside it.
template <class T>
bool place(const std::vector<std::pair<long long, T>>& entries, int count, std::vector<T>& v,
           const T& fill) {
  if (entries.empty()) return true;
  v.assign(static_cast<size_t>(count), fill);
  for (const auto& [k, value] : entries) {
    if (k >= count) return false;
    v[static_cast<size_t>(k)] = value;
  }
  return true;
}

bool readStructure(const std::string& key, std::istringstream& in, MpiData& d) {
  if (key == "PRIORITY") return indexed(in, d.priorityAt);
  if (key == "PROPERTY") return indexed(in, d.propertyAt);
  if (key == "SEMICONT") {
    int j;
    double lo, up;
    if (!(in >> j >> lo >> up)) return false;
    d.semiIndex.push_back(j);
    d.semiLower.push_back(lo);
    d.semiUpper.push_back(up);
    return true;
  }
  int type, card, j;
  if (!(in >> type >> card) || type < 1 || type > 4) return false;
  while (in >> j) d.setMembers.push_back(j);
  d.setTypes.push_back(static_cast<char>(type));
  d.setCard.push_back(card);
  d.setBegin.push_back(static_cast<int>(d.setMembers.size()));
  return in.eof();
}

// One line; false when it is malformed.
bool readLine(const std::string& line, MpiData& d) {
  std::istringstream in(line);
  std::string key;
  if (!(in >> key) || key[0] == '#') return true;
  if (key == "QORDA-MPI") return static_cast<bool>(in >> key) && key == "1";
  if (key == "SENSE") return static_cast<bool>(in >> d.sense) && (d.sense == 1 || d.sense == -1);
  if (key == "DIMENSIONS")
    return d.nVars < 0 && static_cast<bool>(in >> d.nVars >> d.nCons >> d.nNumbers >> d.nCode) &&
           d.nVars >= 0 && d.nCons >= 0 && d.nNumbers >= 0 && d.nNumbers <= INT_MAX &&
           d.nCode >= 0 && d.nCode <= INT_MAX;
  if (key == "CONSTANT") {
    double v;
    if (!(in >> v)) return false;
    d.numbers.push_back(v);
    return true;
  }
  if (key == "COLUMN") {
    char t;
    double lo, up, s;
    if (!(in >> t >> lo >> up) || (t != 'C' && t != 'I' && t != 'B')) return false;
    d.varType.push_back(t);
    d.lower.push_back(lo);
    d.upper.push_back(up);
    const bool given = static_cast<bool>(in >> s);
    d.start.push_back(given ? s : 0.0);
    d.startSet.push_back(given ? 1 : 0);
    return true;
  }
  if (key == "OBJECTIVE") return static_cast<bool>(in >> d.objBegin >> d.objLength);
  if (key == "ROW") {
    char t;
    int b, l;
    if (!(in >> t >> b >> l)) return false;
    d.rowType.push_back(t);
    d.rowBegin.push_back(b);
    d.rowLength.push_back(l);
    return true;
  }
  if (key == "CODE") {
    int w;
    while (in >> w) d.code.push_back(w);
    return in.eof();
  }
  if (key == "TITLE") return d.title = restOf(in), true;
  if (key == "OBJNAME") return d.objName = restOf(in), true;
  if (key == "PRIORITY" || key == "SEMICONT" || key == "SET" || key == "PROPERTY")
    return readStructure(key, in, d);
  if (key == "COLNAME" || key == "ROWNAME") {
    long long k;
    if (!(in >> k) || k < 0) return false;
    (key == "COLNAME" ? d.colNameAt : d.rowNameAt).emplace_back(k, restOf(in));
    return true;
  }
  if (key == "END") return d.ended = true, true;
  return false;
}

// What is wrong with a file read whole, or null: it must hold what its DIMENSIONS line
// claims, and every index it gives must name a column or row it holds. The indexed
// entries are placed on the way.
const char* incomplete(MpiData& d) {
  if (!d.ended || d.nVars < 0 || static_cast<long long>(d.numbers.size()) != d.nNumbers ||
      static_cast<long long>(d.code.size()) != d.nCode ||
      static_cast<long long>(d.varType.size()) != d.nVars ||
      static_cast<long long>(d.rowType.size()) != d.nCons)
    return "Incomplete MPI file.";
  const bool placed = place(d.colNameAt, d.nVars, d.colNames, std::string()) &&
                      place(d.rowNameAt, d.nCons, d.rowNames, std::string()) &&
                      place(d.priorityAt, d.nVars, d.priorities, 0) &&
                      place(d.propertyAt, d.nCons, d.properties, 0);
  return placed ? nullptr : "An index names no column or row of the file.";
}

std::vector<char*> pointers(std::vector<std::string>& names) {
  std::vector<char*> p;
  for (std::string& s : names) p.push_back(s.data());
  return p;
}

int install(KXmodel h, MpiData& d) {
  int rc = KXloadNLPCode(h, d.nCons, 1, d.nVars, static_cast<int>(d.nNumbers), &d.sense,
                         d.rowType.data(), d.varType.data(), d.code.data(),
                         static_cast<int>(d.nCode), nullptr, d.numbers.data(), nullptr,
                         &d.objBegin, &d.objLength, d.rowBegin.data(), d.rowLength.data(),
                         d.lower.data(), d.upper.data());
  if (rc != QORDA_OK) return rc;
  Model& m = h->m;
  m.start = d.start;
  m.startSet = d.startSet;
  std::vector<char*> cols = pointers(d.colNames), rows = pointers(d.rowNames);
  rc = KXloadNameData(h, d.title.c_str(), d.objName.empty() ? nullptr : d.objName.c_str(), nullptr,
                      nullptr, nullptr, rows.empty() ? nullptr : rows.data(),
                      cols.empty() ? nullptr : cols.data());
  if (rc == QORDA_OK && !d.priorities.empty()) rc = KXloadVarPriorities(h, d.priorities.data());
  if (rc == QORDA_OK && !d.semiIndex.empty())
    rc = KXloadSemiContData(h, static_cast<int>(d.semiIndex.size()), d.semiIndex.data(),
                            d.semiLower.data(), d.semiUpper.data());
  if (rc == QORDA_OK && !d.setTypes.empty())
    rc = KXloadSETSData(h, static_cast<int>(d.setTypes.size()), d.setTypes.data(), d.setCard.data(),
                        d.setBegin.data(), d.setMembers.data());
  for (size_t i = 0; rc == QORDA_OK && i < d.properties.size(); ++i)
    rc = KXsetConstraintProperty(h, static_cast<int>(i), d.properties[i]);
  return rc;
}

int fileFault(Model& m, int line, std::string text) {
  m.fileErrorLine = line;
  m.fileErrorText = std::move(text);
  return QORDA_ERR_FILE_FORMAT;
}

int readMpi(KXmodel h, const char* fileName) {
  Model& m = h->m;
  m.fileErrorLine = 0;
  m.fileErrorText.clear();
  std::ifstream in(fileName);
  if (!in) return QORDA_ERR_FILE_OPEN;
  MpiData d;
  std::string line;
  int number = 0;
  while (!d.ended && std::getline(in, line)) {
    ++number;
    if (!readLine(line, d)) return fileFault(m, number, line);
  }
  if (in.bad()) return QORDA_ERR_FILE_OPEN;
  if (const char* fault = incomplete(d)) return fileFault(m, number, fault);
  return install(h, d);
}

}  // namespace

extern "C" {

int KXwriteMPIFile(KXmodel h, const char* fileName) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!fileName) return QORDA_ERR_BAD_ARGUMENT;
  if (!h->m.loaded) return QORDA_ERR_NO_MODEL;
  if (const int rc = boundsAreNumbers(h->m); rc != QORDA_OK) return rc;
  std::ofstream out(fileName, std::ios::trunc);
  if (!out) return QORDA_ERR_FILE_OPEN;
  writeModel(h->m, out);
  out.close();  // a failed flush at the close is a failed write too
  return out ? QORDA_OK : QORDA_ERR_FILE_OPEN;
}

int KXreadMPIFile(KXmodel h, const char* fileName) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!fileName) return QORDA_ERR_BAD_ARGUMENT;
  return guarded([&] { return readMpi(h, fileName); });
}

}  // extern "C"
