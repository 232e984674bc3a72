# Files a library carries as text, such as the runtime the code generator writes into every
# program: they stay real source files that tools check on their own, and the build turns each
# into a header holding it, made again whenever the file changes.
#
#   trelindo_embed_text(<target> <file under the current source folder> <C++ name>)
#
# The target's code then has `#include "embedded/<C++ name>.h"` and embedded::<C++ name>, a
# std::string_view with the file's bytes.
function(trelindo_embed_text target file name)
    set(root ${CMAKE_CURRENT_BINARY_DIR}/embedded_include)
    set(header ${root}/embedded/${name}.h)
    set(script ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake)
    add_custom_command(OUTPUT ${header}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/${file} -DOUTPUT=${header}
                -DNAME=${name} -P ${script}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${script}
        COMMENT "Embedding ${file}"
        VERBATIM)
    target_sources(${target} PRIVATE ${header})
    target_include_directories(${target} PRIVATE ${root})
endfunction()
