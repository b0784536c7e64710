# The frame as its users build it (the plug-ins, the native tests, the frame's Wine tests).
# Sets KX_FRAME_PORTABLE_SOURCES, KX_FRAME_WIN_SOURCES and KX_FRAME_INCLUDE_DIRS.
#
# Script texts the plug-ins' C++ builds into its runs: the document query scripts
# (queries/*.jsx) and the pieces several runs share (pieces/*.jsx). The ExtendScript tests run them
# as they stand; here each becomes one raw literal of a header in the build tree.
set(KX_FRAME_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB KX_FRAME_PORTABLE_SOURCES CONFIGURE_DEPENDS ${KX_FRAME_DIR}/*.cpp)
list(FILTER KX_FRAME_PORTABLE_SOURCES EXCLUDE REGEX "_win\\.cpp$")
file(GLOB KX_FRAME_WIN_SOURCES CONFIGURE_DEPENDS ${KX_FRAME_DIR}/*_win.cpp)

# kx_script_header(<header> <namespace> <folder> <name>...): <folder>/<name>.jsx as
# kx::<namespace>::<name>, written only when it changed.
function(kx_script_header header space folder)
    set(text "// Generated from plugins/frame/${folder}/*.jsx; do not edit.\n#pragma once\n\n")
    string(APPEND text "namespace kx::${space} {\n")
    foreach(name ${ARGN})
        set(jsx ${KX_FRAME_DIR}/${folder}/${name}.jsx)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${jsx})
        file(READ ${jsx} script)
        string(APPEND text "inline constexpr char16_t ${name}[] = uR\"kxjsx(${script})kxjsx\";\n")
    endforeach()
    string(APPEND text "}  // namespace kx::${space}\n")
    set(out ${CMAKE_BINARY_DIR}/frame_generated/${header})
    set(old "")
    if(EXISTS ${out})
        file(READ ${out} old)
    endif()
    if(NOT "${old}" STREQUAL "${text}")
        file(WRITE ${out} "${text}")
    endif()
endfunction()
kx_script_header(query_scripts.h query_scripts queries paragraph_styles character_styles fonts pages pdf_presets)
kx_script_header(script_pieces.h script_pieces pieces file_paths)

# The reading and stroke collation table (its resource ids and chunks) is the contents plug-in's,
# shared with every plug-in that sorts by reading through collation_loader.h.
set(KX_COLLATION_DIR ${CMAKE_CURRENT_LIST_DIR}/../contents/collation)
set(KX_FRAME_INCLUDE_DIRS ${KX_FRAME_DIR} ${KX_FRAME_DIR}/res ${CMAKE_BINARY_DIR}/frame_generated ${KX_COLLATION_DIR})
