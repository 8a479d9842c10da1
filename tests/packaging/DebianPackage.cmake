# Checks the Debian package that BuildDebianPackage.cmake made in SCRATCH as a user and the
# archive would: its name, its files (those of installed-files.txt and lintian's overrides,
# the programs stripped, the copyright file debian/copyright itself), the fields of its
# control file, and lintian with neither error nor warning nor an informational tag that
# debian/lumivor.lintian-overrides does not explain.
# Called with -DSOURCE=<source folder> -DSCRATCH=<scratch folder> -DVERSION=<version>.

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what}: ${ARGN}: status ${result}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

foreach(tool dpkg dpkg-deb file lintian)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool} is missing: scripts/install-packages installs it")
  endif()
endforeach()

run("the architecture" ${found_dpkg} --print-architecture)
string(STRIP "${out}" architecture)
set(package ${SCRATCH}/lumivor_${VERSION}_${architecture}.deb)
file(GLOB made ${SCRATCH}/*.deb)
if(NOT made STREQUAL package)
  message(FATAL_ERROR "dpkg-buildpackage made ${made}, not ${package} alone")
endif()

run("the package's files" ${found_dpkg-deb} --contents ${package})
string(REGEX MATCHALL "\\./[^\n]*[^/\n]\n" entries "${out}")
set(files)
foreach(entry ${entries})
  string(REGEX REPLACE "^\\./([^ \n]+).*\n$" "\\1" path "${entry}")
  list(APPEND files ${path})
endforeach()
list(SORT files)
# The installed tree with the browser page, and the lintian overrides of
# debian/lumivor.lintian-overrides.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/installed-files.txt expected)
list(APPEND expected usr/share/lumivor/lumivor.html usr/share/lintian/overrides/lumivor)
list(SORT expected)
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "the package's files differ from those expected:\n${out}")
endif()
if(NOT out MATCHES "\n[^\n]* \\./usr/bin/lumivor -> \\.\\./lib/lumivor/lumivor\n")
  message(FATAL_ERROR "the package's /usr/bin/lumivor is not a relative link to the program:\n${out}")
endif()

set(unpacked ${SCRATCH}/unpacked)
file(REMOVE_RECURSE ${unpacked})
run("the package's unpacking" ${found_dpkg-deb} --extract ${package} ${unpacked})
foreach(program usr/bin/lumivor-report usr/lib/lumivor/lumivor)
  run("the kind of ${program}" ${found_file} --brief ${unpacked}/${program})
  if(NOT out MATCHES "^ELF .*, stripped\n$")
    message(FATAL_ERROR "${program} is not a stripped program: ${out}")
  endif()
endforeach()
file(READ ${unpacked}/usr/share/doc/lumivor/copyright shipped_copyright)
file(READ ${SOURCE}/debian/copyright copyright)
if(NOT shipped_copyright STREQUAL copyright)
  message(FATAL_ERROR "the package's copyright file is not debian/copyright")
endif()

run("the control file" ${found_dpkg-deb} --field ${package} Package Version Architecture Section Maintainer
    Homepage Depends Static-Built-Using Description)
# Depends: what the shared libraries need, libc6 at least. FLTK is linked statically and the
# chart's face is built into the programs, so neither FLTK nor a font package is among them;
# Static-Built-Using names FLTK, GCC (libstdc++) and Emscripten.
foreach(field "Package: lumivor\n" "Version: ${VERSION}\n" "Architecture: ${architecture}\n" "Section: science\n"
              "Maintainer: [^<\n]+ <[^@>\n]+@[^>\n]+>\n" "Homepage: https://[^\n]+\n" "Depends: [^\n]*libc6 "
              "Static-Built-Using: [^\n]*fltk1\\.3 \\(= [^)\n]+\\)" "Static-Built-Using: [^\n]*emscripten \\(= "
              "Static-Built-Using: [^\n]*gcc-[0-9]+ \\(= " "Description: [^\n]+\n [^\n]+")
  if(NOT out MATCHES "${field}")
    message(FATAL_ERROR "the control file has no line like '${field}':\n${out}")
  endif()
endforeach()
if(out MATCHES "Depends: [^\n]*(fonts-|libfltk)")
  message(FATAL_ERROR "the package depends on a font package or on FLTK:\n${out}")
endif()

execute_process(COMMAND ${found_lintian} --info --display-info --fail-on error,warning,info ${package}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR out MATCHES "(^|\n)[EWI]: ")
  message(FATAL_ERROR "lintian: status ${result}\n${out}${err}")
endif()
