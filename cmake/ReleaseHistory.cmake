# The version and the day it was released are written once: as the newest release of the
# metainfo's release history (data/pelorin.metainfo.xml.in, newest first), whose notes also
# make the package's changelog (scripts/debian-files). Included before project(), which takes
# its version from here: PELORIN_VERSION and PELORIN_RELEASE_DATE.
set(history ${CMAKE_SOURCE_DIR}/data/pelorin.metainfo.xml.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${history})
file(READ ${history} metainfo)
string(REGEX MATCH "<release version=\"([0-9.]+)\" date=\"([0-9]+-[0-9]+-[0-9]+)\"" found "${metainfo}")
if(NOT found)
  message(FATAL_ERROR "${history}: no <release version=\"X.Y\" date=\"YYYY-MM-DD\"> in its release history")
endif()
set(PELORIN_VERSION ${CMAKE_MATCH_1})
set(PELORIN_RELEASE_DATE ${CMAKE_MATCH_2})
unset(history)
unset(metainfo)
unset(found)
