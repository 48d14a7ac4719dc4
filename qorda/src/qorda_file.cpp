// The QORDA model file (KXwriteQORDAFile): any loaded model as readable text, for
// people and traces rather than for reading back (the MPI file does that). Linear and
// quadratic parts are written term by term, a row or objective with other terms as its
// instruction list in postfix between braces; then bounds, integer columns, semicontinuous
// columns, sets and priorities. The layout is in the README ("The QORDA model file").
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "file_names.h"
#include "mps_write.h"
#include "opcodes.h"
#include "smps_format.h"

using namespace qorda;

namespace {

// Shared by the terms of a part and the name lists, so both wrap at the same width.
constexpr int kTermsPerLine = 8;

struct OpName {
  int code;
  const char* name;
};

// Names of the instruction codes in a postfix list; others are written "OP<code>".
constexpr OpName kOpNames[] = {
    {OP_PLUS, "+"},     {OP_MINUS, "-"},   {OP_MULTIPLY, "*"},  {OP_DIVIDE, "/"},
    {OP_POWER, "^"},    {OP_EQUAL, "="},   {OP_NOTEQUAL, "<>"}, {OP_LTOREQ, "<="},
    {OP_GTOREQ, ">="},  {OP_LTHAN, "<"},   {OP_GTHAN, ">"},     {OP_AND, "AND"},
    {OP_OR, "OR"},      {OP_NOT, "NOT"},   {OP_POSATE, "POS"},  {OP_NEGATE, "NEG"},
    {OP_ABS, "ABS"},    {OP_SQRT, "SQRT"}, {OP_LOG10, "LOG10"}, {OP_LN, "LN"},
    {OP_PI, "PI"},      {OP_SIN, "SIN"},   {OP_COS, "COS"},     {OP_TAN, "TAN"},
    {OP_ATAN2, "ATAN2"}, {OP_ATAN, "ATAN"}, {OP_ASIN, "ASIN"},  {OP_ACOS, "ACOS"},
    {OP_EXP, "EXP"},    {OP_MOD, "MOD"},   {OP_E, "E"},         {OP_TRUE, "TRUE"},
    {OP_IF, "IF"},      {OP_SIGN, "SIGN"}, {OP_FLOOR, "FLOOR"}, {OP_USER, "USER"},
    {OP_MIN, "MIN"},    {OP_MAX, "MAX"},   {OP_MULTINV, "MULTINV"}, {OP_SQR, "SQR"},
    {OP_SINH, "SINH"},  {OP_COSH, "COSH"}, {OP_TANH, "TANH"},   {OP_LOGB, "LOGB"},
    {OP_INT, "INT"},
};

// A linear search of the table; a code without an entry, say 9999, comes out as "OP9999" instead
// of stopping the writer.
std::string opName(int code) {
  for (const OpName& o : kOpNames)
    if (o.code == code) return o.name;
  return "OP" + std::to_string(code);
}

// Builds the whole text in t_, each section appending to what the ones before it left. It keeps
// references to the model and the names, so both must outlive it, and one object serves for one
// call of text().
class Writer {
 public:
  Writer(const Model& m, const FileNames& n) : m_(m), n_(n) {}

  std::string text() {
    // Must come first: header() assigns t_ where the other sections append, and would wipe
    // anything written earlier.
    header();
    objective();
    rows();
    bounds();
    integers();
    semicontinuous();
    sets();
    priorities();
    t_ += "END\n";
    // Moves the text out to spare a copy of a large model's file, which leaves t_ unusable for a
    // second call.
    return std::move(t_);
  }

 private:
  const std::string& col(int j) const { return n_.cols[static_cast<size_t>(j)]; }

  void header() {
    t_ = "\\ QORDA model file 1\n\\ " + std::to_string(m_.nVars) + " columns (" +
         std::to_string(integerCount(m_)) + " integer), " + std::to_string(m_.nCons) + " rows\n";
    if (!m_.title.empty()) t_ += "TITLE " + m_.title + "\n";
  }

  // Terms " + 3 X", kTermsPerLine to a line.
  void term(double v, const std::string& what, int& count) {
    // The break goes before the ninth term, not after the eighth, so a part of exactly eight terms
    // leaves no empty line behind.
    if (count > 0 && count % kTermsPerLine == 0) t_ += "\n   ";
    // The sign is written apart from the magnitude: -3 on X gives " - 3 X", not " + -3 X".
    t_ += (v < 0 ? " - " : " + ") + exactNumber(v < 0 ? -v : v) + " " + what;
    ++count;
  }

  // The linear and quadratic terms of a part, or its whole list when it has others.
  void part(const RowParts& p, int begin, int length) {
    // The instruction list stands for the entire part, so the linear and quadratic terms below
    // must not be written as well.
    if (p.nonlinear) return postfix(begin, length);
    int count = 0;
    // One count runs through both loops, so lines wrap across the change from linear to quadratic
    // terms.
    for (size_t k = 0; k < p.cols.size(); ++k) term(p.coefs[k], col(p.cols[k]), count);
    for (const QTerm& q : p.quad) term(q.coef, col(q.a) + " * " + col(q.b), count);
    // An empty part still needs an expression in front of the relation or line end.
    if (count == 0) t_ += " 0";
  }

  // Walks the list once; a branch that uses the operand after a code also steps over it, or the
  // operand would be read as the next instruction. With column 0 named X and numbers[1] = 2.5, the
  // codes push variable 0, push number 1, plus give " { X 2.5 + }".
  void postfix(int begin, int length) {
    t_ += " {";
    const std::vector<int>& c = m_.code;
    const int end = begin + length;
    for (int k = begin; k < end; ++k) {
      const int op = c[static_cast<size_t>(k)];
      // The last code of the list has no operand within the part; it then falls to the plain name
      // at the end.
      const bool operand = k + 1 < end;
      const int next = operand ? c[static_cast<size_t>(k) + 1] : 0;
      // An index outside the table fails this test and is written by a later branch as a code, so
      // nothing is read past the end. Variables are checked the same way against nVars.
      if (op == OP_PUSHNUM && operand && next >= 0 && next < static_cast<int>(m_.numbers.size()))
        t_ += " " + exactNumber(m_.numbers[static_cast<size_t>(next)]), ++k;
      else if (op == OP_PUSHVAR && operand && next >= 0 && next < m_.nVars)
        t_ += " " + col(next), ++k;
      else if (op == OP_PUSHRNDV && operand)
        t_ += " " + randomName(next), ++k;
      else if (op == OP_MARK && operand)
        ++k;
      else if (arityOf(op) == kArityOperand && operand)
        t_ += " " + opName(op) + "/" + std::to_string(next), ++k;
      else
        t_ += " " + opName(op);
    }
    t_ += " }";
  }

  void objective() {
    const std::string name = n_.objective;
    t_ += (m_.objSense == -1 ? "MAXIMIZE " : "MINIMIZE ") + name + "\n";
    part(m_.objective, m_.objBegin, m_.objLength);
    // The constant follows the terms only when it is not 0, as in " - 5"; a nonlinear objective
    // gets none after its braces.
    if (!m_.objective.nonlinear && m_.objective.constant != 0.0) {
      const double v = m_.objective.constant;
      t_ += (v < 0 ? " - " : " + ") + exactNumber(v < 0 ? -v : v);
    }
    t_ += "\n";
  }

  void rows() {
    t_ += "SUBJECT TO\n";
    for (int i = 0; i < m_.nCons; ++i) {
      const RowParts& r = m_.rows[static_cast<size_t>(i)];
      t_ += " " + n_.rows[static_cast<size_t>(i)] + ":";
      part(r, m_.rowBegin[static_cast<size_t>(i)], m_.rowLength[static_cast<size_t>(i)]);
      const char type = m_.rowType[static_cast<size_t>(i)];
      // Any type other than L, G and E is written as FREE, still followed by a number.
      t_ += type == 'L' ? " <= " : type == 'G' ? " >= " : type == 'E' ? " = " : " FREE ";
      // A nonlinear row's list is set against 0; the other rows take their right-hand side from
      // rhsOf.
      t_ += (r.nonlinear ? "0" : exactNumber(rhsOf(m_, i))) + "\n";
    }
  }

  void bounds() {
    t_ += "BOUNDS\n";
    for (int j = 0; j < m_.nVars; ++j) {
      const double lo = m_.lower[static_cast<size_t>(j)], up = m_.upper[static_cast<size_t>(j)];
      // The sign is tested too, so a lower bound of plus infinity is not written as "-inf".
      const bool loInf = isInf(lo) && lo < 0, upInf = isInf(up) && up > 0;
      // Bounds of 0 and +inf are left out, so a column missing from this section has exactly
      // those; a free column is listed as "-inf <= X <= +inf".
      if (lo == 0.0 && upInf) continue;
      t_ += " " + (loInf ? std::string("-inf") : exactNumber(lo)) + " <= " + col(j) + " <= " +
            (upInf ? std::string("+inf") : exactNumber(up)) + "\n";
    }
  }

  // An empty list writes no heading either. The ninth name (k = 8) starts a new line.
  void nameList(const char* head, const std::vector<int>& cols) {
    if (cols.empty()) return;
    t_ += std::string(head) + "\n";
    for (size_t k = 0; k < cols.size(); ++k)
      t_ += (k % kTermsPerLine == 0 ? (k ? "\n " : " ") : " ") + col(cols[k]);
    t_ += "\n";
  }

  void integers() {
    std::vector<int> general, binary;
    for (int j = 0; j < m_.nVars; ++j) {
      const char type = m_.varType[static_cast<size_t>(j)];
      // Tested before isIntegerType so that a binary column appears in one list only.
      if (type == 'B') binary.push_back(j);
      else if (isIntegerType(type)) general.push_back(j);
    }
    nameList("INTEGER", general);
    nameList("BINARY", binary);
  }

  void semicontinuous() {
    if (m_.semiIndex.empty()) return;
    t_ += "SEMICONTINUOUS\n";
    // The three arrays run in parallel by entry k; only semiIndex[k] is a column number.
    for (size_t k = 0; k < m_.semiIndex.size(); ++k)
      t_ += " " + col(m_.semiIndex[k]) + " " + exactNumber(m_.semiLower[k]) + " " +
            exactNumber(m_.semiUpper[k]) + "\n";
  }

  void sets() {
    if (m_.sets.empty()) return;
    t_ += "SETS\n";
    for (size_t s = 0; s < m_.sets.size(); ++s) {
      const SosSet& set = m_.sets[s];
      // Sets are numbered from 1 in the text. Type 4 is written with its count, the others as
      // "SOS" and their type, such as SOS1.
      t_ += " SET" + std::to_string(s + 1) + ": " +
            (set.type == 4 ? "CARDINALITY " + std::to_string(set.card) : "SOS" + std::to_string(set.type));
      for (int j : set.members) t_ += " " + col(j);
      t_ += "\n";
    }
  }

  void priorities() {
    if (m_.priorities.empty()) return;
    t_ += "PRIORITIES\n";
    // Priorities are stored by column, so the position is the column number; the second limit
    // keeps col() within the model when the array is longer.
    for (size_t j = 0; j < m_.priorities.size() && j < static_cast<size_t>(m_.nVars); ++j)
      t_ += " " + col(static_cast<int>(j)) + " " + std::to_string(m_.priorities[j]) + "\n";
  }

  const Model& m_;
  const FileNames& n_;
  std::string t_;
};

int writeQordaFile(KXmodel h, const char* fileName) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!fileName) return QORDA_ERR_BAD_ARGUMENT;
  const Model& m = h->m;
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  // A named local rather than a temporary inside the call, as the Writer only refers to it.
  const FileNames names = smpiNames(m);
  // The text is complete before writeTextFile is called, so running out of memory while building
  // it happens before any file is touched.
  return writeTextFile(fileName, Writer(m, names).text());
}

}  // namespace

// Callers come through a C interface and cannot catch a C++ exception, so a failed allocation is
// turned into a return code here.
extern "C" int KXwriteQORDAFile(KXmodel h, const char* fileName) {
  try {
    return writeQordaFile(h, fileName);
  } catch (const std::bad_alloc&) {
    return QORDA_ERR_NO_MEMORY;
  }
}
