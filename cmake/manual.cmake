# The typesetter's manual beside the program, one self-contained HTML page per language:
# manual.html (Simplified Chinese) and manual-en.html, made from docs/manual by
# tools/manual/make_html.py with Python-Markdown (Debian's python3-markdown, tools/setup.sh).
find_program(KX_MANUAL_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
execute_process(COMMAND ${KX_MANUAL_PYTHON} -c "import markdown" RESULT_VARIABLE kx_no_markdown OUTPUT_QUIET ERROR_QUIET)
if(kx_no_markdown)
    message(FATAL_ERROR "${KX_MANUAL_PYTHON} has no Markdown: install python3-markdown (tools/setup.sh)")
endif()
file(GLOB_RECURSE KX_MANUAL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/manual/*.md ${CMAKE_SOURCE_DIR}/docs/manual/*.png)
set(KX_MANUAL_PAGES)
foreach(language zh en)
    set(page ${KX_DIST}/manual.html)
    if(language STREQUAL "en")
        set(page ${KX_DIST}/manual-en.html)
    endif()
    add_custom_command(OUTPUT ${page}
        COMMAND ${KX_MANUAL_PYTHON} ${CMAKE_SOURCE_DIR}/tools/manual/make_html.py ${language} ${page}
        DEPENDS ${KX_MANUAL_SOURCES} ${CMAKE_SOURCE_DIR}/tools/manual/make_html.py VERBATIM)
    list(APPEND KX_MANUAL_PAGES ${page})
endforeach()
add_custom_target(manual ALL DEPENDS ${KX_MANUAL_PAGES})
