# Builds the Debian package as scripts/package does, from a copy of the files git tracks in
# SCRATCH/lumivor-VERSION, with dpkg-buildpackage: binary only, unsigned, and with the nocheck
# build profile and option, so that it builds the programs alone and runs no test (the test
# run that calls this runs them all) and makes no -dbgsym package. DebianPackage.cmake checks
# what it leaves in SCRATCH.
# Called with -DSOURCE=<source folder> -DSCRATCH=<scratch folder> -DVERSION=<version>.

foreach(tool git dpkg-buildpackage)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool} is missing: scripts/install-packages installs it")
  endif()
endforeach()

execute_process(COMMAND ${found_git} -C ${SOURCE} -c core.quotePath=false ls-files
                RESULT_VARIABLE result OUTPUT_VARIABLE tracked ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "git ls-files in ${SOURCE}: status ${result}\n${err}")
endif()
set(tree ${SCRATCH}/lumivor-${VERSION})
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${tree})
# One name a line (none of the project's has a line break or a semicolon); a tracked file
# deleted in the working tree stays out, as it would from a commit of the tree.
string(REPLACE "\n" ";" tracked "${tracked}")
foreach(file IN LISTS tracked)
  if(file STREQUAL "" OR NOT (EXISTS ${SOURCE}/${file} OR IS_SYMLINK ${SOURCE}/${file}))
    continue()
  endif()
  get_filename_component(folder ${tree}/${file} DIRECTORY)
  file(COPY ${SOURCE}/${file} DESTINATION ${folder})
endforeach()

cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_OPTIONS=nocheck noddebs parallel=${cores}"
                        ${found_dpkg-buildpackage} -us -uc -b -Pnocheck
                WORKING_DIRECTORY ${tree} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${SCRATCH}/dpkg-buildpackage.log "${out}${err}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-buildpackage: status ${result} (its output is in ${SCRATCH}/dpkg-buildpackage.log)\n${err}")
endif()
