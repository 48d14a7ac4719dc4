// Rows of the generated model as model text: the objective and each constraint
// as the solver library received them, named with legal model names. Generated
// rows are numbered 1 for the objective and k + 2 for library constraint k.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/types.h"

namespace zolma {

// Legal, distinct names of the generated model's columns and rows, and the
// library's instruction lists, gathered once for a listing.
class GeneratedModelText {
 public:
  // Status 0, 2 library error (code in I1, the call's name in T2).
  int load(Workspace& ws, EnvState& st);
  std::int32_t columns() const { return n_; }
  std::int32_t constraints() const { return m_; }
  // Legal name of solver column c (0-based) and of library row k (0-based, -1
  // the objective); empty outside the model.
  const std::string& columnName(std::int32_t c) const;
  const std::string& rowName(std::int32_t k) const;
  // Legal name of a model variable (any variable of the model, cached).
  std::string variableName(const Workspace& ws, const EnvState& st, std::int32_t variable);
  // Model row of library row k (0 for the dummy row).
  std::int32_t modelRow(std::int32_t k) const;
  bool rowNonlinear(std::int32_t k) const;
  bool objectiveNonlinear() const { return objectiveNonlinear_; }

  std::vector<std::int32_t> code;
  std::vector<double> constants;
  std::vector<std::int32_t> rowBegin, rowLength;
  std::int32_t objectiveBegin = 0, objectiveLength = 0;

 private:
  std::int32_t n_ = 0, m_ = 0;
  std::vector<std::string> columnNames_, rowNames_;
  std::vector<std::int32_t> modelRows_;
  std::string objectiveName_;
  std::vector<char> nonlinear_;
  bool objectiveNonlinear_ = false;
};

// Model variable of solver column c (0-based) and model row of library row k.
std::int32_t apicolx2zlmvarx_(const Workspace& ws, const EnvState& st, std::int32_t column);
std::int32_t apirowx2zlmrowx_(const Workspace& ws, const EnvState& st, std::int32_t row);

// Prints generated row r. Status 0; 1 no memory; 2 library error (code in I1);
// 3 no heap memory; 4 an instruction without model-text form (code in I1);
// 5 the expression too complex.
void displaygeneratedrow_(Workspace& ws, EnvState& st, GeneratedModelText& model, std::int32_t r,
                          int& status);
// A row printed from its instruction list, and from the library's matrix.
void inslistitotext_(Workspace& ws, EnvState& st, GeneratedModelText& model, std::int32_t r,
                     int& status);
void displaylinearrow_(Workspace& ws, EnvState& st, GeneratedModelText& model, std::int32_t r,
                       int& status);
// Prints "[name]" (when the name is not empty) and the text, broken at word
// boundaries within LINLEN; continuation lines begin with two blanks.
void displayrow_(EnvState& st, std::string_view name, std::string_view text);
// Adds one piece to a line, printing the line first when the piece does not fit.
void movetobuffer_(EnvState& st, std::string& line, int leadingBlanks, std::string_view piece);

}  // namespace zolma
