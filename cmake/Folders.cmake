# One CMakeLists.txt per folder: each calls tk_folder_sources() to give its own files to a library.

# Adds the .cpp files of the calling folder (not its subfolders) to TARGET.
function(tk_folder_sources target)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Adds every subfolder of the calling folder that holds a CMakeLists.txt.
function(tk_add_subfolders)
    file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# A test program made of the .cpp files of the calling folder, labelled with LABEL in CTest.
function(tk_test_folder label)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    set(target test_${label})
    add_executable(${target} ${sources})
    tk_warnings(${target})
    target_link_libraries(${target} PRIVATE ${ARGN} tk_test_support GTest::gtest GTest::gmock)
    include(GoogleTest)
    gtest_discover_tests(${target}
        PROPERTIES LABELS ${label} ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
        DISCOVERY_TIMEOUT 60)
endfunction()
