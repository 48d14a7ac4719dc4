// What the derived models (dual, deterministic equivalent, scenario) share: the record
// of what showing one replaced, the showing itself and the putting back.
#pragma once

#include <cstdint>

#include "base/envstate.h"

namespace zolma {

// What a derived model replaced, put back by finishDerived().
struct Derived {
  Workspace& ws;
  EnvState& st;
  std::int32_t lines = 0;
  BlockHandle lineEnds = 0, characters = 0;  // the derived text
  void* savedModel = nullptr;
  bool modelReplaced = false;
  ModelTextHeader savedText{};
  bool textSaved = false;
  // The status record and final figures of the user's model, which the listing
  // replaces with the derived model's and finishDerived() puts back.
  SolverStatus savedStatus{};
  double savedFigures[3] = {};
  bool statusSaved = false;
};

// Where blank lines go around the listing of a derived model.
enum class DerivedBlanks { None, AroundText, AroundListing };

// Makes `model` the library's current model (kept for finishDerived).
void makeDerivedCurrent(Derived& d, void* model);
// Lists the current (derived) model as model text, installed just long enough for it.
// scenario: the scenario number for the title, 0 for a whole model.
void listDerived(Derived& d, DerivedBlanks blanks, int scenario = 0);
// makeDerivedCurrent, then listDerived.
void showDerived(Derived& d, void* model, DerivedBlanks blanks, int scenario = 0);
// Releases the derived text and model, and puts the user's text, model and status
// record back.
void finishDerived(Derived& d);

}  // namespace zolma
