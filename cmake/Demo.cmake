# The demo installation in demo/: a registry file that points the program at it.
#
# TALLYVANE_DEMO_DIR        the demo folder (absolute)
# TALLYVANE_DEMO_REGISTRY   the registry file written into the build folder; scripts/run.sh
#                           passes it to the program through TALLYVANE_REGISTRY. It is not
#                           put beside the executables, so the program's other registry
#                           sources keep working when the variable is not set.
set(TALLYVANE_DEMO_DIR ${PROJECT_SOURCE_DIR}/demo)
set(TALLYVANE_DEMO_REGISTRY ${PROJECT_BINARY_DIR}/demo/registry.reg)

# Inside a quoted registry string a backslash and a double quote are escaped.
string(REPLACE "\\" "\\\\" TALLYVANE_DEMO_DIR_REG "${TALLYVANE_DEMO_DIR}")
string(REPLACE "\"" "\\\"" TALLYVANE_DEMO_DIR_REG "${TALLYVANE_DEMO_DIR_REG}")
configure_file(${TALLYVANE_DEMO_DIR}/registry.reg.in ${TALLYVANE_DEMO_REGISTRY} @ONLY
               NEWLINE_STYLE CRLF)
