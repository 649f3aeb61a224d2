// Default settings of the sanitizers, linked into every executable of a
// BRUMELLE_SANITIZE build, so that a test run directly behaves as under CTest.
// ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS in the environment still win.

// Any undefined behaviour stops the program with its stack.
extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

extern "C" const char* __asan_default_options()
{
    return "detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1";
}

// Leaks of system libraries, not of the program: Qt's offscreen platform
// plugin (the platform of the tests) never frees its screen objects, and
// libdbus keeps a buffer until the process ends. Every other leak is reported.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:libdbus-1.so\n";
}
