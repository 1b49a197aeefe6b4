# cmake -DFROM=<folder> -DTO=<folder> -P SyncFolder.cmake
#
# Makes what FROM holds equal in TO without touching the files that already are. Only the files and folders at
# FROM's top are swept of stale files: TO may hold others' output beside them.

file(GLOB_RECURSE wanted RELATIVE ${FROM} ${FROM}/*)
foreach(file IN LISTS wanted)
    get_filename_component(folder ${TO}/${file} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${FROM}/${file} ${TO}/${file} ONLY_IF_DIFFERENT)
endforeach()

set(stale)
file(GLOB tops RELATIVE ${FROM} ${FROM}/*)
foreach(top IN LISTS tops)
    if(IS_DIRECTORY ${FROM}/${top})
        file(GLOB_RECURSE found RELATIVE ${TO} ${TO}/${top}/*)
        list(APPEND stale ${found})
    endif()
endforeach()
if(stale)
    list(REMOVE_ITEM stale ${wanted})
endif()
foreach(file IN LISTS stale)
    file(REMOVE ${TO}/${file})
endforeach()
