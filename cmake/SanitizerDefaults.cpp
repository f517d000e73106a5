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

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
