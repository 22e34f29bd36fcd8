# The build's replacement of the sample Data tree: the compiled profiles that a game left in the old tree
# go when the tables change, and stay while they are the same. Run with -DSCRIPT=<ReplaceChanged.cmake>
# -DWORK=<an empty folder of its own>.
function(write_tree folder table)
    file(WRITE "${folder}/Configuration/characters.csv" "${table}")
    file(WRITE "${folder}/Interface/DEFAULT.RES" "res")
endfunction()

function(replace)
    execute_process(COMMAND ${CMAKE_COMMAND} -DFROM=${WORK}/Data.new -DTO=${WORK}/Data
                            -DMARK=${WORK}/Data/Interface/DEFAULT.RES -DSTALE=Configuration/profile.cpf
                            -P ${SCRIPT} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the replacement failed: ${status}")
    endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
write_tree("${WORK}/Data" "old")
file(WRITE "${WORK}/Data/Configuration/profile.cpf" "compiled")

write_tree("${WORK}/Data.new" "old")
replace()
if(NOT EXISTS "${WORK}/Data/Configuration/profile.cpf")
    message(FATAL_ERROR "the compiled profiles went though no table changed")
endif()

write_tree("${WORK}/Data.new" "new")
replace()
if(EXISTS "${WORK}/Data/Configuration/profile.cpf")
    message(FATAL_ERROR "the compiled profiles of the old tables survived new tables")
endif()
file(READ "${WORK}/Data/Configuration/characters.csv" table)
if(NOT table STREQUAL "new")
    message(FATAL_ERROR "the new table was not moved in: ${table}")
endif()
file(REMOVE_RECURSE "${WORK}")
