# LUMIVOR_SANITIZE builds everything with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, and any finding ends the program. LUMIVOR_FUZZ (clang only) adds libFuzzer's
# coverage to every library so that the fuzz target can steer by it.
option(LUMIVOR_SANITIZE "Build with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer" OFF)
option(LUMIVOR_FUZZ "Also build the libFuzzer target (needs clang and LUMIVOR_SANITIZE)" OFF)

if(LUMIVOR_SANITIZE)
  set(sanitizers address,undefined,float-divide-by-zero)
  add_compile_options(-fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${sanitizers})
endif()

if(LUMIVOR_FUZZ)
  if(NOT LUMIVOR_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LUMIVOR_FUZZ needs clang and LUMIVOR_SANITIZE")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link
                      -fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/tests/fuzz/coverage-ignorelist.txt)
endif()
