// Linked into every program of a sanitized build, so that it behaves the same however it is started.
extern "C" {

// The graphics driver is unloaded before the leak check, which then takes the driver's globals for leaks.
int dlclose(void*) {
    return 0;
}

// Third parties only.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n"
           "leak:libfontconfig\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The runtime guesses the bounds of a library's thread-local block from the bytes before it, and now and then guesses a
// range that crashes the leak check.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
