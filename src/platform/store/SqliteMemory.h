#pragma once

namespace bs {

// Gives SQLite its memory from lists of freed blocks kept per size, so the
// store's writes during play reuse the blocks earlier writes freed instead of
// going to the heap (this SQLite is built without lookaside memory). Must run
// before SQLite starts; true when SQLite took it.
bool installSqliteMemory();

}  // namespace bs
