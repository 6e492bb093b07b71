// Included first by every file that uses Highway, so that all of them build the same set of
// instruction sets: the dispatch tables of all files are indexed alike, and a debug build, which
// keeps one copy of the index function, would otherwise call an entry a file never built. The set
// takes in AVX-512 with the byte permutes of VBMI (Ice Lake and later).
#pragma once
#define HWY_WANT_AVX3_DL
