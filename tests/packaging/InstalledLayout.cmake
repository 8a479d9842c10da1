# Installs the build into a scratch root as a package would, under /usr, and checks what
# lies where: every file of installed-files.txt and nothing else, the link to the program,
# and that the installed report reads the installed sample. A build given the browser page
# installs it too.
# Called with -DBUILD=<build folder> -DROOT=<scratch root> -DWITH_PAGE=<0 or 1>.

file(REMOVE_RECURSE ${ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${ROOT} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/installed-files.txt expected)
if(WITH_PAGE)
  list(APPEND expected usr/share/lumivor/lumivor.html)
  list(SORT expected)
endif()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${ROOT} ${ROOT}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed "${installed}")
  message(FATAL_ERROR "installed files differ from those expected; installed:\n  ${installed}")
endif()

# A relative link, so that the tree works wherever it is unpacked; the program resolves it.
set(link ${ROOT}/usr/bin/lumivor)
file(READ_SYMLINK ${link} target)
file(REAL_PATH ${link} resolved)
if(NOT IS_SYMLINK ${link} OR NOT target STREQUAL "../lib/lumivor/lumivor" OR NOT resolved STREQUAL "${ROOT}/usr/lib/lumivor/lumivor")
  message(FATAL_ERROR "${link} is not a relative link to the program: '${target}', resolved to '${resolved}'")
endif()

execute_process(COMMAND ${ROOT}/usr/bin/lumivor-report --json ${ROOT}/usr/lib/lumivor/lumivor.txt
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT out MATCHES "^{\"ok\":true,.*\"rowCount\":2,\"makespan\":26}\n$")
  message(FATAL_ERROR "the installed report on the installed sample: status ${result}\n${out}${err}")
endif()
