// Keeps the library non-empty while the framework and game folders fill up.
extern "C" const char* pebbletonLibraryName() { return "pebbleton"; }
