# Where `cmake --install build --prefix P` (and the Debian package made from the same rules)
# puts the program:
#   P/bin/tavostat, P/bin/tavostat-mdbread   the program and the Access reader it starts beside itself
#   P/lib/tavostat/platform/libtavo_platform.so  the platform, shared by the program and the add-in
#   P/lib/tavostat/addin/                     the add-in folder: TavoxStat.so, Coef.dll, Hand.cur,
#                                             Help/, VBSample/ and Template/
#   P/share/applications/tavostat.desktop     the desktop menu entry (opens .xlsx, .ods, .xls, .csv)
#   P/share/icons/hicolor/*/apps/tavostat.*   its icon
#   P/share/man/man1/tavostat.1.gz, tavostat-mdbread.1.gz  the manual pages
#   P/share/doc/tavostat/                     README.md, copyright, changelog.gz
# (lib/ and share/ as GNUInstallDirs names them). The libraries are the program's own, in a
# folder of its own under lib/ (the add-in library among its folder's files, which belong
# together), not where the system's linker looks. Each is found from the program's own place:
# the libraries by a RUNPATH relative to $ORIGIN, the add-in folder relative to bin/
# (platform::addin::addinFolderOf), so an installed copy runs wherever it is put, with no
# environment variable. The add-in folder is only read: what the add-in writes goes to the
# user's folder.
include(GNUInstallDirs)
set(TAVO_INSTALL_LIB_DIR ${CMAKE_INSTALL_LIBDIR}/tavostat/platform)
set(TAVO_INSTALL_ADDIN_DIR ${CMAKE_INSTALL_LIBDIR}/tavostat/addin)
# The add-in folder as the program finds it from its own folder.
file(RELATIVE_PATH TAVO_ADDIN_FROM_BINDIR /P/${CMAKE_INSTALL_BINDIR} /P/${TAVO_INSTALL_ADDIN_DIR})

# The rules, once every folder has defined its targets (the add-in library is made deferred).
function(tavo_install)
  file(RELATIVE_PATH lib_from_bin /P/${CMAKE_INSTALL_BINDIR} /P/${TAVO_INSTALL_LIB_DIR})
  file(RELATIVE_PATH lib_from_addin /P/${TAVO_INSTALL_ADDIN_DIR} /P/${TAVO_INSTALL_LIB_DIR})
  set_target_properties(tavostat PROPERTIES INSTALL_RPATH "$ORIGIN/${lib_from_bin}")
  set_target_properties(TavoxStat PROPERTIES INSTALL_RPATH "$ORIGIN/${lib_from_addin}")
  install(TARGETS tavostat tavostat-mdbread RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS tavo_platform LIBRARY DESTINATION ${TAVO_INSTALL_LIB_DIR} NAMELINK_SKIP)
  install(TARGETS TavoxStat LIBRARY DESTINATION ${TAVO_INSTALL_ADDIN_DIR})
  install(FILES ${TAVO_ADDIN_DIR}/Coef.dll ${TAVO_ADDIN_DIR}/Hand.cur DESTINATION ${TAVO_INSTALL_ADDIN_DIR})
  install(DIRECTORY ${TAVO_ADDIN_DIR}/Help ${TAVO_ADDIN_DIR}/VBSample ${TAVO_ADDIN_DIR}/Template
          DESTINATION ${TAVO_INSTALL_ADDIN_DIR})
  set(desktop ${CMAKE_SOURCE_DIR}/resources/desktop)
  install(FILES ${desktop}/tavostat.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${desktop}/tavostat.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size 48 256)
    install(FILES ${desktop}/tavostat-${size}.png RENAME tavostat.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${CMAKE_BINARY_DIR}/desktop/tavostat.1.gz ${CMAKE_BINARY_DIR}/desktop/tavostat-mdbread.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_SOURCE_DIR}/README.md ${desktop}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavostat)
  install(FILES ${CMAKE_BINARY_DIR}/desktop/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavostat)

  # `cpack -G DEB` in the build folder: a Debian package of the same files under /usr.
  set(CPACK_PACKAGE_NAME tavostat)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  # A placeholder address, as the copyright file says: the project owner's to set.
  set(CPACK_PACKAGE_CONTACT "TavoStat developers <tavostat@example.org>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
      "Statistics for quality and process engineers, with its own spreadsheet host")
  # The extended description, lines of at most 79 characters, none beginning with "."; an empty
  # line parts paragraphs.
  string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
         "TavoStat is a statistics add-in for quality and process engineers, in English"
         "and Simplified Chinese, together with the spreadsheet program it runs in: a"
         "workbook with a formula engine that opens and saves .xlsx files and also"
         "opens .xls, .ods and .csv files."
         ""
         "Its menu offers descriptive statistics, control charts, process capability,"
         "gauge studies, hypothesis tests, analysis of variance, regression, designed"
         "experiments, forecasting, charts and tables. Each command's dialog writes a"
         "report into the workbook as live formulas over a copy of the data, with"
         "native charts, which other spreadsheet programs open and recalculate."
         ""
         "The package holds the desktop program and a headless runner (tavostat run)"
         "that runs a command on a workbook without a screen.")
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
  # The package's programs and libraries without their debug sections and symbols (what a
  # developer's build keeps for the debugger).
  set(CPACK_STRIP_FILES ON)
  # What the shared-library scan cannot see: the saved queries of Access files (mdb-queries),
  # the fonts the dialogs and sheets are drawn with, Qt's own texts in Chinese.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "mdbtools, fonts-wqy-zenhei, fonts-liberation2, qt6-translations-l10n")
  include(CPack)
endfunction()
