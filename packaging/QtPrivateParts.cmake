# kx_qt_private_parts(<target> <out-var>)
#
# Lists the Qt private parts that <target> is built with, as "<target>:<part>"
# items, from what the build says rather than from the code: every target in
# its link closure (PRIVATE links of static libraries included) is searched
# for a link to a Qt5::<Module>Private target and for an include folder of
# Qt's private headers (<...>/Qt<Module>/<Qt version>[/Qt<Module>]).
#
# Code built with Qt's private headers is bound to the one Qt build it was
# compiled against (class layouts, virtual tables), and a virtual call leaves
# no versioned symbol for dpkg-shlibdeps to find: the package must name that
# Qt build itself.
#
# Call it once <target> exists: a target defined later would be searched as
# nothing and leave the package without its Qt build.
function(kx_qt_private_parts target out)
  if(NOT TARGET "${target}")
    message(FATAL_ERROR "packaging: no target ${target} to search for Qt private parts yet: "
                        "search it after it is defined (packaging/ comes last)")
  endif()
  set(private_include "/Qt[A-Za-z]+/${Qt5Core_VERSION}(/Qt[A-Za-z]+)?/?$")
  set(unwrap "^\\$<(LINK_ONLY|BUILD_INTERFACE):(.+)>$")
  set(found "")
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen OR NOT TARGET "${item}")
      continue()
    endif()
    list(APPEND seen "${item}")
    # What an imported target (Qt's, the system's) needs of its users is all
    # it tells.
    get_target_property(imported "${item}" IMPORTED)
    get_target_property(type "${item}" TYPE)
    set(links "")
    set(includes "")
    foreach(property INTERFACE_LINK_LIBRARIES INTERFACE_INCLUDE_DIRECTORIES
                     LINK_LIBRARIES INCLUDE_DIRECTORIES)
      # CMake before 3.19 keeps only the INTERFACE_ properties of an
      # interface library.
      if((imported OR type STREQUAL "INTERFACE_LIBRARY") AND NOT property MATCHES "^INTERFACE_")
        continue()
      endif()
      get_target_property(values "${item}" ${property})
      if(NOT values)
        continue()
      endif()
      if(property MATCHES "LINK_LIBRARIES$")
        list(APPEND links ${values})
      else()
        list(APPEND includes ${values})
      endif()
    endforeach()
    # A static library's PRIVATE links still end up in the program; its
    # INTERFACE_ links show them as $<LINK_ONLY:...>, and an imported one
    # shows them only so.
    list(TRANSFORM links REPLACE "${unwrap}" "\\2")
    list(TRANSFORM includes REPLACE "${unwrap}" "\\2")
    foreach(link IN LISTS links)
      if(link MATCHES "^Qt5::[A-Za-z]+Private$")
        list(APPEND found "${item}:${link}")
      else()
        list(APPEND queue "${link}")
      endif()
    endforeach()
    foreach(folder IN LISTS includes)
      if(folder MATCHES "${private_include}")
        list(APPEND found "${item}:${folder}")
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# kx_qt_abi_package_of(<library> <out-var> <why-var>)
#
# The qtbase-abi-* name that the Debian package owning <library> (Qt Core's
# shared library, any symbolic link to it) provides: libqt5core5a provides
# qtbase-abi-<major>-<minor>-<patch> of its exact build, and every other
# qtbase library depends on it. Empty when dpkg knows no such package (a Qt
# not installed from Debian, or no dpkg); <why-var> then says why.
function(kx_qt_abi_package_of library out why)
  set(${out} "" PARENT_SCOPE)
  get_filename_component(real "${library}" REALPATH)
  # With merged /usr, /lib is /usr/lib and dpkg knows a file under the
  # spelling its package ships it with: try both.
  set(spellings "${real}")
  if(real MATCHES "^/usr(/lib.*)$")
    list(APPEND spellings "${CMAKE_MATCH_1}")
  elseif(real MATCHES "^/lib")
    list(APPEND spellings "/usr${real}")
  endif()
  set(owner "")
  foreach(path IN LISTS spellings)
    execute_process(COMMAND dpkg -S "${path}" RESULT_VARIABLE status
                    OUTPUT_VARIABLE listing ERROR_QUIET)
    if(NOT status EQUAL 0)
      continue()
    endif()
    # "<package>[, <package>...]: <path>" per owner; diversions say so first.
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^diversion " AND line MATCHES "^([^ ,:]+(:[^ ,:]+)?)[^:]*: (.*)$"
         AND CMAKE_MATCH_3 STREQUAL path)
        set(owner "${CMAKE_MATCH_1}")
        break()
      endif()
    endforeach()
    if(owner)
      break()
    endif()
  endforeach()
  if(NOT owner)
    set(${why} "no Debian package holds ${real} (dpkg -S)" PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND dpkg-query -W "-f=\${Provides}" "${owner}" RESULT_VARIABLE status
                  OUTPUT_VARIABLE provides ERROR_QUIET)
  # "name [(= version)], ..."
  string(REPLACE "," ";" items "${provides}")
  set(name "")
  foreach(item IN LISTS items)
    if(item MATCHES "^ *(qtbase-abi-[^ (]+)")
      set(name "${CMAKE_MATCH_1}")
      break()
    endif()
  endforeach()
  if(NOT status EQUAL 0 OR NOT name)
    set(${why} "${owner}, the package of ${real}, provides no qtbase-abi-* name" PARENT_SCOPE)
    return()
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# kx_qt_abi_package(<parts> <out-var>)
#
# The Debian package that stands for the Qt build of the private <parts>
# (kx_qt_private_parts' list), empty for no parts: KX_QT_ABI_PACKAGE when
# set, else the qtbase-abi-* name of the Debian package of the Qt Core
# library the build links. Configuring stops when there is none (a Qt not
# from Debian). A private part of a module outside qtbase has an ABI package
# of its own, which this does not know: configuring stops rather than leave
# the package without it.
set(KX_QTBASE_MODULES Core Gui Widgets Network DBus Concurrent Sql Xml Test OpenGL PrintSupport)
function(kx_qt_abi_package parts out)
  set(${out} "" PARENT_SCOPE)
  if(NOT parts)
    return()
  endif()
  foreach(part IN LISTS parts)
    # A link names its module, an include folder its Qt<Module> folder.
    set(module "")
    if(part MATCHES ":Qt5::([A-Za-z]+)Private$")
      set(module "${CMAKE_MATCH_1}")
    elseif(part MATCHES "/Qt([A-Za-z]+)/[0-9.]+(/Qt[A-Za-z]+)?/?$")
      set(module "${CMAKE_MATCH_1}")
    endif()
    if(NOT module IN_LIST KX_QTBASE_MODULES AND NOT module MATCHES "Support$")
      message(FATAL_ERROR "packaging: ${part} is a private part of Qt${module}, which is not "
                          "part of qtbase: add its ABI package to the package's Depends "
                          "(packaging/QtPrivateParts.cmake)")
    endif()
  endforeach()
  if(KX_QT_ABI_PACKAGE)
    set(${out} "${KX_QT_ABI_PACKAGE}" PARENT_SCOPE)
    return()
  endif()
  get_target_property(core Qt5::Core LOCATION)
  kx_qt_abi_package_of("${core}" package why)
  if(NOT package)
    string(REPLACE ";" " " parts_text "${parts}")
    message(FATAL_ERROR "packaging: the panel is built with Qt's private parts (${parts_text}), "
                        "which hold only for the Qt build it is compiled against, but ${why}: "
                        "the package cannot name that build. Build the package against Debian's "
                        "Qt, or name that Qt build's ABI package by hand with "
                        "-DKX_QT_ABI_PACKAGE=<package> (see README.md).")
  endif()
  set(${out} "${package}" PARENT_SCOPE)
endfunction()

# kx_write_qt_private_abi(<target> <file> <abi-out-var>)
#
# Searches <target> for Qt private parts and writes the finding to <file>
# (from qt-private-abi.in, for scripts/package-check): the parts and the ABI
# package the Debian package must depend on, which <abi-out-var> gets too.
set(KX_QT_PRIVATE_ABI_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/qt-private-abi.in)
function(kx_write_qt_private_abi target file out)
  kx_qt_private_parts(${target} parts)
  kx_qt_abi_package("${parts}" KX_QT_ABI_DEPENDENCY)
  string(REPLACE ";" " " KX_QT_PRIVATE_PARTS_TEXT "${parts}")
  configure_file(${KX_QT_PRIVATE_ABI_TEMPLATE} ${file} @ONLY)
  if(KX_QT_ABI_DEPENDENCY)
    message(STATUS "Package depends on ${KX_QT_ABI_DEPENDENCY} (Qt private parts: ${KX_QT_PRIVATE_PARTS_TEXT})")
  endif()
  set(${out} "${KX_QT_ABI_DEPENDENCY}" PARENT_SCOPE)
endfunction()
