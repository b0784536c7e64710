# Artwork and sounds drawn at build time by tools/artwork (Pillow from Debian's python3-pil,
# which only the distribution's own interpreter sees).
find_program(KX_ARTWORK_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
execute_process(COMMAND ${KX_ARTWORK_PYTHON} -c "import PIL" RESULT_VARIABLE kx_pil_missing
                OUTPUT_QUIET ERROR_QUIET)
if(kx_pil_missing)
    message(FATAL_ERROR "${KX_ARTWORK_PYTHON} has no Pillow: install python3-pil (tools/setup.sh)")
endif()

get_filename_component(KX_ARTWORK_DIR ${CMAKE_CURRENT_LIST_DIR}/../tools/artwork ABSOLUTE)
file(GLOB KX_ARTWORK_SOURCES CONFIGURE_DEPENDS ${KX_ARTWORK_DIR}/*.py)

# kx_artwork(<set> <output .rc>): draws the set (host, contents, morvex or quellin) into
# <build>/artwork/<set> and writes an .rc fragment naming each file by its resource id, for
# the module's .rc to #include. Call it in the directory of the target that uses the fragment
# and add the fragment to that .rc's OBJECT_DEPENDS.
function(kx_artwork set out)
    set(dir ${CMAKE_BINARY_DIR}/artwork/${set})
    add_custom_command(OUTPUT ${out}
        COMMAND ${KX_ARTWORK_PYTHON} ${KX_ARTWORK_DIR}/generate.py ${set} ${dir} ${out}
                --sheet ${dir}/sheet.png
        DEPENDS ${KX_ARTWORK_SOURCES} VERBATIM)
endfunction()

# Every set complete, in the stated sizes and formats, and drawn the same on every run.
add_test(NAME artwork COMMAND ${KX_ARTWORK_PYTHON} ${KX_ARTWORK_DIR}/check_artwork.py)
