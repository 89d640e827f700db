# Unity builds in groups: the sources of one top folder (under ROOT) are compiled SIZE at a time
# as one object, so the headers and the inline functions and templates they share are
# instantiated and compiled once per group instead of once per file. The groups follow the file
# names in order within each top folder, so a new file only moves the groups of its own folder.
# The files of a group share one scope: a name that two of them define at file scope (in an
# anonymous namespace too) is a "redefinition" error. A file named (relative to ROOT) in the
# list ALONE is compiled on its own.
function(rollhaven_unity_groups target root size alone)
  get_target_property(sources ${target} SOURCES)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  list(SORT sources)
  set(previous_folder "")
  set(count 0)
  set(chunk 0)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH relative ${root} ${source})
    if(relative IN_LIST alone)
      set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      continue()
    endif()
    string(REGEX REPLACE "/.*" "" folder "${relative}")
    if(NOT folder STREQUAL previous_folder)
      set(chunk 0)
      set(count 0)
      set(previous_folder "${folder}")
    elseif(count EQUAL size)
      math(EXPR chunk "${chunk} + 1")
      set(count 0)
    endif()
    math(EXPR count "${count} + 1")
    string(REGEX REPLACE "[^A-Za-z0-9]" "_" group "${folder}_${chunk}")
    set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()
