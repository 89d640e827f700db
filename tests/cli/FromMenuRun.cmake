# The bot that starts where a player does, in a fresh data folder: through the loading scene,
# naming the profile on the naming panel, then three games from the main menu's Play. Then a
# game stopped midway is resumed through the menu's Resume button.
set(data "${WORK}/data")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${data}")

function(run out_var)
  execute_process(COMMAND ${PROGRAM} ${ARGN} --data-dir "${data}" RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT "${code}" STREQUAL "0")
    message(FATAL_ERROR "${ARGN}: exit code ${code}, expected 0\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

run(games --headless --bot random --from-menu --games 3 --seed 5 --instant-roll)
string(REGEX MATCHALL "game [0-9] set 0 seed [0-9]+ score" lines "${games}")
list(LENGTH lines count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "three games were not played:\n${games}")
endif()
run(profile --print-profile)
foreach(expected "<Nick>Bot</Nick>" "<GamesPlayed>3</GamesPlayed>")
  string(FIND "${profile}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the named profile lacks ${expected}:\n${profile}")
  endif()
endforeach()

# Named now: the menu shows at once. A game stopped with its save is resumed from the menu.
run(stopped --headless --bot random --from-menu --games 1 --seed 9 --instant-roll --bot-actions 40)
if(NOT stopped MATCHES "stopped")
  message(FATAL_ERROR "the bot did not stop on its limit:\n${stopped}")
endif()
run(resumed --headless --bot random --from-menu --resume --games 1 --seed 9 --instant-roll)
if(NOT resumed MATCHES "game 1 set 0 seed 9 score")
  message(FATAL_ERROR "the resumed game did not reach its summary:\n${resumed}")
endif()
