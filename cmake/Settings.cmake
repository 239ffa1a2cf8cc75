# Compiler and linker settings for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# The program, its modules and its files lie in one folder, which works wherever it is copied.
set(MIRELOP_APP_DIR ${CMAKE_BINARY_DIR}/app)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${MIRELOP_APP_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${MIRELOP_APP_DIR})
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(MIRELOP_INSTALL_DIR lib/mirelop)
set(CMAKE_INSTALL_RPATH $ORIGIN)

# Contraction is off so that a level plays out alike at every optimisation level and on every processor.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -ffp-contract=off)
if(MIRELOP_STRICT)
    add_compile_options(-Werror)
endif()

# One unique symbol is enough for dlclose to keep a module loaded, statics and all. Clang has no such
# symbols and refuses the flag, so the lint reads the compile commands without it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fno-gnu-unique)
endif()

if(MIRELOP_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(MIRELOP_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_package(PkgConfig REQUIRED)
