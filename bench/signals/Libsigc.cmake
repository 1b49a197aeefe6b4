# libsigc++ 3, measured beside the signal bus. The benchmarks alone link it.
pkg_check_modules(SIGC REQUIRED IMPORTED_TARGET sigc++-3.0)
target_link_libraries(corvane_bench PRIVATE PkgConfig::SIGC)
