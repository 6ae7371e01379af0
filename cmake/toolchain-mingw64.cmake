# Cross build for 64-bit Windows with Debian's MinGW-w64 (the posix thread
# model, so that std::thread and std::mutex work): scripts/build-windows.
#
# Everything is linked with -static: the module DLL and the test programs then
# carry their C++ runtime and need nothing beside them but the system's DLLs
# (KERNEL32, USER32, msvcrt). The C runtime stays the system's msvcrt.dll for
# both deliverables, so the strings that cross the module boundary are
# allocated and freed on the same heap.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QLM_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QLM_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QLM_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QLM_MINGW_TRIPLET}-windres)
set(CMAKE_OBJDUMP ${QLM_MINGW_TRIPLET}-objdump CACHE FILEPATH "objdump of the cross tools")

set(CMAKE_FIND_ROOT_PATH /usr/${QLM_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")
# The release DLL that goes to the shops carries no symbol table.
set(CMAKE_SHARED_LINKER_FLAGS_RELEASE_INIT "-s")
