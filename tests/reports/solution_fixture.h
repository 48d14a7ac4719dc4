// A small solved model for the solution reports: scalar variables X and Y,
// PRICE over S = {A, B}, FLOW and COST over P = {P1, P2}, rows OBJ (minimise),
// CAP (<=) and DEM (>=), with stored values, reduced costs, row values and duals;
// output goes to a temporary file that the tests read back line by line.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "../core/set_fixture.h"
#include "base/element.h"
#include "reports/solution.h"
#include "solverapi/solvalues.h"
#include "reports/summary.h"

namespace zolma::testing_reports {

class SolvedModel : public testing_sets::SetModel {
 protected:
  void SetUp() override {
    SetModel::SetUp();
    out = std::tmpfile();
    st->con.terminalOutput = out;
    st->con.currentOutput = out;
    addName(st->model.scalarVariableNames, "X");
    addName(st->model.scalarVariableNames, "Y");
    st->model.scalarVariableCount = 2;
    s = declare("S", {}, {"PRICE"}, {"A", "B"});
    p = declare("P", {}, {"FLOW", "COST"}, {"P1", "P2"});
    put(t().inantr, s, 3);
    put(t().inantr, p, 5);
    st->model.variableCount = 8;
    int status = 0;
    setvarblocks_(ws, *st, 8, status);
    ASSERT_EQ(status, 0);
    grwrow_(ws, *st, 0, status);
    ASSERT_EQ(status, 0);
    for (const char* name : {"OBJ", "CAP", "DEM"}) addName(st->model.rowNames, name);
    st->model.rowCount = 3;
    const std::int32_t senses[] = {-2, 1, -1};
    for (std::int32_t r = 1; r <= 3; ++r) {
      put(st->model.rows.nameNumber, r, r);
      put(st->model.rows.rowStart, r, 1);
      put(st->model.rows.signCode, r, senses[r - 1]);
    }
    put(st->model.rows.rowStart, 4, 1);
    st->solver.loaded.objectiveRow = 1;
    st->text.modelStatus = 1;
    st->solver.primalsAvailable = kTrue;
    st->params.dualco = 1;
    facts.solutionValid = kTrue;
    facts.dualsValid = kTrue;
  }
  void TearDown() override { std::fclose(out); }

  void setVariable(std::int32_t v, double value, double reducedCost = 0.0) {
    BlockRef(ws, *st, st->model.vars.value, 6).putDouble(v, value);
    BlockRef(ws, *st, st->model.vars.reducedCost, 6).putDouble(v, reducedCost);
  }
  void setRow(std::int32_t r, double stored, double dual) {
    BlockRef(ws, *st, st->model.rows.slack, 6).putDouble(r, stored);
    BlockRef(ws, *st, st->model.rows.dual, 6).putDouble(r, dual);
  }

  // The lines written since the last call.
  std::vector<std::string> lines() {
    std::fflush(out);
    std::rewind(out);
    std::string text;
    for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
    std::fclose(out);
    out = std::tmpfile();
    st->con.terminalOutput = out;
    st->con.currentOutput = out;
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
  }

  std::FILE* out = nullptr;
  std::int32_t s = 0, p = 0;
  SolutionFacts facts;
};

}  // namespace zolma::testing_reports
