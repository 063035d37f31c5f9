# cmake -DSRC=<src folder> -P RunStateOwner.cmake
# The character's run state is private to it; the one friend, for tests that
# stage a state, must not be used by the game: no source outside the
# character's own header names it.
file(GLOB_RECURSE files ${SRC}/*.cpp ${SRC}/*.h)
set(bad "")
foreach(f ${files})
  file(RELATIVE_PATH rel ${SRC} ${f})
  if(rel STREQUAL "player/include/player/PlayerCharacter.h")
    continue()
  endif()
  file(STRINGS ${f} hits REGEX "RunStateForTests")
  if(hits)
    list(APPEND bad "${rel}")
  endif()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "the game uses the tests' way into the character's run state:\n${text}")
endif()
