# The Debian package (scripts/package): the program, its icon, its menu entry, the classic
# exam's file types and the documents Debian asks every package to carry.

include(GNUInstallDirs)

set(PUSULA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/pusula)
set(PUSULA_PACKAGE_FILES ${CMAKE_BINARY_DIR}/package-files)
file(MAKE_DIRECTORY ${PUSULA_PACKAGE_FILES})

# Debian wants the changelog and the manual page compressed, without a time stamp in them
# (gzip -n) so that two builds of one version give the same package.
find_program(PUSULA_GZIP gzip REQUIRED)
function(pusula_gzip source target)
    add_custom_command(OUTPUT ${target}
        COMMAND ${PUSULA_GZIP} -9 -n -c ${source} > ${target}
        DEPENDS ${source} VERBATIM)
endfunction()

string(TIMESTAMP PUSULA_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/assets/debian/changelog.in
    ${PUSULA_PACKAGE_FILES}/changelog @ONLY)
pusula_gzip(${PUSULA_PACKAGE_FILES}/changelog ${PUSULA_PACKAGE_FILES}/changelog.gz)
pusula_gzip(${PROJECT_SOURCE_DIR}/assets/pusula.1 ${PUSULA_PACKAGE_FILES}/pusula.1.gz)
add_custom_target(pusula_package_files ALL
    DEPENDS ${PUSULA_PACKAGE_FILES}/changelog.gz ${PUSULA_PACKAGE_FILES}/pusula.1.gz)

install(FILES ${PUSULA_PACKAGE_FILES}/changelog.gz ${PROJECT_SOURCE_DIR}/assets/debian/copyright
    DESTINATION ${PUSULA_DOC_DIR})
install(FILES ${PUSULA_PACKAGE_FILES}/pusula.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pusula)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pusula")
set(CPACK_PACKAGE_CONTACT "Pusula geliştiricileri <maintainers@users.noreply.c-seed-d1f24f20.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exam analysis for one class (Turkish)")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from dpkg-shlibdeps; the rest is what Qt loads at run time: the display
# plugins, the stock buttons' Turkish texts and the report fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"exam analysis for one class (Turkish)
 Pusula analyses one class's exam for a Turkish school teacher. Test exams
 (up to four booklets, answers typed or read from an optical mark reader's
 file) get scores, class statistics, a score distribution with its chart, an
 item analysis per booklet and a topic analysis. Classic (written) exams get
 points per question against point values and learning outcomes.
 .
 Reports are previewed, printed and saved as PDF. Every text of the program
 is Turkish.")

include(CPack)
