# Runs lumivor-report as a user would and checks its exit status and output.
# Called with -DREPORT=<program> -DDATA=<sample data file> -DPNG_FILE=<a PNG file to write, in
# a folder that holds nothing else>
# -DVERSION=<the project's version> -DSCRATCH=<a folder the test may fill>.

function(expect_run status output_pattern)
  execute_process(COMMAND ${REPORT} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL status)
    message(FATAL_ERROR "lumivor-report ${ARGN}: status ${result}, expected ${status}\n${out}${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "${output_pattern}")
    message(FATAL_ERROR "lumivor-report ${ARGN}: output does not match '${output_pattern}':\n${out}${err}")
  endif()
endfunction()

expect_run(0 "Usage: lumivor-report" --help)
expect_run(0 "Usage: lumivor-report" -h)
string(REPLACE "." "\\." version_pattern "${VERSION}")
expect_run(0 "^lumivor-report ${version_pattern}\n$" --version)
expect_run(2 "unknown option: --bogus" --bogus ${DATA})
expect_run(2 "no FILE given")
expect_run(0 "^{\"ok\":true,.*\"rowCount\":2,\"makespan\":26}\n$" --json ${DATA})
expect_run(0 "Makespan: 26" ${DATA})
expect_run(1 "^{\"ok\":false,\"message\":\"Файл с исходными данными не найден\"}\n$" --json ${DATA}.absent)
expect_run(1 "Файл с исходными данными не найден" ${DATA}.absent)

# --tsv: the header in the language of the locale, or of --lang; any other language is refused.
set(tsv_rows "2\t0\t3\t3\t9\t0\n4\t3\t6\t9\t16\t3\n3\t6\t10\t16\t20\t6\n5\t10\t19\t20\t23\t1\n1\t19\t24\t24\t26\t0\n")
set(russian_tsv "^Деталь\tСтанок 1: начало\tСтанок 1: конец\tСтанок 2: начало\tСтанок 2: конец\tОжидание\n${tsv_rows}$")
set(english_tsv "^Part\tMachine 1 start\tMachine 1 finish\tMachine 2 start\tMachine 2 finish\tWaiting\n${tsv_rows}$")
function(expect_run_in_locale lang status output_pattern)
  set(saved_report ${REPORT})
  set(REPORT ${CMAKE_COMMAND} -E env LC_ALL= LC_MESSAGES= LANG=${lang} ${saved_report})
  expect_run(${status} "${output_pattern}" ${ARGN})
endfunction()
expect_run_in_locale(ru_RU.UTF-8 0 "${russian_tsv}" --tsv ${DATA})
expect_run_in_locale(C 0 "${english_tsv}" --tsv ${DATA})
expect_run_in_locale(ru_RU.UTF-8 0 "${english_tsv}" --tsv --lang=en ${DATA})
expect_run_in_locale(C 0 "${russian_tsv}" --tsv --lang ru ${DATA})
expect_run(2 "^lumivor-report: bad language: de \\(ru or en\\)\n" --lang=de --tsv ${DATA})
expect_run(2 "--json and --tsv" --json --tsv ${DATA})

# The chart: its drawing calls in the traced format, and its picture at the size asked for.
set(call "((move|line) -?[0-9]+ -?[0-9]+|text -?[0-9]+ -?[0-9]+ [^\n]+)\n")
expect_run(0 "^fill 0 0 858 457\nmove 25 10\nline 25 437\nline 843 437\nmove 25 218\n(${call})+$" --trace ${DATA})
expect_run(0 "^fill 0 0 30 15\nmove 25 10\nline 25 -5\nline 15 -5\nmove 25 -2\n(${call})+$" --size 30x15 --trace ${DATA})
expect_run(1 "^fill 0 0 858 457\nmove 25 10\nline 25 437\nline 843 437\nmove 25 0\nlumivor-report: [^\n]+\\.absent: Файл с исходными данными не найден\n$"
           --trace ${DATA}.absent)
expect_run(0 "^fill 0 0 300 200\nmove 25 10\n" --size=300x200 --trace ${DATA})
expect_run(2 "bad size: 858" --size 858 ${DATA})

# The readable chart's trace carries the colours that paint, at the screen's own pixels and in
# the words of --lang; the seed's, asked for by its name, is the default's byte for byte.
set(colour "#[0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F]")
set(box "[0-9]+ [0-9]+ [0-9]+ [0-9]+")
set(coloured_call "(fill ${box} ${colour}|hatch ${box} [a-z-]+ [0-9]+ [0-9]+ ${colour} ${colour}|text [0-9]+ [0-9]+ ${colour} [^\n]+)\n")
expect_run(0 "^fill 0 0 858 [0-9]+ #FFFFFF\n(${coloured_call})+$" --style=readable --trace ${DATA})
expect_run(0 "\ntext [0-9]+ [0-9]+ #000000 Makespan: 26\n.*\nhatch ${box} forward-diagonal 6 1 #B0B0B0 #EBEBEB\n.*\nfill ${box} #56B4E9\n"
           --style=readable --lang=en --trace ${DATA})
expect_run(0 "^fill 0 0 858 [0-9]+ #FFFFFF\n(${coloured_call})+$" --style=readable --contrast=high --trace ${DATA})
expect_run(0 "\ntext [0-9]+ [0-9]+ #000000 Ст\\. 1\n.*\nhatch ${box} dots 4 1 #000000 #FFFFFF\n"
           --style=readable --contrast=high --lang=ru --trace ${DATA})
expect_run(0 "^fill 0 0 1716 [0-9]+ #FFFFFF\n.*\nhatch ${box} forward-diagonal 12 2 #B0B0B0 #EBEBEB\n" --style=readable
           --scale 2 --trace ${DATA})
execute_process(COMMAND ${REPORT} --trace ${DATA} OUTPUT_VARIABLE default_trace)
execute_process(COMMAND ${REPORT} --style=seed --trace ${DATA} OUTPUT_VARIABLE seed_trace)
if(NOT seed_trace STREQUAL default_trace OR seed_trace MATCHES "#")
  message(FATAL_ERROR "lumivor-report --style=seed --trace is not the default's trace without colours:\n${seed_trace}")
endif()
expect_run(2 "--json and --trace" --json --trace ${DATA})
expect_run(3 "cannot write /nonexistent/chart.png" --png /nonexistent/chart.png ${DATA})

# The explanation and the check of an order, on the sample: in English when asked, and in
# the locale's language otherwise.
# Both open with Johnson's rule in words and its hand steps, which end in the program's order;
# the simulation's eleven steps come later, under how the program ran it.
expect_run_in_locale(ru_RU.UTF-8 0 "^Правило Джонсона\nДетали, время которых на станке 1 не больше, чем на станке 2, идут первыми, по возрастанию времени на станке 1\\.\nОстальные [^\n]*\nПри равных временах [^\n]*\nA — время детали на станке 1, B — [^\n]*\n\nШаги правила Джонсона[^\n]*\n[^\n]*\n  [1-4] [^\n]*\n  [1-4] [^\n]*\n  [1-4] [^\n]*\n  [1-4] [^\n]*\n  5 [^\n]*  2 4 3 5 1\nПоследовательность запуска: 2, 4, 3, 5, 1\\.\n\n.*\nКак это рассчитала программа\nПроход — [^\n]*\nСтадия — [^\n]*\n.*\n  11   26 [^\n]*цикл завершается\n$"
                     --explain ${DATA})
expect_run_in_locale(C 0 "^Johnson's rule\nJobs whose time on machine 1 is not longer than on machine 2 go first, by increasing time on machine 1\\.\nThe others go last, by decreasing time on machine 2\\.\nEqual times: the job with the lower number first\\.\nA is [^\n]*\n\nJohnson's rule step by step[^\n]*\n[^\n]*\n  [1-4] [^\n]*\n  [1-4] [^\n]*\n  [1-4] [^\n]*\n  [1-4] [^\n]*\n  5 [^\n]*  2 4 3 5 1\nThe sequence: 2, 4, 3, 5, 1\\.\n\n.*\nHow the program ran it\nA pass is [^\n]*\nA stage is [^\n]*\n.*\n  11    26 [^\n]*the loop ends\n$"
                     --explain ${DATA})
expect_run_in_locale(ru_RU.UTF-8 0 "^Порядок 1, 2, 3, 4, 5 рядом с порядком программы" --order=1,2,3,4,5 ${DATA})
expect_run(0 "\n  1        24–26         26 − ΣA = 26 − 24 = 2  92\n  2        0–3, 23–24    4                      85\n.*Lower bound [^\n]*: 26\n.*reached by 8 of them\nOf them Johnson-consistent [^\n]*: 2\n.*  2, 4, 3, 5, 1\n.*The program's order is optimal\\.\n.*\n  11    26    nothing waiting +nothing waiting +26 +none; the loop ends\n$"
           --lang=en --explain ${DATA})
expect_run(0 "^The order 1, 2, 3, 4, 5 beside the program's 2, 4, 3, 5, 1\n.*makespan +28 +26\n.*not optimal: 28 against the best 26\\.\n$"
           --lang=en --order 1,2,3,4,5 ${DATA})
expect_run(0 "the loop ends\n\nThe order 2, 4, 3, 5, 1 beside [^\n]*\n.*The given order is optimal" --lang en --explain --order=2,4,3,5,1
           ${DATA})
set(steps_begin "\"steps\":\\[{\"time\":0,\"machines\":\\[{\"machine\":1,\"action\":\"start\",\"part\":2,\"start\":0,\"finish\":3,\"pass\":1},{\"machine\":2,\"action\":\"idle\"}\\],\"timeAfter\":3,\"released\":\\[{\"machine\":1,\"part\":2}\\]}")
set(figures "\"order\":\\[2,4,3,5,1\\],\"leftOut\":\\[\\],\"idle\":\\[{\"machine\":1,\"periods\":\\[\\[24,26\\]\\],\"total\":2},{\"machine\":2,\"periods\":\\[\\[0,3\\],\\[23,24\\]\\],\"total\":4}\\],\"waiting\":\\[{\"part\":2,\"time\":0},[^]]*\\],\"lowerBound\":26,\"best\":{\"makespan\":26,\"orders\":8,\"first\":\\[\\[2,3,4,5,1\\],[^}]*\\],\"programOrderIsBest\":true}}")
expect_run(0 "^{\"ok\":true,.*\"makespan\":26,\"explanation\":{${steps_begin},.*\\],${figures}}\n$" --json --explain ${DATA})
expect_run(0 "^{\"ok\":true,.*\"makespan\":26,\"check\":{\"order\":\\[1,2,3,4,5\\],\"machines\":\\[{\"machine\":1,\"operations\":\\[{\"part\":1,\"start\":0,\"finish\":5},.*\\]}\\],\"makespan\":28,\"idle\":\\[.*\\],\"waiting\":\\[.*\\],\"best\":false}}\n$"
           --json --order=1,2,3,4,5 ${DATA})
# An order that is no order of the sample's five parts is a usage error, found after the reading.
expect_run(2 "^lumivor-report: --order: part 1 is given twice\n$" --order=1,1,2 ${DATA})
expect_run(2 "^lumivor-report: --order: part 7 is not a scheduled part \\(the scheduled parts are 2,4,3,5,1\\)\n$"
           --order=7 --json ${DATA})
expect_run(2 "^lumivor-report: --order: part 4 is missing" --explain --order 1,2,3,5 ${DATA})
expect_run(1 "Файл с исходными данными не найден" --order=7 ${DATA}.absent)
expect_run(2 "bad order: 1,,2" --order=1,,2 ${DATA})

function(expect_png width_height_hex)
  file(READ ${PNG_FILE} header HEX LIMIT 24)
  if(NOT header MATCHES "^89504e470d0a1a0a........49484452${width_height_hex}$")
    message(FATAL_ERROR "${PNG_FILE} is not a PNG of the size asked for: ${header}")
  endif()
endfunction()
get_filename_component(png_folder ${PNG_FILE} DIRECTORY)
file(REMOVE_RECURSE ${png_folder})
file(MAKE_DIRECTORY ${png_folder})
expect_run(0 "Makespan: 26" --png ${PNG_FILE} ${DATA})
expect_png("0000035a000001c9")  # 858 x 457
expect_run(0 "^fill 0 0 31 16\n" --trace --png ${PNG_FILE} --size 31x16 ${DATA})
expect_png("0000001f00000010")
expect_run(0 "Makespan: 26" --png=${PNG_FILE} --size=300x200 ${DATA})
expect_png("0000012c000000c8")
# At a scale, the chart is drawn at the size over it, and the picture has the size itself.
expect_run(0 "^fill 0 0 858 457\n" --trace --scale 2 --png ${PNG_FILE} ${DATA})
expect_png("000006b400000392")  # 1716 x 914
expect_run(0 "^fill 0 0 640 360\n" --trace --scale 2 --size 1281x721 --png ${PNG_FILE} ${DATA})
expect_png("00000501000002d1")  # 1281 x 721
expect_run(2 "bad scale: 9" --scale 9 ${DATA})
expect_run(2 "bad contrast: low \\(high or normal\\)" --contrast=low ${DATA})

# A failure, of the data or of the writing, leaves an existing picture as it was, and no
# scratch file beside it.
file(WRITE ${PNG_FILE} "the picture before")
expect_run(1 "Файл с исходными данными не найден" --png ${PNG_FILE} ${DATA}.absent)
expect_run(3 "cannot write ${png_folder}/: " --png ${png_folder}/ ${DATA})
file(READ ${PNG_FILE} kept)
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${png_folder} ${png_folder}/* ${png_folder}/.*)
if(NOT kept STREQUAL "the picture before" OR NOT entries STREQUAL "chart.png")
  message(FATAL_ERROR "a failed run changed ${PNG_FILE} or left beside it: ${entries}")
endif()
expect_run(0 "Makespan: 26" --png ${PNG_FILE} ${DATA})
expect_png("0000035a000001c9")

# The SVG is written as the PNG is: under either form of the option, beside the file and then
# over it, and not at all after bad data or where it cannot be.
get_filename_component(svg_folder ${png_folder}/../report-svg ABSOLUTE)
set(svg_file ${svg_folder}/chart.svg)
file(REMOVE_RECURSE ${svg_folder})
file(MAKE_DIRECTORY ${svg_folder})
function(expect_svg width height)
  file(READ ${svg_file} svg)
  if(NOT svg MATCHES "^<\\?xml [^\n]*\n<svg [^\n]* width=\"${width}\" height=\"${height}\" .*</svg>\n$")
    message(FATAL_ERROR "${svg_file} is not an SVG of ${width} x ${height}:\n${svg}")
  endif()
endfunction()
expect_run(0 "Makespan: 26" --svg ${svg_file} ${DATA})
expect_svg(858 457)
expect_run(0 "^fill 0 0 640 360\n" --trace --scale=2 --size=1281x721 --svg=${svg_file} ${DATA})
expect_svg(1281 721)
expect_run(2 "an SVG needs a size of at least 1x1" --svg ${svg_file} --size 0x5 ${DATA})
expect_run(2 "--svg needs a file name" ${DATA} --svg)
expect_run(3 "cannot write /nonexistent/chart.svg" --svg /nonexistent/chart.svg ${DATA})
file(WRITE ${svg_file} "the picture before")
expect_run(1 "Файл с исходными данными не найден" --svg ${svg_file} ${DATA}.absent)
expect_run(3 "cannot write ${svg_folder}/: " --svg ${svg_folder}/ ${DATA})
file(READ ${svg_file} kept)
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${svg_folder} ${svg_folder}/* ${svg_folder}/.*)
if(NOT kept STREQUAL "the picture before" OR NOT entries STREQUAL "chart.svg")
  message(FATAL_ERROR "a failed run changed ${svg_file} or left beside it: ${entries}")
endif()

# Runs lumivor-report in the scratch folder, standard input from the file after INPUT if
# given, and checks its status and both its outputs exactly. A run that does not end within
# a few seconds fails.
function(expect_streams status expected_out expected_err)
  cmake_parse_arguments(PARSE_ARGV 3 run "" "INPUT" "")
  set(input)
  if(run_INPUT)
    set(input INPUT_FILE ${run_INPUT})
  endif()
  execute_process(COMMAND ${REPORT} ${run_UNPARSED_ARGUMENTS} WORKING_DIRECTORY ${SCRATCH} ${input} TIMEOUT 10
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL status OR NOT out STREQUAL expected_out OR NOT err STREQUAL expected_err)
    message(FATAL_ERROR "lumivor-report ${run_UNPARSED_ARGUMENTS}: status ${result}, expected ${status}\n"
                        "stdout '${out}', expected '${expected_out}'\nstderr '${err}', expected '${expected_err}'")
  endif()
endfunction()

# A data error names the program and the file on standard error; standard output stays empty.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
expect_streams(1 "" "lumivor-report: missing.txt: Файл с исходными данными не найден\n" missing.txt)
file(WRITE ${SCRATCH}/ten.txt "1 2 3 4 5 6 7 8 9 10\n")
expect_streams(1 "" "lumivor-report: ten.txt: Слишком много деталей\n" ten.txt)
expect_streams(1 "{\"ok\":false,\"message\":\"Слишком много деталей\"}\n" "" --json ten.txt)

# "-" reads standard input with the same results as the file itself, bad data included.
foreach(form "" --json --trace)
  execute_process(COMMAND ${REPORT} ${form} ${DATA} OUTPUT_VARIABLE from_file)
  expect_streams(0 "${from_file}" "" ${form} - INPUT ${DATA})
endforeach()
expect_streams(1 "" "lumivor-report: -: Слишком много деталей\n" - INPUT ${SCRATCH}/ten.txt)
# A folder or a device given as standard input is no more a data file than one named as FILE.
foreach(input ${SCRATCH} /dev/zero /dev/null)
  expect_streams(1 "" "lumivor-report: -: Файл с исходными данными не найден\n" - INPUT ${input})
endforeach()
# A pipe is read.
execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${DATA} COMMAND ${REPORT} --json - TIMEOUT 10
                RESULT_VARIABLE result OUTPUT_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out MATCHES "\"makespan\":26}\n$")
  message(FATAL_ERROR "lumivor-report --json - from a pipe: status ${result}, output '${out}'")
endif()

# Outputs that would write over one another or over the data file are usage errors, and
# nothing is written.
file(WRITE ${SCRATCH}/times.txt "5 3 4 3 9\n2 6 4 7 3\n")
get_filename_component(scratch_name ${SCRATCH} NAME)
set(usage "\nTry 'lumivor-report --help'.\n")
foreach(
  clash IN
  ITEMS "--png=x.png;--svg=x.png|--png and --svg name the same file: x.png"
        "--png=x.png;--svg=./x.png|--png and --svg name the same file: ./x.png"
        "--svg=times.txt|--svg and FILE name the same file: times.txt"
        "--png=../${scratch_name}/times.txt|--png and FILE name the same file: times.txt"
        "--png=-;--svg=-|--png and --svg both print to standard output; give one"
        "--png=-;--json|--png and --json both print to standard output; give one"
        "--svg=-;--explain|--svg and --explain both print to standard output; give one"
        "--png=-;--order=2,4,3,5,1|--png and --order both print to standard output; give one"
        "--tsv;--svg;-|--svg and --tsv both print to standard output; give one")
  string(FIND "${clash}" "|" bar)
  string(SUBSTRING "${clash}" 0 ${bar} arguments)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${clash}" ${bar} -1 message)
  expect_streams(2 "" "lumivor-report: ${message}${usage}" ${arguments} times.txt)
endforeach()
file(GLOB entries RELATIVE ${SCRATCH} ${SCRATCH}/*)
file(READ ${SCRATCH}/times.txt kept)
if(NOT entries STREQUAL "ten.txt;times.txt" OR NOT kept STREQUAL "5 3 4 3 9\n2 6 4 7 3\n")
  message(FATAL_ERROR "a refused command line wrote a file: ${entries}")
endif()

# What the reading passed over goes to standard error, a line a note, in the language of
# --lang, and into the JSON; -q leaves the lines out; neither changes the exit status. (The
# JSON of the sample, which has no note, is held above.)
file(WRITE ${SCRATCH}/decimals.txt "1.5 2.5\n2 3 4\n")
set(notes_en
    "lumivor-report: note: line 1, column 1: \"1.5\" is read as 1: a number ends at the first character that is not a digit\n"
    "lumivor-report: note: line 1, column 5: \"2.5\" is read as 2: a number ends at the first character that is not a digit\n"
    "lumivor-report: note: line 2, column 5: part 3 has no time on machine 1 and gets 0\n")
string(CONCAT notes_en ${notes_en})
execute_process(COMMAND ${REPORT} -q decimals.txt WORKING_DIRECTORY ${SCRATCH} OUTPUT_VARIABLE schedule)
expect_streams(0 "${schedule}" "${notes_en}" --lang=en decimals.txt)
expect_streams(0 "${schedule}" "" --lang=en --quiet decimals.txt)
execute_process(COMMAND ${REPORT} --json --lang=ru -q decimals.txt WORKING_DIRECTORY ${SCRATCH} OUTPUT_VARIABLE json)
if(NOT json MATCHES "\"makespan\":9,\"notes\":\\[{\"line\":1,\"column\":1,\"text\":\"«1\\.5» читается как 1: [^\"]*\"},.*{\"line\":2,\"column\":5,\"text\":\"[^\"]*\"}\\]}\n$")
  message(FATAL_ERROR "lumivor-report --json of a file with notes: ${json}")
endif()
file(WRITE ${SCRATCH}/cut.txt "1 2 3 4 5 6 7 8 9 10.5\n")
expect_streams(1 "" "lumivor-report: cut.txt: Слишком много деталей\n" -q cut.txt)

# A part with no machine-2 time is left out of the schedule, but the explanation counts all
# parts too: part 3's 9 units on machine 1 make 14 the best of all four.
file(WRITE ${SCRATCH}/left-out.txt "3 0 9 2\n5 0 0 6\n")
execute_process(COMMAND ${REPORT} --explain --json left-out.txt WORKING_DIRECTORY ${SCRATCH} OUTPUT_VARIABLE json)
if(NOT json MATCHES "\"leftOut\":\\[3\\],.*\"lowerBound\":11,\"best\":{\"makespan\":13,\"orders\":3,.*,\"programOrderIsBest\":true},\"allParts\":{\"lowerBound\":14,\"best\":{\"makespan\":14,\"orders\":8,\"first\":\\[\\[1,2,4,3\\],")
  message(FATAL_ERROR "lumivor-report --explain --json of a part left out: ${json}")
endif()
