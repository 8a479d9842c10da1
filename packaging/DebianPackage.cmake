# The Debian package, made by CPack from the install rules: `cpack -G DEB` in the build
# folder (scripts/package) writes lumivor_VERSION_amd64.deb there.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumivor)
set(CPACK_PACKAGE_VENDOR "The Lumivor developers")
set(CPACK_PACKAGE_CONTACT "The Lumivor developers <lumivor@users.noreply.github.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Johnson's two-machine schedule as a Gantt chart")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumivor schedules the two-machine flow shop: every part is processed first on
machine 1 and then on machine 2. It reads the processing times of up to nine
parts from a text file, orders the parts by Johnson's rule and draws the
schedule as a Gantt chart that fills its window.

The command lumivor-report prints the same schedule as a table or as JSON and
draws the chart to a PNG file.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/lumivor/lumivor)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
