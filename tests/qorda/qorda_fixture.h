// Helpers for the libqorda tests: instruction lists of linear rows and a loaded model.
#ifndef TESTS_QORDA_FIXTURE_H
#define TESTS_QORDA_FIXTURE_H

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "qorda/qorda.h"

namespace qtest {

// A fresh environment with one empty model; deleting the environment frees both.
class ModelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    int err = -1;
    env = KXcreateEnvProdCode(&err, 0);
    model = KXcreateModel(env, &err);
    ASSERT_EQ(err, 0);
  }
  void TearDown() override { KXdeleteEnv(&env); }
  KXenv env = nullptr;
  KXmodel model = nullptr;
};

using Terms = std::vector<std::pair<int, double>>;

// Builds instruction lists over one shared constants array.
struct Lists {
  std::vector<int> code;
  std::vector<double> numbers;

  void num(double v) {
    code.insert(code.end(), {1062, static_cast<int>(numbers.size())});
    numbers.push_back(v);
  }
  void var(int j) { code.insert(code.end(), {1063, j}); }
  void op(int c) { code.push_back(c); }

  // Appends the list of sum(coef * x) - rhs, opened by the generator's marker pair;
  // returns its begin.
  int linear(const Terms& terms, double rhs) {
    int begin = static_cast<int>(code.size());
    code.insert(code.end(), {1070, -101});
    bool first = true;
    if (terms.empty()) num(0.0);
    for (auto [j, c] : terms) {
      num(c);
      var(j);
      op(1003);
      if (!first) op(1001);
      first = false;
    }
    num(rhs);
    op(1002);
    return begin;
  }
};

// A model given as objective terms, rows (terms, type, rhs) and column data.
struct Lp {
  int sense = 1;
  Terms objective;
  double objConst = 0.0;
  std::vector<Terms> rows;
  std::vector<char> types;
  std::vector<double> rhs;
  int nVars = 0;
  std::vector<char> varTypes;
  std::vector<double> lower, upper;

  void row(const Terms& t, char type, double r) {
    rows.push_back(t);
    types.push_back(type);
    rhs.push_back(r);
  }

  int load(KXmodel m) const {
    Lists l;
    int objBegin = l.linear(objective, -objConst);
    int objLength = static_cast<int>(l.code.size()) - objBegin;
    std::vector<int> begin, length;
    for (size_t i = 0; i < rows.size(); ++i) {
      begin.push_back(l.linear(rows[i], rhs[i]));
      length.push_back(static_cast<int>(l.code.size()) - begin.back());
    }
    return KXloadNLPCode(m, static_cast<int>(rows.size()), 1, nVars,
                         static_cast<int>(l.numbers.size()), &sense, types.data(),
                         varTypes.empty() ? nullptr : varTypes.data(), l.code.data(),
                         static_cast<int>(l.code.size()), nullptr, l.numbers.data(), nullptr,
                         &objBegin, &objLength, begin.data(), length.data(),
                         lower.empty() ? nullptr : lower.data(),
                         upper.empty() ? nullptr : upper.data());
  }
};

}  // namespace qtest

#endif
