// The model text store: the model source as typed, kept as lines in two Workspace
// blocks, with the routines that fill, change, copy and test it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/types.h"
#include "core/modeltext_state.h"

namespace zolma {

inline constexpr int kPasswordCapacity = 56;
// The store holds fewer characters than this.
inline constexpr std::int64_t kLargestCountForText = 2147483640 / 2;

// Reads model lines up to a line END (MODEL, EXT, MIN, MAX, INT ... HMODEL, HEXT).
// append 0: a new model, 1: append; kind 0 plain, 1 scrambled, 2 enciphered;
// flags bit 0: store only the typed command line.
void getmod_(int append, Workspace& ws, EnvState& st, int kind, int passwordCapacity,
             int rowSyntax, int flags, char* password, int& passwordLength);
// Deletes lines first..last (cut to the model).
void deline_(Workspace& ws, EnvState& st, int first, int last);
// Replaces the model with a text of lines separated by carriage returns, ended by
// a NUL or by its length.
void loadmodel_(Workspace& ws, EnvState& st, const char* text, std::int64_t length);
// same := -1 when the text equals the stored model, line breaks included.
void mcomp_(Workspace& ws, EnvState& st, const char* text, std::int64_t length, int& same);
// Takes a copy of the model text; compare_ is -1 when the model equals the copy.
void savmod_(Workspace& ws, EnvState& st, ModelTextCopy& copy);
int compare_(Workspace& ws, EnvState& st, const ModelTextCopy& copy);
// -1 when there is no model; with flags bit 0 message 5 is reported then.
int modelisempty_(Workspace& ws, EnvState& st, int flags);
// Resets the compile and generation bookkeeping before a compile or solve.
void cinit_(Workspace& ws, EnvState& st, int& status);
// Releases the per-set member blocks.
void freesort_(Workspace& ws, EnvState& st);
// Asks whether a model in the older row syntax is to be compiled as such; -1 yes.
int markasqordamodel_(EnvState& st);

// Line k (1..count) of the stored model.
std::string modelLine(Workspace& ws, EnvState& st, int k);
// Stores a line after the last one: kStored, else the message number to report
// (0 no memory, 1 too many lines, 2 too many characters).
inline constexpr int kStored = -1;
int storeModelLine(Workspace& ws, EnvState& st, std::string_view text);
// Starts an empty model: releases the compiled model, makes the blocks anew.
// false (message 0 reported) when the blocks cannot be had.
bool startModel(Workspace& ws, EnvState& st);
// Room for `chars` characters and at least three free line-start entries.
bool reserveModelText(Workspace& ws, EnvState& st, std::int64_t chars);
// Entry k of the line starts; the characters (both stale after a block operation).
std::int32_t lineStart(Workspace& ws, EnvState& st, std::int64_t k);
void setLineStart(Workspace& ws, EnvState& st, std::int64_t k, std::int32_t position);
char* modelChars(Workspace& ws, EnvState& st);
// Cuts the blocks to what the lines use; false when a block operation failed.
bool trimModel(Workspace& ws, EnvState& st);

}  // namespace zolma
