// The message printer's inner parts: the lines of a catalogue entry with their
// conditions, values and tails, and the tails themselves.
#pragma once

#include <string_view>

#include "base/types.h"

namespace zolma {

// One output pass of one message: where its lines go.
struct MessagePass {
  Workspace* ws;  // null: names print empty and the source line is left out
  EnvState& st;
  int number;
  StreamUnit out;
};

// Prints every line of an entry's text (notation of message_catalogue.h).
void printMessageLines(const MessagePass& pass, std::string_view text);
// The tails: the model line of a generation error, and the solver library's
// own text for the error code I1.
void printSourceLineTail(const MessagePass& pass);
void printLibraryTextTail(const MessagePass& pass);

}  // namespace zolma
