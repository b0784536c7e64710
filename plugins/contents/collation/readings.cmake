# The word readings, made when the tree is configured (included by frame.cmake, so every tree that
# builds the frame has them): make_readings.js writes rd_01.jsx ... , rd.rc, dd_check.jsx,
# THIRD-PARTY-NOTICES.txt and report.txt into KX_READINGS_DIR, from the npm packages pinyin and
# pinyin-pro (package.json), Unihan and the table's files; and the syllables a reading list may
# use become reading_syllables.h there.
# Changing any input configures the tree again.
set(KX_READINGS_DIR ${CMAKE_BINARY_DIR}/readings)
get_property(kx_readings_made GLOBAL PROPERTY KX_READINGS_MADE)
if(NOT kx_readings_made)
    set_property(GLOBAL PROPERTY KX_READINGS_MADE TRUE)
    find_program(KX_NODE node REQUIRED)
    file(GLOB kx_readings_inputs ${KX_COLLATION_DIR}/*.js ${KX_COLLATION_DIR}/*.jsx ${KX_COLLATION_DIR}/*.txt
                                 ${KX_COLLATION_DIR}/readings.tsv)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${kx_readings_inputs}
                 ${CMAKE_SOURCE_DIR}/package-lock.json)
    execute_process(COMMAND ${KX_NODE} ${KX_COLLATION_DIR}/make_readings.js --out ${KX_READINGS_DIR}
                    RESULT_VARIABLE kx_result OUTPUT_VARIABLE kx_report ERROR_VARIABLE kx_error
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT kx_result EQUAL 0)
        message(FATAL_ERROR "Word readings could not be made (is tools/setup.sh done?): ${kx_error}")
    endif()
    message(STATUS "Word readings: ${kx_report}")

    file(STRINGS ${KX_COLLATION_DIR}/syllables.txt kx_syllables REGEX "^[^#]" ENCODING UTF-8)
    list(JOIN kx_syllables " " kx_syllables)
    set(kx_header "// Generated from plugins/contents/collation/syllables.txt; do not edit.\n#pragma once\n\n")
    string(APPEND kx_header "namespace kx::contents {\n// The syllables a reading may use, in table order, separated by spaces.\n")
    string(APPEND kx_header "inline constexpr char16_t kReadingSyllables[] = u\"${kx_syllables}\";\n}  // namespace kx::contents\n")
    kx_write_if_changed(${KX_READINGS_DIR}/reading_syllables.h "${kx_header}")
endif()
