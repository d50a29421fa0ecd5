// Address-sanitizer settings of the libFuzzer binaries. Each input brings the editor's state back
// to its start and the data-file target makes bank texts of thousands of records, which frees and
// makes many blocks; with the default settings most of an execution went to filling new blocks and
// recycling a 256 MB quarantine. A 32 MB quarantine still holds every block freed within one input, so a use after
// free inside an input is still caught; unfilled new blocks are what the release build gives too.
// A setting given in ASAN_OPTIONS still wins.

extern "C" const char* __asan_default_options() { return "max_malloc_fill_size=0:quarantine_size_mb=32"; }
