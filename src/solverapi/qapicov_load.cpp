// Covers over the solver library's loading calls: instruction lists, row-wise
// rows, names, priorities, start points, block structure, properties,
// semicontinuous columns, sets, stochastic data and model files.
#include "solverapi/qapicov.h"
#include "solverapi/qapicov_handles.h"

namespace zolma {

using cover::asModel;

namespace {
// Reads a pointer-sized handle as the address of an array of T. Nothing is copied or checked, and
// null stays null, so the caller must pick the T that matches what is stored there.
template <class T>
const T* held(void* const& address) { return static_cast<const T*>(address); }
// A column-block array whose first element is -1 stands for "none".
const int* blocksOrNull(const int* blocks) {
  // The first element is read whenever the pointer is not null, so a non-null array needs at least
  // one element. A null pointer passes through as null.
  return blocks && blocks[0] == -1 ? nullptr : blocks;
}
}  // namespace

// Loads a whole instruction-list model in one call. The two flags decide whether the optional
// pointers reach the library at all.
int _FKXLOADNLPCODE(void* const& model, const int& nCons, const int& nObjs, const int& nVars,
                    const int& nNumbers, const int* objSense, const char* rowTypes,
                    const char* varTypes, const int* code, const int& codeLength,
                    const int& reservedFlag, const void* reserved, const double* numbers,
                    const int& startFlag, const double* start, const int* objBegin,
                    const int* objLength, const int* rowBegin, const int* rowLength,
                    const double* lower, const double* upper) {
  // With reservedFlag or startFlag at 0 the library gets null, whatever address the caller
  // supplied. A caller without a start point can therefore pass any pointer along with startFlag =
  // 0.
  return KXloadNLPCode(asModel(model), nCons, nObjs, nVars, nNumbers, objSense, rowTypes,
                       varTypes, code, codeLength, reservedFlag != 0 ? reserved : nullptr,
                       numbers, startFlag != 0 ? start : nullptr, objBegin, objLength,
                       rowBegin, rowLength, lower, upper);
}

// The variant for arrays kept behind handles. The objective arrays objSense, objBegin and
// objLength, as well as reserved, remain plain pointers, so only the other arrays go through held.
int _FKXLOADNLPCODECM(void* const& model, const int& nCons, const int& nObjs, const int& nVars,
                      const int& nNumbers, const int* objSense, void* const& rowTypes,
                      void* const& varTypes, void* const& code, const int& codeLength,
                      const int& reservedFlag, const void* reserved, void* const& numbers,
                      const int& startFlag, void* const& start, const int* objBegin,
                      const int* objLength, void* const& rowBegin, void* const& rowLength,
                      void* const& lower, void* const& upper) {
  // Goes through the plain cover instead of the library, which keeps the handling of the two flags
  // in one place.
  return _FKXLOADNLPCODE(model, nCons, nObjs, nVars, nNumbers, objSense, held<char>(rowTypes),
                         held<char>(varTypes), held<int>(code), codeLength, reservedFlag,
                         reserved, held<double>(numbers), startFlag, held<double>(start),
                         objBegin, objLength, held<int>(rowBegin), held<int>(rowLength),
                         held<double>(lower), held<double>(upper));
}

// Hands over only the counts, column types and bounds. The instruction code travels separately,
// through _FKXADDLRWOBJECTIVE and _FKXADDLRWCONSTRAINT, and its numbers through _FKXADDLRWNUMBERS.
int _FKXLOADLPINSTROWWISE(void* const& model, const int& nCons, const int& nObjs,
                          const int& nVars, const char* varTypes, const double* lower,
                          const double* upper) {
  // The two nulls between the types and the bounds are optional arguments this cover does not
  // offer; dropping one would shift the bounds into the wrong places.
  return KXloadLPInstRowWise(asModel(model), nCons, nObjs, nVars, varTypes, nullptr, nullptr,
                             lower, upper);
}

int _FKXLOADLPINSTROWWISECM(void* const& model, const int& nCons, const int& nObjs,
                            const int& nVars, void* const& varTypes, void* const& lower,
                            void* const& upper) {
  return _FKXLOADLPINSTROWWISE(model, nCons, nObjs, nVars, held<char>(varTypes),
                               held<double>(lower), held<double>(upper));
}

// The array must hold at least count numbers. The last argument is passed as null because the
// cover has no output for it.
int _FKXADDLRWNUMBERS(void* const& model, const int& count, const double* numbers) {
  return KXaddLRWNumbers(asModel(model), count, numbers, nullptr);
}

int _FKXADDLRWNUMBERSCM(void* const& model, const int& count, void* const& numbers) {
  return _FKXADDLRWNUMBERS(model, count, held<double>(numbers));
}

// One objective for each call, with length giving the number of ints in code. The library gets the
// address of the caller's index, so a result stored there needs no copying back.
int _FKXADDLRWOBJECTIVE(void* const& model, const int& sense, const int& length, const int* code,
                        int& index) {
  return KXaddLRWobjective(asModel(model), sense, length, code, &index);
}

int _FKXADDLRWOBJECTIVECM(void* const& model, const int& sense, const int& length,
                          void* const& code, int& index) {
  return _FKXADDLRWOBJECTIVE(model, sense, length, held<int>(code), index);
}

// Works like the objective cover, but takes a single row type character in place of the sense. It
// comes in by reference and goes to the library by value.
int _FKXADDLRWCONSTRAINT(void* const& model, const char& rowType, const int& length,
                         const int* code, int& index) {
  return KXaddLRWconstraint(asModel(model), rowType, length, code, &index);
}

int _FKXADDLRWCONSTRAINTCM(void* const& model, const char& rowType, const int& length,
                           void* const& code, int& index) {
  return _FKXADDLRWCONSTRAINT(model, rowType, length, held<int>(code), index);
}

// Passes nothing but the model handle, so whatever the build uses must already have been given to
// that model by the row-wise covers above.
int _FKXBUILDLRWMODEL(void* const& model) { return KXbuildLRWModel(asModel(model)); }

// The four name covers share one library call, and each fills a single argument and passes null
// for the rest. The position of the one non-null argument is all that tells them apart.
int _FKXLOADNAMEDATATTL(void* const& model, const char* title) {
  return KXloadNameData(asModel(model), title, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr);
}

int _FKXLOADNAMEDATAOBJ(void* const& model, const char* objName) {
  return KXloadNameData(asModel(model), nullptr, objName, nullptr, nullptr, nullptr, nullptr,
                        nullptr);
}

// Takes an array of pointers to separate names, not the packed text with end positions that
// _FKXGETNAMEDATA produces.
int _FKXLOADNAMEDATAROW(void* const& model, char** rowNames) {
  return KXloadNameData(asModel(model), nullptr, nullptr, nullptr, nullptr, nullptr, rowNames,
                        nullptr);
}

int _FKXLOADNAMEDATAVAR(void* const& model, char** varNames) {
  return KXloadNameData(asModel(model), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        varNames);
}

// No length goes with the array, so it must already match the model's columns. The same holds for
// the two full start point covers below.
int _FKXLOADVARPRIORITIES(void* const& model, const int* priorities) {
  return KXloadVarPriorities(asModel(model), priorities);
}

int _FKXLOADVARSTARTPOINT(void* const& model, const double* values) {
  return KXloadVarStartPoint(asModel(model), values);
}

int _FKXLOADMIPVARSTARTPOINT(void* const& model, const double* values) {
  return KXloadMIPVarStartPoint(asModel(model), values);
}

// Unlike the full start point, this one carries its own length: index[k] and values[k] belong
// together for k below count.
int _FKXLOADVARSTARTPOINTPARTIAL(void* const& model, const int& count, const int* index,
                                 const double* values) {
  return KXloadVarStartPointPartial(asModel(model), count, index, values);
}

int _FKXLOADMIPVARSTARTPOINTPARTIAL(void* const& model, const int& count, const int* index,
                                    const double* values) {
  return KXloadMIPVarStartPointPartial(asModel(model), count, index, values);
}

// Only the column blocks go through the "none" test. The row blocks reach the library as given,
// even if they begin with -1.
int _FKXLOADBLOCKSTRUCTURE(void* const& model, const int& nBlocks, const int* rowBlocks,
                           const int* colBlocks, const int& type) {
  // A column array such as {-1, 0, 0} arrives as null, while {1, 2, 1} arrives unchanged.
  return KXloadBlockStructure(asModel(model), nBlocks, rowBlocks, blocksOrNull(colBlocks), type);
}

int _FKXSETCONSTRAINTPROPERTY(void* const& model, const int& row, const int& property) {
  return KXsetConstraintProperty(asModel(model), row, property);
}

// The three arrays run in parallel, so entry k gives one column together with its lower and upper
// value.
int _FKXLOADSEMICONTDATA(void* const& model, const int& count, const int* index,
                         const double* lower, const double* upper) {
  return KXloadSemiContData(asModel(model), count, index, lower, upper);
}

// The members of all sets share one array; card and begin say which stretch belongs to which set.
int _FKXLOADSETSDATA(void* const& model, const int& nSets, const char* types, const int* card,
                     const int* begin, const int* members) {
  return KXloadSETSData(asModel(model), nSets, types, card, begin, members);
}

// ---- Stochastic data ------------------------------------------------------------------

int _FKXADDCHANCECONSTRAINT(void* const& model, const int& sense, const int& nRows,
                            const int* rows, const double& probability, const double& weight) {
  // Takes a whole set of rows under one probability. These are the sets that _FKXGETCCCOUNT later
  // walks through to total their rows.
  return KXaddChanceConstraint(asModel(model), sense, nRows, rows, probability, weight);
}

int _FKXSETNUMSTAGES(void* const& model, const int& stages) {
  return KXsetNumStages(asModel(model), stages);
}
// The stage arrays here and in the next cover come without a length, so they must be sized to the
// model's rows and columns.
int _FKXLOADCONSTRAINTSTAGES(void* const& model, const int* stages) {
  return KXloadConstraintStages(asModel(model), stages);
}
int _FKXLOADVARIABLESTAGES(void* const& model, const int* stages) {
  return KXloadVariableStages(asModel(model), stages);
}
int _FKXLOADSTOCPARDATA(void* const& model, const int* stages, const double* values) {
  return KXloadStocParData(asModel(model), stages, values);
}
// Differs from _FKXLOADSTOCPARDATA in passing an explicit count, so the caller states how many
// entries the two arrays hold.
int _FKXLOADSTOCPARDATAN(void* const& model, const int& count, const int* stages,
                         const double* values) {
  return KXloadStocParDataN(asModel(model), count, stages, values);
}

int _FKXADDCONTINUOUSINDEP(void* const& model, const int& param, const int& distribution,
                           const int& nParams, const double* params) {
  return KXaddContinuousIndep(asModel(model), param, distribution, nParams, params);
}

int _FKXADDDISCRETEBLOCKS(void* const& model, const int& stage, const int& blocks,
                          const double* probabilities, const int* starts, const int* paramIndex,
                          const double* values) {
  // The blocks are described by starts, which divides the shared paramIndex and values arrays
  // among them.
  return KXaddDiscreteBlocks(asModel(model), stage, blocks, probabilities, starts, paramIndex,
                             values);
}

int _FKXLOADSAMPLESIZES(void* const& model, const int* sizes) {
  return KXloadSampleSizes(asModel(model), sizes);
}

int _FKXLOADCORRELATIONMATRIX(void* const& model, const int& dimension, const int& type,
                              const int& nonzeros, const int* rows, const int* cols,
                              const double* values) {
  // The matrix comes as triples: rows[k], cols[k] and values[k] describe one entry, for k below
  // nonzeros.
  return KXloadCorrelationMatrix(asModel(model), dimension, type, nonzeros, rows, cols, values);
}

// ---- Model files ---------------------------------------------------------------------

int _FKXREADMPSFILE(void* const& model, const char* name, const int& format) {
  // The only one of the three file readers that takes a format; the other two pass just the model
  // and the name.
  return KXreadMPSFile(asModel(model), name, format);
}

int _FKXREADLPFILE(void* const& model, const char* name) {
  return KXreadLPFile(asModel(model), name);
}

int _FKXREADMPIFILE(void* const& model, const char* name) {
  return KXreadMPIFile(asModel(model), name);
}

}  // namespace zolma
