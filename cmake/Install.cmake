# Where `cmake --install build --prefix P` (and the Debian package made from the same rules)
# puts the program:
#   P/bin/tavostat, P/bin/tavostat-mdbread   the program and the Access reader it starts beside itself
#   P/lib/tavostat/libtavo_platform.so        the platform, shared by the program and the add-in
#   P/share/tavostat/addin/                   the add-in folder: TavoxStat.so, Coef.dll, Hand.cur,
#                                             Help/ and VBSample/
# (lib/ and share/ as GNUInstallDirs names them). Each is found from the program's own place: the
# libraries by a RUNPATH relative to $ORIGIN, the add-in folder relative to bin/
# (platform::addin::addinFolderOf), so an installed copy runs wherever it is put, with no
# environment variable. The add-in folder is only read: what the add-in writes goes to the
# user's folder.
include(GNUInstallDirs)
set(TAVO_INSTALL_LIB_DIR ${CMAKE_INSTALL_LIBDIR}/tavostat)
set(TAVO_INSTALL_ADDIN_DIR ${CMAKE_INSTALL_DATADIR}/tavostat/addin)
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
  install(DIRECTORY ${TAVO_ADDIN_DIR}/Help ${TAVO_ADDIN_DIR}/VBSample DESTINATION ${TAVO_INSTALL_ADDIN_DIR})
  install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavostat)

  # `cpack -G DEB` in the build folder: a Debian package of the same files under /usr.
  set(CPACK_PACKAGE_NAME tavostat)
  set(CPACK_PACKAGE_VERSION 0.1.0)
  set(CPACK_PACKAGE_CONTACT "TavoStat developers")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
      "Statistics for quality and process engineers, with its own spreadsheet host")
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
  include(CPack)
endfunction()
