// Covers over the solver library's queries: dimensions, information by id, the
// linear, quadratic and nonlinear data, names, types, structures and the
// stochastic queries.
#include "solverapi/qapicov.h"
#include "solverapi/qapicov_handles.h"

namespace zolma {

using cover::asModel;
using cover::InfoScratch;

// Returns all sizes in one call. Columns come before rows in the outputs, and swapping them would
// missize every buffer that the counting covers allocate from these values.
int _FKXGETDIMENSIONS(void* const& model, int& nVars, int& nCons, int& nAnnz, int& nQCnnz,
                      int& nConicnnz, int& nNLPnnz, int& nNLPobjnnz, int& varNameLen,
                      int& conNameLen, int& nIntegers) {
  // The null after the row count skips one output of the library that this cover has no parameter
  // for.
  return KXgetDimensions(asModel(model), &nVars, &nCons, nullptr, &nAnnz, &nQCnnz, &nConicnnz,
                         &nNLPnnz, &nNLPobjnnz, &varNameLen, &conNameLen, &nIntegers);
}

// Reads one information item as an int. The caller must choose between this and _FKXGETINFOD by
// the type of the item, as nothing here checks it.
int _FKXGETINFOI(void* const& model, const int& id, int& value) {
  InfoScratch s{};
  // The library writes into the union and not into value, so an 8-byte double written for an int
  // request stays within the scratch room.
  const int rc = KXgetInfo(asModel(model), id, &s);
  // On failure value keeps what the caller had in it. The counting covers start theirs at 0 for
  // that reason.
  if (rc == 0) value = s.i;
  return rc;
}

int _FKXGETINFOD(void* const& model, const int& id, double& value) {
  InfoScratch s{};
  const int rc = KXgetInfo(asModel(model), id, &s);
  if (rc == 0) value = s.d;
  return rc;
}

// The full query behind the narrower covers below. Each of them passes null for the parts it does
// not want, so a pointer moved by one position would fetch different data.
int _FKXGETLPDATA(void* const& model, int* objSense, double* objConst, double* c, double* rhs,
                  char* rowTypes, int* colBegin, int* colLength, double* values, int* rowIndex,
                  double* lower, double* upper) {
  return KXgetLPData(asModel(model), objSense, objConst, c, rhs, rowTypes, colBegin, colLength,
                     values, rowIndex, lower, upper);
}

// Callers may leave out parts here too: objectiveNzCount passes null for the sense and the
// constant and reads only the coefficients.
int _FKXGETOBJECTIVEDATA(void* const& model, int* objSense, double* objConst, double* c) {
  return _FKXGETLPDATA(model, objSense, objConst, c, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr);
}

int _FKXGETRHSVALS(void* const& model, double* rhs) {
  return _FKXGETLPDATA(model, nullptr, nullptr, nullptr, rhs, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr);
}

int _FKXGETCONSTRAINTTYPES(void* const& model, char* rowTypes) {
  return _FKXGETLPDATA(model, nullptr, nullptr, nullptr, nullptr, rowTypes, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr);
}

// Fetches the column starts, row indexes and values but not the column lengths, so a column's
// extent has to come from neighbouring starts.
int _FKXGETLPCONSTMATRIX(void* const& model, int* colBegin, int* rowIndex, double* values) {
  return _FKXGETLPDATA(model, nullptr, nullptr, nullptr, nullptr, nullptr, colBegin, nullptr,
                       values, rowIndex, nullptr, nullptr);
}

int _FKXGETLPBOUNDS(void* const& model, double* lower, double* upper) {
  return _FKXGETLPDATA(model, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, lower, upper);
}

// A second name for _FKXGETLPBOUNDS, so a change there changes both.
int _FKXGETVARIABLEBOUNDS(void* const& model, double* lower, double* upper) {
  return _FKXGETLPBOUNDS(model, lower, upper);
}

// Every output is a pointer that may be null. nlpVarCount asks for the column lengths and
// objective columns, nlpConstraintCount for the row flags, and nonlinearUnion for all three.
int _FKXGETNLPDATA(void* const& model, int* colBegin, int* colLength, double* values,
                   int* rowIndex, int* nObjNL, int* objCols, double* objValues,
                   char* nlRowFlags) {
  return KXgetNLPData(asModel(model), colBegin, colLength, values, rowIndex, nObjNL, objCols,
                      objValues, nlRowFlags);
}

// The arrays run in parallel, one entry for each quadratic term. The counting covers size them
// from QORDA_INFO_QUAD_NONZEROS, and a row of -1 stands for the objective.
int _FKXGETQCDATA(void* const& model, int* row, int* col1, int* col2, double* coef) {
  return KXgetQCData(asModel(model), row, col1, col2, coef);
}

// The same kind of data limited to one row, with count telling how many terms were found.
int _FKXGETQCDATAI(void* const& model, const int& row, int* count, int* col1, int* col2,
                   double* coef) {
  return KXgetQCDatai(asModel(model), row, count, col1, col2, coef);
}

int _FKXGETCONSTRAINTDATAI(void* const& model, const int& row, char* type, char* nonlinear,
                           double* rhs) {
  return KXgetConstraintDatai(asModel(model), row, type, nonlinear, rhs);
}

int _FKXGETLPCONSTRAINTDATAI(void* const& model, const int& row, char* type, double* rhs,
                             int* count, int* cols, double* coefs) {
  return KXgetLPConstraintDatai(asModel(model), row, type, rhs, count, cols, coefs);
}

// Asks only for the number of entries, so a caller can size its buffers before calling
// _FKXGETLPCONSTRAINTDATAI for the entries themselves.
int _FKXGETLPCONSTRAINTNZCOUNT(void* const& model, const int& row, int& count) {
  return KXgetLPConstraintDatai(asModel(model), row, nullptr, nullptr, &count, nullptr, nullptr);
}

int _FKXGETVARTYPE(void* const& model, char* types) {
  return KXgetVarType(asModel(model), types);
}

int _FKXGETVARIABLETYPES(void* const& model, char* types) { return _FKXGETVARTYPE(model, types); }

int _FKXGETCONSTRAINTNAMEI(void* const& model, const int& row, char* name) {
  return KXgetConstraintNamei(asModel(model), row, name);
}

int _FKXGETVARIABLENAMEJ(void* const& model, const int& col, char* name) {
  return KXgetVariableNamej(asModel(model), col, name);
}

// Cone queries are answered without calling the library. The outputs are left untouched, so
// callers must look at the return code before reading them.
int _FKXGETCONENAMEI(void* const&, const int&, char*) { return kCoverNotSupported; }

int _FKXGETCONEDATAI(void* const&, const int&, char*, int&, int*) { return kCoverNotSupported; }

int _FKXGETCONSTRAINTPROPERTY(void* const& model, const int& row, int& property) {
  return KXgetConstraintProperty(asModel(model), row, &property);
}

int _FKXGETBLOCKSTRUCTURE(void* const& model, int* nBlocks, int* rowBlocks, int* colBlocks,
                          int* type) {
  // The output array is read before it is filled: a first element of -1 means that no column
  // blocks are wanted. The caller must therefore set that element before the call, or pass null.
  int* cols = colBlocks && colBlocks[0] == -1 ? nullptr : colBlocks;
  return KXgetBlockStructure(asModel(model), nBlocks, rowBlocks, cols, type);
}

// Asks for the count alone, which is enough to tell whether a structure is present before any
// arrays are set up.
int _FKXGETBLOCKCOUNT(void* const& model, int& nBlocks) {
  return KXgetBlockStructure(asModel(model), &nBlocks, nullptr, nullptr, nullptr);
}

// a: the requested block count in, the count found out; then the column order, the
// row order, the column positions and the row positions.
int _FKXDISPLAYBLOCKSTRUCTUREGP(void* const& model, int* a, int* b, int* c, int* d, int* e) {
  // Since a carries the request in and the result out, the caller must set it before every call
  // and not reuse the value left by the last one.
  return KXfindBlockOrder(asModel(model), a, b, c, d, e);
}

int _FKXFINDLTF(void* const& model, int* rowPerm, int* colPerm, int* nBlocks, int* blockStart) {
  return KXfindLTF(asModel(model), rowPerm, colPerm, nBlocks, blockStart);
}

int _FKXGETLINEARIZATIONCOUNTS(void* const& model, int& rows, int& columns, int& integers) {
  return KXgetLinearizationCounts(asModel(model), &rows, &columns, &integers);
}

// The handles are the addresses of the caller's own int and double buffers, which the library
// fills in place. They must be large enough beforehand, as no capacity is passed.
int _FKXGETINSTRUCT(void* const& model, void* const& code, void* const& numbers, int* objBegin,
                    int* objLength, int* rowBegin, int* rowLength) {
  return KXgetInstruct(asModel(model), nullptr, nullptr, nullptr, static_cast<int*>(code),
                       static_cast<double*>(numbers), nullptr, objBegin, objLength, rowBegin,
                       rowLength, nullptr, nullptr);
}

int _FKXGETSEMICONTDATA(void* const& model, int* count, int* index, double* lower,
                        double* upper) {
  return KXgetSemiContData(asModel(model), count, index, lower, upper);
}

// The counting form of the query above, with null for all three arrays.
int _FKXGETSEMICONTCOUNT(void* const& model, int& count) {
  return KXgetSemiContData(asModel(model), &count, nullptr, nullptr, nullptr);
}

int _FKXGETSETSDATA(void* const& model, int* nSets, int* nMembers, char* types, int* card,
                    int* begin, int* count, int* members) {
  return KXgetSETSData(asModel(model), nSets, nMembers, types, card, begin, count, members);
}

// Gives both totals needed to size the arrays of _FKXGETSETSDATA: nSets for those with one entry
// for each set, nMembers for the member list.
int _FKXGETSETSDATACOUNTS(void* const& model, int& nSets, int& nMembers) {
  return KXgetSETSData(asModel(model), &nSets, &nMembers, nullptr, nullptr, nullptr, nullptr,
                       nullptr);
}

// The line number returns through a reference, but text is a caller's buffer whose size is not
// passed on.
int _FKXGETFILEERROR(void* const& model, int& line, char* text) {
  return KXgetFileError(asModel(model), &line, text);
}

// ---- Stochastic queries -------------------------------------------------------------

int _FKXGETCHANCECONSTRAINT(void* const& model, const int& set, int* sense, int* nRows,
                            int* rows, double* probability, double* weight) {
  // Outputs can be skipped with null; _FKXGETCCCOUNT asks for nRows alone, once for each set index
  // from 0.
  return KXgetChanceConstraint(asModel(model), set, sense, nRows, rows, probability, weight);
}
// Gives the not-supported code without touching its arguments, like the cone queries.
int _FKXGETSTOCPARDATA(void* const&, int*, double*) { return kCoverNotSupported; }
int _FKXGETCORRELATIONMATRIXSIZE(void* const& model, int& count) {
  // Fixes the flag at 0 and the type at -1. A caller that goes on to fetch entries with another
  // flag or type should take the count from that same query instead.
  return KXgetCorrelationMatrix(asModel(model), 0, -1, &count, nullptr, nullptr, nullptr);
}
int _FKXGETCORRELATIONMATRIX(void* const& model, const int& flag, const int& type, int* count,
                             int* rows, int* cols, double* values) {
  return KXgetCorrelationMatrix(asModel(model), flag, type, count, rows, cols, values);
}
int _FKXGETCONSTRAINTSTAGES(void* const& model, int* stages) {
  return KXgetConstraintStages(asModel(model), stages);
}
int _FKXGETVARIABLESTAGES(void* const& model, int* stages) {
  return KXgetVariableStages(asModel(model), stages);
}
int _FKXGETSTOCIINFO(void* const& model, const int& id, const int& index, int& value) {
  // The library writes straight into value here, without InfoScratch, so id must name an int item.
  // Double items go through _FKXGETSTOCDINFO.
  return KXgetStocIInfo(asModel(model), id, index, &value);
}
int _FKXGETSTOCDINFO(void* const& model, const int& id, const int& index, double& value) {
  return KXgetStocDInfo(asModel(model), id, index, &value);
}
int _FKXGETSTOCCCPIINFO(void* const& model, const int& id, const int& set, const int& index,
                        int& value) {
  // This cover and the next call the same library function and differ only in the type of the
  // variable they pass, so the id must match the cover that is chosen.
  return KXgetStocCCPInfo(asModel(model), id, set, index, &value);
}
int _FKXGETSTOCCCPDINFO(void* const& model, const int& id, const int& set, const int& index,
                        double& value) {
  return KXgetStocCCPInfo(asModel(model), id, set, index, &value);
}
int _FKXGETSTOCPAROUTCOMES(void* const& model, const int& scenario, double* values,
                           double& probability) {
  // The values array must have room for a whole scenario, as no size is passed; the probability
  // comes back through the reference.
  return KXgetStocParOutcomes(asModel(model), scenario, values, &probability);
}
int _FKXGETSCENARIOPROB(void* const& model, const int& scenario, double& probability) {
  return KXgetScenarioProb(asModel(model), scenario, &probability);
}

}  // namespace zolma
