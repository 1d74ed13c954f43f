# Fails unless DLL exports just the four entry points, under their plain names, imports only
# libraries of Windows, and carries its three resources.
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)

string(REGEX MATCH "Name Pointer\\] Table(\n\t[^\n]*)*" exports "${dump}")
string(REGEX REPLACE "Name Pointer\\] Table|\n\t\\[ *[0-9]+\\]" "" exports "${exports}")
if(NOT exports STREQUAL " DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer")
    message(SEND_ERROR "Wrong exports:${exports}")
endif()

string(TOLOWER "${dump}" dump)
string(REGEX MATCHALL "dll name: [^\n]+" imports "${dump}")
set(system "advapi32|comctl32|gdi32|kernel32|msvcrt|ole32|oleaut32|shell32|user32")
list(FILTER imports EXCLUDE REGEX "^dll name: (${system})\\.dll$")
if(imports)
    message(SEND_ERROR "Imports that Windows may lack: ${imports}")
endif()

# The type library, the version and the manifest.
foreach(type "name: [^\n]*typelib" "id: 0x000010" "id: 0x000018")
    if(NOT dump MATCHES "\n[0-9a-f]+   entry: ${type}")
        message(SEND_ERROR "No resource of the type ${type}")
    endif()
endforeach()
