# How a folder becomes a target.

# Gives TARGET every source below the current folder, and lets it and whoever links it include them as
# "<folder>/...". Each folder is reached through an include directory of its own, so that including
# against the direction of the links does not compile.
function(mirelop_add_folder target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    # Beside a library, main.cpp is the program that is made from it.
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    endif()
    target_sources(${target} PRIVATE ${sources})

    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(root ${CMAKE_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Adds a code module, TARGET.module, from the sources given.
function(mirelop_add_module target)
    add_library(${target} MODULE ${ARGN})
    set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".module")
    target_link_libraries(${target} PRIVATE platform)
    if(NOT MIRELOP_SANITIZE)
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
endfunction()
