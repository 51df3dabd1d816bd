# The run chart end to end. The dialogs register themselves with the dispatcher from their own
# files, which nothing else references: link the family whole, as the add-in library does.
tavo_bench(bench_qcharts SOURCES bench_qcharts.cpp DEPS tavo_analyses_quality tavo_runner)
target_link_options(bench_qcharts PRIVATE -Wl,--whole-archive
                    $<TARGET_FILE:tavo_analyses_quality> -Wl,--no-whole-archive)
target_include_directories(bench_qcharts PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
