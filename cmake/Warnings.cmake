option(ZENTRIK_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

# Applied to our own targets only, so that third-party headers do not trip the build.
function(zentrik_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(ZENTRIK_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
