# The compiler settings of the project, and the functions that declare its targets.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

if(KELDRIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(KELDRIN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(WIN32)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX)
    add_link_options(-static)
    add_custom_target(com_servers)
endif()

# Goes before a build step that chatters when all is well.
set(quietly ${PROJECT_SOURCE_DIR}/scripts/lib/quietly)

add_library(keldrin_options INTERFACE)
# GCC 12 raises -Wrestrict and -Wmaybe-uninitialized on sound uses of std::string and std::variant.
target_compile_options(keldrin_options INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers>
    $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-restrict -Wno-maybe-uninitialized>)
target_include_directories(keldrin_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

# keldrin_library(NAME SOURCES file... DEPENDS target...): one folder's static library.
function(keldrin_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC keldrin_options ${arg_DEPENDS})
endfunction()

# keldrin_test(NAME SOURCES file... DEPENDS target...): a native GoogleTest program.
function(keldrin_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    add_executable(${name} ${arg_SOURCES})
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE test_support GTest::gmock_main ${arg_DEPENDS})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# keldrin_com_server(NAME SOURCES file... DEPENDS target...): NAME.dll in the build folder, with
# the four entry points of an in-process server under their plain names.
function(keldrin_com_server name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    add_library(${name} MODULE ${arg_SOURCES}
        ${PROJECT_SOURCE_DIR}/src/platform/windows/com_server.def)
    set_target_properties(${name} PROPERTIES
        PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    target_link_libraries(${name} PRIVATE keldrin_platform_windows ${arg_DEPENDS})
    target_link_options(${name} PRIVATE -s LINKER:--enable-stdcall-fixup)
    add_dependencies(com_servers ${name})
endfunction()
