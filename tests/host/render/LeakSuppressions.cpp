// Mesa's software rasteriser keeps or drops some of its own allocations (shader variants,
// per-context state) in ways the leak checker reports; they are the driver's, not ours. The
// checker asks the program for these patterns; a build without it never calls this.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n";
}
