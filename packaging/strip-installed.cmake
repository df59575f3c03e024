# Run by CPack on the staged files before it packs them: strips the program as Debian's dh_strip
# does, taking the debugging symbols and the .comment and .note sections the package does not
# need.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        continue()
    endif()
    execute_process(COMMAND "${CPACK_DK_STRIP_PROGRAM}" --remove-section=.comment
                            --remove-section=.note --strip-unneeded "${file}"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "could not strip ${file}")
    endif()
endforeach()
