# Writes the panel's licence notices (Resource/LICENSE.txt) from the copyright
# files that Debian installs for the libraries the build links, so the text
# follows the build.
#
#   cmake -DOUT=<file> "-DLIBRARIES=<title>=<pkg>[,<pkg>...]|..." -P assemble_license.cmake
#
# Packages whose copyright files are identical (Qt's modules share one) are
# listed once under their library. Sections are separated by form feeds,
# which the About box removes.
cmake_minimum_required(VERSION 3.16)

if(NOT OUT OR NOT LIBRARIES)
  message(FATAL_ERROR "assemble_license.cmake: OUT and LIBRARIES are required")
endif()

string(ASCII 12 formfeed)
set(text "Kx-Tova Settings Panel: open-source licence notices\n\n")
string(APPEND text "This program uses the open-source libraries listed below. Their copyright\n")
string(APPEND text "and licence notices follow, as distributed with the libraries by Debian.\n")

string(REPLACE "|" ";" libraries "${LIBRARIES}")
foreach(entry IN LISTS libraries)
  string(FIND "${entry}" "=" eq)
  string(SUBSTRING "${entry}" 0 ${eq} title)
  math(EXPR from "${eq} + 1")
  string(SUBSTRING "${entry}" ${from} -1 pkgs)
  string(REPLACE "," ";" pkgs "${pkgs}")
  set(seen "")
  set(body "")
  foreach(pkg IN LISTS pkgs)
    set(file "/usr/share/doc/${pkg}/copyright")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "Licence text of ${title} missing: ${file} (is ${pkg} installed?)")
    endif()
    file(READ "${file}" content)
    string(SHA256 digest "${content}")
    if(NOT digest IN_LIST seen)
      list(APPEND seen ${digest})
      string(APPEND body "${content}\n")
    endif()
  endforeach()
  string(REPLACE ";" ", " pkglist "${pkgs}")
  string(APPEND text "${formfeed}\n==============================================================================\n")
  string(APPEND text "${title}\n(Debian packages: ${pkglist})\n")
  string(APPEND text "==============================================================================\n\n")
  string(APPEND text "${body}")
endforeach()

# Rewrite only on change, so the resources are not rebuilt for nothing.
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${text}")
