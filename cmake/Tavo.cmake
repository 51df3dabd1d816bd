# tavo_library(<target> DEPS <targets...>)
# A static library of every .cpp in the calling folder and its subfolders.
function(tavo_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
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
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  # Test sources are large bodies of assertions: -Og compiles them in about four fifths of the
  # time -O2 takes and keeps them debuggable; the code under test keeps its own optimisation.
  target_compile_options(${target} PRIVATE -Og)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The cases that check saved reports against LibreOffice share one Calc round per suite
  # within a process: they run as one CTest entry, so the round is made once, not once a case.
  set(calc_cases "*LibreOffice*:*Calc*:*Round*")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "-${calc_cases}"
    PROPERTIES ENVIRONMENT "TAVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  add_test(NAME ${target}.CalcRounds COMMAND ${target} --gtest_filter=${calc_cases})
  set_tests_properties(${target}.CalcRounds PROPERTIES ENVIRONMENT "TAVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# tavo_bench(<target> SOURCES <files> DEPS <targets...>)
function(tavo_bench target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
