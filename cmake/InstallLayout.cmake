# Where `make deb` installs the program and what it ships with, relative to the prefix (Debian's
# layout for games). The program finds its files from its own location along the same paths.
set(PEBBLETON_INSTALL_PROGRAM_DIR games)
set(PEBBLETON_INSTALL_LIBRARY_DIR lib/games/pebbleton)
set(PEBBLETON_INSTALL_DATA_DIR share/games/pebbleton)
set(PEBBLETON_INSTALL_ASSETS_DIR ${PEBBLETON_INSTALL_DATA_DIR}/assets)
