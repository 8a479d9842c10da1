# Puts the page together: the template with its style, the core's script, the page's scripts
# and the sample data written into it where it says @STYLE@, @CORE@, @SCRIPTS@ and @SAMPLE@.
# cmake -DTEMPLATE=… -DSTYLE=… -DCORE=… -DSCRIPTS=a.js,b.js -DSAMPLE=… -DOUTPUT=… -P AssemblePage.cmake
cmake_minimum_required(VERSION 3.18)  # the @…@ above are plain text, not variables

# A script is ended by the first "</script" in it, wherever it stands.
function(read_script path variable)
  file(READ ${path} text)
  string(TOLOWER "${text}" lower)
  string(FIND "${lower}" "</script" end)
  if(NOT end EQUAL -1)
    message(FATAL_ERROR "${path} holds </script, which would end its script in the page")
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
read_script(${CORE} core)
string(REPLACE "," ";" script_files "${SCRIPTS}")
set(scripts "")
foreach(script IN LISTS script_files)
  read_script(${script} text)
  string(APPEND scripts "<script>\n${text}</script>\n")
endforeach()
# The sample as the text box's first content: ASCII, with the characters HTML gives a meaning escaped.
file(READ ${SAMPLE} sample)
string(REPLACE "&" "&amp;" sample "${sample}")
string(REPLACE "<" "&lt;" sample "${sample}")

string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@SAMPLE@" "${sample}" page "${page}")
string(REPLACE "@SCRIPTS@" "${scripts}" page "${page}")
string(REPLACE "@CORE@" "<script>\n${core}</script>" page "${page}")
file(WRITE ${OUTPUT} "${page}")
