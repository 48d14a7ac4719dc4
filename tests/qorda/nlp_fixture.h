// Helpers for the nonlinear tests: instruction lists written as postfix text and a
// nonlinear model loaded from such texts.
#ifndef TESTS_QORDA_NLP_FIXTURE_H
#define TESTS_QORDA_NLP_FIXTURE_H

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "qorda/qorda.h"

namespace qtest {

// Appends the postfix text to code/numbers. Tokens: xN (column N), a number, an operator
// name of the table below, "#code" for any code, "#code:n" for a code with an operand.
inline void appendRpn(const std::string& text, std::vector<int>& code,
                      std::vector<double>& numbers) {
  static const std::map<std::string, int> names = {
      {"+", 1001}, {"-", 1002}, {"*", 1003}, {"/", 1004}, {"^", 1005}, {">", 1011},
      {"neg", 1017}, {"abs", 1018}, {"sqrt", 1019}, {"log10", 1020}, {"ln", 1021},
      {"sin", 1023}, {"cos", 1024}, {"tan", 1025}, {"atan2", 1026}, {"exp", 1030},
      {"if", 1034}, {"sqr", 1077}, {"tanh", 1080}, {"logb", 1084}, {"erf", 1166}};
  std::istringstream in(text);
  std::string t;
  while (in >> t) {
    if (t[0] == 'x') {
      code.insert(code.end(), {1063, std::atoi(t.c_str() + 1)});
    } else if (t[0] == '#') {
      size_t colon = t.find(':');
      code.push_back(std::atoi(t.c_str() + 1));
      if (colon != std::string::npos) code.push_back(std::atoi(t.c_str() + colon + 1));
    } else if (names.count(t)) {
      code.push_back(names.at(t));
    } else {
      code.insert(code.end(), {1062, static_cast<int>(numbers.size())});
      numbers.push_back(std::strtod(t.c_str(), nullptr));
    }
  }
}

// A model: objective and rows as postfix texts (a row means text <type> 0).
struct Nlp {
  int sense = 1;
  std::string objective;
  std::vector<std::string> rows;
  std::vector<char> types;
  int nVars = 0;
  std::vector<char> varTypes;
  std::vector<double> lower, upper, start;

  void row(const std::string& text, char type) {
    rows.push_back(text);
    types.push_back(type);
  }

  int load(KXmodel m) const {
    std::vector<int> code;
    std::vector<double> numbers;
    int objBegin = 0;
    appendRpn(objective, code, numbers);
    int objLength = static_cast<int>(code.size());
    std::vector<int> begin, length;
    for (const std::string& r : rows) {
      begin.push_back(static_cast<int>(code.size()));
      appendRpn(r, code, numbers);
      length.push_back(static_cast<int>(code.size()) - begin.back());
    }
    return KXloadNLPCode(m, static_cast<int>(rows.size()), 1, nVars,
                         static_cast<int>(numbers.size()), &sense, types.data(),
                         varTypes.empty() ? nullptr : varTypes.data(), code.data(),
                         static_cast<int>(code.size()), nullptr, numbers.data(),
                         start.empty() ? nullptr : start.data(), &objBegin, &objLength,
                         begin.data(), length.data(), lower.empty() ? nullptr : lower.data(),
                         upper.empty() ? nullptr : upper.data());
  }
};

// A model of RPN texts: the objective, rows of (text, type), the column bounds and, when
// given, the column types.
inline Nlp makeNlp(int sense, std::string objective,
                   std::vector<std::pair<std::string, char>> rows, std::vector<double> lower,
                   std::vector<double> upper, std::vector<char> types = {}) {
  Nlp p;
  p.sense = sense;
  p.objective = std::move(objective);
  for (auto& [text, type] : rows) p.row(text, type);
  p.nVars = static_cast<int>(lower.size());
  p.lower = std::move(lower);
  p.upper = std::move(upper);
  p.varTypes = std::move(types);
  return p;
}

// Rosenbrock's function over [-10, 10]^2 from its classic start (-1.2, 1): nonconvex,
// its one minimum 0 at (1, 1).
inline Nlp rosenbrock() {
  Nlp p;
  p.objective = "1 x0 - sqr x1 x0 sqr - sqr 100 * +";
  p.nVars = 2;
  p.lower = {-10, -10};
  p.upper = {10, 10};
  p.start = {-1.2, 1.0};
  return p;
}

}  // namespace qtest

#endif
