// Part of the sanitizer build only. The GL driver keeps some memory in its statics; if it were unloaded before the
// leak check at exit, that memory would be reported as lost.
extern "C" __attribute__((visibility("default"))) int dlclose(void* /*library*/) {
    return 0;
}
