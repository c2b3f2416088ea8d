# Run by cpack on the staged tree of the Debian package, before it is packed: the executable in
# /usr/games alone, where Debian keeps its games, without the compiler's notes; the files Debian
# asks of every package in the documentation folder: the machine-readable copyright (which holds
# the licence, so LICENSE is not shipped beside it) and the changelog, signed by the Maintainer;
# lintian's overrides, each with its reason.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})

if(IS_ABSOLUTE "${CPACK_ZUBRIX_BINDIR}")
  set(bindir ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_ZUBRIX_BINDIR})
else()
  set(bindir ${root}/${CPACK_ZUBRIX_BINDIR})
endif()
file(REAL_PATH ${bindir} bindir)
file(REAL_PATH ${root}/games games)
if(NOT bindir STREQUAL games)
  file(MAKE_DIRECTORY ${games})
  file(RENAME ${bindir}/zubrix ${games}/zubrix)
  # The folders that held only the executable go with it.
  while(IS_DIRECTORY ${bindir} AND NOT bindir STREQUAL root)
    file(GLOB left ${bindir}/*)
    if(left)
      break()
    endif()
    file(REMOVE_RECURSE ${bindir})
    get_filename_component(bindir ${bindir} DIRECTORY)
  endwhile()
endif()
execute_process(COMMAND ${CPACK_ZUBRIX_OBJCOPY} --remove-section=.comment --remove-section=.note
                        ${games}/zubrix COMMAND_ERROR_IS_FATAL ANY)

set(doc ${root}/${CPACK_ZUBRIX_DOCDIR})
file(READ ${CPACK_ZUBRIX_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n+(.+[^\n])\n*$")
  message(FATAL_ERROR "zubrix: LICENSE has no copyright line followed by the licence")
endif()
set(holders ${CMAKE_MATCH_1})
# A paragraph break is a line of one dot; every line of the text is indented by one space.
string(REPLACE "\n\n" "\n.\n" text "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " text " ${text}")
file(WRITE ${doc}/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: zubrix\n\nFiles: *\nCopyright: ${holders}\nLicense: Expat\n${text}\n")
file(REMOVE ${doc}/LICENSE)

file(READ ${CPACK_ZUBRIX_SOURCE_DIR}/packaging/changelog changes)
string(REPLACE "@MAINTAINER@" "${CPACK_DEBIAN_PACKAGE_MAINTAINER}" changes "${changes}")
file(WRITE ${CPACK_TEMPORARY_DIRECTORY}/changelog "${changes}")
execute_process(COMMAND gzip -9nc ${CPACK_TEMPORARY_DIRECTORY}/changelog
                OUTPUT_FILE ${doc}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${CPACK_TEMPORARY_DIRECTORY}/changelog)

file(MAKE_DIRECTORY ${root}/share/lintian/overrides)
file(COPY_FILE ${CPACK_ZUBRIX_SOURCE_DIR}/packaging/lintian-overrides
     ${root}/share/lintian/overrides/zubrix)
