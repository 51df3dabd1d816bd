# Precompiled headers (TAVO_PCH, on by default): the standard headers nearly every source
# includes, and the test framework's for the tests, are parsed once for the whole build instead of
# once a source. GCC takes a precompiled header only where it was made with the same -fPIC/-fPIE
# and debug settings (it warns and parses the headers anew elsewhere), so there are three: one for
# the libraries, one for the test programs and one for the other programs, each made by a target
# of its own that the others reuse. Qt's programs must be compiled -fPIC (Qt6::Core asks it of
# them): the test programs all are, so that the workbench's tests share the one test header, and a
# Qt benchmark takes the libraries' header. Other compilers (the fuzz build's clang) make one per
# target. TAVO_PCH=OFF builds without them, to check that a source includes what it uses.
option(TAVO_PCH "Precompile the common standard and test headers" ON)

set(TAVO_PCH_DIR ${CMAKE_SOURCE_DIR}/cmake/pch)
if(TAVO_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_library(tavo_pch_library OBJECT ${TAVO_PCH_DIR}/empty.cpp)
  target_precompile_headers(tavo_pch_library PRIVATE ${TAVO_PCH_DIR}/std.h)
  add_executable(tavo_pch_program ${TAVO_PCH_DIR}/empty_main.cpp)
  target_precompile_headers(tavo_pch_program PRIVATE ${TAVO_PCH_DIR}/std.h)
endif()

# Unity builds (TAVO_UNITY, on by default): the sources of a target are compiled a batch at a
# time (TAVO_UNITY_BATCH sources, 0: all of them at once), so the headers they share are read
# and their templates instantiated once a batch instead of once a source. A source in a batch
# keeps its file-private names in a namespace named after its file (frmDataStack_cpp); one that
# keeps them in an anonymous namespace is compiled on its own. TAVO_UNITY=OFF compiles each
# source on its own.
option(TAVO_UNITY "Compile the sources of a target in batches" ON)
set(TAVO_UNITY_BATCH 8 CACHE STRING "Sources a batch of a unity build (0: the whole target)")

# tavo_unity(<target>): compiles the target's sources in batches where TAVO_UNITY is on; a
# source that keeps its own names in an anonymous namespace is compiled on its own.
function(tavo_unity target)
  if(NOT TAVO_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TAVO_UNITY_BATCH})
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    file(STRINGS ${source} anonymous REGEX "^namespace {$")
    if(anonymous)
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# tavo_precompile(<target> LIBRARY|PROGRAM|TEST): gives the target the precompiled headers of
# its kind; a program compiled -fPIC takes LIBRARY's.
function(tavo_precompile target kind)
  if(NOT TAVO_PCH)
    return()
  endif()
  if(kind STREQUAL "TEST")
    if(NOT TARGET tavo_pch_test AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # Made here, where GTest has been found, with the test programs' own options.
      add_executable(tavo_pch_test ${TAVO_PCH_DIR}/empty_main.cpp)
      target_link_libraries(tavo_pch_test PRIVATE GTest::gtest GTest::gmock)
      target_compile_options(tavo_pch_test PRIVATE -Og -fPIC)
      target_precompile_headers(tavo_pch_test PRIVATE ${TAVO_PCH_DIR}/test.h)
    endif()
    set(holder tavo_pch_test)
    set(header ${TAVO_PCH_DIR}/test.h)
  elseif(kind STREQUAL "PROGRAM")
    set(holder tavo_pch_program)
    set(header ${TAVO_PCH_DIR}/std.h)
  else()
    set(holder tavo_pch_library)
    set(header ${TAVO_PCH_DIR}/std.h)
  endif()
  if(TARGET ${holder})
    target_precompile_headers(${target} REUSE_FROM ${holder})
  else()
    target_precompile_headers(${target} PRIVATE ${header})
  endif()
endfunction()

# tavo_library(<target> [UNITY] DEPS <targets...>)
# A static library of every .cpp in the calling folder and its subfolders; UNITY: compiled in
# batches (TAVO_UNITY).
function(tavo_library target)
  cmake_parse_arguments(ARG "UNITY" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  tavo_precompile(${target} LIBRARY)
  if(ARG_UNITY)
    tavo_unity(${target})
  endif()
  if(ARG_DEPS)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# tavo_test(<target> DIR <folder under tests/> DEPS <targets...>)
# One GoogleTest executable of every .cpp in tests/<folder>, registered with CTest
# test by test.
function(tavo_test target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  if(NOT TARGET tavo_test_main)
    # GoogleTest's main with the settings folder of a test process its own (tests/support/test_main.cpp).
    add_library(tavo_test_main STATIC ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp)
    target_link_libraries(tavo_test_main PUBLIC GTest::gtest)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock tavo_test_main)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  # Test sources are large bodies of assertions: -Og compiles them in about four fifths of the
  # time -O2 takes and keeps them debuggable; the code under test keeps its own optimisation.
  # -fPIC as Qt's programs need it, so that every test program takes the one test header.
  target_compile_options(${target} PRIVATE -Og -fPIC)
  tavo_precompile(${target} TEST)
  tavo_unity(${target})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The cases that check saved reports against LibreOffice share one Calc round per suite
  # within a process: they run as one CTest entry, so the round is made once, not once a case.
  set(calc_cases "*LibreOffice*:*Calc*:*Round*")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "-${calc_cases}"
    PROPERTIES ENVIRONMENT "TAVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  add_test(NAME ${target}.CalcRounds COMMAND ${target} --gtest_filter=${calc_cases})
  set_tests_properties(${target}.CalcRounds PROPERTIES ENVIRONMENT "TAVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# tavo_bench(<target> [PIC] SOURCES <files> DEPS <targets...>)
# PIC: compiled -fPIC, as a program linking Qt is.
function(tavo_bench target)
  cmake_parse_arguments(ARG "PIC" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  if(ARG_PIC)
    target_compile_options(${target} PRIVATE -fPIC)
    tavo_precompile(${target} LIBRARY)
  else()
    tavo_precompile(${target} PROGRAM)
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
