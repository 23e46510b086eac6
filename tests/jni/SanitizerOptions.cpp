// The Java VM handles its own SIGSEGV (null checks, safepoints) and keeps its allocations to the end, so
// AddressSanitizer must neither catch that signal nor report those blocks as leaks. Built into the suite itself,
// because a list of environment variables does not survive the test discovery of CMake.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }
