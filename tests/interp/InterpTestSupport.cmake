# The recording host and the chart description of the interpreter's tests, which the fuzz
# targets run with too; included from both, defined once.
include_guard(GLOBAL)
include(${PROJECT_SOURCE_DIR}/tests/support/ChartBuilder.cmake)
add_library(trelindo_interp_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/InterpTestSupport.cpp)
target_include_directories(trelindo_interp_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(trelindo_interp_test_support PUBLIC trelindo_interp
    PRIVATE trelindo_chart_builder trelindo_warnings)
