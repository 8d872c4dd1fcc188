#ifdef __SANITIZE_ADDRESS__

// The GL driver keeps a few tables for good, which look like leaks once it is unloaded and its pointers to them are
// gone. Leaving it loaded spares the leak check any suppression that could hide a leak of ours.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
