# Joins the sources of every library and program, up to sixteen at a time, into one file each
# that includes them (a unity build). The joined files name their parts by paths relative to
# themselves, not by the full paths CMake's own unity build writes: the compiler cache keys a
# compilation on the text it compiles, and a path of this copy of the project in that text
# would keep a compilation made in one copy from serving another.
#
# Left out, and compiled alone: generated sources (they carry this copy's own facts), sources
# with options or definitions of their own, and sources named by generator expressions.

set(tessarin_join_batch 16)

# Every target made in DIRECTORY and the directories below it.
function(tessarin_targets_below directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    tessarin_targets_below(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Whether SOURCE (a full path) of TARGET may be compiled joined with others.
function(tessarin_joinable target source out)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT source MATCHES "\\.(cpp|cc|cxx)$")
    return()
  endif()
  # A source another target of the same directory has joined is marked a header there already.
  get_target_property(directory ${target} SOURCE_DIR)
  get_property(joined_before GLOBAL PROPERTY tessarin_joined_sources)
  set(properties GENERATED COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES
                 SKIP_UNITY_BUILD_INCLUSION)
  if(NOT "${directory}|${source}" IN_LIST joined_before)
    list(APPEND properties HEADER_FILE_ONLY)
  endif()
  foreach(property IN LISTS properties)
    get_source_file_property(value ${source} TARGET_DIRECTORY ${target} ${property})
    if(value)
      return()
    endif()
  endforeach()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

function(tessarin_join_target target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(output_dir ${binary_dir}/joined/${target})
  set(joined "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
    tessarin_joinable(${target} ${source} joinable)
    if(joinable)
      list(APPEND joined ${source})
    endif()
  endforeach()
  list(LENGTH joined count)
  if(count LESS 2)
    return()
  endif()

  set(batch 0)
  set(content "")
  set(in_batch 0)
  set(written "")
  foreach(source IN LISTS joined)
    file(RELATIVE_PATH relative ${output_dir} ${source})
    string(APPEND content "#include \"${relative}\"\n")
    math(EXPR in_batch "${in_batch} + 1")
    if(in_batch EQUAL tessarin_join_batch)
      file(CONFIGURE OUTPUT ${output_dir}/joined_${batch}.cpp CONTENT "${content}" @ONLY)
      list(APPEND written ${output_dir}/joined_${batch}.cpp)
      math(EXPR batch "${batch} + 1")
      set(content "")
      set(in_batch 0)
    endif()
  endforeach()
  if(in_batch GREATER 0)
    file(CONFIGURE OUTPUT ${output_dir}/joined_${batch}.cpp CONTENT "${content}" @ONLY)
    list(APPEND written ${output_dir}/joined_${batch}.cpp)
  endif()

  # The parts stay in the target (editors and the layer check see them) but are not compiled
  # on their own.
  set_source_files_properties(${joined} TARGET_DIRECTORY ${target}
                              PROPERTIES HEADER_FILE_ONLY ON)
  foreach(source IN LISTS joined)
    set_property(GLOBAL APPEND PROPERTY tessarin_joined_sources "${source_dir}|${source}")
  endforeach()
  target_sources(${target} PRIVATE ${written})
endfunction()

# Joins the sources of every compiled target of the project; called once, after the last
# target is made.
function(tessarin_join_sources)
  tessarin_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      tessarin_join_target(${target})
    endif()
  endforeach()
endfunction()
