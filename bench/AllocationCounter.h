#pragma once
// Counts every heap allocation the benchmark program makes, whoever asks:
// malloc, calloc, realloc and the aligned family are replaced in the
// executable, so operator new (plain and aligned), SQLite, Box2D, SDL and
// FreeType all pass through the one counter. Linked into every benchmark.

namespace bench {
// Allocations since the program started.
long allocations();
}  // namespace bench
