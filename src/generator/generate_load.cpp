// Generate step, second half: parameters and the generation callback passed,
// the rows translated (whole model, or row by row for a linear model) and
// loaded, the priorities, sets and semicontinuous variables loaded, and the
// loaded model's dimensions, statistics, class and row map recorded.
#include "generator/generate_load.h"

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/clocks.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/vararrays.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/interrupt.h"
#include "core/messages.h"
#include "core/modeltext.h"
#include "generator/generate_step.h"
#include "generator/linload.h"
#include "generator/posd.h"
#include "generator/scalar_lists.h"
#include "generator/scalar_rows.h"
#include "generator/scalar_trace.h"
#include "generator/scalarizer.h"
#include "generator/scalist.h"
#include "generator/row_extras.h"
#include "solverapi/apiset.h"
#include "solverapi/matrix_blocks.h"
#include "solverapi/param_pass.h"
#include "solverapi/qapicov.h"
#include "solverapi/solver_callbacks.h"
#include "generator/scale_check.h"

namespace zolma {

namespace {

constexpr int kMpiExportParameter = 1039;


bool failWith(Workspace& ws, EnvState& st, int message) {
  errmsh_(&ws, st, message);
  return false;
}

int interruptMessage(EnvState& st) {
  const int cause = interruptcheck_ui_(st);
  return cause == 1 ? 73 : cause == 2 ? 90 : cause == 3 ? 109 : 0;
}

std::int32_t constraintCount(const EnvState& st) {
  return st.model.rowCount - st.gen.solvedOutCount - (st.gen.objectiveRow != 0 ? 1 : 0);
}

// The row a library row index names: -1 the objective, the dummy row 0.
std::int32_t rowOfIndex(const Workspace& ws, const EnvState& st, int index) {
  if (index < 0) return st.gen.objectiveRow;
  const std::int32_t k = index - st.gen.scalar.dummyRowFlag;
  if (k < 0 || k >= constraintCount(st)) return 0;
  const std::int32_t p = k + st.gen.solvedOutCount + (st.gen.objectiveRow != 0 ? 1 : 0) + 1;
  return rowAt(ws, st, p);
}

bool loadFailure(Workspace& ws, EnvState& st, int rc) {
  if (rc == QORDA_ERR_NUMERIC) {
    int index = 0;
    const int q = _FKXGETROWINDEXNUMERICERROR(st.solver.handles.model, index);
    if (q != 0) return reportLibraryFailure(ws, st, "KXgetRowIndexNumericError", q);
    st.err.i[0] = rowOfIndex(ws, st, index);
    st.msg.errorSourceLine = -1;
    return failWith(ws, st, 86);
  }
  if (rc == QORDA_ERR_INTERRUPTED) {
    st.solver.interruptCause = 1;
    return failWith(ws, st, 73);
  }
  return reportLibraryFailure(ws, st, "KXLoadNLPCode", rc);
}

// The start values of the columns and which of them have one: a variable whose value
// was never set (data, INIT, a computation or a solve) gives the solver no start, so
// the solver and the files it writes never see the not-set marker as a value.
struct StartPoint {
  std::vector<double> values;
  std::vector<int> given;
};

StartPoint startPoint(const Workspace& ws, const EnvState& st, int nVars) {
  const ScalarModel& m = st.gen.scalar;
  const std::int32_t s = st.gen.solvedOutCount;
  StartPoint p;
  p.values.assign(static_cast<std::size_t>(m.columnCount + m.dummyRowFlag) + 1, 0.0);
  const BlockRef order(ws, st, st.gen.variableOrder, 2), value(ws, st, st.model.vars.value, 6);
  // The dummy column, when there is one, has no start of its own (the solver's 0).
  for (std::int32_t j = 0; j < m.columnCount && j < nVars; ++j) {
    const double v = value.getDouble(order.getInt(s + j + 1));
    if (v == kNotSetMarker) continue;
    p.values[static_cast<std::size_t>(j)] = v;
    p.given.push_back(j);
  }
  return p;
}

// The starts of a model whose columns are not all given one.
bool loadPartialStart(Workspace& ws, EnvState& st, const StartPoint& p) {
  if (p.given.empty()) return true;
  std::vector<double> values;
  values.reserve(p.given.size());
  for (const int j : p.given) values.push_back(p.values[static_cast<std::size_t>(j)]);
  const int count = static_cast<int>(p.given.size());
  const int rc = _FKXLOADVARSTARTPOINTPARTIAL(st.solver.handles.model, count, p.given.data(),
                                              values.data());
  return rc == 0 || reportLibraryFailure(ws, st, "KXloadVarStartPointPartial", rc);
}

// The scalar model arrays handed to the library in one call.
bool loadScalarModel(Workspace& ws, EnvState& st) {
  ScalarModel& m = st.gen.scalar;
  // The library counts words and constants in 32-bit integers.
  if (m.codeCount > INT32_MAX || m.constantCount > INT32_MAX) return failWith(ws, st, 175);
  const int nVars = m.columnCount + m.dummyRowFlag - st.gen.randomVariableCount;
  const StartPoint start = startPoint(ws, st, nVars);
  kxbpost_(st, 0, " Generating nonzero matrix ...");
  void* model = st.solver.handles.model;
  void* user = &st;
  if (const int rc = _SETUSERINSTRUCTCALLBACK(model, user); rc != 0) {
    return reportLibraryFailure(ws, st, "KXsetUsercalc", rc);
  }
  const int nCons = constraintCount(st) + m.dummyRowFlag + m.figures.posdRowCount;
  const int sense = m.objectiveSense;
  const bool whole = start.given.size() == static_cast<std::size_t>(std::max(nVars, 0));
  const int rc = _FKXLOADNLPCODE(
      model, nCons, 1, nVars, static_cast<int>(m.constantCount), &sense,
      scalarChars(ws, st, m.rowType), scalarChars(ws, st, m.varType), scalarInts(ws, st, m.code),
      static_cast<int>(m.codeCount), 0, nullptr, scalarDoubles(ws, st, m.constants),
      whole ? 1 : 0, start.values.data(), &m.objectiveBegin, &m.objectiveLength,
      scalarInts(ws, st, m.rowBegin), scalarInts(ws, st, m.rowLength),
      scalarDoubles(ws, st, m.varLower), scalarDoubles(ws, st, m.varUpper));
  if (const int msg = interruptMessage(st); msg != 0) return failWith(ws, st, msg);
  st.msg.sourceLineFlag = 0;
  if (rc != 0) return loadFailure(ws, st, rc);
  return whole || loadPartialStart(ws, st, start);
}

// The @POSD constraints; a failure stops the step before anything is loaded.
bool appendPosd(Workspace& ws, EnvState& st) {
  if (st.comp.posdCount < 1) return true;
  int status = 0;
  doposd_(ws, st, status);
  if (status == 0) return true;
  return failWith(ws, st, status == 1 ? 0 : 346);
}

bool translate(Workspace& ws, EnvState& st) {
  st.msg.sourceLineFlag = 1;
  int status = 0;
  if (st.params.linear >= 1) {
    // The row-by-row loading has no random variables: the stochastic checks' message.
    if (st.solver.highestStage >= 0) return failWith(ws, st, 342);
    genlprowbyrow_(ws, st, status);
    return status == 0 || failWith(ws, st, translationMessage(status));
  }
  std::int32_t t0 = 0;
  getime_(t0);
  scalarizemodel_p_(ws, st, status);
  if (status != 0) return failWith(ws, st, translationMessage(status));
  if (!appendPosd(ws, st)) return false;
  if (st.core.traceLevel >= 1) {
    std::int32_t t1 = 0;
    getime_(t1);
    traceOut(st, withInt(" BACK FROM SCALARIZEMODEL, NERR=", status));
    traceOut(st, withReal(" TIME TO SCALARIZE: ", (t1 - t0) / 100.0));
    dispscalarinslists_(ws, st);
  }
  return loadScalarModel(ws, st);
}

std::int32_t nameWidth(std::int32_t n) {
  return static_cast<std::int32_t>(std::log10(std::max(n, 1))) + 3;
}

void recordLoaded(EnvState& st) {
  const ScalarModel& m = st.gen.scalar;
  LoadedModelCounts& l = st.solver.loaded;
  l.integerVariables = m.figures.integerVariableCount;
  l.nonlinearVariables = m.figures.nonlinearVariableCount;
  l.nonlinearRows = m.figures.nonlinearRowCount;
  l.generatedRows = m.figures.generatedRowCount;
  l.generatedColumns = m.figures.generatedColumnCount;
  l.objectiveRow = st.gen.objectiveRow;
  l.dummyRowFlag = m.dummyRowFlag;
  l.sets = m.figures.setCount;
}

// Nonzeros, integers and the nonlinear rows and variables of the loaded model.
bool readCounts(Workspace& ws, EnvState& st) {
  GenerateFigures& f = st.gen.scalar.figures;
  void* model = st.solver.handles.model;
  int rc = 0;
  int linear = 0, objectiveNz = 0, general = 0, binary = 0;
  int nlRows = 0, nlVars = 0;
  if ((rc = _FKXGETINFOI(model, QORDA_INFO_NONZEROS, linear)) != 0 ||
      (rc = _FKXGETINFOI(model, QORDA_INFO_INTEGERS, general)) != 0 ||
      (rc = _FKXGETINFOI(model, QORDA_INFO_BINARIES, binary)) != 0) {
    return reportLibraryFailure(ws, st, "KXgetInfoI", rc);
  }
  if ((rc = _FKXGETOBJECTIVENZCOUNT(model, objectiveNz)) != 0) {
    return reportLibraryFailure(ws, st, "KXgetObjectiveNZCount", rc);
  }
  // The counts of nonlinear and of quadratic rows and columns added together would
  // count a row or column with both kinds of term twice.
  if ((rc = nonlinearcounts_(model, nlRows, nlVars)) != 0) {
    return reportLibraryFailure(ws, st, "KXgetNLPData", rc);
  }
  f.nonzeros = std::int64_t{linear} + objectiveNz + f.quadraticCount;
  f.integerVariableCount = general + binary;
  f.nonlinearRowCount = nlRows;
  f.nonlinearVariableCount = nlVars;
  return true;
}

bool readDimensions(Workspace& ws, EnvState& st) {
  ScalarModel& m = st.gen.scalar;
  GenerateFigures& f = m.figures;
  void* model = st.solver.handles.model;
  int vars = 0, cons = 0, annz = 0, qc = 0, conic = 0, nlp = 0, nlpObj = 0, vnl = 0, cnl = 0,
      ints = 0;
  int rc = _FKXGETDIMENSIONS(model, vars, cons, annz, qc, conic, nlp, nlpObj, vnl, cnl, ints);
  if (rc != 0) return reportLibraryFailure(ws, st, "KXgetDimensions", rc);
  const int objective = st.gen.objectiveRow != 0 ? 1 : 0;
  f.generatedColumnCount = vars;
  f.generatedRowCount = cons + 1;
  st.model.generatedVariables = f.generatedColumnCount;
  st.model.generatedRows = f.generatedRowCount;
  statupd_(st, -1, vars - m.dummyRowFlag);
  statupd_(st, -2, f.generatedRowCount + objective - m.dummyRowFlag - 1);
  st.model.rowNameWidth = nameWidth(f.generatedRowCount + 1);
  st.model.variableNameWidth = nameWidth(f.generatedColumnCount);
  f.quadraticCount = qc;
  f.nonlinearNonzeros = std::int64_t{nlp} + nlpObj + qc;
  if (!readCounts(ws, st)) return false;
  const std::int32_t i = f.integerVariableCount + (st.solver.highestStage == 0 ? 1 : 0);
  st.solver.modelClass = modelClassOf(std::int64_t{nlp} + nlpObj, qc, i, vars, f.setCount > 0);
  recordLoaded(st);
  return true;
}

// Per scalar row its constraint index: 0 the objective, the others 1, 2, ...
// after the dummy row.
bool buildRowMap(Workspace& ws, EnvState& st) {
  ScalarModel& m = st.gen.scalar;
  const std::int32_t s = st.gen.solvedOutCount;
  const std::int64_t n = st.model.rowCount - s;
  std::int64_t size = std::max<std::int64_t>(n, 1);
  const int status = sizeScalarArray(ws, st, m.rowMap, kScalarInts, size);
  if (status != 0) return failWith(ws, st, status == 2 ? 175 : 0);
  std::int32_t* map = scalarInts(ws, st, m.rowMap);
  std::int32_t next = m.dummyRowFlag;
  for (std::int64_t k = 0; k < n; ++k) {
    const std::int32_t row = rowAt(ws, st, s + 1 + static_cast<std::int32_t>(k));
    map[k] = row == st.gen.objectiveRow ? 0 : ++next;
  }
  return true;
}

void reportFigures(EnvState& st) {
  const ScalarModel& m = st.gen.scalar;
  const GenerateFigures& f = m.figures;
  const int objective = st.gen.objectiveRow != 0 ? 1 : 0;
  statupd_(st, -1, f.generatedColumnCount - m.dummyRowFlag);
  statupd_(st, -2, f.generatedRowCount + objective - m.dummyRowFlag - 1);
  statupd_(st, -3, static_cast<int>(f.nonzeros));
  statupd_(st, -4, f.integerVariableCount);
  statupd_(st, -5, static_cast<int>(f.nonlinearNonzeros));
  statupd_(st, -6, f.nonlinearRowCount);
  statupd_(st, -7, f.nonlinearVariableCount);
  statupd_(st, -8, st.solver.modelClass);
}

// The matrix blocks read back from the library, and the columns that hold no
// coefficient in them.
bool buildMatrix(Workspace& ws, EnvState& st) {
  int status = 0;
  buildmatrix_(ws, st, status);
  if (status == 1) return failWith(ws, st, 0);
  if (status != 0) return failWith(ws, st, 191);
  const MatrixBlocks& b = st.solver.matrix;
  GenerateFigures& f = st.gen.scalar.figures;
  f.emptyColumnCount = 0;
  if (b.columnStarts < 1) return true;
  const BlockRef starts(ws, st, b.columnStarts, 2);
  const std::int32_t columns = f.generatedColumnCount - st.gen.randomVariableCount;
  for (std::int32_t j = 1; j <= columns && j + 1 <= starts.size(); ++j) {
    if (starts.getInt(j + 1) == starts.getInt(j)) ++f.emptyColumnCount;
  }
  return true;
}

bool loadAll(Workspace& ws, EnvState& st) {
  if (!translate(ws, st)) return false;
  if (!loadrowextras_(ws, st)) return false;
  if (!readDimensions(ws, st)) return false;
  const bool stochastic = st.solver.highestStage >= 0 || st.model.chanceSetNames.nameCount > 0;
  if (stochastic && !loadstochasticdata_(ws, st)) return false;
  if (!buildRowMap(ws, st)) return false;
  windoz_(st);
  return buildMatrix(ws, st);
}

}  // namespace

int modelClassOf(std::int64_t nonlinearNonzeros, std::int32_t quadratic, std::int32_t i,
                 std::int32_t c, bool sets) {
  // The continuous class (LP 1, QP 4, NLP 7), + 1 pure integer, + 2 mixed integer.
  const auto integrality = [&](int continuous, bool pure) {
    if (i < 1 && !sets) return continuous;
    return continuous + (i >= 1 && pure ? 1 : 2);
  };
  // Nonlinear parts other than quadratic terms make the whole model nonlinear,
  // whatever quadratic terms it also has.
  if (nonlinearNonzeros > 0) return integrality(7, i >= c);
  if (quadratic >= 1) return integrality(4, i >= c);
  return integrality(1, i == c);
}

bool loadgenerated_(Workspace& ws, EnvState& st) {
  ScalarModel& m = st.gen.scalar;
  m.figures = GenerateFigures{m.figures.parameterCount};
  m.dummyRowFlag = 0;
  st.solver.modelClass = 1;
  passparamstoapi_(st);
  passapisetparams_(ws, st);
  void* model = st.solver.handles.model;
  void* user = &st;
  const LibraryCallback callback = zolmcallbackgen_;
  if (const int rc = _FKXSETCALLBACK(model, callback, user); rc != 0) {
    return reportLibraryFailure(ws, st, "KXsetCallback", rc);
  }
  _FKXSETMODELINTPARAMETER(model, kMpiExportParameter, 0);
  const bool empty = m.columnCount < 1 && st.model.rowCount - st.gen.solvedOutCount <= 0;
  if (!empty && !loadAll(ws, st)) return false;
  if (!loadsemicontinuous_(ws, st)) return false;
  recordLoaded(st);
  reportFigures(st);
  checkgeneratedscale_(ws, st);
  savmod_(ws, st, st.text.generateCopy);
  if (const int msg = interruptMessage(st); msg != 0) return failWith(ws, st, msg);
  return true;
}

}  // namespace zolma
