# cmake -DFROM=<folder> -DTO=<folder> -P SyncFolder.cmake
#
# Makes TO equal to FROM without touching the files that already are.

file(GLOB_RECURSE wanted RELATIVE ${FROM} ${FROM}/*)
foreach(file IN LISTS wanted)
    get_filename_component(folder ${TO}/${file} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${FROM}/${file} ${TO}/${file} ONLY_IF_DIFFERENT)
endforeach()

file(GLOB_RECURSE stale RELATIVE ${TO} ${TO}/*)
list(REMOVE_ITEM stale ${wanted})
foreach(file IN LISTS stale)
    file(REMOVE ${TO}/${file})
endforeach()
