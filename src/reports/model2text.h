// The solver library's current model as model text: a MODEL: section with the
// title, objective, rows, cones and the variables' restrictions, ended by END.
// It is the second half of reading a model file, and the derived models (dual,
// deterministic equivalent, scenario) are made current through it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/types.h"
#include "reports/modeltext_names.h"
#include "reports/translated_text.h"

namespace zolma {

// What the translation reads of the library model. Matrix entries are row-wise
// after stranspose_: row i's terms are k = rowEnds[i-1] .. rowEnds[i] - 1
// (rowEnds[0] = 0), with 1-based columns.
struct LibraryModelData {
  std::int32_t n = 0, m = 0;
  std::int32_t sense = 1;  // 1 minimise, else maximise
  double objectiveConstant = 0.0;
  std::vector<double> objective, rhs, lower, upper;
  std::vector<char> rowTypes, varTypes;
  std::vector<double> coefficients;
  std::vector<std::int32_t> columns;
  std::vector<std::int64_t> rowEnds;
  // Instruction lists, when the model has a nonlinear or quadratic part.
  std::vector<std::int32_t> code, rowBegin, rowLength;
  std::vector<double> constants;
  std::int32_t objectiveBegin = 0, objectiveLength = 0;
  bool objectiveNonlinear = false;
  NameList variables, rows, objectiveName;
  std::string title;
};

// Translates the library's current model. reportFlag bit 0: print message 179
// when names had to be changed; scenario 0 for files and whole derived models.
// Status 0; 1 no memory for a text object; 2 the library gave no data; 3 an
// unsupported instruction; 5 no Workspace memory; 6 library error; 7 expression
// too deep. Every failure has been reported. On success the two blocks belong
// to the caller (installmod_ takes them over).
void model2textnl_(Workspace& ws, EnvState& st, std::int32_t& lineCount, BlockHandle& lineEnds,
                   BlockHandle& text, int reportFlag, int scenario, int& status);

// The same into a TranslatedText (no blocks); used by model2textnl_.
int translatelibrarymodel_(Workspace& ws, EnvState& st, TranslatedText& text, int reportFlag,
                           int scenario);

// Column-wise matrix (column ends, 1-based row indices) to row-wise (row ends,
// 1-based column indices) in the same vectors; terms keep their column order.
void stranspose_(std::vector<double>& coefficients, std::vector<std::int64_t>& ends,
                 std::vector<std::int32_t>& indices, std::int32_t m, std::int32_t n);

// One statement: the objective (objective true) or row i (1-based). Status 0;
// 2 library error (code in I1); 3 unsupported instruction; 4 heap memory;
// 5 too many pending texts.
int writearownl_(EnvState& st, const LibraryModelData& d, bool objective, std::int32_t row,
                 bool nonlinear, TranslatedText& t);
// A cone's statement (0-based cone number).
int writeacone_(EnvState& st, const LibraryModelData& d, std::int32_t cone, TranslatedText& t);

// Positive-semidefinite matrix rows (instruction list 1174 n m, then m triples
// column, matrix row, matrix column). ismatrixrow_: row i (1-based) is one.
// matrixprefix_: a prefix no name of the model starts with, for the sets and
// attributes written. wrtmatrixsets_: one SETS section with a square set and its
// lower triangle per matrix row; writeamatrix_: the k-th matrix's statements.
// Status 0, or 3 for a malformed list (I1 holds 1174).
bool ismatrixrow_(const LibraryModelData& d, std::int32_t row);
std::string matrixprefix_(const LibraryModelData& d);
int wrtmatrixsets_(const LibraryModelData& d, const std::string& prefix, TranslatedText& t);
int writeamatrix_(const LibraryModelData& d, std::int32_t row, std::int32_t k, const std::string& prefix,
                  TranslatedText& t);

// The variables' restrictions. Status 0, or 2 for a library error (code in I1,
// the call's name in T2). wrtbnds_ writes the bounds 0 and infinity too when
// variables are free by default (nonnegDefault false, NONNEG 0), so that the
// text compiles to the same model.
void wrtintr_(const LibraryModelData& d, TranslatedText& t);
void wrtbnds_(const LibraryModelData& d, TranslatedText& t, bool nonnegDefault);
int wrtsemic_(EnvState& st, const LibraryModelData& d, TranslatedText& t);
int wrtsos_(EnvState& st, const LibraryModelData& d, TranslatedText& t);

}  // namespace zolma
