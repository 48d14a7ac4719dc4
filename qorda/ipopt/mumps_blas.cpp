// The matrix product MUMPS's factorizations call within the nonlinear module: a large one
// by the module's private OpenBLAS, a small one by the process's BLAS. The process's
// libblas may be the reference BLAS, in which the dense fronts of a dense quadratic (a
// portfolio of 400 assets) took a fifth of the whole run; on the small fronts of small
// models each BLAS rounds in its own order, and badly scaled models (columns of sizes
// 1e-4 to 1e6) took their paths, and iteration counts, from the process's. Every other
// BLAS call of MUMPS goes to the process's library as before.
#include <dlfcn.h>

#include <cstddef>

#include <cblas.h>

// OpenBLAS's cblas_dgemm under a name of its own (qorda/CMakeLists.txt): the process's
// libblas may have a cblas_dgemm of its own, found first.
extern "C" void qorda_openblas_dgemm(CBLAS_ORDER, CBLAS_TRANSPOSE, CBLAS_TRANSPOSE, blasint, blasint,
                                     blasint, double, const double*, blasint, const double*, blasint,
                                     double, double*, blasint);

namespace {

using FortranGemm = void (*)(const char*, const char*, const int*, const int*, const int*,
                             const double*, const double*, const int*, const double*, const int*,
                             const double*, double*, const int*, std::size_t, std::size_t);

// Products of at least this many multiplications (m n k) go to OpenBLAS: a front of 64
// columns and more.
constexpr double kLargeProduct = 64.0 * 64.0 * 64.0;

// The process's dgemm, from the libblas this module was linked with (already open).
FortranGemm processGemm() {
  static const FortranGemm gemm = [] {
    void* lib = dlopen("libblas.so.3", RTLD_LAZY | RTLD_NOLOAD);
    return lib ? reinterpret_cast<FortranGemm>(dlsym(lib, "dgemm_")) : nullptr;
  }();
  return gemm;
}

CBLAS_TRANSPOSE transposeOf(char t) {
  return t == 'N' || t == 'n' ? CblasNoTrans : t == 'C' || t == 'c' ? CblasConjTrans : CblasTrans;
}

}  // namespace

// MUMPS's dgemm within this module (hidden: the process's own callers never see it).
extern "C" __attribute__((visibility("hidden"))) void dgemm_(
    const char* ta, const char* tb, const int* m, const int* n, const int* k, const double* alpha,
    const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
    const int* ldc, std::size_t la, std::size_t lb) {
  const FortranGemm process = processGemm();
  const double work = static_cast<double>(*m) * static_cast<double>(*n) * static_cast<double>(*k);
  if (process && work < kLargeProduct) {
    process(ta, tb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc, la, lb);
    return;
  }
  qorda_openblas_dgemm(CblasColMajor, transposeOf(*ta), transposeOf(*tb), *m, *n, *k, *alpha, a, *lda, b, *ldb,
              *beta, c, *ldc);
}
