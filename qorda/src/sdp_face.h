// Facial reduction of a semidefinite model before its solve: a @POSD matrix whose
// diagonal entry is held at 0 (by its bounds, or by a row that sums diagonal entries
// with one sign to at most 0) has that index's row and column 0 in every feasible
// point, and one under a row v'Xv = 0 has X v = 0 (sdp_face_rank.h). The guard below
// solves the smaller matrices, which may have the interior point the whole ones lack.
// Internal to libqorda.
#ifndef QORDA_SDP_FACE_H
#define QORDA_SDP_FACE_H

#include <utility>
#include <vector>

#include "sdp.h"
#include "sdp_face_rank.h"

namespace qorda {

// Per @POSD row of m, the indices of its matrix that are 0 in every point of m over
// [lo, up], and per column whether it is forced to 0; false when none is.
struct SdpFaceZeros {
  std::vector<int> rows;                 // the @POSD rows, in model order
  std::vector<PosdRow> matrices;         // their matrices
  std::vector<std::vector<char>> zero;   // per matrix, per index
  std::vector<char> zeroCol;             // per column
};
QORDA_INTERNAL bool findSdpFace(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                 SdpFaceZeros& out);

// While alive, m's @POSD rows list only the indices that are not forced to 0, and lo()
// and up() hold those entries' columns at 0; the lists are restored on destruction.
// Nothing changes for the zeros when no index is forced to 0, or when 0 lies outside a
// forced column's box (the solver proves that model empty); a matrix forced to 0 as a
// whole leaves an empty list, no @POSD row while it lasts. Then each row v'Xv = 0 drops an index p of its matrix: the columns of
// p's row and column are held at 0 and replaced in every row and the objective by their
// combinations of the others. On destruction the model is restored, and the answer
// given (when it has a point) gets those columns' values from the others, its objective
// and slacks from the whole model, and keeps a claim only when its point holds every
// row and matrix of the whole model. An answer whose point holds the model with each
// costed column at its floor (its bound, or 0 at a diagonal entry) takes that point as
// its optimum.
class SdpFace {
 public:
  SdpFace(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
          NlpOutcome* answer = nullptr);
  ~SdpFace();
  SdpFace(const SdpFace&) = delete;
  SdpFace& operator=(const SdpFace&) = delete;
  const std::vector<double>& lo() const { return reduced_ ? lo_ : *origLo_; }
  const std::vector<double>& up() const { return reduced_ ? up_ : *origUp_; }
  bool reduced() const { return reduced_; }

 private:
  bool zeroFace();
  bool rankOneFaces();
  void writeList(int row, const std::vector<int>& words);
  void saveParts(int row);
  void completeAnswer();
  void floorCandidate();
  void takeFloor();

  Model& m_;
  NlpOutcome* answer_;
  const std::vector<double>* origLo_;
  const std::vector<double>* origUp_;
  std::vector<double> lo_, up_;
  bool reduced_ = false;
  // Per rewritten row: its index, its former length and words.
  std::vector<std::pair<int, std::vector<int>>> saved_;
  // Per row changed by a substitution (-1 the objective): its former parts.
  std::vector<std::pair<int, RowParts>> savedParts_;
  std::vector<FaceStep> steps_;
  std::vector<double> floor_;  // the objective's floor point on the face, or none
};

}  // namespace qorda

#endif
