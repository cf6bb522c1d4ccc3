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

# The changelog's date is the last commit's, so two builds of one version give the same
# package: SOURCE_DATE_EPOCH when the builder sets it, else the last commit's time, else (a source
# tree without its history) the time the changelog template was last changed.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(PUSULA_SOURCE_DATE $ENV{SOURCE_DATE_EPOCH})
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE PUSULA_SOURCE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE git_result ERROR_QUIET)
        if(NOT git_result EQUAL 0)
            unset(PUSULA_SOURCE_DATE)
        endif()
    endif()
    if(NOT PUSULA_SOURCE_DATE)
        file(TIMESTAMP ${PROJECT_SOURCE_DIR}/assets/debian/changelog.in PUSULA_SOURCE_DATE "%s" UTC)
    endif()
endif()
# string(TIMESTAMP) takes its time from SOURCE_DATE_EPOCH when it is set.
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${PUSULA_SOURCE_DATE})
string(TIMESTAMP PUSULA_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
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
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bir sınıfın test ve klasik sınavlarını analiz eden program")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from dpkg-shlibdeps; the rest is what Qt loads at run time: the display
# plugins, the stock buttons' Turkish texts, the report fonts and the TIFF reader for scans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation | fonts-dejavu-core, qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack indents every line itself and turns an empty line into the " ." of a new paragraph.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Pusula, bir öğretmenin tek bir sınıfın sınavını analiz ettiği masaüstü
programıdır. Test sınavlarında (A-D kitapçıkları, elle girilen ya da optik
okuyucu dosyasından okunan cevaplar) puanları, sınıf istatistiklerini, puan
dağılımını ve grafiğini, her kitapçık için madde analizini ve konu analizini;
klasik (yazılı) sınavlarda soru puanlarını, kazanımları ve konu analizini
hesaplar.

Raporlar önizlenir, yazdırılır ve PDF olarak kaydedilir. Bütün bir sınavı
tutan sınav dosyaları (.pusula) ile klasik sınav dosyaları (.kls1, .kls2)
çift tıklanınca kendi pencerelerinde açılır. Komut satırından da (pusula
analiz, klasik, okul) pencere açmadan çalışır.")

include(CPack)
