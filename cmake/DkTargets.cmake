# How the program's libraries are made. Each folder of code is one library, and a library sees
# the headers of its own folder and of the libraries it links, and no others: its folder is
# reached through a tree of links in the build folder that holds that folder alone, so an
# include of a folder the library does not link (the core reaching into the windows) fails to
# compile.

# Warnings and sanitizers, for every library and executable of the project.
add_library(dk_build_flags INTERFACE)
target_compile_options(dk_build_flags INTERFACE -Wall -Wextra -Wpedantic)
if(DK_SANITIZE)
    target_compile_options(dk_build_flags INTERFACE -fsanitize=address,undefined
        -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(dk_build_flags INTERFACE -fsanitize=address,undefined)
endif()
# The release build gets the hardening a Debian package is expected to have: a position-
# independent executable, stack protection, checked string and memory functions and a
# read-only, fully bound relocation table. The sanitizer builds have checks of their own.
option(DK_HARDEN "Build with stack protection, fortified functions, PIE and full RELRO" ON)
if(DK_HARDEN AND NOT DK_SANITIZE AND NOT DK_FUZZ)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    target_compile_options(dk_build_flags INTERFACE -fstack-protector-strong
        -fstack-clash-protection -Wformat -Werror=format-security
        "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
        target_compile_options(dk_build_flags INTERFACE -fcf-protection)
    endif()
    target_link_options(dk_build_flags INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()
if(DK_FUZZ)
    # Everything the target reaches is instrumented for coverage; only the target links the
    # fuzzer's main.
    target_compile_options(dk_build_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined
        -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(dk_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# dk_add_library(NAME FOLDER SOURCES ... [LINKS ...]): a static library of the sources of
# FOLDER (a path below the project's top, such as ui/windows), which includes its headers as
# "FOLDER/name.h" and passes that on to whoever links it.
function(dk_add_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;LINKS")
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${arg_LINKS} PRIVATE dk_build_flags)
endfunction()
