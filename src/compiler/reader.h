// Model text reader: the character source that feeds the ModelTextWindow from the
// stored model text and from the files it includes with "@FILE(", and the small
// character scanners that the tokenizer and the front end run over buffers.
//
// The source removes comments ("!" up to the next ";"), turns line ends into
// blanks and plants a line marker (NUL, the line number in 4 bytes, NUL) in front
// of every model line that has characters. An include file is read up to its end
// or up to a "~", where it is suspended; the next "@FILE(" of the same file goes
// on after the "~". Text positions count the stored model's characters from 1;
// the position read last is st.comp.window.textPosition.
//
// Buffers are addressed 1-based: position i is buffer[i - 1]. A line flag of 0 or
// more copies a marker's line number into the window's current line; below 0
// skips markers without copying. A comment character ' ' turns comments off.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Include failures, reported by the compilers as compile errors 36..39.
inline constexpr int kIncludeBadName = 1;   // no closing quote or ")", or a name too long
inline constexpr int kIncludeNoEntry = 2;   // no free open-file entry, or no memory for a "~"
inline constexpr int kIncludeNoOpen = 3;    // the file cannot be opened for reading
inline constexpr int kIncludeReadError = 4; // a read error in the file

// False, after message 3 with the start of the line, when a line of the stored model
// was refused as too long while it was entered: characters are missing from the model
// and it is not compiled.
bool modelTextComplete(Workspace& ws, EnvState& st);

// Readies the window for a new compilation (position 1, end 0, nothing pending,
// text position 0, line counter 0).
void startModelText(EnvState& st);
// The last character index of the stored model text (0 without a model).
std::int64_t modelTextEnd(Workspace& ws, EnvState& st);
// True when the window is due for a refill: few characters unread and more to come.
bool windowNeedsRefill(Workspace& ws, EnvState& st);
// True when nothing but blanks and line markers is left unread in the window.
bool windowSpent(EnvState& st);

// Refills the window; status 0 or an include failure.
void filbuf_(Workspace& ws, EnvState& st, int& status);
// Next character of the combined stream. more: pending characters that follow;
// atEnd: -1 when the model text is exhausted; status 0 or an include failure.
void getkf2_(Workspace& ws, EnvState& st, char comment, int& more, char& character, int& atEnd,
             int& status);
// Refills when needed, then moves the window position to the next blank (status
// 0) or leaves it and gives status 1 when no blank follows.
void getblank_(Workspace& ws, EnvState& st, int lineFlag, int& status);

// The next non-blank character of a buffer (a blank past the end, the position
// then end + 1); markers always set the current line.
void getkx2_(EnvState& st, char comment, const char* buffer, int& position, int end,
             char& character);
// The next character of the stored model text, tracking quotes; blanks skipped,
// or returned when keepBlanks is nonzero; comments skipped only outside quotes and
// never in row-syntax mode.
void getkx3_(EnvState& st, char comment, char& quote, const char* text, std::int64_t& position,
             std::int64_t end, int keepBlanks, char& character);
// The next raw character of a buffer; a marker's NUL is returned; NUL past the end.
void getkx4_(EnvState& st, const char* buffer, int& position, int end, int lineFlag,
             char& character);
// The next non-blank character of one include line; a comment without ";" in the
// line sets inComment and a later call skips on until its ";".
void getkx5_(EnvState& st, char comment, const char* buffer, int& position, int end,
             int lineFlag, int& inComment, char& character);
// Moves the position to the next blank of a buffer: result 0, or 1 when none.
void getkxb_(EnvState& st, char comment, const char* buffer, int& position, int end,
             int lineFlag, int& result);

}  // namespace zolma
