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
