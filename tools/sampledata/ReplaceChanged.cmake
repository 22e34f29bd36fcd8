# Moves each file of the freshly written tree FROM into the tree TO where it is new or differs, and
# leaves the files that are the same untouched. A file is replaced by a rename, never written in place,
# so that a program reading the sample Data meanwhile (a fuzz run beside the build, a file mapped in
# memory) sees the whole old file or the whole new one. The MARK file is touched for the build.
file(GLOB_RECURSE written RELATIVE "${FROM}" "${FROM}/*")
foreach(name IN LISTS written)
    set(target "${TO}/${name}")
    if(EXISTS "${target}")
        file(SHA256 "${FROM}/${name}" new_hash)
        file(SHA256 "${target}" old_hash)
        if(new_hash STREQUAL old_hash)
            continue()
        endif()
    endif()
    get_filename_component(folder "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(RENAME "${FROM}/${name}" "${target}")
endforeach()
file(REMOVE_RECURSE "${FROM}")
file(TOUCH "${MARK}")
