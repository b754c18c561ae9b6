# The user manuals Tallyvane_ENG.pdf and Tallyvane_GER.pdf, written from docs/manual/*.md
# by docs/manual/make_pdf.py (Debian's python3-markdown and weasyprint) straight into the
# programs' folder, so the manual button works in the build as in an installation, when
# TALLYVANE_BUILD_MANUALS is on (the default but in the Windows cross build, which
# scripts/windows/build-windows.sh builds with them).
#
# TALLYVANE_MANUALS   the built manuals (installed by cmake/Install.cmake)
set(TALLYVANE_MANUALS "")
if(TALLYVANE_BUILD_MANUALS)
    if(WIN32 AND NOT CMAKE_CROSSCOMPILING)
        # MSYS2's python (or another with markdown and weasyprint) on PATH.
        find_program(TALLYVANE_PYTHON NAMES python3 python REQUIRED)
    else()
        set(TALLYVANE_PYTHON /usr/bin/python3)
    endif()
    execute_process(COMMAND ${TALLYVANE_PYTHON} -c "import markdown, weasyprint"
                    RESULT_VARIABLE tallyvane_manual_tools OUTPUT_QUIET ERROR_QUIET)
    if(NOT tallyvane_manual_tools EQUAL 0)
        message(FATAL_ERROR "The manuals need Debian's python3-markdown and weasyprint "
                            "(scripts/install-deps.sh installs them); or configure with "
                            "-DTALLYVANE_BUILD_MANUALS=OFF")
    endif()
    set(manual_dir ${PROJECT_SOURCE_DIR}/docs/manual)
    file(GLOB manual_pictures CONFIGURE_DEPENDS ${manual_dir}/images/*.png)
    foreach(language ENG GER)
        set(pdf ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Tallyvane_${language}.pdf)
        add_custom_command(
            OUTPUT ${pdf}
            COMMAND ${TALLYVANE_PYTHON} ${manual_dir}/make_pdf.py
                    ${manual_dir}/Tallyvane_${language}.md ${manual_dir}/manual.css ${pdf}
                    --version ${PROJECT_VERSION}
            DEPENDS ${manual_dir}/Tallyvane_${language}.md ${manual_dir}/manual.css
                    ${manual_dir}/make_pdf.py ${manual_pictures}
                    ${PROJECT_SOURCE_DIR}/src/gui/resources/pictures/app.svg
            COMMENT "Writing the manual Tallyvane_${language}.pdf"
            VERBATIM)
        list(APPEND TALLYVANE_MANUALS ${pdf})
    endforeach()
    add_custom_target(manuals ALL DEPENDS ${TALLYVANE_MANUALS})
endif()
