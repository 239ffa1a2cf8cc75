# Files that the build makes from art. Each function adds the rule for OUTPUT; a target in the same folder
# must then depend on that file, or embed it.

# mirelop_pack_artwork(OUTPUT ART folder...)
#
# An artwork module of the folders' timelines and the drawings that they use.
function(mirelop_pack_artwork output)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ART")
    _mirelop_run_artpack(${output} "${arg_ART}" "" "")
endfunction()

# mirelop_render_picture(OUTPUT SVG file [SCALE n])
# mirelop_render_picture(OUTPUT SYMBOL name ART folder... [SCALE n])
#
# A PNG, or a JPEG if OUTPUT ends in .jpg.
function(mirelop_render_picture output)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SVG;SYMBOL;SCALE" "ART")
    foreach(option IN ITEMS SVG SYMBOL SCALE)
        if(DEFINED arg_${option})
            string(TOLOWER ${option} flag)
            list(APPEND options --${flag} ${arg_${option}})
        endif()
    endforeach()
    _mirelop_run_artpack(${output} "${arg_ART}" "${options}" "${arg_SVG}")
endfunction()

function(_mirelop_run_artpack output folders options inputs)
    foreach(folder IN LISTS folders)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.svg ${folder}/*.timeline)
        list(APPEND inputs ${files})
        list(APPEND options --art ${folder})
    endforeach()
    cmake_path(GET output PARENT_PATH parent)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${parent}
        COMMAND artpack ${output} ${options}
        DEPENDS artpack ${inputs}
        VERBATIM)
endfunction()
