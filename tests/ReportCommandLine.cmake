# Runs lumivor-report as a user would and checks its exit status and output.
# Called with -DREPORT=<program> -DDATA=<sample data file>.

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
expect_run(2 "unknown option: --bogus" --bogus ${DATA})
expect_run(2 "no FILE given")
expect_run(0 "^{\"ok\":true,.*\"rowCount\":2,\"makespan\":26}\n$" --json ${DATA})
expect_run(0 "Makespan: 26" ${DATA})
expect_run(1 "^{\"ok\":false,\"message\":\"Файл с исходными данными не найден\"}\n$" --json ${DATA}.absent)
expect_run(1 "Файл с исходными данными не найден" ${DATA}.absent)
