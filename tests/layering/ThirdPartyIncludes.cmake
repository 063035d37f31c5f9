# cmake -DSRC=<src folder> -P ThirdPartyIncludes.cmake
# Fails when a source includes Box2D outside physics, SQLite outside store, or
# SDL outside sprites, render and device.
set(rules
  "box2d/ platform/physics/"
  "sqlite3 platform/store/"
  "SDL platform/(sprites|render|device)/")
file(GLOB_RECURSE files ${SRC}/*.cpp ${SRC}/*.h)
set(bad "")
foreach(f ${files})
  file(STRINGS ${f} includes REGEX "^#include <")
  file(RELATIVE_PATH rel ${SRC} ${f})
  foreach(rule ${rules})
    string(REPLACE " " ";" parts "${rule}")
    list(GET parts 0 header)
    list(GET parts 1 allowed)
    foreach(line ${includes})
      if(line MATCHES "^#include <${header}" AND NOT rel MATCHES "^${allowed}")
        list(APPEND bad "${rel}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "third-party headers outside their parts:\n${text}")
endif()
