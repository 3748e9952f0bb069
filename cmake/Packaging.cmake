# The Debian package, made by CPack from the install rules: `cpack --preset release`
# (scripts/package) writes build/package/pelorin_VERSION_ARCH.deb. The version, the one-line
# description and the home page come from project(); the libraries it depends on are read
# from the programs by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelorin)
set(CPACK_PACKAGE_CONTACT "The Pelorin developers <pelorin@users.noreply.github.com>")
# The package's long description, in lines short enough for Debian's 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
Pelorin generates rectangular mazes for solving on screen or on paper. Every
maze is named by a maze number: the same number and settings always give the
same maze. Mazes are grown by one of three algorithms, drawn as wall lines or
boxes, zoomed, panned and printed; every cell can carry a letter, and a
message can be laid along the solution path.

pelorin-cli draws the same mazes to PNG, SVG and PDF files without a window.]])
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Letters are drawn in "Courier New", which fontconfig resolves to Liberation Mono.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
include(CPack)
