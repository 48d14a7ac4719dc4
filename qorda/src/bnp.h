// Branch-and-price for integer linear models whose rows split into blocks joined by
// linking rows: the block structure, the pricing subproblems and the search. Internal to
// libqorda.
#ifndef QORDA_BNP_H
#define QORDA_BNP_H

#include <vector>

#include "coin_glue.h"

namespace qorda {

// Rows and columns split into blocks: block 0 holds the linking rows and the columns that
// occur in no block row (the master's own columns), blocks 1..count the rest.
struct Decomposition {
  int count = 0;
  std::vector<int> rowBlock;  // per row
  std::vector<int> colBlock;  // per column
};

// How the blocks are found (parameter 8016): the structure loaded by the caller, the row
// names' families, or the rows' shapes and densities (heuristic 1: linking rows by shape
// first; 2: by density alone).
enum class BlockSource { Loaded, Names, Shape, Density };

constexpr int kParBnpFind = 8016;
constexpr int kFindByNames = 4;
constexpr int kFindLoaded = 5;

// The source for a call with `blocks` (-1 names, else a block count) under parameter 8016.
BlockSource blockSource(const Model& m, int blocks);

// Fills d from the source; false when no usable structure results (no block, a column
// in two blocks, a block column without finite bounds). `blocks` is the count asked for
// (merged down to it when more are found); below 1, as many as found.
bool findDecomposition(const Model& m, const LpArrays& a, BlockSource source, int blocks,
                       Decomposition& d);

// A loaded structure's block numbers are labels: they are numbered 1..k in order of
// first use and kept so (count k + 1), so that a label as large as 1e9 costs nothing and
// KXgetBlockStructure reports the blocks there are. A label out of range leaves it as is.
void numberLoadedBlocks(Model& m);

// The structure kept on the model after a search that found it itself, so that
// KXgetBlockStructure reports it: block count (linking block included), rows, columns.
void keepDecomposition(Model& m, const Decomposition& d);

// Branch-and-price of a model (`blocks`: -1 blocks from the row names, else the count
// asked for): true with the search's code in rc when it ran, false when the model or its
// structure does not allow it and the ordinary integer search is to solve it.
bool tryBranchAndPrice(Model& m, int blocks, int& status, int& rc);

}  // namespace qorda

#endif
