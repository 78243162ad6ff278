# Runs one fuzz target for a bounded number of inputs from its committed seed corpus. The inputs
# it finds go to a fresh folder in the build, so every run starts from the same corpus and the
# committed one is never written to. Inputs as long as -max_len are tried from the start
# (-len_control=0), as a whole game's keys need, rather than grown a few bytes at a time.
# Expects FUZZER, RUNS, CORPUS and WORK.
file(REMOVE_RECURSE "${WORK}/found")
file(MAKE_DIRECTORY "${WORK}/found")
execute_process(
  COMMAND "${FUZZER}" -runs=${RUNS} -seed=1 -max_len=4096 -len_control=0 -print_final_stats=1
          "-artifact_prefix=${WORK}/crash-" "${WORK}/found" "${CORPUS}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${status}); the input that broke it is in ${WORK}/")
endif()
