# Writes a header that holds one file byte for byte as a std::string_view:
#
#   cmake -DINPUT=<file> -DOUTPUT=<header> -DNAME=<C++ name> -P EmbedText.cmake
#
# Every byte goes in as a hex escape, so no text in the file can end the literal early and its
# UTF-8 and line ends stay exactly as they are.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")

set(literal "")
set(at 0)
while(at LESS digits)
    string(SUBSTRING "${hex}" ${at} 64 chunk)
    string(REGEX REPLACE "(..)" "\\\\x\\1" chunk "${chunk}")
    string(APPEND literal "\n    \"${chunk}\"")
    math(EXPR at "${at} + 64")
endwhile()
if(size EQUAL 0)
    set(literal " \"\"")
endif()

get_filename_component(source "${INPUT}" NAME)
# CONFIGURE rewrites only on change, so what includes the header rebuilds only when the file does.
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "// Made by cmake/EmbedText.cmake from ${source}: change that file instead.
#pragma once

#include <string_view>

namespace embedded {
inline constexpr std::string_view ${NAME}(${literal},
    ${size});
} // namespace embedded
" @ONLY)
