# Third-party libraries of the stand-ins, tests and benchmarks. The DLL uses none of them.

# A cross compiler must never see the system's include folder, so the header-only libraries are
# linked into a folder of their own.
set(headers ${PROJECT_BINARY_DIR}/third_party)
file(MAKE_DIRECTORY ${headers})
foreach(library fmt nlohmann rapidxml)
    file(CREATE_LINK /usr/include/${library} ${headers}/${library} SYMBOLIC)
endforeach()
add_library(header_libraries INTERFACE)
target_include_directories(header_libraries SYSTEM INTERFACE ${headers})
target_compile_definitions(header_libraries INTERFACE FMT_HEADER_ONLY)

if(WIN32)
    set(INSTALL_GTEST OFF)
    add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)
