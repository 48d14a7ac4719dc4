// What the output-operation files share: the operation being run, its words and
// the failure it ends with.
#pragma once

#include <cstdint>
#include <string>

#include "base/types.h"

namespace zolma {

struct OutopRun {
  Workspace& ws;
  EnvState& st;
  std::int32_t k = 0;          // operation number
  std::int64_t first = 0;      // its first and last op word
  std::int64_t last = 0;
  std::int32_t message = -1;   // the failure's message, -1 none
};

// Op word p (1-based) of the stream; 0 past the stream's words.
std::int32_t outopWord(const OutopRun& r, std::int64_t p);
// The text at op word p, one character per word up to a 0 word; p ends past the 0.
std::string outopText(const OutopRun& r, std::int64_t& p);
// Sets the failure's message and returns the status.
int outopFail(OutopRun& r, int status, std::int32_t message);
// The stream of a data file: the current output for an empty name; a file of
// the open-file table, or opened with openMode and entered in it. Status 0, 2
// the table is full, 16 it will not open (the name in the message's text 2).
int outopStream(OutopRun& r, const std::string& name, const char* openMode, StreamUnit& out);

// Writes the cells of the WriteList as text: texts as they are, numbers in
// "%.16g" form, no separators; pieces end at the items' own line feeds.
void outopWriteCells(OutopRun& r, StreamUnit out);

// A write list (word 3 = -2).
int outopWriteList(OutopRun& r);

}  // namespace zolma
