# Warnings for the project's own targets: tallyvane_warnings(<target>)
#
# TALLYVANE_WERROR turns them into errors. The test build (the dev preset) has it on, so
# a warning stops it; the release, bench and Windows builds leave it off.
option(TALLYVANE_WERROR "Treat the warnings of the project's own targets as errors" OFF)

function(tallyvane_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4)
        if(TALLYVANE_WERROR)
            target_compile_options(${target} PRIVATE /WX)
        endif()
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
        if(TALLYVANE_WERROR)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
endfunction()
