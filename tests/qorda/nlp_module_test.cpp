// The nonlinear solver module's own MUMPS and BLAS: a dense quadratic whose fronts are
// large enough for the module's private OpenBLAS is solved to the answer found by hand,
// on the process's threads alone, and the module shows nothing of its libraries but
// its table and MUMPS's entry.
#include <gtest/gtest.h>
#include <dirent.h>
#include <dlfcn.h>
#include <link.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace {

int threadCount() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/task")) {
    while (const dirent* e = readdir(d))
      if (e->d_name[0] != '.') ++n;
    closedir(d);
  }
  return n;
}

// The path of the loaded nonlinear module, "" when none is loaded.
std::string modulePath() {
  std::string path;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        if (info->dlpi_name && std::strstr(info->dlpi_name, "libqorda_ipopt.so"))
          *static_cast<std::string*>(data) = info->dlpi_name;
        return 0;
      },
      &path);
  return path;
}

class NlpModuleTest : public qtest::ModelFixture {};

// min x'x + (u'x)^2 - 2 b'x over 200 free columns: its Hessian 2 (I + u u') is dense.
// By Sherman and Morrison the optimum is x = b - u (u'b) / (1 + u'u), its value -b'x.
TEST_F(NlpModuleTest, DenseQuadraticOnThePrivateBlas) {
  const int n = 200;
  std::vector<double> u(n), b(n);
  for (int i = 0; i < n; ++i) {
    u[i] = 0.1 * (1 + i % 7);
    b[i] = 1.0 + 0.01 * i;
  }
  std::string squares, inner, linear;
  for (int i = 0; i < n; ++i) {
    const std::string x = "x" + std::to_string(i);
    squares += x + " sqr" + (i > 0 ? " + " : " ");
    inner += std::to_string(u[i]) + " " + x + " *" + (i > 0 ? " + " : " ");
    linear += std::to_string(-2.0 * b[i]) + " " + x + " *" + (i > 0 ? " + " : " ");
  }
  qtest::Nlp p;
  p.objective = squares + inner + "sqr + " + linear + "+";
  p.nVars = n;
  p.lower.assign(n, -1e30);
  p.upper.assign(n, 1e30);
  ASSERT_EQ(p.load(model), 0);
  ASSERT_EQ(KXcheckConvexity(model), 0);
  const char* threadsBefore = std::getenv("OPENBLAS_NUM_THREADS");
  const int before = threadCount();
  int status = 0;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  EXPECT_EQ(threadCount(), before);
  EXPECT_EQ(std::getenv("OPENBLAS_NUM_THREADS") == nullptr, threadsBefore == nullptr);

  double uu = 0.0, ub = 0.0, value = 0.0;
  for (int i = 0; i < n; ++i) {
    uu += u[i] * u[i];
    ub += u[i] * b[i];
  }
  std::vector<double> x(n);
  ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
  for (int i = 0; i < n; ++i) {
    const double expected = b[i] - u[i] * ub / (1.0 + uu);
    EXPECT_NEAR(x[i], expected, 1e-7 * std::max(1.0, std::fabs(expected))) << i;
    value -= b[i] * expected;
  }
  double objective = 0.0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &objective), 0);
  EXPECT_NEAR(objective, value, 1e-7 * std::fabs(value));

  const std::string path = modulePath();
  ASSERT_FALSE(path.empty());
  void* h = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  ASSERT_NE(h, nullptr);
  EXPECT_NE(dlsym(h, "qorda_nlp_module"), nullptr);
  EXPECT_NE(dlsym(h, "dmumps_c"), nullptr);
  for (const char* hidden : {"dgemm_", "qorda_openblas_dgemm", "dmumps_f77_", "openblas_set_num_threads"}) {
    SCOPED_TRACE(hidden);
    Dl_info info{};
    void* found = dlsym(h, hidden);
    // A name the module does not export may still be found in a library it names (the
    // process's libblas has a dgemm_), never in the module itself.
    if (found && dladdr(found, &info) != 0 && info.dli_fname) {
      EXPECT_EQ(std::strstr(info.dli_fname, "libqorda_ipopt.so"), nullptr);
    }
  }
  dlclose(h);
}

}  // namespace
