# Checks the files that desktops, software centres and man read, with their own tools: the
# desktop entry, the AppStream metainfo and both manual pages as they are installed; that
# debian/changelog and the metainfo's releases begin with the project's version; and that
# debian/ tells what the programs carry of others' work and where the project lives.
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
file(STRINGS ${SOURCE}/debian/changelog changelog_top LIMIT_COUNT 1)
file(READ ${SOURCE}/packaging/io.github.lumivor.Lumivor.metainfo.xml metainfo)
if(NOT changelog_top MATCHES "^lumivor \\(${version_pattern}\\) "
   OR NOT metainfo MATCHES "<releases>[ \n]*<release version=\"${version_pattern}\"")
  message(FATAL_ERROR "the newest entry of debian/changelog or of the metainfo's releases is not version ${VERSION}")
endif()

# debian/copyright, the installed tree's and the package's copyright file: machine-readable,
# with the licences of the statically linked FLTK and of the fonts the glyph tables are baked
# from, each of them given in full.
file(READ ${SOURCE}/debian/copyright copyright)
foreach(paragraph "^Format: https://www\\.debian\\.org/doc/packaging-manuals/copyright-format/1\\.0/\n"
                  "\nFiles: \\*\nCopyright: [^\n]+\nLicense: Expat\n" "\nLicense: Expat\n Permission is hereby granted"
                  "\nLicense: LGPL-2\\+ with FLTK exception\n [^\n]+" "\nLicense: LGPL-2\\.1\\+\n [^\n]+"
                  "\nLicense: Bitstream-Vera\n [^\n]+")
  if(NOT copyright MATCHES "${paragraph}")
    message(FATAL_ERROR "debian/copyright has no paragraph like '${paragraph}'")
  endif()
endforeach()
string(REGEX REPLACE "[ \n]+" " " prose "${copyright}")
foreach(fact "linked statically with FLTK 1\\.3" "licence \"LGPL-2\\+ with FLTK exception\""
             "Static linking of applications and widgets to the FLTK library does not constitute a derivative work"
             "/usr/share/wine/fonts/ms_sans_serif\\.ttf of the fonts-wine package" "licence \"LGPL-2\\.1\\+\""
             "/usr/share/fonts/truetype/dejavu/DejaVuSans\\.ttf of the fonts-dejavu-core package"
             "licence \"Bitstream-Vera\"")
  if(NOT prose MATCHES "${fact}")
    message(FATAL_ERROR "debian/copyright does not say '${fact}'")
  endif()
endforeach()

# The package's Homepage is the metainfo's.
file(READ ${SOURCE}/debian/control control)
string(REGEX MATCH "<url type=\"homepage\">([^<]+)</url>" homepage "${metainfo}")
if(NOT homepage OR NOT control MATCHES "\nHomepage: ${CMAKE_MATCH_1}\n")
  message(FATAL_ERROR "debian/control's Homepage is not the metainfo's homepage '${CMAKE_MATCH_1}'")
endif()
