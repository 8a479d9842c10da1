# Checks the files that desktops, software centres and man read, with their own tools: the
# desktop entry, the AppStream metainfo and both manual pages as they are installed; and
# that the changelog and the metainfo's releases begin with the project's version.
# Called with -DSOURCE=<source folder> -DMAN_FOLDER=<the folder of the compressed pages>
# -DVERSION=<version> -DDESKTOP_FILE_VALIDATE=… -DAPPSTREAMCLI=… -DMAN=<tools' paths>.

function(expect_silent_success what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "${what}: ${ARGN}: status ${result}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI MAN)
  if(NOT ${tool})
    message(FATAL_ERROR "${tool} is missing: scripts/install-packages installs it")
  endif()
endforeach()

expect_silent_success("the desktop entry" ${DESKTOP_FILE_VALIDATE} ${SOURCE}/packaging/io.github.lumivor.Lumivor.desktop)
if(NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate has something to say:\n${out}")
endif()
expect_silent_success("the metainfo" ${APPSTREAMCLI} validate --no-net ${SOURCE}/packaging/io.github.lumivor.Lumivor.metainfo.xml)

foreach(name lumivor lumivor-report)
  set(page ${MAN_FOLDER}/${name}.1.gz)
  expect_silent_success("the manual page ${page}"
                        ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80 ${MAN} --warnings -E UTF-8 -l ${page})
  if(NOT out MATCHES "^[A-Z-]+\\(1\\).*\nNAME\n +${name} +- ")
    message(FATAL_ERROR "${page} does not render as the manual page of ${name}:\n${out}")
  endif()
endforeach()

string(REPLACE "." "\\." version_pattern "${VERSION}")
file(STRINGS ${SOURCE}/packaging/changelog changelog_top LIMIT_COUNT 1)
file(READ ${SOURCE}/packaging/io.github.lumivor.Lumivor.metainfo.xml metainfo)
if(NOT changelog_top MATCHES "^lumivor \\(${version_pattern}\\) "
   OR NOT metainfo MATCHES "<releases>[ \n]*<release version=\"${version_pattern}\"")
  message(FATAL_ERROR "the newest entry of packaging/changelog or of the metainfo's releases is not version ${VERSION}")
endif()
