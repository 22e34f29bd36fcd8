# Moves each file of the freshly written tree FROM into the tree TO where it is new or differs, and
# leaves the files that are the same untouched. A file is replaced by a rename, never written in place,
# so that a program reading the sample Data meanwhile (a fuzz run beside the build, a file mapped in
# memory) sees the whole old file or the whole new one. The MARK file is touched for the build.
# STALE names a file that the game makes in TO from the files of its folder (the compiled profiles from
# the tables): the fresh tree never holds it, so it goes when a file of its folder is replaced, or the
# game would go on reading the old tables through it.
file(GLOB_RECURSE written RELATIVE "${FROM}" "${FROM}/*")
if(DEFINED STALE)
    get_filename_component(stale_folder "${STALE}" DIRECTORY)
endif()
set(stale_sources_changed FALSE)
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
    get_filename_component(name_folder "${name}" DIRECTORY)
    if(DEFINED STALE AND name_folder STREQUAL stale_folder)
        set(stale_sources_changed TRUE)
    endif()
endforeach()
if(stale_sources_changed)
    file(REMOVE "${TO}/${STALE}")
endif()
file(REMOVE_RECURSE "${FROM}")
file(TOUCH "${MARK}")
