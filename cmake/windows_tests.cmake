# Tests that run under Wine. Each has a new prefix and a display of its own, with the add-in and the
# stand-ins registered, so they can run side by side. That costs about four seconds a test.

# The runner's own time limit comes first, since it must live to clean up.
set(wine_run ${CMAKE_COMMAND} -E env KELDRIN_BUILD=${PROJECT_BINARY_DIR}
    ${PROJECT_SOURCE_DIR}/scripts/wine-run --timeout 240)

# keldrin_windows_test(NAME [ONE_PROCESS] SOURCES file... DEPENDS target...): a GoogleTest program.
# Each case is a test of its own, unless the cases can do with ONE_PROCESS and one prefix.
function(keldrin_windows_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "ONE_PROCESS" "" "SOURCES;DEPENDS")
    add_executable(${name} ${arg_SOURCES})
    target_compile_options(${name} PRIVATE -O0)
    target_link_options(${name} PRIVATE -s)
    target_link_libraries(${name} PRIVATE windows_test_main ${arg_DEPENDS})
    add_dependencies(${name} com_servers)
    if(arg_ONE_PROCESS)
        add_test(NAME ${name} COMMAND ${wine_run} $<TARGET_FILE:${name}>)
    else()
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${wine_run}")
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300)
    endif()
endfunction()

# keldrin_script_test(FILE.vbs [ARG...]): a script, run in the project's source folder. Wine ends a
# script at an error without a sign, so it passes by printing PASSED last, and FAILED nowhere.
function(keldrin_script_test script)
    add_test(NAME ${script}
        COMMAND ${wine_run} ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${ARGN}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${script} PROPERTIES
        PASS_REGULAR_EXPRESSION "PASSED[\r\n]*$"
        FAIL_REGULAR_EXPRESSION "FAILED|Stopped after")
endfunction()
