# The Debian package made by CPack from the install rules (scripts/build-package). It is the
# package Debian's own build makes from debian/ (dpkg-buildpackage), and takes its facts from
# the same place: debian/control's maintainer, section, long description and the packages
# the programs need beyond the libraries they link (which dpkg-shlibdeps reads from them).
# The version comes from project(); so do the summary and the home page, which debian/control
# must repeat word for word.
set(control_file ${PROJECT_SOURCE_DIR}/debian/control)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${control_file})
file(READ ${control_file} control)

# control_field(NAME VAR): the one-line field NAME of debian/control.
function(control_field name var)
  if(NOT control MATCHES "(^|\n)${name}: ([^\n]+)")
    message(FATAL_ERROR "debian/control has no ${name} field")
  endif()
  set(${var} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

control_field(Source CPACK_PACKAGE_NAME)
control_field(Maintainer CPACK_PACKAGE_CONTACT)
control_field(Section CPACK_DEBIAN_PACKAGE_SECTION)
control_field(Priority CPACK_DEBIAN_PACKAGE_PRIORITY)
control_field(Homepage homepage)
control_field(Description summary)
if(NOT homepage STREQUAL PROJECT_HOMEPAGE_URL OR NOT summary STREQUAL PROJECT_DESCRIPTION)
  message(FATAL_ERROR "debian/control's Homepage and Description's first line must be project()'s "
                      "HOMEPAGE_URL \"${PROJECT_HOMEPAGE_URL}\" and DESCRIPTION \"${PROJECT_DESCRIPTION}\"")
endif()
# Depends without debhelper's substitutions, which stand for what CPack finds itself.
control_field(Depends depends)
string(REGEX REPLACE "\\$\\{[^}]+\\}(, )?" "" CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
# The long description as plain text: its lines after the summary, each one space in, and
# " ." for a blank line.
string(REGEX MATCH "\nDescription: [^\n]+\n(( [^\n]*\n?)+)" found "${control}")
string(REGEX REPLACE "(^|\n) " "\\1" description "${CMAKE_MATCH_1}")
string(REGEX REPLACE "(^|\n)\\.(\n|$)" "\\1\\2" description "${description}")
string(STRIP "${description}" CPACK_PACKAGE_DESCRIPTION)

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Everything `cmake --install` installs, and the component of Debian's own documents, which
# Debian's build installs from debian/ itself (data/debian).
set(CPACK_INSTALL_CMAKE_PROJECTS ${PROJECT_BINARY_DIR} ${PROJECT_NAME} ALL /
                                 ${PROJECT_BINARY_DIR} ${PROJECT_NAME} debian /)
include(CPack)
