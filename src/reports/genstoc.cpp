// The stochastic statements of the formulation report: the stages of random
// variables, variables and rows, the outcome tables, the distributions and
// table instances, the sample sizes and the correlations of a model with
// stages, written as model text so that the listing read back is the same
// stochastic model.
#include <string>
#include <string_view>
#include <vector>

#include "base/envstate.h"
#include "base/element.h"
#include "core/sets.h"
#include "core/vararrays.h"
#include "core/messages.h"
#include "executor/gen_stoc.h"
#include "reports/gen_pending.h"
#include "reports/genreport.h"
#include "reports/genrow.h"
#include "reports/genstoc_chance.h"
#include "reports/modeltext_names.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"
#include "generator/stoc_report_text.h"

namespace zolma {

namespace {

namespace sv = solveview;

// The keywords of the parametric distributions, by kind 2..27 (kind - 2).
constexpr std::string_view kDistributionKeywords[] = {
    "SPDISTNORM", "SPDISTUNIF", "SPDISTTRIA", "SPDISTBINO", "SPDISTPOIS", "SPDISTCHIS", "SPDISTEXPO",
    "SPDISTFDST", "SPDISTGEOM", "SPDISTHYPG", "SPDISTSTUT", "SPDISTNEGB", "SPDISTLOGR", "SPDISTBETA",
    "SPDISTCACY", "SPDISTGAMM", "SPDISTGMBL", "SPDISTLAPL", "SPDISTLOGN", "SPDISTLGST", "SPDISTPRTO",
    "SPDISTSTPA", "SPDISTWEIB", "SPDISTWLCX", "SPDISTBTBN", "SPDISTSMST"};
// Runs parallel to kDistributionKeywords and is indexed by kind - 2 as well, so a keyword added
// there needs its count at the same place. Kind 4 is index 2: SPDISTTRIA with 3 parameters.
constexpr int kParameterCounts[] = {2, 2, 3, 2, 1, 1, 1, 2, 1, 3, 1, 2, 1,
                                    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 3, 1};

// The library's answer when the model has no correlation matrix. correlations takes it as nothing
// to print, not as a failure.
constexpr int kNoCorrelationMatrix = 2009;

std::string real(double v) { return modelNumber(v, true); }

bool libraryFailure(Workspace& ws, EnvState& st, int rc, std::string_view call) {
  st.err.i[0] = rc;
  sv::setCallName(st, call);
  errmsh_(&ws, st, 191);
  return false;
}

// A block that was not allocated reads as unset, so callers need one test for a missing block and
// an unset entry.
std::int32_t stageEntry(const Workspace& ws, const EnvState& st, BlockHandle block, std::int32_t i) {
  return block > 0 ? sv::intAt(ws, st, block, i) : kUnsetMark;
}

// Random variables are the ones with a negative stage entry; entries from 0 up belong to decision
// variables and are handled by variableStages.
void randomVariableStages(Workspace& ws, EnvState& st, GeneratedModelText& m, PendingStatements& p) {
  for (std::int32_t v = 1; v <= st.model.variableCount; ++v) {
    const std::int32_t e = stageEntry(ws, st, st.model.vars.stage, v);
    if (e >= 0 || e == kUnsetMark) continue;
    // A one-stage (chance) model was declared one stage up.
    const std::int64_t shown = -static_cast<std::int64_t>(e) - (st.solver.highestStage == 0 ? 0 : 1);
    const std::string stage = std::to_string(shown), name = m.variableName(ws, st, v);
    p.add(stage.size() + name.size(), 25, "@SPSTGRNDV( " + stage + ", " + name + "); ");
  }
  p.flush();
}

// Declared stages of the decision variables that are columns of the model.
void variableStages(Workspace& ws, EnvState& st, GeneratedModelText& m, PendingStatements& p) {
  const std::int32_t first = sv::solvedOut(st);
  // Random variables are counted in columnCount and come last, so they are taken off here. With 1
  // solved out, 10 columns and 3 random variables, positions 2 to 8 are decision variables.
  const std::int32_t last = first + sv::columnCount(st) - st.gen.randomVariableCount;
  for (std::int32_t v = 1; v <= st.model.variableCount; ++v) {
    // An entry other than 1 here means that no statement is written, even if the variable has a
    // stage.
    if (stageEntry(ws, st, st.model.vars.stage3, v) != 1) continue;
    const std::int32_t e = stageEntry(ws, st, st.model.vars.stage, v);
    const std::int32_t position = sv::variablePosition(ws, st, v);
    if (e < 0 || e == kUnsetMark || position <= first || position > last) continue;
    const std::string stage = std::to_string(e), name = m.variableName(ws, st, v);
    p.add(stage.size() + name.size(), 24, "@SPSTGVAR( " + stage + ", " + name + "); ");
  }
  p.flush();
}

// Writes nothing for the dummy row, whose number is 0, or for a row without a positive stage2
// entry. When highestStage is 0 the stage is written one higher, so stage 0 appears as 1.
void rowStage(Workspace& ws, EnvState& st, std::int32_t row, const std::string& name, PendingStatements& p) {
  if (row < 1 || stageEntry(ws, st, st.model.rows.stage2, row) <= 0) return;
  const std::int32_t e = stageEntry(ws, st, st.model.rows.stage, row);
  if (e < 0 || e == kUnsetMark) return;
  const std::string stage = std::to_string(e + (st.solver.highestStage == 0 ? 1 : 0));
  p.add(stage.size() + name.size(), 24, "@SPSTGROW( " + stage + ", " + name + "); ");
}

// The objective is handled apart because the library's constraints do not include it. Both paths
// use the names printed in the rows, so the statements refer to rows the listing contains.
void rowStages(Workspace& ws, EnvState& st, GeneratedModelText& m, PendingStatements& p) {
  if (sv::objectiveRow(st) > 0) rowStage(ws, st, sv::objectiveRow(st), m.rowName(-1), p);
  for (std::int32_t k = 0; k < m.constraints(); ++k) rowStage(ws, st, m.modelRow(k), m.rowName(k), p);
  p.flush();
}

// The entry records of the distribution list, [begin, end) in distParams.
struct Record {
  // Points into distParams without owning it, so a record is valid while that vector is unchanged.
  // Null means that there is no usable record.
  const double* data = nullptr;
  std::size_t size = 0;
};

// Starts count from 1 and each record ends where the next begins; the last runs to the end of
// distParams. With starts 1 and 5 and 9 numbers, record 1 covers indexes 0 to 3 and record 2
// covers 4 to 8.
Record distributionRecord(const StochasticData& d, std::int32_t k) {
  const auto count = static_cast<std::int32_t>(d.distStart.size());
  if (k < 1 || k > count) return {};
  const auto start = static_cast<std::size_t>(d.distStart[static_cast<std::size_t>(k - 1)] - 1);
  const std::size_t end =
      k < count ? static_cast<std::size_t>(d.distStart[static_cast<std::size_t>(k)] - 1) : d.distParams.size();
  // An empty or inconsistent range gives the null record, which the callers skip without a
  // message.
  if (start >= end || end > d.distParams.size()) return {};
  return {&d.distParams[start], end - start};
}

// The probability comes before the values. alone prints whatever is pending first, so the order of
// the statements is kept.
void outcomeLine(PendingStatements& p, const std::string& table, double probability, const std::vector<double>& values) {
  std::string text = "@SPTABLEOUTC( '" + table + "', " + real(probability);
  for (double v : values) text += ", " + real(v);
  p.alone(text + "); ");
}

// Element 1 holds the number of random variables, element 2 the number of outcomes. The outcomes
// start at index 4 and take r + 1 numbers each, the probability followed by r values.
void valueTable(PendingStatements& p, const std::string& table, const Record& rec) {
  const auto r = static_cast<std::int32_t>(rec.data[1]), n = static_cast<std::int32_t>(rec.data[2]);
  // For 2 outcomes of 3 variables the record needs 4 + 2 * 4 = 12 numbers. A shorter one prints
  // nothing, not even its shape.
  if (r < 1 || n < 1 || rec.size < 4 + static_cast<std::size_t>(n) * static_cast<std::size_t>(r + 1)) return;
  p.alone("@SPTABLESHAPE( '" + table + "', " + std::to_string(n) + ", " + std::to_string(r) + "); ");
  for (std::int32_t k = 0; k < n; ++k) {
    // With r = 3, outcome 0 starts at index 4 and outcome 1 at index 8.
    const double* o = rec.data + 4 + static_cast<std::ptrdiff_t>(k) * (r + 1);
    outcomeLine(p, table, o[0], std::vector<double>(o + 1, o + 1 + r));
  }
}

// Member count of the k-th (1-based) parent set of set s, 0 when there is none.
std::int32_t parentMembers(const Workspace& ws, const EnvState& st, std::int32_t s, std::int32_t k) {
  const SetTables& t = st.model.sets;
  const std::int32_t from = sv::intAt(ws, st, t.dependencyStart, s), to = sv::intAt(ws, st, t.dependencyStart, s + 1);
  // The parents of set s are list entries from up to, but not including, to, so parent k is at
  // from + k - 1. The check keeps the read out of the next set's entries.
  if (from + k - 1 >= to) return 0;
  return sv::intAt(ws, st, t.ihsmnmems, sv::intAt(ws, st, t.dependencyList, from + k - 1));
}

// A table given by an outcome attribute (one-dimensional: one random variable;
// two-dimensional: outcomes by its first parent set, random variables by its
// second) and a probability attribute or equal probabilities.
void attributeTable(Workspace& ws, EnvState& st, PendingStatements& p, const std::string& table, const Record& rec) {
  if (rec.size < 3) return;
  const auto outcomes = static_cast<std::int32_t>(rec.data[1]), prob = static_cast<std::int32_t>(rec.data[2]);
  const std::int32_t s = sv::intAt(ws, st, st.model.sets.idownr, outcomes);
  const std::int32_t cells = attributeMembers(ws, st, outcomes);
  // These starting values are the one-dimensional case, with each member of the attribute as one
  // outcome of a single variable.
  std::int32_t n = cells, r = 1;
  if (getsetdim_(ws, st, s) >= 2) {
    n = parentMembers(ws, st, s, 1);
    r = parentMembers(ws, st, s, 2);
  }
  // The product is taken in 64 bits so that it cannot overflow. A shape that needs more cells than
  // the attribute has is skipped before a line is printed.
  if (n < 1 || r < 1 || static_cast<std::int64_t>(n) * r > cells) return;
  const BlockRef value(ws, st, st.model.vars.value, 6);
  p.alone("@SPTABLESHAPE( '" + table + "', " + std::to_string(n) + ", " + std::to_string(r) + "); ");
  for (std::int32_t k = 1; k <= n; ++k) {
    std::vector<double> values;
    // Cells are stored outcome by outcome: with r = 3, variable 1 of outcome 2 is member 4.
    for (std::int32_t j = 1; j <= r; ++j) values.push_back(value.getDouble(attributeElement(ws, st, outcomes, (k - 1) * r + j)));
    // Without a probability attribute each outcome gets 1 / n, so four outcomes get 0.25 each.
    outcomeLine(p, table, prob > 0 ? value.getDouble(attributeElement(ws, st, prob, k)) : 1.0 / n, values);
  }
}

// Element 0 of a record is its kind. Tables are kinds 0 and 1; the parametric kinds print nothing
// here because declarations writes them in full. Running first puts each table ahead of the
// instances that name it.
void outcomeTables(Workspace& ws, EnvState& st, PendingStatements& p) {
  const StochasticData& d = st.solver.stoc;
  for (std::int32_t k = 1; k <= static_cast<std::int32_t>(d.distStart.size()); ++k) {
    const Record rec = distributionRecord(d, k);
    if (rec.data == nullptr) continue;
    const std::string table = stoctext::storedText(ws, st, st.model.distributionNames, k);
    if (rec.data[0] == 1.0) valueTable(p, table, rec);
    if (rec.data[0] == 0.0) attributeTable(ws, st, p, table, rec);
  }
}

// The random variables an instance of a table binds, by their listing names.
std::string tableVariables(Workspace& ws, EnvState& st, GeneratedModelText& m, const std::int32_t* entry,
                           std::size_t size, double kind) {
  std::vector<std::int32_t> variables;
  // A table of values lists its variables from entry 2 on. A table given by attributes has a
  // single reference in entry 1: a positive one is an attribute and stands for all its members, a
  // negative one is a single variable, so -7 means variable 7.
  if (kind == 1.0) {
    for (std::size_t j = 2; j < size; ++j)
      if (entry[j] > 0) variables.push_back(entry[j]);
  } else if (size > 1 && entry[1] > 0) {
    const std::int32_t c = attributeMembers(ws, st, entry[1]);
    for (std::int32_t j = 1; j <= c; ++j) variables.push_back(attributeElement(ws, st, entry[1], j));
  } else if (size > 1) {
    variables.push_back(-entry[1]);
  }
  std::string text;
  for (std::int32_t v : variables) text += (text.empty() ? "" : ", ") + m.variableName(ws, st, v);
  return text;
}

// Goes through the bindings, each of which joins a distribution record (entry 0) to random
// variables. bindStart is laid out like distStart, counting from 1 with the last binding running
// to the end of the data.
void declarations(Workspace& ws, EnvState& st, GeneratedModelText& m, PendingStatements& p) {
  const StochasticData& d = st.solver.stoc;
  const auto count = static_cast<std::int32_t>(d.bindStart.size());
  for (std::int32_t i = 1; i <= count; ++i) {
    const auto start = static_cast<std::size_t>(d.bindStart[static_cast<std::size_t>(i - 1)] - 1);
    const std::size_t end =
        i < count ? static_cast<std::size_t>(d.bindStart[static_cast<std::size_t>(i)] - 1) : d.bindData.size();
    // A binding needs at least two entries, since entry 1 is read below without another test.
    if (start + 1 >= end || end > d.bindData.size()) continue;
    const std::int32_t* entry = &d.bindData[start];
    const Record rec = distributionRecord(d, entry[0]);
    if (rec.data == nullptr) continue;
    const auto kind = static_cast<std::int32_t>(rec.data[0]);
    if (kind >= 2 && kind <= 27) {
      const int n = kParameterCounts[kind - 2];
      // The record must hold its kind and n parameters; a shorter one is skipped so that the loop
      // does not read into the next record.
      if (rec.size < static_cast<std::size_t>(n) + 1) continue;
      std::string text = "@" + std::string(kDistributionKeywords[kind - 2]) + "( ";
      for (int j = 1; j <= n; ++j) text += real(rec.data[j]) + ", ";
      p.alone(text + m.variableName(ws, st, entry[1]) + "); ");
    } else if (kind == 0 || kind == 1) {
      const std::string table = stoctext::storedText(ws, st, st.model.distributionNames, entry[0]);
      // The instance's name comes from the binding number i, the table's from the distribution
      // number. Two bindings of one table therefore share the table name and are told apart by
      // their instances.
      const std::string instance = stoctext::storedText(ws, st, st.model.liveDistributionNames, i);
      p.alone("@SPTABLEINST( '" + table + "', '" + instance + "'); ");
      p.alone("@SPTABLERNDV( '" + instance + "', " + tableVariables(ws, st, m, entry, end - start, kind) + "); ");
    }
  }
}

void sampleSizes(EnvState& st, PendingStatements& p) {
  const std::vector<std::int32_t>& sizes = st.solver.stoc.sampleSize;
  // Entry s is stage s; a one-stage (chance) model's stage 0 was declared as stage 1.
  const std::size_t shift = st.solver.highestStage == 0 ? 1 : 0;
  std::string text;
  // The loop starts at stage 1, or at stage 0 when highestStage is 0. In that case a size of 100
  // in entry 0 is written as @SPSAMPSIZE( 1, 100). A size of -1 gets no statement.
  for (std::size_t s = 1 - shift; s < sizes.size() && static_cast<std::int64_t>(s) <= st.solver.highestStage; ++s) {
    if (sizes[s] == -1) continue;
    text += "@SPSAMPSIZE( " + std::to_string(s + shift) + ", " + std::to_string(sizes[s]) + "); ";
  }
  if (!text.empty()) p.alone(text);
}

// The correlation pairs the library holds, named after the random variables' columns.
bool correlations(Workspace& ws, EnvState& st, GeneratedModelText& m, PendingStatements& p) {
  // Indexed by the correlation type; a type other than 1 or 2 uses the first keyword.
  static constexpr std::string_view kKeywords[] = {"@SPCORRPEARSON(", "@SPCORRKENDALL(", "@SPCORRSPEARMAN("};
  void* const& model = st.solver.handles.model;
  int count = 0;
  int rc = _FKXGETCORRELATIONMATRIXSIZE(model, count);
  // A missing matrix and an empty one both succeed with nothing printed, so that the report can go
  // on to END.
  if (rc == kNoCorrelationMatrix || (rc == 0 && count < 1)) return true;
  if (rc != 0) return libraryFailure(ws, st, rc, "KXgetCorrelationMatrix");
  std::vector<int> first(static_cast<std::size_t>(count) + 1), second(first.size());
  std::vector<double> values(first.size());
  rc = _FKXGETCORRELATIONMATRIX(model, 0, -1, &count, first.data(), second.data(), values.data());
  if (rc != 0) return libraryFailure(ws, st, rc, "KXgetCorrelationMatrix");
  const std::int32_t type = st.solver.stoc.correlationType;
  const std::string_view keyword = kKeywords[type >= 1 && type <= 2 ? type : 0];
  // The random variables are the last columns, so base is the 0-based column of the first. With 10
  // columns and 3 random variables base is 7, and parameter 0 is column 7.
  const std::int32_t base = sv::columnCount(st) - st.gen.randomVariableCount;
  auto name = [&](int parameter) { return m.variableName(ws, st, apicolx2zlmvarx_(ws, st, base + parameter)); };
  std::string text;
  // count is written again by the second call, so the loop is also held to the size of the arrays.
  for (std::size_t k = 0; k < static_cast<std::size_t>(count) && k < first.size(); ++k) {
    // The correlation of a variable with itself says nothing about the model and is left out.
    if (first[k] == second[k]) continue;
    text += std::string(keyword) + " " + name(first[k]) + ", " + name(second[k]) + ", " + real(values[k]) + "); ";
  }
  if (!text.empty()) p.alone(text);
  return true;
}

}  // namespace

// One collector serves all sections, so the statements come out in the order of these calls.
// Stages come first, then tables, the instances that name them, and last what refers to the random
// variables as a whole. A false result means that a message has been issued and the caller must
// not print END.
bool dispstochasticstatements_(Workspace& ws, EnvState& st, GeneratedModelText& model) {
  PendingStatements p(st);
  randomVariableStages(ws, st, model, p);
  variableStages(ws, st, model, p);
  rowStages(ws, st, model, p);
  outcomeTables(ws, st, p);
  declarations(ws, st, model, p);
  sampleSizes(st, p);
  if (!correlations(ws, st, model, p)) return false;
  return dispchancestatements_(ws, st, model, p);
}

}  // namespace zolma
