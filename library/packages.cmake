# `cpack -G DEB` from the build tree: three Debian packages, the runtime library, its
# development files and the programs with their manual pages. Their names clash with nothing in
# Debian's archive (Debian's own "sudoku" package is another program).
set(CPACK_PACKAGE_NAME sudoku-tools)
set(CPACK_PACKAGE_VERSION ${SUDOKU_API_VERSION})
set(CPACK_PACKAGE_VENDOR "The sudoku project")
set(CPACK_PACKAGE_CONTACT "The sudoku project <sudoku@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku solver, counter, rater and generator, 6x6 to 16x16")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified library development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)

# The install rules without a component of their own are the programs, their pages and README.
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME sudoku-tools)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_SECTION games)
set(CPACK_COMPONENT_UNSPECIFIED_DESCRIPTION
    "Sudoku solver, counter, rater and generator, 6x6 to 16x16\n"
    " sudoku solves a puzzle file and reports each pass; sudoku-batch answers one-line\n"
    " puzzles in bulk (solve, count, check, rate); sudoku-generate makes proper puzzles.")

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libsudoku${SUDOKU_API_MAJOR})
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_LIBRARY_DESCRIPTION
    "Sudoku library: solve, count, rate and make puzzles of 6x6 to 16x16 cells\n"
    " The shared library behind the C API of sudoku/sudoku.h.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libsudoku-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# The static library needs CaDiCaL's, which only libcadical-dev has.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "libsudoku${SUDOKU_API_MAJOR} (= ${SUDOKU_API_VERSION}), libcadical-dev")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "Sudoku library: development files\n"
    " The header sudoku/sudoku.h, the static library, the CMake package (find_package(sudoku))\n"
    " and the pkg-config file.")

include(CPack)
