# The command line told in one text three times: lumivor --help prints it, the README's "The
# command line" shows it indented as a block, and lumivor(1) says the same, section for
# section (the page's DESCRIPTION says more and is left out), words and punctuation alike.
# Called with -DPROGRAM=<program> -DREADME=<README.md> -DMAN_PAGE=<lumivor.1> -DGROFF=<groff>.

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY ${PROGRAM} --help OUTPUT_VARIABLE help
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lumivor --help: status ${result}")
endif()

# The README's block: the indented lines after the heading, up to the first that is not.
file(READ ${README} readme)
if(NOT readme MATCHES "\n## The command line\n\n((    [^\n]*\n|\n)+)")
  message(FATAL_ERROR "${README} has no indented block under \"## The command line\"")
endif()
string(REGEX REPLACE "\n+$" "\n" block "\n${CMAKE_MATCH_1}")
string(REPLACE "\n    " "\n" block "${block}")
string(SUBSTRING "${block}" 1 -1 block)
if(NOT block STREQUAL help)
  message(FATAL_ERROR "the README's command line differs from lumivor --help:\n${block}\n---\n${help}")
endif()

# The manual page as text, each paragraph on one line, and a section's text with its spaces
# run together.
if(NOT GROFF)
  message(FATAL_ERROR "groff is missing: scripts/install-packages installs it")
endif()
execute_process(COMMAND ${GROFF} -man -Tutf8 -P-cbou -rLL=1000n ${MAN_PAGE} OUTPUT_VARIABLE page RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "groff could not render ${MAN_PAGE}")
endif()
function(section_words text name out)
  string(REGEX MATCH "(^|\n)${name}\n(([ \t][^\n]*)?\n)*" section "${text}")
  string(REGEX REPLACE "^\n?${name}\n" "" section "${section}")
  string(REGEX REPLACE "[ \t\n]+" " " section "${section}")
  string(STRIP "${section}" section)
  set(${out} "${section}" PARENT_SCOPE)
endfunction()
foreach(name NAME SYNOPSIS OPTIONS ENVIRONMENT "EXIT STATUS")
  section_words("${help}" "${name}" from_help)
  section_words("${page}" "${name}" from_page)
  if(from_help STREQUAL "" OR NOT from_help STREQUAL from_page)
    message(FATAL_ERROR "${name} of lumivor(1) differs from lumivor --help:\n'${from_page}'\n'${from_help}'")
  endif()
endforeach()
