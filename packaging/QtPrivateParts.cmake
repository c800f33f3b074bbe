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
function(kx_qt_private_parts target out)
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

# kx_qt_abi_package(<parts> <out-var>)
#
# The Debian package that stands for the Qt build of the private <parts>
# (kx_qt_private_parts' list): qtbase's libqt5core5a provides
# qtbase-abi-<major>-<minor>-<patch> of its exact upstream version, and every
# other qtbase library depends on it. Empty for no parts. A private part of a
# module outside qtbase has an ABI package of its own, which this does not
# know: configuring stops rather than leave the package without it.
set(KX_QTBASE_MODULES Core Gui Widgets Network DBus Concurrent Sql Xml Test OpenGL PrintSupport)
function(kx_qt_abi_package parts out)
  set(package "")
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
    string(REPLACE "." "-" abi "${Qt5Core_VERSION}")
    set(package "qtbase-abi-${abi}")
  endforeach()
  set(${out} "${package}" PARENT_SCOPE)
endfunction()
