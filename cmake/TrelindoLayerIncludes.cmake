# Every library gets an include root of its own in the build tree, holding only its own
# headers, so "layer/X.h" resolves only for code that links that layer and the link lines
# are the layering. The headers there are one-line forwarders to src/ rather than links:
# they need no symlink support, and diagnostics and debuggers still name the real files.
#
#   trelindo_layer_includes(<target> <dir under src> [HEADERS <file>...] [EXCLUDE <file>...])
#
# Without HEADERS the root exposes every *.h directly in src/<dir> (not its subfolders, which
# are libraries of their own); EXCLUDE leaves out headers that another library exposes.
function(trelindo_layer_includes target dir)
    cmake_parse_arguments(ARG "" "" "HEADERS;EXCLUDE" ${ARGN})
    set(source_dir ${PROJECT_SOURCE_DIR}/src/${dir})
    if(ARG_HEADERS)
        set(headers ${ARG_HEADERS})
    else()
        # CONFIGURE_DEPENDS: a new header reconfigures the build, so it gets its forwarder.
        file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*.h)
    endif()
    if(ARG_EXCLUDE)
        list(REMOVE_ITEM headers ${ARG_EXCLUDE})
    endif()

    set(root ${PROJECT_BINARY_DIR}/include/${target})
    set(forward_dir ${root}/${dir})
    # A removed or renamed header must stop resolving, not linger in the build tree.
    file(GLOB stale RELATIVE ${forward_dir} ${forward_dir}/*.h)
    if(headers)
        list(REMOVE_ITEM stale ${headers})
    endif()
    foreach(header IN LISTS stale)
        file(REMOVE ${forward_dir}/${header})
    endforeach()
    foreach(header IN LISTS headers)
        if(NOT EXISTS ${source_dir}/${header})
            message(FATAL_ERROR "${target}: no header src/${dir}/${header}")
        endif()
        # CONFIGURE rewrites only on change, so a reconfigure does not rebuild everything.
        file(CONFIGURE OUTPUT ${forward_dir}/${header}
             CONTENT "#pragma once\n#include \"${source_dir}/${header}\"\n" @ONLY)
    endforeach()

    target_include_directories(${target} PUBLIC ${root})
endfunction()
