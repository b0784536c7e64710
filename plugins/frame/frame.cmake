# The frame as its users build it (the plug-ins, the native tests, the frame's Wine tests).
# Sets KX_FRAME_PORTABLE_SOURCES, KX_FRAME_WIN_SOURCES and KX_FRAME_INCLUDE_DIRS.
#
# Scripts kept as .jsx files, which the ExtendScript tests run and check as they stand, become
# raw literals in generated headers in the build tree: the document query scripts (queries/*.jsx,
# kx::query_scripts in query_scripts.h) and the pieces the plug-ins send ahead of their bodies
# (pieces/*.jsx, kx::script_pieces in script_pieces.h).
set(KX_FRAME_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB KX_FRAME_PORTABLE_SOURCES CONFIGURE_DEPENDS ${KX_FRAME_DIR}/*.cpp)
list(FILTER KX_FRAME_PORTABLE_SOURCES EXCLUDE REGEX "_win\\.cpp$")
file(GLOB KX_FRAME_WIN_SOURCES CONFIGURE_DEPENDS ${KX_FRAME_DIR}/*_win.cpp)

# kx_write_if_changed(FILE TEXT): a generated header written only when its text changed, so that
# what includes it is not rebuilt at every configure.
function(kx_write_if_changed file text)
    set(old "")
    if(EXISTS ${file})
        file(READ ${file} old)
    endif()
    if(NOT "${old}" STREQUAL "${text}")
        file(WRITE ${file} "${text}")
    endif()
endfunction()

# kx_embed_scripts(HEADER NAMESPACE FOLDER NAME...): FOLDER/NAME.jsx as kx::NAMESPACE::NAME.
function(kx_embed_scripts header namespace folder)
    set(text "// Generated from plugins/frame/${folder}/*.jsx; do not edit.\n#pragma once\n\n")
    string(APPEND text "namespace kx::${namespace} {\n")
    foreach(name ${ARGN})
        set(jsx ${KX_FRAME_DIR}/${folder}/${name}.jsx)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${jsx})
        file(READ ${jsx} script)
        string(APPEND text "inline constexpr char16_t ${name}[] = uR\"kxjsx(${script})kxjsx\";\n")
    endforeach()
    string(APPEND text "}  // namespace kx::${namespace}\n")
    kx_write_if_changed(${CMAKE_BINARY_DIR}/frame_generated/${header} "${text}")
endfunction()

kx_embed_scripts(query_scripts.h query_scripts queries paragraph_styles character_styles fonts pages pdf_presets)
kx_embed_scripts(script_pieces.h script_pieces pieces layout_page file_paths)

# The reading and stroke collation table (its resource ids and chunks) is the contents plug-in's,
# shared with every plug-in that sorts by reading through collation_loader.h.
set(KX_COLLATION_DIR ${CMAKE_CURRENT_LIST_DIR}/../contents/collation)
include(${KX_COLLATION_DIR}/readings.cmake)
set(KX_FRAME_INCLUDE_DIRS ${KX_FRAME_DIR} ${KX_FRAME_DIR}/res ${CMAKE_BINARY_DIR}/frame_generated ${KX_COLLATION_DIR}
    ${KX_READINGS_DIR})
