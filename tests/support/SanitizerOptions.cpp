// AddressSanitizer guesses the bounds of a loaded library's thread-local storage from its address. For the GL driver
// the guess is wrong in some layouts of the heap, and the leak check at exit then crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
