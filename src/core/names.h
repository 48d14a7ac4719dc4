// Name stores: the two hash functions, prime table sizes, adding and finding
// names in a hashed NameStore, plain fixed-width name tables, the lookup of a
// name across every store, and legal-name repair.
//
// Texts are counted: a routine reads exactly the characters it is told and
// never writes into a text it only looks up.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/types.h"

namespace zolma {

// Home entry 1..size of the text up to its first NUL (or its end).
void _HASH_FUNK_FC8(std::string_view text, std::int64_t size, std::int32_t& bucket);
// Home entry 1..size of a tuple of count integers.
void _HASH_FUNK_FI8(const std::int32_t* values, std::int64_t count, std::int64_t size,
                    std::int32_t& bucket);
// The smallest prime >= n (n itself for n <= 3).
void fprime_(std::int64_t n, std::int64_t& prime);

// Appends a name (no duplicate check); its number is the new nameCount.
// Status 0 done, 1 no memory (or the store would exceed the largest count).
void add_name_hash_(Workspace& ws, EnvState& st, BlockHandle& nameBlock, std::int32_t& nameCount,
                    std::int32_t& nameCapacity, std::string_view text, std::int32_t length,
                    BlockHandle& hashBlock, std::int32_t& hashSize, int& status);
// Rebuilds the hash table at the next size and re-enters every name.
void grow_hash_table_(Workspace& ws, EnvState& st, BlockHandle& hashBlock, std::int32_t& hashSize,
                      BlockHandle nameBlock, std::int32_t nameCount, int& status);
// result > 0: the name's number; < 0: minus the first empty entry met; 0: no
// table, or every entry probed.
void find_name_hash_(const Workspace& ws, const EnvState& st, BlockHandle nameBlock,
                     std::string_view text, std::int32_t length, BlockHandle hashBlock,
                     std::int32_t hashSize, std::int32_t& result);
// As find_name_hash_, counting only names numbered lowest..highest as equal.
void find_name_rng_hash_(const Workspace& ws, const EnvState& st, BlockHandle nameBlock,
                         std::string_view text, std::int32_t length, BlockHandle hashBlock,
                         std::int32_t hashSize, std::int32_t lowest, std::int32_t highest,
                         std::int32_t& result);

// Name k of a 64-character name block at base: write (blank-padded) and read.
// A length above 64 is cut to 64.
void putnam_(int unused, std::int32_t* base, std::int64_t k, std::string_view text,
             std::int32_t length);
void getnam_(const std::int32_t* base, std::int64_t k, std::span<char> text, std::int32_t& length);
// Entry k of a width-wide table in a plain character array / in a block.
void putnm2_(std::span<char> table, std::int64_t k, std::string_view text, std::int32_t length,
             std::int32_t width);
void getnam2_(const std::int32_t* base, std::int64_t k, std::int32_t width, std::span<char> text,
              std::int32_t& length);

// The store that holds the name: kind 1..11 and the number in that store (0, 0
// when none). The name ends at its first blank or NUL, at most 64 characters.
void fndnmm_(const Workspace& ws, const EnvState& st, std::string_view name, std::int32_t& kind,
             std::int32_t& number);
// Newest-first search of a width-wide table of count entries; count + 1 (or 1)
// when absent. Characters past the end of name count as blanks.
void ndxfn2_(std::string_view name, const char* table, std::int32_t count, std::int32_t width,
             std::int32_t& result);

// Makes the text a legal name in place; unchanged is -1 when nothing but
// leading blanks was removed. The text must hold at least length characters.
void fixaname_(std::span<char> text, std::int32_t& length, std::int32_t flags,
               std::int32_t& unchanged);
// fixaname_ over the first count names of a name block.
void fixanametable_(Workspace& ws, EnvState& st, BlockHandle nameBlock, std::int32_t count,
                    std::int32_t flags, std::int32_t& empty, std::int32_t& changed);
// Blanks the first NUL among the first length characters and everything after it.
void clntxt_(std::span<char> text, std::int32_t length);

// Length of the text without trailing blanks (and without anything after a NUL).
std::int32_t nameLength(std::string_view text);

}  // namespace zolma
