# Makes the Debian package with CPack in a scratch folder and checks it as a user and the
# archive would: its name, its files (those of installed-files.txt), the fields of its
# control file, and no error from lintian.
# Called with -DBUILD=<build folder> -DSCRATCH=<scratch folder> -DVERSION=<version>.

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what}: ${ARGN}: status ${result}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

foreach(tool cpack dpkg dpkg-deb lintian)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool} is missing: scripts/install-packages installs it")
  endif()
endforeach()

file(REMOVE_RECURSE ${SCRATCH})
run("cpack" ${found_cpack} -G DEB -B ${SCRATCH} --config ${BUILD}/CPackConfig.cmake)
run("the architecture" ${found_dpkg} --print-architecture)
string(STRIP "${out}" architecture)
set(package ${SCRATCH}/lumivor_${VERSION}_${architecture}.deb)
if(NOT EXISTS ${package})
  file(GLOB made ${SCRATCH}/*.deb)
  message(FATAL_ERROR "no ${package}; cpack made: ${made}")
endif()

run("the package's files" ${found_dpkg-deb} --contents ${package})
string(REGEX MATCHALL "\\./[^\n]*[^/\n]\n" entries "${out}")
set(files)
foreach(entry ${entries})
  string(REGEX REPLACE "^\\./([^ \n]+).*\n$" "\\1" path "${entry}")
  list(APPEND files ${path})
endforeach()
list(SORT files)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/installed-files.txt expected)
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "the package's files differ from those expected:\n${out}")
endif()

run("the control file" ${found_dpkg-deb} --field ${package} Package Version Section Maintainer Depends Description)
# Depends: what the shared libraries need, libc6 at least. The chart's face is built into the
# programs, so no font package is among them.
foreach(field "Package: lumivor\n" "Version: ${VERSION}\n" "Section: science\n" "Maintainer: [^<\n]+ <[^@>\n]+@[^>\n]+>\n"
              "Depends: [^\n]*libc6 " "Description: [^\n]+\n [^\n]+")
  if(NOT out MATCHES "${field}")
    message(FATAL_ERROR "the control file has no line like '${field}':\n${out}")
  endif()
endforeach()
if(out MATCHES "Depends: [^\n]*fonts-")
  message(FATAL_ERROR "the package depends on a font package:\n${out}")
endif()

execute_process(COMMAND ${found_lintian} ${package} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR out MATCHES "(^|\n)E: ")
  message(FATAL_ERROR "lintian: status ${result}\n${out}${err}")
endif()
