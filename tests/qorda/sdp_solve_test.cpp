// Semidefinite models solved through the library: Lovász theta numbers and max-cut
// relaxations with closed-form values, a nearest correlation matrix against alternating
// projections, an integer model against enumeration, each continuous one also against
// Debian's sdpa program on an SDPA sparse file written here; statuses, duals and
// refusals.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <array>
#include <map>
#include <tuple>
#include <unistd.h>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qorda/qorda.h"
#include "qorda_fixture.h"

namespace sdp_solve_test {

using qtest::Lists;
using qtest::Terms;

constexpr double kFree = 1e30;

// A model of linear rows, an objective that may hold squares of differences, and
// @POSD rows, loaded by instruction lists.
struct SdpModel {
  int sense = 1;
  Terms objective;
  double objConst = 0.0;
  std::vector<std::pair<int, double>> squares;  // sum w (x_j - a)^2 : column, a (w below)
  std::vector<double> squareWeight;
  std::vector<Terms> rows;
  std::vector<char> types;
  std::vector<double> rhs;
  std::vector<std::vector<std::array<int, 3>>> posd;  // (column, row, col) per element
  std::vector<int> posdDim;
  int nVars = 0;
  std::vector<double> lower, upper;
  std::vector<char> varTypes;

  int column(double lo = -kFree, double up = kFree, char type = 'C') {
    lower.push_back(lo);
    upper.push_back(up);
    varTypes.push_back(type);
    return nVars++;
  }
  void row(const Terms& t, char type, double r) {
    rows.push_back(t);
    types.push_back(type);
    rhs.push_back(r);
  }

  int load(KXmodel m) const {
    Lists l;
    const int objBegin = static_cast<int>(l.code.size());
    l.linear(objective, -objConst);
    for (size_t k = 0; k < squares.size(); ++k) {
      l.num(squareWeight[k]);
      l.var(squares[k].first);
      l.num(squares[k].second);
      l.op(1002);  // minus
      l.num(2.0);
      l.op(1005);  // power
      l.op(1003);
      l.op(1001);
    }
    const int objLength = static_cast<int>(l.code.size()) - objBegin;
    std::vector<int> begin, length;
    std::vector<char> rowTypes = types;
    for (size_t i = 0; i < rows.size(); ++i) {
      begin.push_back(l.linear(rows[i], rhs[i]));
      length.push_back(static_cast<int>(l.code.size()) - begin.back());
    }
    for (size_t p = 0; p < posd.size(); ++p) {
      begin.push_back(static_cast<int>(l.code.size()));
      l.code.insert(l.code.end(), {1174, posdDim[p], static_cast<int>(posd[p].size())});
      for (auto e : posd[p]) l.code.insert(l.code.end(), {e[0], e[1], e[2]});
      length.push_back(static_cast<int>(l.code.size()) - begin.back());
      rowTypes.push_back('G');
    }
    int s = sense;
    return KXloadNLPCode(m, static_cast<int>(begin.size()), 1, nVars,
                         static_cast<int>(l.numbers.size()), &s, rowTypes.data(),
                         const_cast<char*>(varTypes.data()), l.code.data(),
                         static_cast<int>(l.code.size()), nullptr, l.numbers.data(), nullptr,
                         const_cast<int*>(&objBegin), const_cast<int*>(&objLength),
                         begin.data(), length.data(), const_cast<double*>(lower.data()),
                         const_cast<double*>(upper.data()));
  }
};

// A symmetric n x n matrix of free columns, lower triangle; col[i][j] for i >= j.
struct Matrix {
  int n;
  std::vector<std::vector<int>> col;
  Matrix(SdpModel& s, int size) : n(size), col(size, std::vector<int>(size, -1)) {
    std::vector<std::array<int, 3>> elems;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j <= i; ++j) {
        col[i][j] = s.column();
        elems.push_back({col[i][j], i, j});
      }
    s.posd.push_back(elems);
    s.posdDim.push_back(n);
  }
  int at(int i, int j) const { return i >= j ? col[i][j] : col[j][i]; }
};

using Edges = std::vector<std::pair<int, int>>;

Edges cycle(int n) {
  Edges e;
  for (int i = 0; i < n; ++i) e.emplace_back(i, (i + 1) % n);
  return e;
}

Edges petersen() {
  Edges e;
  for (int i = 0; i < 5; ++i) {
    e.emplace_back(i, (i + 1) % 5);          // outer cycle
    e.emplace_back(5 + i, 5 + (i + 2) % 5);  // inner pentagram
    e.emplace_back(i, 5 + i);                // spokes
  }
  return e;
}

// theta = max J.X subject to trace X = 1, X_ij = 0 on edges, X psd.
SdpModel thetaModel(int n, const Edges& edges) {
  SdpModel s;
  s.sense = -1;
  Matrix x(s, n);
  Terms trace;
  for (int i = 0; i < n; ++i) {
    trace.emplace_back(x.at(i, i), 1.0);
    for (int j = 0; j <= i; ++j) s.objective.emplace_back(x.at(i, j), i == j ? 1.0 : 2.0);
  }
  s.row(trace, 'E', 1.0);
  for (auto [a, b] : edges) s.row({{x.at(a, b), 1.0}}, 'E', 0.0);
  return s;
}

// max-cut relaxation: max 1/4 sum over edges (X_ii + X_jj - 2 X_ij), X_ii = 1, X psd.
SdpModel maxCutModel(int n, const Edges& edges) {
  SdpModel s;
  s.sense = -1;
  Matrix x(s, n);
  std::map<int, double> c;
  for (auto [a, b] : edges) {
    c[x.at(a, a)] += 0.25;
    c[x.at(b, b)] += 0.25;
    c[x.at(a, b)] -= 0.5;
  }
  for (auto [j, v] : c) s.objective.emplace_back(j, v);
  for (int i = 0; i < n; ++i) s.row({{x.at(i, i), 1.0}}, 'E', 1.0);
  return s;
}

struct Solved {
  int rc = -1, status = -1;
  double objective = 0.0;
  std::vector<double> x, y, d, slack;
};

Solved solve(KXmodel m, const SdpModel& s, bool mip = false) {
  Solved r;
  EXPECT_EQ(s.load(m), QORDA_OK);
  r.rc = mip ? KXsolveMIP(m, &r.status) : KXoptimizeQP(m, &r.status);
  r.x.resize(s.nVars);
  r.d.resize(s.nVars);
  r.y.resize(s.rows.size() + s.posd.size());
  r.slack.resize(r.y.size());
  if (mip) {
    KXgetMIPSolution(m, &r.objective, r.x.data());
  } else if (KXgetInfo(m, QORDA_INFO_LP_OBJECTIVE, &r.objective) == QORDA_OK) {
    KXgetPrimalSolution(m, r.x.data());
    KXgetDualSolution(m, r.y.data());
    KXgetReducedCosts(m, r.d.data());
    KXgetSlacks(m, r.slack.data());
  }
  return r;
}

// The sdpa program's optimum of an SDPA sparse file in its dual form
//   max F0.Y subject to Fk.Y = c_k, Y psd,
// given as the costs c and, per k = 0..m, the entries (i, j, value) of one block.
using Entries = std::vector<std::tuple<int, int, double>>;

double sdpaProgram(const std::string& name, int size, const std::vector<double>& c,
                   const std::vector<Entries>& f);

// The same with several blocks: sizes as SDPA writes them (negative: a diagonal block),
// per k the entries (block, i, j, value).
using BlockEntries = std::vector<std::tuple<int, int, int, double>>;
double sdpaProgramBlocks(const std::string& name, const std::vector<int>& sizes,
                         const std::vector<double>& c, const std::vector<BlockEntries>& f) {
  const auto dir = std::filesystem::temp_directory_path() / ("qorda_sdp_" + name + "_" +
                                                             std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto data = dir / "model.dat-s", out = dir / "model.out";
  {
    std::ofstream file(data);
    file.precision(17);
    file << c.size() << "\n" << sizes.size() << "\n";
    for (int b : sizes) file << b << " ";
    file << "\n";
    for (double v : c) file << v << " ";
    file << "\n";
    for (size_t k = 0; k < f.size(); ++k)
      for (auto [b, i, j, v] : f[k])
        file << k << " " << b << " " << i << " " << j << " " << v << "\n";
  }
  const std::string cmd = "sdpa -ds " + data.string() + " -o " + out.string() +
                          " -numThreads 1 > /dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(out);
  std::string line;
  double primal = NAN;
  while (std::getline(in, line))
    if (line.rfind("objValPrimal", 0) == 0) primal = std::stod(line.substr(line.find('=') + 1));
  std::filesystem::remove_all(dir);
  return primal;
}

double sdpaProgram(const std::string& name, int size, const std::vector<double>& c,
                   const std::vector<Entries>& f) {
  std::vector<BlockEntries> blocks(f.size());
  for (size_t k = 0; k < f.size(); ++k)
    for (auto [i, j, v] : f[k]) blocks[k].emplace_back(1, i, j, v);
  return sdpaProgramBlocks(name, {size}, c, blocks);
}

double thetaBySdpa(int n, const Edges& edges) {
  std::vector<double> c{1.0};
  std::vector<Entries> f(2);
  for (int i = 1; i <= n; ++i) {
    for (int j = i; j <= n; ++j) f[0].emplace_back(i, j, 1.0);
    f[1].emplace_back(i, i, 1.0);
  }
  for (auto [a, b] : edges) {
    c.push_back(0.0);
    f.push_back({{std::min(a, b) + 1, std::max(a, b) + 1, 1.0}});
  }
  return sdpaProgram("theta", n, c, f);
}

double maxCutBySdpa(int n, const Edges& edges) {
  std::vector<double> c(n, 1.0);
  std::vector<Entries> f(n + 1);
  std::map<std::pair<int, int>, double> lap;
  for (auto [a, b] : edges) {
    lap[{a, a}] += 0.25;
    lap[{b, b}] += 0.25;
    lap[{std::min(a, b), std::max(a, b)}] -= 0.25;
  }
  for (auto [ij, v] : lap) f[0].emplace_back(ij.first + 1, ij.second + 1, v);
  for (int i = 1; i <= n; ++i) f[i].emplace_back(i, i, 1.0);
  return sdpaProgram("maxcut", n, c, f);
}

void expectRelative(double got, double want, double tol = 1e-6) {
  EXPECT_NEAR(got, want, tol * std::max(1.0, std::fabs(want))) << "want " << want;
}

class SdpSolve : public qtest::ModelFixture {};

TEST_F(SdpSolve, ThetaNumbersMatchClosedFormsAndTheSdpaProgram) {
  struct Case {
    const char* name;
    int n;
    Edges edges;
    double theta;  // the 5-cycle: sqrt 5; the Petersen graph: 4 (Lovász)
  };
  const Case cases[] = {{"5-cycle", 5, cycle(5), std::sqrt(5.0)}, {"Petersen", 10, petersen(), 4.0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const SdpModel s = thetaModel(k.n, k.edges);
    const Solved r = solve(model, s);
    ASSERT_EQ(r.rc, QORDA_OK);
    EXPECT_EQ(r.status, QORDA_STATUS_OPTIMAL);
    expectRelative(r.objective, k.theta);
    expectRelative(r.objective, thetaBySdpa(k.n, k.edges));
    // The trace row's dual is the objective's rate in its right-hand side: theta scales
    // with the trace, so the dual is theta itself.
    expectRelative(r.y[0], k.theta, 1e-5);
  }
}

TEST_F(SdpSolve, MaxCutRelaxationOfTheFiveCycle) {
  // (5/2)(1 + cos(pi/5)) = 4.52254...
  const double want = 2.5 * (1.0 + std::cos(M_PI / 5.0));
  const SdpModel s = maxCutModel(5, cycle(5));
  const Solved r = solve(model, s);
  ASSERT_EQ(r.rc, QORDA_OK);
  EXPECT_EQ(r.status, QORDA_STATUS_OPTIMAL);
  expectRelative(r.objective, want);
  expectRelative(r.objective, maxCutBySdpa(5, cycle(5)));
  // The optimum is linear in the right-hand sides of X_ii = 1 (scaling them all scales
  // the matrix), so it is the sum of the rows' duals, each a rate in its right side.
  double sum = 0.0;
  for (int i = 0; i < 5; ++i) sum += r.y[i];
  expectRelative(sum, want, 1e-5);
  for (double d : r.d) EXPECT_NEAR(d, 0.0, 1e-5);  // free columns
  int type = 0, posd = 0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_MODEL_TYPE, &type), QORDA_OK);
  EXPECT_EQ(type, QORDA_TYPE_QP_CONVEX);
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_POSD_ROWS, &posd), QORDA_OK);
  EXPECT_EQ(posd, 1);
}

// Whether the symmetric 3 x 3 matrix a (row-major) plus tol times its largest entry on
// the diagonal has all its principal minors >= 0, that is, is positive semidefinite.
bool semidefinite3(std::array<double, 9> a, double tol) {
  double size = 0.0;
  for (double v : a) size = std::max(size, std::fabs(v));
  for (int i = 0; i < 3; ++i) a[4 * i] += tol * size;
  auto at = [&](int i, int j) { return a[3 * i + j]; };
  for (int i = 0; i < 3; ++i)
    if (at(i, i) < 0.0) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j)
      if (at(i, i) * at(j, j) - at(i, j) * at(i, j) < 0.0) return false;
  const double det = at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
                     at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
                     at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
  return det >= 0.0;
}

std::array<double, 9> matrixAt(const Matrix& x, const std::vector<double>& v) {
  std::array<double, 9> a{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) a[3 * i + j] = v[x.at(i, j)];
  return a;
}

// The same models with all their data times 1e-6 .. 1e6 are solved to 1e-6 of their
// own size, and the matrix reported lies in the cone to 1e-6 of its entries (with
// data of 1e-4 the optimum was 0.1% off and the matrix outside by 4e-4 before the
// problem was scaled for the solver).
TEST_F(SdpSolve, DataOfAnySizeAreSolvedToTheirOwnSize) {
  for (double size : {1e-6, 1e-4, 1e-2, 1.0, 1e2, 1e4, 1e6}) {
    SCOPED_TRACE(size);
    {  // the largest eigenvalue of size times [[2, 1, 0], [1, 2, 1], [0, 1, 2]]:
       // size (2 + sqrt(2)), from its eigenvalues 2 - sqrt(2), 2, 2 + sqrt(2)
      SdpModel s;
      Matrix x(s, 3);
      const int t = s.column();
      s.objective = {{t, 1.0}};
      const double a[3][3] = {{2, 1, 0}, {1, 2, 1}, {0, 1, 2}};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j <= i; ++j) {
          Terms row{{x.at(i, j), 1.0}};
          if (i == j) row.emplace_back(t, -1.0);
          s.row(row, 'E', -size * a[i][j]);
        }
      const Solved r = solve(model, s);
      ASSERT_EQ(r.rc, QORDA_OK);
      EXPECT_EQ(r.status, QORDA_STATUS_OPTIMAL);
      expectRelative(r.objective / size, 2.0 + std::sqrt(2.0));
      EXPECT_TRUE(semidefinite3(matrixAt(x, r.x), 1e-6));
    }
    {  // the least covariance of 1 and 3 with variances 4, 1, 9 and correlations
       // 0.5 (1, 2) and 0.6 (2, 3): correlation 0.3 - sqrt(0.48), times sqrt(4 * 9)
      SdpModel s;
      Matrix x(s, 3);
      s.objective = {{x.at(2, 0), 1.0}};
      s.row({{x.at(0, 0), 1.0}}, 'E', 4.0 * size);
      s.row({{x.at(1, 1), 1.0}}, 'E', 1.0 * size);
      s.row({{x.at(2, 2), 1.0}}, 'E', 9.0 * size);
      s.row({{x.at(1, 0), 1.0}}, 'E', 0.5 * 2.0 * size);
      s.row({{x.at(2, 1), 1.0}}, 'E', 0.6 * 3.0 * size);
      const Solved r = solve(model, s);
      ASSERT_EQ(r.rc, QORDA_OK);
      EXPECT_EQ(r.status, QORDA_STATUS_OPTIMAL);
      expectRelative(r.objective / size, 6.0 * (0.3 - std::sqrt(0.48)));
      EXPECT_TRUE(semidefinite3(matrixAt(x, r.x), 1e-6));
    }
  }
}

// Higham's alternating projections with Dykstra's correction onto the unit-diagonal
// matrices and the positive semidefinite cone (by Jacobi eigenvalues).
std::vector<double> jacobiProject(std::vector<double> a, int n) {
  std::vector<double> v(n * n, 0.0);
  for (int i = 0; i < n; ++i) v[i * n + i] = 1.0;
  for (int sweep = 0; sweep < 100; ++sweep) {
    double off = 0.0;
    for (int p = 0; p < n; ++p)
      for (int q = p + 1; q < n; ++q) off += a[p * n + q] * a[p * n + q];
    if (off < 1e-30) break;
    for (int p = 0; p < n; ++p)
      for (int q = p + 1; q < n; ++q) {
        if (std::fabs(a[p * n + q]) < 1e-300) continue;
        const double th = 0.5 * std::atan2(2 * a[p * n + q], a[q * n + q] - a[p * n + p]);
        const double c = std::cos(th), s = std::sin(th);
        for (int k = 0; k < n; ++k) {
          const double akp = a[k * n + p], akq = a[k * n + q];
          a[k * n + p] = c * akp - s * akq;
          a[k * n + q] = s * akp + c * akq;
        }
        for (int k = 0; k < n; ++k) {
          const double apk = a[p * n + k], aqk = a[q * n + k];
          a[p * n + k] = c * apk - s * aqk;
          a[q * n + k] = s * apk + c * aqk;
        }
        for (int k = 0; k < n; ++k) {
          const double vkp = v[k * n + p], vkq = v[k * n + q];
          v[k * n + p] = c * vkp - s * vkq;
          v[k * n + q] = s * vkp + c * vkq;
        }
      }
  }
  std::vector<double> out(n * n, 0.0);
  for (int k = 0; k < n; ++k) {
    const double w = std::max(0.0, a[k * n + k]);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) out[i * n + j] += w * v[i * n + k] * v[j * n + k];
  }
  return out;
}

std::vector<double> nearestCorrelation(const std::vector<double>& a, int n) {
  std::vector<double> y = a, ds(n * n, 0.0), x;
  for (int it = 0; it < 20000; ++it) {
    std::vector<double> r(n * n);
    for (int k = 0; k < n * n; ++k) r[k] = y[k] - ds[k];
    x = jacobiProject(r, n);
    for (int k = 0; k < n * n; ++k) ds[k] = x[k] - r[k];
    std::vector<double> next = x;
    for (int i = 0; i < n; ++i) next[i * n + i] = 1.0;
    double change = 0.0;
    for (int k = 0; k < n * n; ++k) change = std::max(change, std::fabs(next[k] - y[k]));
    y = next;
    if (change < 1e-12) break;
  }
  return y;
}

TEST_F(SdpSolve, NearestCorrelationMatrixMatchesAlternatingProjections) {
  const int n = 3;
  const std::vector<double> a = {1, 0.9, 0.7, 0.9, 1, -0.9, 0.7, -0.9, 1};  // not psd
  const std::vector<double> want = nearestCorrelation(a, n);
  // min sum over the lower triangle of w (X_ij - A_ij)^2, w = 2 off the diagonal (the
  // Frobenius norm counts both triangles), X_ii = 1, X psd.
  SdpModel s;
  Matrix x(s, n);
  for (int i = 0; i < n; ++i) {
    s.row({{x.at(i, i), 1.0}}, 'E', 1.0);
    for (int j = 0; j < i; ++j) {
      s.squares.emplace_back(x.at(i, j), a[i * n + j]);
      s.squareWeight.push_back(2.0);
    }
  }
  const Solved r = solve(model, s);
  ASSERT_EQ(r.rc, QORDA_OK);
  EXPECT_EQ(r.status, QORDA_STATUS_OPTIMAL);
  double distance = 0.0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < i; ++j) {
      EXPECT_NEAR(r.x[x.at(i, j)], want[i * n + j], 1e-5) << i << "," << j;
      distance += 2.0 * std::pow(want[i * n + j] - a[i * n + j], 2);
    }
  expectRelative(r.objective, distance, 1e-5);
}

// Infeasible and unbounded models get their own statuses, each only on the solver's
// certificate, whichever form the model is handed over in: linear rows alone go as the
// matrix itself (compact form), a quadratic objective keeps the columns as the
// solver's free variables.
TEST_F(SdpSolve, InfeasibleAndUnboundedAreToldApartInBothForms) {
  struct Case {
    const char* name;
    bool square;  // z^2 added to the objective, z a free column of its own
    int objectiveAt;  // 0: X11, 1: X21
    bool infeasibleRow, equalDiagonal;
    int status;
  };
  const Case cases[] = {
      // X11 <= -1, while a psd matrix has X11 >= 0.
      {"infeasible, compact", false, 0, true, false, QORDA_STATUS_INFEASIBLE},
      {"infeasible, quadratic", true, 0, true, false, QORDA_STATUS_INFEASIBLE},
      // min X21 (+ z^2 at z = 0): X = t [[1, -1], [-1, 1]] is psd for every t >= 0,
      // with X11 = X22.
      {"unbounded, no rows", false, 1, false, false, QORDA_STATUS_UNBOUNDED},
      {"unbounded, compact", false, 1, false, true, QORDA_STATUS_UNBOUNDED},
      {"unbounded, quadratic", true, 1, false, false, QORDA_STATUS_UNBOUNDED},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    KXmodel m = KXcreateModel(env, nullptr);
    SdpModel s;
    Matrix x(s, 2);
    s.objective = {{k.objectiveAt == 0 ? x.at(0, 0) : x.at(1, 0), 1.0}};
    if (k.square) {  // a column outside the matrix, squared
      s.squares.push_back({s.column(), 0.0});
      s.squareWeight.push_back(1.0);
    }
    if (k.infeasibleRow) s.row({{x.at(0, 0), 1.0}}, 'L', -1.0);
    if (k.equalDiagonal) s.row({{x.at(0, 0), 1.0}, {x.at(1, 1), -1.0}}, 'E', 0.0);
    const Solved r = solve(m, s);
    EXPECT_EQ(r.rc, QORDA_OK);
    EXPECT_EQ(r.status, k.status);
    KXdeleteModel(&m);
  }
}

// A run cut short by its iteration limit returns the limit's code, never optimal.
TEST_F(SdpSolve, IterationLimitIsReportedNotOptimal) {
  const SdpModel s = maxCutModel(5, cycle(5));
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_NLP_ITERLIM, 2), QORDA_OK);
  const Solved r = solve(model, s);
  EXPECT_EQ(r.rc, QORDA_ERR_ITERATION_LIMIT);
  EXPECT_NE(r.status, QORDA_STATUS_OPTIMAL);
}

// min X over whole X with [[1, X], [X, M22]] psd: M22 >= X^2, so X falls without end
// through the whole numbers along a curve (no ray, no bound). With the step limit
// (parameter 5343) at 2 the search stops there with 2081, whose text names the parameter
// and its value, and keeps a point (checked by hand: M22 >= X^2); without it, the search
// ends by itself in a few steps, the nodes below a run gone off given up, with a point
// and no claim: 2081 too, whose text says the gap was left open with no limit set (not
// an ordinary feasible answer, since nothing bounds it, and its point kept).
TEST_F(SdpSolve, StepLimitStopsAnEndlessIntegerSearchAndIsNamed) {
  SdpModel s;
  Matrix m(s, 2);
  const int x = s.column(-kFree, kFree, 'I');
  s.objective = {{x, 1.0}};
  s.row({{m.at(1, 0), 1.0}, {x, -1.0}}, 'E', 0.0);
  s.row({{m.at(0, 0), 1.0}}, 'E', 1.0);
  for (int limit : {2, 0}) {
    SCOPED_TRACE(limit);
    KXmodel k = KXcreateModel(env, nullptr);
    if (limit > 0) {
      ASSERT_EQ(KXsetModelIntParameter(k, QORDA_PAR_SEARCH_STEPLIM, limit), QORDA_OK);
    }
    const Solved r = solve(k, s, true);
    EXPECT_EQ(r.status, QORDA_STATUS_FEASIBLE);
    const double xv = r.x[x];
    EXPECT_EQ(xv, std::round(xv));
    EXPECT_GE(r.x[m.at(1, 1)] * (1.0 + 1e-9), xv * xv);
    int steps = 0;
    ASSERT_EQ(KXgetInfo(k, QORDA_INFO_MIP_NODES, &steps), QORDA_OK);
    if (limit > 0) {
      EXPECT_EQ(r.rc, QORDA_ERR_STEP_LIMIT);
      char text[1000];
      ASSERT_EQ(KXgetErrorMessage(env, r.rc, text), QORDA_OK);
      EXPECT_NE(std::string(text).find("parameter 5343 is 2."), std::string::npos) << text;
    } else {
      EXPECT_EQ(r.rc, QORDA_ERR_STEP_LIMIT);
      char text[1000];
      ASSERT_EQ(KXgetErrorMessage(env, r.rc, text), QORDA_OK);
      EXPECT_NE(std::string(text).find("with its gap open"), std::string::npos) << text;
      EXPECT_LT(steps, 20);
    }
    KXdeleteModel(&k);
  }
}

// min 2 X11 + 3 X22 + X33 + X21 over a 3 x 3 psd X with X11, X22 integers in [0, 3],
// X21 >= 0.5, X31 + X32 >= 1.5 and X33 <= 2. X11 X22 >= X21^2 > 0 rules out 0 for either.
// At X11 = X22 = 1, the best v = (X31, X32) for a given X21 is (0.75, 0.75), and X33 =
// v' A^-1 v = 2.25 / (2 + 2 X21): X21 + 1.125 / (1 + X21) grows on [0.5, 1), so X21 = 0.5,
// X33 = 0.75 and the objective is 5 + 1.25 = 6.25; every other integer pair has 2 X11 +
// 3 X22 >= 7. Each pair is also solved by the sdpa program with X11, X22 fixed.
TEST_F(SdpSolve, IntegerModelMatchesEnumerationByTheSdpaProgram) {
  SdpModel s;
  Matrix x(s, 3);
  for (int i : {0, 1}) {
    const int j = x.at(i, i);
    s.lower[j] = 0.0;
    s.upper[j] = 3.0;
    s.varTypes[j] = 'I';
  }
  s.upper[x.at(2, 2)] = 2.0;
  s.objective = {{x.at(0, 0), 2.0}, {x.at(1, 1), 3.0}, {x.at(2, 2), 1.0}, {x.at(1, 0), 1.0}};
  s.row({{x.at(1, 0), 1.0}}, 'G', 0.5);
  s.row({{x.at(2, 0), 1.0}, {x.at(2, 1), 1.0}}, 'G', 1.5);
  const Solved r = solve(model, s, true);
  ASSERT_EQ(r.rc, QORDA_OK);
  EXPECT_EQ(r.status, QORDA_STATUS_OPTIMAL);
  expectRelative(r.objective, 6.25);
  EXPECT_NEAR(r.x[x.at(0, 0)], 1.0, 1e-9);
  EXPECT_NEAR(r.x[x.at(1, 1)], 1.0, 1e-9);
  EXPECT_NEAR(r.x[x.at(2, 2)], 0.75, 1e-5);
  // The sdpa program over x = (X21, X31, X32, X33) for each pair a, b >= 1: min X21 +
  // X33 subject to [[a, X21, X31], [X21, b, X32], [X31, X32, X33]] psd and the diagonal
  // block X21 - 0.5, X31 + X32 - 1.5, 2 - X33 >= 0.
  double best = INFINITY;
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b) {
      std::vector<BlockEntries> f(5);
      f[0] = {{1, 1, 1, -double(a)}, {1, 2, 2, -double(b)}, {2, 1, 1, 0.5}, {2, 2, 2, 1.5},
              {2, 3, 3, -2.0}};
      f[1] = {{1, 1, 2, 1.0}, {2, 1, 1, 1.0}};
      f[2] = {{1, 1, 3, 1.0}, {2, 2, 2, 1.0}};
      f[3] = {{1, 2, 3, 1.0}, {2, 2, 2, 1.0}};
      f[4] = {{1, 3, 3, 1.0}, {2, 3, 3, -1.0}};
      const double v = sdpaProgramBlocks("mip", {3, -3}, {1.0, 0.0, 0.0, 1.0}, f);
      best = std::min(best, 2.0 * a + 3.0 * b + v);
    }
  expectRelative(best, 6.25);
  expectRelative(r.objective, best);
}

// A model of linear rows of every type, bounds on matrix elements and columns outside
// the matrix that are free, bounded below, above or both (the form that hands the
// matrix over as SDPA's matrix variable), against the sdpa program on the same model
// written with every column a variable: the optimum, and each row's dual as the rate of
// the sdpa program's optimum in that row's right-hand side (central differences).
struct MixedModel {
  std::vector<double> rhs{3.0, 1.5, 0.2, 1.5, 0.0};
  // Columns: X11, X21, X22, X31, X32, X33 (the matrix), u >= 1, w free, z <= 2,
  // 0 <= v <= 1.
  std::vector<double> cost{2.0, 1.0, 1.0, -1.0, 0.0, 1.5, 1.0, 1.0, -1.0, -0.5};
  // R1: X11 + X22 + X33 = 3; R2: X31 + X32 + u >= 1.5; R3: w - X21 >= 0.2;
  // R4: z + X32 <= 1.5; R5: v - X11 <= 0.
  std::vector<Terms> rows{{{0, 1.0}, {2, 1.0}, {5, 1.0}}, {{3, 1.0}, {4, 1.0}, {6, 1.0}},
                          {{7, 1.0}, {1, -1.0}}, {{8, 1.0}, {4, 1.0}}, {{9, 1.0}, {0, -1.0}}};
  std::vector<char> types{'E', 'G', 'G', 'L', 'L'};

  SdpModel model() const {
    SdpModel s;
    Matrix x(s, 3);  // columns 0..5 in the order above
    s.lower[1] = -0.5;
    s.upper[1] = 0.8;
    s.upper[5] = 3.0;
    s.column(1.0, kFree);
    s.column();
    s.column(-kFree, 2.0);
    s.column(0.0, 1.0);
    for (int j = 0; j < 10; ++j) s.objective.emplace_back(j, cost[j]);
    for (size_t i = 0; i < rows.size(); ++i) s.row(rows[i], types[i], rhs[i]);
    return s;
  }

  // The sdpa program: x = the ten columns, the matrix block, and one diagonal block of
  // the rows (an equality as two sides) and the bounds.
  double bySdpa(const std::vector<double>& b) const {
    const std::array<std::pair<int, int>, 6> place{
        {{1, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}, {3, 3}}};
    std::vector<BlockEntries> f(11);
    for (int k = 0; k < 6; ++k) f[k + 1].emplace_back(1, place[k].first, place[k].second, 1.0);
    int at = 0;
    auto side = [&](const Terms& t, double sign, double constant) {  // sign * t - constant
      ++at;
      for (auto [j, c] : t) f[j + 1].emplace_back(2, at, at, sign * c);
      if (constant != 0.0) f[0].emplace_back(2, at, at, constant);
    };
    for (size_t i = 0; i < rows.size(); ++i) {
      if (types[i] != 'L') side(rows[i], 1.0, b[i]);
      if (types[i] != 'G') side(rows[i], -1.0, -b[i]);
    }
    side({{1, 1.0}}, 1.0, -0.5);
    side({{1, 1.0}}, -1.0, -0.8);
    side({{5, 1.0}}, -1.0, -3.0);
    side({{6, 1.0}}, 1.0, 1.0);
    side({{8, 1.0}}, -1.0, -2.0);
    side({{9, 1.0}}, 1.0, 0.0);
    side({{9, 1.0}}, -1.0, -1.0);
    return sdpaProgramBlocks("mixed", {3, -at}, cost, f);
  }
};

TEST_F(SdpSolve, RowsBoundsAndOuterColumnsMatchTheSdpaProgram) {
  const MixedModel mixed;
  const Solved r = solve(model, mixed.model());
  ASSERT_EQ(r.rc, QORDA_OK);
  EXPECT_EQ(r.status, QORDA_STATUS_OPTIMAL);
  const double want = mixed.bySdpa(mixed.rhs);
  expectRelative(r.objective, want);
  constexpr double h = 1e-3;
  for (size_t i = 0; i < mixed.rhs.size(); ++i) {
    SCOPED_TRACE(i);
    std::vector<double> up = mixed.rhs, down = mixed.rhs;
    up[i] += h;
    down[i] -= h;
    EXPECT_NEAR(r.y[i], (mixed.bySdpa(up) - mixed.bySdpa(down)) / (2 * h), 2e-3);
  }
}

TEST_F(SdpSolve, RowsThatAreNotLinearOrConvexAreRefusedByRow) {
  {  // a nonlinear row: X11 * exp(X22) >= 1 ... written as exp(X22) >= 1
    SdpModel s;
    Matrix x(s, 2);
    s.objective = {{x.at(0, 0), 1.0}};
    ASSERT_EQ(s.load(model), QORDA_OK);
    // Replace by a model with one nonlinear row: load by hand.
    Lists l;
    int ob = static_cast<int>(l.code.size());
    l.linear({{0, 1.0}}, 0.0);
    int ol = static_cast<int>(l.code.size()) - ob;
    int rb = static_cast<int>(l.code.size());
    l.var(2);
    l.op(1030);  // EXP
    l.num(2.0);
    l.op(1002);
    int rl = static_cast<int>(l.code.size()) - rb;
    int pb = static_cast<int>(l.code.size());
    l.code.insert(l.code.end(), {1174, 2, 3, 0, 0, 0, 1, 1, 0, 2, 1, 1});
    int pl = static_cast<int>(l.code.size()) - pb;
    int sense = 1;
    char types[] = {'G', 'G'};
    int begins[] = {rb, pb}, lengths[] = {rl, pl};
    double lo[] = {-kFree, -kFree, -kFree}, up[] = {kFree, kFree, kFree};
    ASSERT_EQ(KXloadNLPCode(model, 2, 1, 3, static_cast<int>(l.numbers.size()), &sense, types,
                            nullptr, l.code.data(), static_cast<int>(l.code.size()), nullptr,
                            l.numbers.data(), nullptr, &ob, &ol, begins, lengths, lo, up),
              QORDA_OK);
    int status = 0, row = -9;
    EXPECT_EQ(KXoptimizeQP(model, &status), QORDA_ERR_SDP_ROW);
    KXgetErrorRowIndex(model, &row);
    EXPECT_EQ(row, 0);
  }
  {  // maximising a convex square: not concave, refused naming the objective
    KXmodel other = KXcreateModel(env, nullptr);
    SdpModel s;
    s.sense = -1;
    Matrix x(s, 2);
    s.squares.emplace_back(x.at(1, 0), 0.0);
    s.squareWeight.push_back(1.0);
    s.row({{x.at(0, 0), 1.0}, {x.at(1, 1), 1.0}}, 'L', 2.0);
    ASSERT_EQ(s.load(other), QORDA_OK);
    int status = 0, row = -9;
    EXPECT_EQ(KXoptimizeQP(other, &status), QORDA_ERR_NOT_CONVEX);
    KXgetErrorRowIndex(other, &row);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(KXcheckConvexity(other), QORDA_ERR_NOT_CONVEX);
  }
}

}  // namespace sdp_solve_test
