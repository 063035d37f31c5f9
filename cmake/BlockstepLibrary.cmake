# blockstep_library(<name> PUBLIC <targets...> PRIVATE <targets...>)
#
# One engine part or game folder, from the folder of the CMakeLists.txt that
# calls it: a static library blockstep_<name> built from every .cpp there, its
# public headers in include/<name>/ (included as "<name>/File.h"), linking only
# the targets it names. A target that does not link blockstep_<name> cannot
# include its headers.
function(blockstep_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(blockstep_${name} STATIC ${sources})
    target_include_directories(blockstep_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_link_libraries(blockstep_${name} PUBLIC ${ARG_PUBLIC} blockstep_warnings PRIVATE ${ARG_PRIVATE})
  else()
    # Headers only.
    add_library(blockstep_${name} INTERFACE)
    target_include_directories(blockstep_${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_link_libraries(blockstep_${name} INTERFACE ${ARG_PUBLIC})
  endif()
endfunction()
