# The Debian package, built by cpack (scripts/package). Its dependencies come from
# dpkg-shlibdeps run on the installed programs, so nothing of the build leaks into them.
set(MINCARD_MAINTAINER "mincard maintainers <maintainers@users.noreply.c-seed-a8f68237.example>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mincard)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${MINCARD_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "shortest DNFs of a Boolean function by the minimizing card, step by step")
# Each line of the description comes after a blank in the package's control file, where
# lintian allows 80 characters: 79 here.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A teaching program for discrete mathematics and digital logic. Step by step,
in English or Russian, it shows how a Boolean function of one to five variables
is reduced to all of its shortest disjunctive or conjunctive normal forms by
the method of the minimizing card. The command mincard-cli runs the same method
from the command line.")
# Qt's own dialogs speak Russian with the program when Qt's translations are there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
