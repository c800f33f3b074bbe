# Finds Qt private use in a configured build from what CMake made of it,
# without packaging/QtPrivateParts.cmake's search of the targets' properties:
# CMake's own description of every target's compile and link (its file API
# codemodel, generator expressions evaluated, flags included) is read for the
# program and everything its link puts into it (the libraries on its link
# line, object files taken from other targets, again for each shared library
# of the build). Run by scripts/package-check:
#
#   cmake -DKX_BUILD_DIR=<build> -DKX_TARGET=<program> -P QtPrivateProbe.cmake
#
# The build must have been configured with the file API query
# <build>/.cmake/api/v1/query/codemodel-v2 in place. Prints one line per find:
#   private=<target>: <Qt private include folder, or the flag naming it>
#   abi=<package>        the qtbase-abi-* name of the Debian package of the
#                        Qt Core library the program links
#   abi_unknown=<why>    in its place when there is none
# and stops with an error when the build cannot be read.
cmake_minimum_required(VERSION 3.19) # string(JSON)
include(${CMAKE_CURRENT_LIST_DIR}/QtPrivateParts.cmake)

if(NOT KX_BUILD_DIR OR NOT KX_TARGET)
  message(FATAL_ERROR "usage: cmake -DKX_BUILD_DIR=<build> -DKX_TARGET=<program> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
set(reply_dir "${KX_BUILD_DIR}/.cmake/api/v1/reply")

# A folder of Qt's private headers: <...>/Qt<Module>/<Qt version>[/...]. In a
# flag it ends at a blank or a quote.
set(private_folder "/Qt[A-Za-z0-9]+/[0-9]+\\.[0-9]+\\.[0-9]+(/|$)")
set(private_folder_in_flag "[^ \"']*/Qt[A-Za-z0-9]+/[0-9]+\\.[0-9]+\\.[0-9]+(/[^ \"']*)?")

# json_get(<out> <json> <path...>): the member, or empty when it is missing.
function(json_get out json)
  string(JSON value ERROR_VARIABLE error GET "${json}" ${ARGN})
  if(error)
    set(value "")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# json_length(<out> <json> <path...>): 0 for a missing array.
function(json_length out json)
  string(JSON length ERROR_VARIABLE error LENGTH "${json}" ${ARGN})
  if(error)
    set(length 0)
  endif()
  set(${out} "${length}" PARENT_SCOPE)
endfunction()

# absolute(<out> <path> <base>): <path> made absolute against <base>, normalised.
function(absolute out path base)
  get_filename_component(path "${path}" ABSOLUTE BASE_DIR "${base}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

file(GLOB indexes "${reply_dir}/index-*.json")
if(NOT indexes)
  message(FATAL_ERROR "no CMake codemodel in ${reply_dir}: configure the build with the file API "
                      "query ${KX_BUILD_DIR}/.cmake/api/v1/query/codemodel-v2 in place")
endif()
list(SORT indexes)
list(GET indexes -1 index)
file(READ "${index}" index_json)

set(codemodel_file "")
json_length(count "${index_json}" objects)
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    json_get(kind "${index_json}" objects ${i} kind)
    if(kind STREQUAL "codemodel")
      json_get(codemodel_file "${index_json}" objects ${i} jsonFile)
      break()
    endif()
  endforeach()
endif()
if(NOT codemodel_file)
  message(FATAL_ERROR "${index} names no codemodel: configure the build again")
endif()
file(READ "${reply_dir}/${codemodel_file}" codemodel)
json_get(top_source "${codemodel}" paths source)
json_get(top_build "${codemodel}" paths build)

# Every target of the first configuration by name, and which target makes
# each artifact (a library, a program, an object file of an object library).
set(names "")
json_length(count "${codemodel}" configurations 0 targets)
if(count EQUAL 0)
  message(FATAL_ERROR "${codemodel_file} lists no targets")
endif()
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  json_get(name "${codemodel}" configurations 0 targets ${i} name)
  json_get(file "${codemodel}" configurations 0 targets ${i} jsonFile)
  file(READ "${reply_dir}/${file}" json)
  set(target_json_${name} "${json}")
  list(APPEND names "${name}")
  json_length(artifacts "${json}" artifacts)
  if(artifacts GREATER 0)
    math(EXPR last_artifact "${artifacts} - 1")
    foreach(a RANGE ${last_artifact})
      json_get(path "${json}" artifacts ${a} path)
      absolute(path "${path}" "${top_build}")
      set("maker_of_${path}" "${name}")
    endforeach()
  endif()
endforeach()
if(NOT KX_TARGET IN_LIST names)
  message(FATAL_ERROR "the build has no target ${KX_TARGET}")
endif()

set(found "")
set(qt_core "")
set(queue "${KX_TARGET}")
set(seen "")
while(queue)
  list(POP_FRONT queue name)
  if(name IN_LIST seen)
    continue()
  endif()
  list(APPEND seen "${name}")
  set(json "${target_json_${name}}")
  json_get(build_dir "${json}" paths build)
  absolute(build_dir "${build_dir}" "${top_build}")

  # What its sources are compiled with: include folders and every flag.
  json_length(groups "${json}" compileGroups)
  if(groups GREATER 0)
    math(EXPR last "${groups} - 1")
    foreach(g RANGE ${last})
      json_length(count "${json}" compileGroups ${g} includes)
      if(count GREATER 0)
        math(EXPR last_include "${count} - 1")
        foreach(i RANGE ${last_include})
          json_get(folder "${json}" compileGroups ${g} includes ${i} path)
          if(folder MATCHES "${private_folder}")
            list(APPEND found "${name}: ${folder}")
          endif()
        endforeach()
      endif()
      json_length(count "${json}" compileGroups ${g} compileCommandFragments)
      if(count GREATER 0)
        math(EXPR last_fragment "${count} - 1")
        foreach(f RANGE ${last_fragment})
          json_get(fragment "${json}" compileGroups ${g} compileCommandFragments ${f} fragment)
          string(REGEX MATCHALL "${private_folder_in_flag}" folders "${fragment}")
          foreach(folder IN LISTS folders)
            list(APPEND found "${name}: flag ${folder}")
          endforeach()
        endforeach()
      endif()
    endforeach()
  endif()

  # Object files of other targets built into it ($<TARGET_OBJECTS:...>).
  json_length(count "${json}" sources)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(s RANGE ${last})
      json_get(group "${json}" sources ${s} compileGroupIndex)
      json_get(path "${json}" sources ${s} path)
      if(group STREQUAL "" AND path MATCHES "\\.(o|obj)$")
        absolute(path "${path}" "${top_source}")
        if(DEFINED "maker_of_${path}")
          list(APPEND queue "${maker_of_${path}}")
        endif()
      endif()
    endforeach()
  endif()

  # Its link line: the build's libraries it links, and Qt Core's library.
  json_length(count "${json}" link commandFragments)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(f RANGE ${last})
      json_get(role "${json}" link commandFragments ${f} role)
      json_get(fragment "${json}" link commandFragments ${f} fragment)
      if(NOT role STREQUAL "libraries" OR fragment MATCHES "^-")
        continue()
      endif()
      string(REGEX REPLACE "^\"(.*)\"$" "\\1" fragment "${fragment}")
      absolute(path "${fragment}" "${build_dir}")
      if(DEFINED "maker_of_${path}")
        list(APPEND queue "${maker_of_${path}}")
      elseif(name STREQUAL KX_TARGET AND path MATCHES "/libQt5Core\\.so[.0-9]*$")
        set(qt_core "${path}")
      endif()
    endforeach()
  endif()
endwhile()

list(REMOVE_DUPLICATES found)
foreach(item IN LISTS found)
  message("private=${item}")
endforeach()
if(NOT qt_core)
  message("abi_unknown=${KX_TARGET} links no libQt5Core.so")
else()
  kx_qt_abi_package_of("${qt_core}" package why)
  if(package)
    message("abi=${package}")
  else()
    message("abi_unknown=${why}")
  endif()
endif()
