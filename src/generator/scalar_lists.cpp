// The scalar model arrays: element access whichever memory holds them, the
// appenders of the private lists of one row, and the release of the arrays.
#include "generator/scalar_lists.h"

#include <algorithm>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"

namespace zolma {

namespace {

// Lets the generator reach scalar arrays without knowing whether they lie on the C heap or in a
// Workspace block, and appends to private C-heap lists. A constant goes into its own list and its
// operand into the code list, so the two advance together, and the code word that takes the
// operand must be written first.
constexpr std::int64_t kFirstConstantCapacity = 32;

template <typename T>
T* firstElement(const Workspace& ws, const EnvState& st, const ScalarArray& a) {
  if (a.address != nullptr) return static_cast<T*>(a.address);
  if (a.handle < 1) return nullptr;
  return reinterpret_cast<T*>(blockBase(ws, st, a.handle));
}

}  // namespace

bool cMemoryOn(const EnvState& st) { return (st.solver.scalarListMemoryFlags & 1) != 0; }

std::int32_t* scalarInts(const Workspace& ws, const EnvState& st, const ScalarArray& a) {
  return firstElement<std::int32_t>(ws, st, a);
}
double* scalarDoubles(const Workspace& ws, const EnvState& st, const ScalarArray& a) {
  return firstElement<double>(ws, st, a);
}
char* scalarChars(const Workspace& ws, const EnvState& st, const ScalarArray& a) {
  return firstElement<char>(ws, st, a);
}

int sizeScalarArray(Workspace& ws, EnvState& st, ScalarArray& a, int type, std::int64_t& n) {
  int status = 0;
  // What the array already holds decides before the flag does: a set handle is resized as a block
  // even with C memory on, and a set address stays on the C heap even with it off.
  if (a.handle < 1 && (a.address != nullptr || cMemoryOn(st))) {
    setblkcm_(type, n, a.address, status);
    return status == 0 ? 0 : 2;
  }
  setblk_(ws, st, type, n, a.handle, status);
  return status == 0 ? 0 : 1;
}

void releaseScalarArray(EnvState& st, ScalarArray& a) {
  rlsblkcm_(a.address);
  rlsblk_(st, a.handle);
}

// The list is not grown here, so the caller must have room for one more word. The count rises
// first because positions are 1-based.
void addscalarins_p_(void* list, std::int64_t& count, std::int32_t word) {
  ++count;
  _IPUTCM(list, count, word);
}

void addconsttolist_p_(Workspace&, EnvState& st, double value, void* codeList,
                       std::int64_t& codeCount, void*& constList, std::int64_t& constCount,
                       std::int64_t& constCapacity, int& status) {
  status = 0;
  if (constCount >= constCapacity) {
    // Capacities run 32, 64, 128 and so on. A failure returns before either list or count is
    // touched.
    std::int64_t n = std::max(2 * constCapacity, kFirstConstantCapacity);
    int s = 0;
    setblkcm_(kScalarDoubles, n, constList, s);
    if (s != 0) {
      status = 2;
      return;
    }
    constCapacity = n;
  }
  ++constCount;
  _DPUTCM(constList, constCount, value);
  // With base 0 the third constant gets operand 2; with base 10 it gets 12.
  const std::int64_t operand = st.gen.scalar.constantBase + constCount - 1;
  addscalarins_p_(codeList, codeCount, static_cast<std::int32_t>(operand));
}

void releaseloadedlists_(EnvState& st) {
  ScalarModel& m = st.gen.scalar;
  m.codeCount = 0;
  m.codeCapacity = 0;
  m.constantCount = 0;
  m.constantCapacity = 0;
  m.constantBase = 0;
  // rowMap is not in this list and outlives the call; freescalarlists_ releases it.
  for (ScalarArray* a : {&m.constants, &m.code, &m.rowBegin, &m.rowLength, &m.rowType,
                         &m.varType, &m.varLower, &m.varUpper}) {
    releaseScalarArray(st, *a);
  }
}

void freescalarlists_(EnvState& st) {
  releaseloadedlists_(st);
  releaseScalarArray(st, st.gen.scalar.rowMap);
}

}  // namespace zolma
