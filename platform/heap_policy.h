#pragma once
// The C library's heap for the programs, which make and drop pictures of a few hundred
// kilobytes at a time (a symbol's pictures and their compressor's buffers, for every part a
// document draws the first time).

namespace qlt {

// Blocks under 4 MiB come from the heap, and freed memory is kept for the next block up to
// 8 MiB, instead of each block being mapped anew and its pages faulted in one by one (about
// 10 µs a page in a virtual machine). Called first thing in a program's main; the automation
// library leaves its host's heap as it is.
void KeepFreedHeapMemory();

}  // namespace qlt
