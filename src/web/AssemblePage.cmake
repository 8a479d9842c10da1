# Puts the page together: the template with its style, the core's script and module, the
# page's scripts and the sample data written into it where it says @STYLE@, @CORE@, @SCRIPTS@
# and @SAMPLE@. The module stands in LumivorCoreModule, compressed by GZIP, in BASE64.
# cmake -DTEMPLATE=… -DSTYLE=… -DCORE=… -DMODULE=… -DGZIP=… -DBASE64=… -DSCRIPTS=a.js,b.js
#       -DSAMPLE=… -DOUTPUT=… -P AssemblePage.cmake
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
# Without a name or a time in its header, the same module compresses to the same bytes.
execute_process(COMMAND ${GZIP} -9 -n -c ${MODULE} OUTPUT_FILE ${OUTPUT}.wasm.gz COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${BASE64} -w 0 ${OUTPUT}.wasm.gz OUTPUT_VARIABLE module COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUTPUT}.wasm.gz)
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
string(REPLACE "@CORE@" "<script id=\"core-script\">\n${core}</script>\n<script>\nconst LumivorCoreModule = '${module}';\n</script>" page "${page}")
file(WRITE ${OUTPUT} "${page}")
