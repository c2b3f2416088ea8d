# Run by cpack on the staged tree of the Debian package, before it is packed: the files Debian
# asks of every package (the copyright and the changelog in the documentation folder) and the
# game's name in /usr/games, where Debian keeps the games.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/share/doc/zubrix)
file(COPY_FILE ${CPACK_ZUBRIX_SOURCE_DIR}/LICENSE ${doc}/copyright)
execute_process(COMMAND gzip -9nc ${CPACK_ZUBRIX_SOURCE_DIR}/packaging/changelog
                OUTPUT_FILE ${doc}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${root}/games)
file(CREATE_LINK ../bin/zubrix ${root}/games/zubrix SYMBOLIC)
