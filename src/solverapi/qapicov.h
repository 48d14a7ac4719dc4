// The cover layer: the only code that calls the solver library. Each cover takes
// the caller's variables by reference and passes handles, counts, ids and scalars
// to the library by value; arrays, buffers and outputs are passed on as they are.
// Every cover returns the library's code unchanged (0 success) unless noted.
// A cover ending in CM receives some arrays as variables holding their C-heap
// address. Covers hold no state and may run on several threads at once, each on
// its own model.
//
// The library of this build lacks some calls; their covers make no call and
// return kCoverNotSupported (handle-returning ones also set the error output).
#pragma once

#include <cstdint>

#include <qorda/qorda.h>

namespace zolma {

inline constexpr int kCoverNotSupported = 2012;  // the library has no such call
inline constexpr int kCoverNoMemory = 2001;      // own counts: allocation failed
inline constexpr int kLibraryNumberRange = 2056; // a number the solvers or files cannot take
inline constexpr int kNamesNoDimensions = 9001;  // name packer: dimension query failed
inline constexpr int kNamesNoMemory = 9002;      // name packer: allocation failed

// ---- Environment, models, version ----------------------------------------------
int _FKXGETVERSIONINFO(char* version, char* build);
void* _FKXCREATEENVPRODCODE(int& errorCode, int productCode);
int _FKXDELETEENV(void*& env);
void* _FKXCREATEMODEL(void* const& env, int& errorCode);
int _FKXDELETEMODEL(void*& model);
void* _FKXCOPYMODEL(void* const& model, int& errorCode);
int _FKXGETDUALMODEL(void* const& model, void* const& target);
void* _FKXGETDETEQMODEL(void* const& model, const int& variant, int& errorCode);
void* _FKXGETDETEQMODELPTR(void* const& model, const int& variant, int& errorCode);
void* _FKXGETSCENARIOMODEL(void* const& model, const int& scenario, int& errorCode);
int _FKXGETERRORMESSAGE(void* const& env, const int& code, char* text);
int _FKXGETROWINDEXNUMERICERROR(void* const& model, int& row);

// ---- Loading ---------------------------------------------------------------------
// The reserved array goes to the library only when reservedFlag holds nonzero,
// the start point only when startFlag does (else null).
int _FKXLOADNLPCODE(void* const& model, const int& nCons, const int& nObjs, const int& nVars,
                    const int& nNumbers, const int* objSense, const char* rowTypes,
                    const char* varTypes, const int* code, const int& codeLength,
                    const int& reservedFlag, const void* reserved, const double* numbers,
                    const int& startFlag, const double* start, const int* objBegin,
                    const int* objLength, const int* rowBegin, const int* rowLength,
                    const double* lower, const double* upper);
// The same with rowTypes, varTypes, code, numbers, start, rowBegin, rowLength,
// lower and upper held in address variables.
int _FKXLOADNLPCODECM(void* const& model, const int& nCons, const int& nObjs, const int& nVars,
                      const int& nNumbers, const int* objSense, void* const& rowTypes,
                      void* const& varTypes, void* const& code, const int& codeLength,
                      const int& reservedFlag, const void* reserved, void* const& numbers,
                      const int& startFlag, void* const& start, const int* objBegin,
                      const int* objLength, void* const& rowBegin, void* const& rowLength,
                      void* const& lower, void* const& upper);
int _FKXLOADLPINSTROWWISE(void* const& model, const int& nCons, const int& nObjs,
                          const int& nVars, const char* varTypes, const double* lower,
                          const double* upper);
int _FKXLOADLPINSTROWWISECM(void* const& model, const int& nCons, const int& nObjs,
                            const int& nVars, void* const& varTypes, void* const& lower,
                            void* const& upper);
int _FKXADDLRWNUMBERS(void* const& model, const int& count, const double* numbers);
int _FKXADDLRWNUMBERSCM(void* const& model, const int& count, void* const& numbers);
int _FKXADDLRWOBJECTIVE(void* const& model, const int& sense, const int& length, const int* code,
                        int& index);
int _FKXADDLRWOBJECTIVECM(void* const& model, const int& sense, const int& length,
                          void* const& code, int& index);
int _FKXADDLRWCONSTRAINT(void* const& model, const char& rowType, const int& length,
                         const int* code, int& index);
int _FKXADDLRWCONSTRAINTCM(void* const& model, const char& rowType, const int& length,
                           void* const& code, int& index);
int _FKXBUILDLRWMODEL(void* const& model);
int _FKXLOADNAMEDATATTL(void* const& model, const char* title);
int _FKXLOADNAMEDATAOBJ(void* const& model, const char* objName);
int _FKXLOADNAMEDATAROW(void* const& model, char** rowNames);
int _FKXLOADNAMEDATAVAR(void* const& model, char** varNames);
int _FKXLOADVARPRIORITIES(void* const& model, const int* priorities);
int _FKXLOADVARSTARTPOINT(void* const& model, const double* values);
int _FKXLOADMIPVARSTARTPOINT(void* const& model, const double* values);
int _FKXLOADVARSTARTPOINTPARTIAL(void* const& model, const int& count, const int* index,
                                 const double* values);
int _FKXLOADMIPVARSTARTPOINTPARTIAL(void* const& model, const int& count, const int* index,
                                    const double* values);
// colBlocks goes as null when its first element is -1.
int _FKXLOADBLOCKSTRUCTURE(void* const& model, const int& nBlocks, const int* rowBlocks,
                           const int* colBlocks, const int& type);
int _FKXSETCONSTRAINTPROPERTY(void* const& model, const int& row, const int& property);
int _FKXLOADSEMICONTDATA(void* const& model, const int& count, const int* index,
                         const double* lower, const double* upper);
int _FKXLOADSETSDATA(void* const& model, const int& nSets, const char* types, const int* card,
                     const int* begin, const int* members);
int _FKXADDCHANCECONSTRAINT(void* const& model, const int& sense, const int& nRows,
                            const int* rows, const double& probability, const double& weight);
int _FKXSETNUMSTAGES(void* const& model, const int& stages);
int _FKXLOADCONSTRAINTSTAGES(void* const& model, const int* stages);
int _FKXLOADVARIABLESTAGES(void* const& model, const int* stages);
int _FKXLOADSTOCPARDATA(void* const& model, const int* stages, const double* values);
// The same with the count: a random variable of stage 0 has the end marker -1 as code.
int _FKXLOADSTOCPARDATAN(void* const& model, const int& count, const int* stages,
                         const double* values);
int _FKXADDCONTINUOUSINDEP(void* const& model, const int& param, const int& distribution,
                           const int& nParams, const double* params);
// starts: blocks + 1 entries, block k sets paramIndex[starts[k] .. starts[k+1]-1].
int _FKXADDDISCRETEBLOCKS(void* const& model, const int& stage, const int& blocks,
                          const double* probabilities, const int* starts,
                          const int* paramIndex, const double* values);
int _FKXLOADSAMPLESIZES(void* const& model, const int* sizes);
int _FKXLOADCORRELATIONMATRIX(void* const& model, const int& dimension, const int& type,
                              const int& nonzeros, const int* rows, const int* cols,
                              const double* values);
int _FKXREADMPSFILE(void* const& model, const char* name, const int& format);
int _FKXREADLPFILE(void* const& model, const char* name);
int _FKXREADMPIFILE(void* const& model, const char* name);

// ---- Queries ---------------------------------------------------------------------
// The library's cone count is not asked.
int _FKXGETDIMENSIONS(void* const& model, int& nVars, int& nCons, int& nAnnz, int& nQCnnz,
                      int& nConicnnz, int& nNLPnnz, int& nNLPobjnnz, int& varNameLen,
                      int& conNameLen, int& nIntegers);
// The library writes an int or a double by the id; the covers take it through a
// scratch of the larger size, so a wrong-typed request never writes past the
// caller's variable.
int _FKXGETINFOI(void* const& model, const int& id, int& value);
int _FKXGETINFOD(void* const& model, const int& id, double& value);
int _FKXGETLPDATA(void* const& model, int* objSense, double* objConst, double* c, double* rhs,
                  char* rowTypes, int* colBegin, int* colLength, double* values, int* rowIndex,
                  double* lower, double* upper);
int _FKXGETOBJECTIVEDATA(void* const& model, int* objSense, double* objConst, double* c);
int _FKXGETRHSVALS(void* const& model, double* rhs);
int _FKXGETCONSTRAINTTYPES(void* const& model, char* rowTypes);
int _FKXGETLPCONSTMATRIX(void* const& model, int* colBegin, int* rowIndex, double* values);
int _FKXGETLPBOUNDS(void* const& model, double* lower, double* upper);
int _FKXGETVARIABLEBOUNDS(void* const& model, double* lower, double* upper);
int _FKXGETNLPDATA(void* const& model, int* colBegin, int* colLength, double* values,
                   int* rowIndex, int* nObjNL, int* objCols, double* objValues,
                   char* nlRowFlags);
int _FKXGETQCDATA(void* const& model, int* row, int* col1, int* col2, double* coef);
int _FKXGETQCDATAI(void* const& model, const int& row, int* count, int* col1, int* col2,
                   double* coef);
int _FKXGETCONSTRAINTDATAI(void* const& model, const int& row, char* type, char* nonlinear,
                           double* rhs);
int _FKXGETLPCONSTRAINTDATAI(void* const& model, const int& row, char* type, double* rhs,
                             int* count, int* cols, double* coefs);
int _FKXGETLPCONSTRAINTNZCOUNT(void* const& model, const int& row, int& count);
int _FKXGETVARTYPE(void* const& model, char* types);
int _FKXGETVARIABLETYPES(void* const& model, char* types);
int _FKXGETCONSTRAINTNAMEI(void* const& model, const int& row, char* name);
int _FKXGETVARIABLENAMEJ(void* const& model, const int& col, char* name);
int _FKXGETCONENAMEI(void* const& model, const int& cone, char* name);
int _FKXGETCONEDATAI(void* const& model, const int& cone, char* type, int& count, int* index);
int _FKXGETCONSTRAINTPROPERTY(void* const& model, const int& row, int& property);
// colBlocks goes as null when its first element holds -1.
int _FKXGETBLOCKSTRUCTURE(void* const& model, int* nBlocks, int* rowBlocks, int* colBlocks,
                          int* type);
int _FKXGETBLOCKCOUNT(void* const& model, int& nBlocks);
int _FKXDISPLAYBLOCKSTRUCTUREGP(void* const& model, int* a, int* b, int* c, int* d, int* e);
int _FKXFINDLTF(void* const& model, int* rowPerm, int* colPerm, int* nBlocks, int* blockStart);
// What linearization added to the loaded model: rows, columns, integer columns.
int _FKXGETLINEARIZATIONCOUNTS(void* const& model, int& rows, int& columns, int& integers);
// Only the lists' begins and lengths are asked; code and numbers are held buffers.
int _FKXGETINSTRUCT(void* const& model, void* const& code, void* const& numbers, int* objBegin,
                    int* objLength, int* rowBegin, int* rowLength);
int _FKXGETSEMICONTDATA(void* const& model, int* count, int* index, double* lower,
                        double* upper);
int _FKXGETSEMICONTCOUNT(void* const& model, int& count);
int _FKXGETSETSDATA(void* const& model, int* nSets, int* nMembers, char* types, int* card,
                    int* begin, int* count, int* members);
int _FKXGETSETSDATACOUNTS(void* const& model, int& nSets, int& nMembers);
int _FKXGETCHANCECONSTRAINT(void* const& model, const int& set, int* sense, int* nRows,
                            int* rows, double* probability, double* weight);
int _FKXGETSTOCPARDATA(void* const& model, int* stages, double* values);
int _FKXGETCORRELATIONMATRIXSIZE(void* const& model, int& count);
int _FKXGETCORRELATIONMATRIX(void* const& model, const int& flag, const int& type, int* count,
                             int* rows, int* cols, double* values);
int _FKXGETCONSTRAINTSTAGES(void* const& model, int* stages);
int _FKXGETVARIABLESTAGES(void* const& model, int* stages);
int _FKXGETSTOCIINFO(void* const& model, const int& id, const int& index, int& value);
int _FKXGETSTOCDINFO(void* const& model, const int& id, const int& index, double& value);
int _FKXGETSTOCCCPIINFO(void* const& model, const int& id, const int& set, const int& index,
                        int& value);
int _FKXGETSTOCCCPDINFO(void* const& model, const int& id, const int& set, const int& index,
                        double& value);
int _FKXGETSTOCPAROUTCOMES(void* const& model, const int& scenario, double* values,
                           double& probability);
int _FKXGETSCENARIOPROB(void* const& model, const int& scenario, double& probability);
int _FKXGETFILEERROR(void* const& model, int& line, char* text);

// ---- Parameters and files ----------------------------------------------------------
int _FKXSETENVINTPARAMETER(void* const& env, const int& id, const int& value);
int _FKXSETENVDOUPARAMETER(void* const& env, const int& id, const double& value);
int _FKXSETMODELINTPARAMETER(void* const& model, const int& id, const int& value);
int _FKXSETMODELDOUPARAMETER(void* const& model, const int& id, const double& value);
int _FKXSETMODELSTOCINTPARAMETER(void* const& model, const int& id, const int& value);
int _FKXSETMODELSTOCDOUPARAMETER(void* const& model, const int& id, const double& value);
int _FKXGETMODELINTPARAMETER(void* const& model, const int& id, int& value);
int _FKXREADMODELPARAMETER(void* const& model, const char* fileName);
int _FKXWRITEMODELPARAMETER(void* const& model, const char* fileName);
int _FKXWRITEMPSFILE(void* const& model, const char* name, const int& format);
int _FKXWRITEMPIFILE(void* const& model, const char* name);
int _FKXWRITEQORDAFILE(void* const& model, const char* name);
int _FKXWRITESMPSFILE(void* const& model, const char* core, const char* time, const char* stoc,
                      const int& format);
int _FKXWRITESMPIFILE(void* const& model, const char* core, const char* time,
                      const char* stoc);
int _FKXWRITESCENARIOSOLUTIONFILE(void* const& model, const int& scenario, const char* name);
int _FKXWRITELPFILE(void* const& model, const char* name);

// ---- Solving, solutions, callbacks ---------------------------------------------------
int _FKXOPTIMIZE(void* const& model, const int& method, int& status);
int _FKXOPTIMIZEQP(void* const& model, int& status);
int _FKXSOLVEMIP(void* const& model, int& status);
int _FKXSOLVEGOP(void* const& model, int& status);
int _FKXSOLVESP(void* const& model, int& status);
// The third argument is not used.
int _FKXSOLVEMIPBNP(void* const& model, const int& blocks, int& unused);
int _FKXCHECKCONVEXITY(void* const& model);
int _FKXGETNEXTBESTMIPSOL(void* const& model, int& status);
int _FKXGETSOLUTIONSTATUS(void* const& model, int& status);
// info: 25 values; [0] the objective and [1] the bound of the incumbent.
int _FKXGETCURRENTMIPSOLUTIONINFO(void* const& model, double* info);
int _FKXGETPRIMALSOLUTION(void* const& model, double* x);
int _FKXGETDUALSOLUTION(void* const& model, double* y);
int _FKXGETSLACKS(void* const& model, double* s);
int _FKXGETREDUCEDCOSTS(void* const& model, double* d);
int _FKXGETMIPSLACKS(void* const& model, double* s);
int _FKXGETMIPSOLUTION(void* const& model, double& objective, double* x);
int _FKXGETMIPDUALS(void* const& model, double* duals);
int _FKXGETMIPREDUCEDCOSTS(void* const& model, double* reducedCosts);
int _FKXGETCONSTRAINTRANGES(void* const& model, double* increase, double* decrease);
int _FKXGETOBJECTIVERANGES(void* const& model, double* increase, double* decrease);
int _FKXGETNLPRANGES(void* const& model, int* second, const int& rhsFlag, double* rhsUp,
                     double* rhsDown, const int& objFlag, double* objUp, double* objDown,
                     const int& boundFlag, double* boundUp, double* boundDown);
int _FKXGETSCENARIOPRIMALSOLUTION(void* const& model, const int& scenario, double* x,
                                  double* slacks);
int _FKXGETSCENARIODUALSOLUTION(void* const& model, const int& scenario, double* y);
int _FKXGETSCENARIOREDUCEDCOST(void* const& model, const int& scenario, double* d);
// Sufficient rows, rows, row list, sufficient bounds, bounds, column list, kinds.
int _FKXFINDIIS(void* const& model, const int& level, int* a, int* b, int* c, int* d, int* e,
                int* f, int* g);
int _FKXFINDIUS(void* const& model, const int& level, int* a, int* b, int* c);
int _FKXSETCALLBACK(void* const& model, LibraryCallback const& fn, void* const& userData);
int _FKXSETMIPCALLBACK(void* const& model, LibraryMipCallback const& fn, void* const& userData);
int _FKXSETGOPCALLBACK(void* const& model, LibraryMipCallback const& fn, void* const& userData);
int _FKXSETMODELLOGFUNC(void* const& model, LibraryLogCallback const& fn,
                        void* const& userData);
int _FKXGETCALLBACKINFOI(void* const& model, const int& location, const int& item, int& value);
int _FKXGETCALLBACKINFOD(void* const& model, const int& location, const int& item,
                         double& value);
int _FKXGETQUICKBACKINFOI(void* const& model, const int& location, const int& item, int& value);
int _FKXGETQUICKBACKINFOD(void* const& model, const int& location, const int& item,
                          double& value);

// ---- Sampling and dates ------------------------------------------------------------------
void* _FKXSAMPCREATE(void* const& env, const int& distribution, int& errorCode);
int _FKXSAMPSETDISTRPARAM(void* const& sampler, const int& index, const double& value);
int _FKXSAMPEVALDISTR(void* const& sampler, const int& function, const double& x,
                      double& result);
int _FKXSAMPEVALDISTRLI(void* const& sampler, const int& function, const double& x,
                        double& result);
int _FKXSAMPDELETE(void*& sampler);
int _FKXDATETODAY(int* year, int* month, int* day, int* hour, int* minute, double* second,
                  int* weekday);
int _FKXDATEYMDHMS(const double& scalarTime, const int& a, const int& b, const int& c,
                   const int& d, const int& e, const double& seconds, int* year, int* month,
                   int* day, int* hour, int* minute, double* second, int* weekday);
int _FKXDATEDIFFSECS(const int& y1, const int& mo1, const int& d1, const int& h1,
                     const int& mi1, const double& s1, const int& y2, const int& mo2,
                     const int& d2, const int& h2, const int& mi2, const double& s2,
                     double* result);
int _FKXDATESETBASEDATE(const int& year, const int& month, const int& day);
int _FKXDATEISLEAPYEAR(const int& year);

// ---- Own counts (count := 0 first; 2001 when scratch memory fails) -------------------
// Columns with a nonzero linear objective coefficient or in the nonlinear objective.
int _FKXGETOBJECTIVENZCOUNT(void* const& model, int& count);
// Rows with quadratic terms, the objective counting as one.
int _FKXGETQCEXPRESSIONCOUNT(void* const& model, int& count);
// Columns appearing in a quadratic term.
int _FKXGETQCVARCOUNT(void* const& model, int& count);
// Columns that appear nonlinearly in a row or in the objective.
int _FKXGETNLPVARCOUNT(void* const& model, int& count);
// Rows with nonlinear parts.
int _FKXGETNLPCONSTRAINTCOUNT(void* const& model, int& count);
// Rows of all chance-constrained sets.
int _FKXGETCCCOUNT(void* const& model, int& count);
// The nonlinear rows (the objective counting as one) and the nonlinear columns,
// where quadratic terms count as nonlinear and a row or column with both kinds of
// term counts once.
int nonlinearcounts_(void* const& model, int& rows, int& vars);

// ---- Names ----------------------------------------------------------------------------
// The five texts, then the row and column names packed without terminators from
// the start of rowText / colText; rowEnds[i] / colEnds[i] is the running total of
// the lengths of names 1..i+1. 9001 the dimension query failed, 9002 no memory.
// With no rows (columns) the row (column) outputs are left untouched.
int _FKXGETNAMEDATA(void* const& model, char* title, char* objName, char* rhsName,
                    char* rngName, char* bndName, int* rowEnds, char* rowText, int* colEnds,
                    char* colText);

// ---- The user-function bridge and the solver log line -----------------------------------
// Registers the bridge below for the model's @USER instruction with userData.
int _SETUSERINSTRUCTCALLBACK(void* const& model, void* const& userData);
// Appends text unchanged (no line end added) to the file; false when it cannot be
// opened or did not get the whole text.
bool _FKXAPPENDTOSOLVERLOG(const char* fileName, const char* text);

}  // namespace zolma

// Called by the library with plain values; hands them to zolmuserinstructcallback_.
extern "C" int CZOLMUSERINSTRUCTCALLBACK(KXmodel model, int nargs, double* args, void* userData,
                                         double* result);
