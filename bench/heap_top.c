/* A development tool (not built with the project): which allocations raise the highest
 * address of the program's heap, with where they were made. zolma's heap is never given
 * back and its first 32 MB are in 2 MB pages, so a run's peak resident memory follows the
 * highest heap address it ever used, not the most memory it held at once (massif's peak):
 * a block placed above a hole, or grown by doubling, sets the peak as much as a live one.
 *
 *   gcc -O1 -shared -fPIC -o /tmp/heap_top.so bench/heap_top.c -ldl
 *   LD_PRELOAD=/tmp/heap_top.so build/src/zolma < session.in > /dev/null 2> top.log
 *
 * Each line "TOP <MB> <call> <bytes> at <MB>" is a block of 64 KB or more whose end
 * passed the highest heap address seen so far (MB counted from the first block), or a
 * smaller one that moved it by 256 KB; eight frames follow (library and offset: give an
 * offset to addr2line -f -C -e <library>). Blocks of mappings of their own (above the
 * allocator's mapping threshold) are not counted. */
#define _GNU_SOURCE
#include <execinfo.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

extern void* __libc_malloc(size_t);
extern void* __libc_realloc(void*, size_t);
extern void* __libc_calloc(size_t, size_t);

static uintptr_t first = 0, top = 0;
static __thread int inside = 0;

static void note(void* p, size_t n, const char* call) {
  if (!p || inside) return;
  const uintptr_t at = (uintptr_t)p;
  if (!first) first = at;
  /* Only the heap that grows from the first block: mappings lie far above it. */
  if (at < first || at - first > ((uintptr_t)1 << 32)) return;
  const uintptr_t end = at + n;
  if (end <= top || (n < (64u << 10) && end < top + (256u << 10))) return;
  inside = 1;
  top = end;
  void* frames[10];
  const int count = backtrace(frames, 10);
  char** names = backtrace_symbols(frames, count);
  fprintf(stderr, "TOP %8.2f %s %zu at %.2f\n", (top - first) / 1048576.0, call, n,
          (at - first) / 1048576.0);
  for (int k = 2; names && k < count; ++k) fprintf(stderr, "    %s\n", names[k]);
  free(names);
  inside = 0;
}

void* malloc(size_t n) {
  void* p = __libc_malloc(n);
  note(p, n, "malloc");
  return p;
}

void* calloc(size_t count, size_t size) {
  void* p = __libc_calloc(count, size);
  note(p, count * size, "calloc");
  return p;
}

void* realloc(void* old, size_t n) {
  void* p = __libc_realloc(old, n);
  note(p, n, "realloc");
  return p;
}
