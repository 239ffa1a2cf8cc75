# mirelop_embed(TARGET FUNCTION ns::name BASE dir FILES file... [BASE dir FILES file...]...)
#
# Puts the files into TARGET and defines `platform::EmbeddedFiles ns::name()`, which lists each under its
# path relative to the BASE before it.
function(mirelop_embed target keyword function)
    string(REGEX MATCH "^(.*)::([^:]+)$" _ ${function})
    set(namespace ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})

    set(index 0)
    foreach(argument IN LISTS ARGN)
        if(argument MATCHES "^(BASE|FILES)$")
            set(reading ${argument})
        elseif(reading STREQUAL "BASE")
            set(base ${argument})
        else()
            file(RELATIVE_PATH path ${base} ${argument})
            set(label ${name}${index})
            string(APPEND data
                "asm(R\"(.pushsection .rodata\n${label}: .incbin \"${argument}\"\n${label}End: .popsection)\");\n"
                "extern \"C\" [[gnu::visibility(\"hidden\")]] const char ${label}[], ${label}End[];\n")
            string(APPEND rows "        {\"${path}\", {${label}, ${label}End}},\n")
            list(APPEND files ${argument})
            math(EXPR index "${index} + 1")
        endif()
    endforeach()

    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
#include <array>

#include "platform/runtime/EmbeddedFile.h"

@data@
namespace @namespace@ {
platform::EmbeddedFiles @name@() {
    static const std::array<platform::EmbeddedFile, @index@> files{{
@rows@    }};
    return files;
}
}
]])
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${files}")
    target_sources(${target} PRIVATE ${source})
endfunction()
