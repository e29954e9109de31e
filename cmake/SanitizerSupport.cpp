// Linked into every program of the sanitizer build, so that the leak check reports our leaks and not our libraries'.

/// The GL driver keeps memory in its statics, which would count as lost if it were unloaded before the check.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// libsndfile drops the Vorbis header of a damaged Ogg file, and SDL leaves D-Bus an allocation when there is no bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:vorbis_info_init\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The leak check walks the thread storage that loaded libraries (the GL driver among them) take on demand, and with
/// this C library it misreads an entry and crashes when the process's memory happens to lie a certain way: the length
/// of the program's path is enough to decide it. Without following that storage, such a program runs and is checked.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
