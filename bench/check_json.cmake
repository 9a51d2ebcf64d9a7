# Fails unless the file FILE holds one JSON document with a "benchmarks" list, as Google
# Benchmark's JSON report has: cmake -DFILE=report.json -P bench/check_json.cmake
file(READ "${FILE}" report)
string(JSON count ERROR_VARIABLE error LENGTH "${report}" benchmarks)
if(error)
  message(FATAL_ERROR "${FILE} is no benchmark report in JSON: ${error}")
endif()
message(STATUS "${FILE}: ${count} benchmarks in JSON")
