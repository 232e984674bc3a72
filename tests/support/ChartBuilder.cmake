# The one chart builder of the tests (ChartBuilder.h), which the fuzz targets build with too;
# included wherever it is linked, defined once.
include_guard(GLOBAL)
add_library(trelindo_chart_builder STATIC ${CMAKE_CURRENT_LIST_DIR}/ChartBuilder.cpp)
target_include_directories(trelindo_chart_builder PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(trelindo_chart_builder PUBLIC trelindo_core PRIVATE trelindo_warnings)
