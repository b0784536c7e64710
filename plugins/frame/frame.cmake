# The frame as its users build it (the plug-ins, the native tests, the frame's Wine tests).
# Sets KX_FRAME_PORTABLE_SOURCES, KX_FRAME_WIN_SOURCES and KX_FRAME_INCLUDE_DIRS.
#
# The document query scripts live in queries/*.jsx, which the ExtendScript tests run as they
# stand; here they become query_scripts.h, one raw literal each, in the build tree.
set(KX_FRAME_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB KX_FRAME_PORTABLE_SOURCES CONFIGURE_DEPENDS ${KX_FRAME_DIR}/*.cpp)
list(FILTER KX_FRAME_PORTABLE_SOURCES EXCLUDE REGEX "_win\\.cpp$")
file(GLOB KX_FRAME_WIN_SOURCES CONFIGURE_DEPENDS ${KX_FRAME_DIR}/*_win.cpp)

set(kx_query_header "// Generated from plugins/frame/queries/*.jsx; do not edit.\n#pragma once\n\n")
string(APPEND kx_query_header "namespace kx::query_scripts {\n")
foreach(name paragraph_styles character_styles fonts pages pdf_presets)
    set(jsx ${KX_FRAME_DIR}/queries/${name}.jsx)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${jsx})
    file(READ ${jsx} kx_script)
    string(APPEND kx_query_header "inline constexpr char16_t ${name}[] = uR\"kxjsx(${kx_script})kxjsx\";\n")
endforeach()
string(APPEND kx_query_header "}  // namespace kx::query_scripts\n")
set(kx_query_file ${CMAKE_BINARY_DIR}/frame_generated/query_scripts.h)
set(kx_query_old "")
if(EXISTS ${kx_query_file})
    file(READ ${kx_query_file} kx_query_old)
endif()
if(NOT "${kx_query_old}" STREQUAL "${kx_query_header}")
    file(WRITE ${kx_query_file} "${kx_query_header}")
endif()

# The reading and stroke collation table (its resource ids and chunks) is the contents plug-in's,
# shared with every plug-in that sorts by reading through collation_loader.h.
set(KX_COLLATION_DIR ${CMAKE_CURRENT_LIST_DIR}/../contents/collation)
include(${KX_COLLATION_DIR}/readings.cmake)
set(KX_FRAME_INCLUDE_DIRS ${KX_FRAME_DIR} ${KX_FRAME_DIR}/res ${CMAKE_BINARY_DIR}/frame_generated ${KX_COLLATION_DIR}
    ${KX_READINGS_DIR})
