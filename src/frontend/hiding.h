// Model hiding: the enciphered model block written by SAVE and read by HMODEL
// and HEXT, the older scrambled block, and the HIDE dialogue.
#pragma once

#include "base/types.h"

namespace zolma {

// Writes the enciphered block of the whole model to the current output; status
// 0 written, 1 no memory, 2 model too short.
void blwfshsave_(Workspace& ws, EnvState& st, const char* password, int passwordLength,
                 int& status);
// Deciphers the block stored as lines first..count and replaces them by the model
// text; status 0, 1 no memory, 3 bad format, 4 the block's password differs from
// the one held (message 101 reported, the model as before the block).
// password: the held one, blank padded to 56; length 0 = none held, and then
// the block's password becomes the held one.
inline constexpr int kHidingPasswordMismatch = 4;
void blwfshdecrypt_(Workspace& ws, EnvState& st, int firstLine, char* password,
                    int& passwordLength, int& status);
// Unscrambles one line of the older block in place (line[0..length-1]); the
// length becomes length-2 (0 for a line shorter than 2). chain carries from
// line to line (0 before the first); key receives the line's key byte;
// lineNumber counts the scrambled lines from 1.
void ldkryp_(char* line, int& length, int& chain, int& key, int lineNumber);
// HIDE: asks for the password and hides or unhides the model.
void hideModel(Workspace& ws, EnvState& st, char* password, int& passwordLength);

}  // namespace zolma
