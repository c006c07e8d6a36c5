# Fails when the catalogues are not in step with the sources: when running lupdate (as the
# update_translations target does, without locations) would change a catalogue, or when an
# entry is left unfinished.
#   cmake -DLUPDATE=... -DPROJECT_IN=... -DPROJECT_JSON=... -DGENERATOR=... -DTS_DIR=...
#         -DWORK_DIR=... -P check_translations.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT_IN} -DOUT_FILE=${PROJECT_JSON}
                        -P ${GENERATOR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "could not write the lupdate project file")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB catalogues ${TS_DIR}/brandok_*.ts)
set(copies)
foreach(catalogue IN LISTS catalogues)
    get_filename_component(name ${catalogue} NAME)
    configure_file(${catalogue} ${WORK_DIR}/${name} COPYONLY)
    list(APPEND copies ${WORK_DIR}/${name})
endforeach()

execute_process(COMMAND ${LUPDATE} -project ${PROJECT_JSON} -no-obsolete -locations none -silent
                        -ts ${copies}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${output}")
endif()

set(failures "")
foreach(catalogue IN LISTS catalogues)
    get_filename_component(name ${catalogue} NAME)
    file(READ ${catalogue} original)
    file(READ ${WORK_DIR}/${name} updated)
    if(NOT original STREQUAL updated)
        string(APPEND failures "${name}: not in step with the sources (run the update_translations target)\n")
    endif()
    string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${original}")
    list(LENGTH unfinished count)
    if(count GREATER 0)
        string(APPEND failures "${name}: ${count} unfinished entries\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
message(STATUS "translations: every catalogue complete and in step")
