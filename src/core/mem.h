// The Workspace block manager: blocks of the word array created, resized,
// released, compacted and cloned by handle; buffers on the C heap; the MEM report.
//
// Element counts n are rewritten: on success to the rounded count (a whole number
// of 8-byte units), on status 1 to the reduced count. Statuses of getblk_,
// setblk_ and cloneb_: 0 done, 1 only part of the request met (cloneb_: any
// failure), 2 no memory, 3 no free handle. A handle below 1 means "no block".
// Every change of the BlockTable runs under the table's one lock. Any block
// operation may move blocks: a base computed before it is stale afterwards.
// A resize or release of a handle that names no block throws InvariantError.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/types.h"

namespace zolma {

struct BlockTable;

// (Re)builds the block tables for ws (size ws.words, rounded down to even) with
// st.mem.handleCapacity handles, and clears the model's counts and handles.
// Leaves workspaceBase and handleCapacity as they are.
void intmem_(Workspace& ws, EnvState& st);

// Takes a free handle and allocates a block of n elements of the type (1..8).
void getblk_(Workspace& ws, EnvState& st, int type, std::int64_t& n, BlockHandle& handle,
             int& status);
void getblk_(Workspace& ws, EnvState& st, int type, std::int32_t& n, BlockHandle& handle,
             int& status);

// handle < 1 and n >= 1: creates; handle >= 1 and n >= 1: resizes keeping the
// contents; n < 1: releases (status 0).
void setblk_(Workspace& ws, EnvState& st, int type, std::int64_t& n, BlockHandle& handle,
             int& status);
void setblk_(Workspace& ws, EnvState& st, int type, std::int32_t& n, BlockHandle& handle,
             int& status);

// Releases the block; the handle variable becomes 0. A handle below 1 is ignored.
void rlsblk_(EnvState& st, BlockHandle& handle);

// Moves every block down so that all free words lie above the last block
// (nothing when the Workspace is already compact).
void cmpact_(Workspace& ws, EnvState& st);

// Hands the pages that lie wholly in free words (between blocks and above the last
// one) back to the system, which maps them afresh, zeroed, when next touched. Free
// words hold nothing a block may rely on, so no block sees a difference; the
// process stops counting pages a grown and since trimmed block once touched.
void releasefreepages_(Workspace& ws, EnvState& st);

// Makes dest a word-for-word copy of source (source < 1: status 0, nothing done).
// On failure dest is released and the status is 1.
void cloneb_(Workspace& ws, EnvState& st, BlockHandle source, BlockHandle& dest, int& status);

// n := 2n, or the largest count 2147483640 when 2n would exceed it.
void idoub_(std::int32_t& n);

// Copies count words from position from to position to (1-based); overlapping
// ranges are copied correctly in either direction.
void movblk_(Workspace& ws, EnvState& st, std::int64_t to, std::int64_t from, std::int64_t count);
// Copies the count words ending at fromLast to the words ending at toLast.
void movbdn_(Workspace& ws, std::int64_t toLast, std::int64_t fromLast, std::int64_t count);

// Buffers outside the Workspace, owned by their address variable (null = none).
// n is rounded up to a multiple of 32 elements; the buffer holds at least 8 bytes.
// Status 0 (n rounded) or 1 (n := 0; an existing buffer is kept as it was).
void setblkcm_(int type, std::int64_t& n, void*& address, int& status);
void setblkcm_(int type, std::int32_t& n, void*& address, int& status);
// Frees the buffer; the variable becomes null. Nothing for null.
void rlsblkcm_(void*& address);
// Allocates (address null) or reallocates the buffer to bytes: 0 done, 1 failed
// (the variable then keeps its old address).
int _FKXMALLOC(void*& address, std::int64_t bytes);
// Frees the buffer the variable holds; the variable becomes null.
void _FKXFREE(void*& address);

// Memory-status hook, called after every block operation; does nothing here.
void stsmem_(std::int64_t freeWords, std::int64_t workspaceWords);

// Prints the MEM report on the current output.
void mem_(EnvState& st);
// The ten lines of the MEM report (without the blank lines between groups),
// all arithmetic in 64 bits.
std::array<std::string, 10> memReportLines(const BlockTable& t);

}  // namespace zolma
