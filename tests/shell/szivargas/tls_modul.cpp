// A loaded module with a thread-local block of its own: the C library makes
// the block, on the heap, the first time a thread uses it.
thread_local char tls_blokk[16];

extern "C" void* TlsBlokk() { return tls_blokk; }
