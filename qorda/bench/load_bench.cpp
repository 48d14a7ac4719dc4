// Times loading a linear model of one million nonzeros as instruction lists.
#include <chrono>
#include <cstdio>
#include <vector>

#include "qorda/qorda.h"

// Builds the instruction lists in memory, then times the single KXloadNLPCode call, so the cost of
// building them is not measured. The load's return code becomes the exit code.
int main() {
  const int rows = 100000, perRow = 10, cols = 200000;
  std::vector<int> code, begin, length;
  std::vector<double> numbers;
  std::vector<char> types(rows, 'L');
  // Objective: x0.
  code = {1063, 0};
  for (int i = 0; i < rows; ++i) {
    begin.push_back(static_cast<int>(code.size()));
    for (int k = 0; k < perRow; ++k) {
      // Each row adds 11 numbers, ten coefficients and then 100.0, so row 1 starts at index 11.
      numbers.push_back(1.0 + k);
      // k * 13 stays below cols, so a row's ten columns are distinct.
      code.insert(code.end(), {1062, static_cast<int>(numbers.size()) - 1, 1063,
                               (i * 7 + k * 13) % cols, 1003});
      if (k > 0) code.push_back(1001);
    }
    numbers.push_back(100.0);
    code.insert(code.end(), {1062, static_cast<int>(numbers.size()) - 1, 1002});
    // A row takes 10 * 5 + 9 + 3 = 62 codes; row 0 begins at 2, after the objective, and row 1 at
    // 64.
    length.push_back(static_cast<int>(code.size()) - begin.back());
  }
  int err = 0;
  KXenv env = KXcreateEnvProdCode(&err, 0);
  KXmodel model = KXcreateModel(env, &err);
  int sense = 1, objBegin = 0, objLength = 2;
  auto t0 = std::chrono::steady_clock::now();
  int rc = KXloadNLPCode(model, rows, 1, cols, static_cast<int>(numbers.size()), &sense,
                         types.data(), nullptr, code.data(), static_cast<int>(code.size()),
                         nullptr, numbers.data(), nullptr, &objBegin, &objLength, begin.data(),
                         length.data(), nullptr, nullptr);
  auto t1 = std::chrono::steady_clock::now();
  std::printf("load rc %d, %d nonzeros, %.3f s\n", rc, rows * perRow,
              std::chrono::duration<double>(t1 - t0).count());
  KXdeleteEnv(&env);
  return rc;
}
