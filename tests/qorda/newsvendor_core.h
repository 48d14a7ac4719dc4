// The newsvendor's core model for the stochastic library tests: columns Q (order),
// S (sales), L (leftovers); random variable 0 is the demand D, of stage 1 in a
// two-stage program. max 9S + L - 5Q; S - D <= 0; S + L - Q = 0.
#ifndef TESTS_QORDA_NEWSVENDOR_CORE_H
#define TESTS_QORDA_NEWSVENDOR_CORE_H

#include <vector>

#include <gtest/gtest.h>

#include "qorda_fixture.h"

namespace qtest {

// Loads the core into model with Q of type orderType ('C' or 'I') and declares the
// two stages and the demand; stages of columns and rows and the distribution are left
// to the test.
inline void loadNewsvendorCore(KXmodel model, char orderType) {
  Lists l;
  int objBegin = l.linear({{0, -5}, {1, 9}, {2, 1}}, 0);
  int objLength = static_cast<int>(l.code.size()) - objBegin;
  std::vector<int> begin, length;
  begin.push_back(static_cast<int>(l.code.size()));
  l.var(1);
  l.code.insert(l.code.end(), {1092, 0});
  l.op(1002);
  length.push_back(static_cast<int>(l.code.size()) - begin.back());
  begin.push_back(l.linear({{1, 1}, {2, 1}, {0, -1}}, 0));
  length.push_back(static_cast<int>(l.code.size()) - begin.back());
  const int sense = -1;
  const char types[] = {'L', 'E'};
  const char varTypes[] = {orderType, 'C', 'C'};
  ASSERT_EQ(KXloadNLPCode(model, 2, 1, 3, static_cast<int>(l.numbers.size()), &sense, types,
                          varTypes, l.code.data(), static_cast<int>(l.code.size()), nullptr,
                          l.numbers.data(), nullptr, &objBegin, &objLength, begin.data(),
                          length.data(), nullptr, nullptr),
            0);
  ASSERT_EQ(KXsetNumStages(model, 2), 0);
  const int codes[] = {-2, -1};
  const double values[] = {0.0};
  ASSERT_EQ(KXloadStocParData(model, codes, values), 0);
}

}  // namespace qtest

#endif
