// Showing a derived model: made the library's current model, turned into model text,
// installed and listed, and then the user's model text, library model and status
// record put back: the user's generated model and its solution stay meanwhile.
#include "solve/derived_show.h"

#include "core/mem.h"
#include "services/console.h"
#include "core/listing.h"
#include "core/messages.h"
#include "reports/installmod.h"
#include "reports/model2text.h"
#include "solve/derived.h"
#include "solverapi/qapicov.h"

namespace zolma {

// Status and figures are copied before the handle changes, because listDerived() later refreshes
// them from whichever model is current. From here on finishDerived() owns `model` and deletes it.
void makeDerivedCurrent(Derived& d, void* model) {
  EnvState& st = d.st;
  const SolverState& sv = st.solver;
  d.savedStatus = sv.status;
  d.savedFigures[0] = sv.finalObjective;
  d.savedFigures[1] = sv.finalInfeasibility;
  d.savedFigures[2] = sv.finalBound;
  d.statusSaved = true;
  d.savedModel = st.solver.handles.model;
  st.solver.handles.model = model;
  d.modelReplaced = true;
}

void listDerived(Derived& d, DerivedBlanks blanks, int scenario) {
  EnvState& st = d.st;
  int status = 0;
  resetstatuswndusingmodobj_(st, status);
  if (blanks == DerivedBlanks::AroundText) blankl_(st, st.con.currentOutput, 1);
  model2textnl_(d.ws, st, d.lines, d.lineEnds, d.characters, 0, scenario, status);
  // Leaving here keeps textSaved false, so finishDerived() does not touch the user's text, which
  // is still installed.
  if (status > 0) return;
  d.savedText = st.text;
  d.textSaved = true;
  // savedText now holds the only handles to the user's blocks. Zero handles and capacities make
  // the install start without blocks instead of working on the user's.
  st.text.lineStarts = st.text.characters = 0;
  st.text.charCapacity = st.text.lineCapacity = 0;
  installlisting_(d.ws, st, d.lines, d.lineEnds, d.characters, status);
  if (status > 0) {
    errmsh_(&d.ws, st, 0);
    return;
  }
  if (blanks == DerivedBlanks::AroundListing) blankl_(st, st.con.currentOutput, 1);
  look2_(d.ws, st, 1, st.text.lineCount, 0, "JUNK", 0, 0, 0, 0);
  if (blanks != DerivedBlanks::None) blankl_(st, st.con.currentOutput, 1);
}

void showDerived(Derived& d, void* model, DerivedBlanks blanks, int scenario) {
  makeDerivedCurrent(d, model);
  listDerived(d, blanks, scenario);
}

// Runs after early exits too, so each part depends on its own flag. When deteq() stops on a
// scenario count of 0, the model and status are put back but the text is left alone.
void finishDerived(Derived& d) {
  EnvState& st = d.st;
  rlsblk_(st, d.lineEnds);
  rlsblk_(st, d.characters);
  if (d.modelReplaced) {
    // The current handle is still the derived model here; restoring savedModel first would delete
    // the user's model.
    _FKXDELETEMODEL(st.solver.handles.model);
    st.solver.handles.model = d.savedModel;
  }
  if (d.textSaved) {
    // The listing's blocks must go before the saved handles overwrite theirs, or they could no
    // longer be released.
    rlsblk_(st, st.text.lineStarts);
    rlsblk_(st, st.text.characters);
    st.text.lineCount = d.savedText.lineCount;
    st.text.lineStarts = d.savedText.lineStarts;
    st.text.characters = d.savedText.characters;
    st.text.charCapacity = d.savedText.charCapacity;
    st.text.lineCapacity = d.savedText.lineCapacity;
  }
  if (d.statusSaved) {
    SolverState& sv = st.solver;
    sv.status = d.savedStatus;
    sv.finalObjective = d.savedFigures[0];
    sv.finalInfeasibility = d.savedFigures[1];
    sv.finalBound = d.savedFigures[2];
  }
}

}  // namespace zolma
