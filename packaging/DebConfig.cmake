# Read by cpack before it builds the Debian package: who the package's Maintainer is, and the time
# that every file of the package carries, so that two builds of one source give the same bytes.
if(NOT CPACK_ZUBRIX_MAINTAINER)
  if("$ENV{DEBEMAIL}" MATCHES "<.*>")
    set(CPACK_ZUBRIX_MAINTAINER "$ENV{DEBEMAIL}")
  elseif(NOT "$ENV{DEBFULLNAME}" STREQUAL "" AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
    set(CPACK_ZUBRIX_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
  else()
    message(FATAL_ERROR "zubrix: the package needs a Maintainer: set DEBFULLNAME and DEBEMAIL, "
                        "or configure with -DZUBRIX_PACKAGE_MAINTAINER=\"Name <address>\"")
  endif()
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_ZUBRIX_MAINTAINER}")

# The time of the last commit, or of the changelog outside a git checkout.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  execute_process(COMMAND git -C ${CPACK_ZUBRIX_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR NOT epoch MATCHES "^[0-9]+$")
    file(TIMESTAMP ${CPACK_ZUBRIX_SOURCE_DIR}/packaging/changelog epoch "%s" UTC)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
