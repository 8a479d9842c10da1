# Runs lumivor as a user would with the command lines that it answers without a window, and
# checks its exit status and output. The display is taken away: none of them may need one.
# Called with -DPROGRAM=<program> -DVERSION=<the project's version>.

function(expect_run status stdout_pattern stderr_pattern)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY ${PROGRAM} ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL status)
    message(FATAL_ERROR "lumivor ${ARGN}: status ${result}, expected ${status}\n${out}${err}")
  endif()
  if(NOT out MATCHES "${stdout_pattern}" OR NOT err MATCHES "${stderr_pattern}")
    message(FATAL_ERROR "lumivor ${ARGN}: output does not match:\nstdout '${out}'\nstderr '${err}'")
  endif()
endfunction()

string(REPLACE "." "\\." version_pattern "${VERSION}")
expect_run(0 "^lumivor ${version_pattern}\n$" "^$" --version)
expect_run(0 "^NAME\n    lumivor - " "^$" --help)
expect_run(2 "^$" "^lumivor: unknown option --bogus [^\n]*\n$" --bogus)
expect_run(2 "^$" "^lumivor: only one FILE may be given, not also b.txt [^\n]*\n$" a.txt b.txt)
# Without a display the window cannot open: FLTK's word says so in the program's name.
expect_run(1 "^$" "^lumivor: Can't open display: [^\n]*\n$")
