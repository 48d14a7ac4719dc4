// The statement compiler's action table: the action run on entering each state.
#include <array>

#include "compiler/stmt_context.h"
#include "compiler/transitions.h"

namespace zolma {
namespace {

using Action = bool (*)(StatementContext&);

// Both ends are inclusive, so an action that serves one state repeats its number, as in {1, 1}.
struct StateAction {
  int first, last;
  Action action;
};

// States not listed belong to the section, declaration and CALC command actions.
constexpr StateAction kActions[] = {
    {1, 1, actSemicolon},       {2, 2, actUnary},          {3, 3, actOperand},
    {4, 4, actBinary},          {5, 5, actObjective},      {6, 6, actRelation},
    {7, 7, actFunction},        {8, 8, actSetFunction},    {9, 9, actLoopSet},
    {10, 10, actIndexListOpen}, {11, 11, actIndexName},    {12, 12, actIndexComma},
    {13, 13, actIndexListClose}, {14, 14, calcColon},       {15, 15, actEnd},
    {16, 16, actSubscriptOpen}, {17, 17, actComma},        {18, 18, actClose},
    {19, 19, actSetFunction},   {20, 20, actCondition},    {21, 21, actRowOpen},
    {22, 22, actRowName},       {23, 23, actRowClose},     {24, 24, actSize},
    {59, 59, actInOpen},        {61, 61, actWarn},         {80, 84, actIndexState},
    {118, 118, actIndexState},  {126, 129, actModelHead},
};

// Runs at compile time. Every state from 1 up gets actSection first and the listed ranges then
// overwrite it, so the order of the two loops matters: {80, 84} replaces five entries with
// actIndexState. Entry 0 stays null because states count from 1.
constexpr std::array<Action, kStateCount + 1> buildTable() {
  std::array<Action, kStateCount + 1> t{};
  for (int s = 1; s <= kStateCount; ++s) t[s] = actSection;
  for (const StateAction& a : kActions) {
    for (int s = a.first; s <= a.last; ++s) t[s] = a.action;
  }
  return t;
}

constexpr std::array<Action, kStateCount + 1> kTable = buildTable();

}  // namespace

// ctx.state must lie in 1..kStateCount, as the index is not checked here. The action's result
// passes through unchanged: true reads on, false stops the statement.
bool runStateAction(StatementContext& ctx) { return kTable[ctx.state](ctx); }

}  // namespace zolma
