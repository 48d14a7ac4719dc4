// The stochastic records of a generated model (StochasticData) beside the stage
// blocks of the variable and row arrays: distributions, their bindings to random
// variables, correlations, chance-constrained sets, sample sizes and the scenario
// catalogue of the last stochastic solve.
//
// Stage blocks (core VariableArrays/RowArrays, only while HighestStage >= 0):
//   vars.stage   VariableStage: s decision variable of stage s, -(s+1) random
//                variable of stage s, kUnsetMark none
//   vars.stage2  VariableDistribution: binding number (1-based), 0 none
//   vars.stage3  VariableStageDeclared
//   rows.stage   RowStage; rows.stage2 RowStageDeclared; rows.stage3 RowRandomCount
//
// Distribution records (distParams from distStart[k-1], k the instance number of
// st.model.distributionNames): [kind 0, outcome attribute, probability attribute
// or 0, use count]; [kind 1, r variables, m outcomes, f values given, m x (p, v1..vr)];
// [kind 2..27, p1..pn].
// Binding entries (bindData from bindStart[k-1], k the number in
// st.model.liveDistributionNames): parametric [instance, variable]; outcome table
// [instance, assigned, r slots, -1 until assigned]; attribute table [instance,
// +attribute or -variable].
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zolma {

struct StochasticData {
  std::vector<std::int32_t> distStart;
  std::vector<double> distParams;
  std::vector<std::int32_t> bindStart;
  std::vector<std::int32_t> bindData;
  std::int32_t correlationType = -1;  // 0 Pearson, 1 Kendall, 2 Spearman; -1 none yet
  std::vector<double> correlations;   // triples: variable, variable, coefficient
  std::vector<std::int32_t> chanceDirection;  // 76 'L', 71 'G'
  std::vector<double> chanceProbability, chanceWeight;
  // Per chance set, its end in gen.chanceRows once the loader has sorted the rows by
  // set (set k owns the entries after set k-1's end up to its own).
  std::vector<std::int32_t> chanceEnd;
  std::vector<std::int32_t> sampleSize;  // per stage (element stage), -1 none given
  // The scenario catalogue: per scenario 2 + 2v + 2r doubles: probability,
  // objective, v values, v reduced costs, r slacks, r dual prices.
  std::int32_t catalogScenarios = 0, catalogVariables = 0, catalogLeading = 0, catalogRows = 0;
  std::vector<double> catalogData;
  std::vector<std::int32_t> catalogStatus;
  // Per catalogued variable k, entries 2k and 2k + 1: its set and its place there
  // (solve/stoc_catalog_places.h), so that its values find it again.
  std::vector<std::int32_t> catalogPlaces;
  std::vector<double> rvMean, rvStdDev, rvMin, rvMax;  // per random variable
  double scenarioProbability = -1e307;
  std::int32_t heldScenario = 0;  // the scenario last loaded into the model, 0 none
  std::array<std::int32_t, 7> deteqSizes{};
};

}  // namespace zolma
