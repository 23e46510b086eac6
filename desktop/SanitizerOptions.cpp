// The in-process Java VM handles its own SIGSEGV and keeps its allocations to the end, so a sanitizer build
// of the program must neither catch that signal nor report those blocks. Release builds never call this.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }
