// The sanitizer runtime's defaults, built into every sanitized executable
// (the game, the tests and the benchmarks, and so the games the tests start),
// so that each carries them without any environment.
#ifdef ZV_SANITIZE
// What Mesa and SDL keep for the life of the process is theirs, not a leak of
// the game's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libGLX_mesa\n"
           "leak:libglapi\n"
           "leak:libdbus\n"
           "leak:libX11\n"
           "leak:libfontconfig\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// The runtime guesses how long a dynamically allocated thread-local block is
// by reading the 16 bytes before it as a header of the C library's, whenever
// the block starts 16 bytes into a page. Here those blocks come from ASan's
// own heap (libLLVM's, which Mesa loads, for one), so the guess reads a chunk
// header of ASan's as a range, and the leak scan at exit dies on it in the
// processes whose block happens to land there. Without the guess the blocks
// are still scanned: they hang off each thread's TLS vector like any chunk.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
