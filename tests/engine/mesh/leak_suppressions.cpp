// The GL driver keeps a few allocations until the process ends; they are its own, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\n"; }
