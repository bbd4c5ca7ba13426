# Checks the desktop entry and the AppStream metainfo with the validators desktops use
# (desktop-file-validate, appstreamcli validate without the network), and that the two name each
# other: the metainfo launches the entry, and both carry the application's id.
# Use: cmake -DDESKTOP_FILE_VALIDATE=… -DAPPSTREAMCLI=… -DENTRY=….desktop -DMETAINFO=….metainfo.xml -P DesktopFilesTest.cmake
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${ENTRY} RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate ${ENTRY} (status ${status}):\n${said}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${METAINFO} RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate --no-net ${METAINFO} (status ${status}):\n${said}")
endif()
get_filename_component(entry_name ${ENTRY} NAME)
string(REGEX REPLACE "\\.desktop$" "" id ${entry_name})
file(READ ${METAINFO} metainfo)
file(READ ${ENTRY} entry)
if(NOT metainfo MATCHES "<id>${id}</id>" OR NOT metainfo MATCHES "<launchable type=\"desktop-id\">${entry_name}</launchable>")
  message(FATAL_ERROR "the metainfo does not carry the id ${id} and launch ${entry_name}")
endif()
if(NOT entry MATCHES "\nIcon=${id}\n" OR NOT entry MATCHES "\nExec=flipcase\n")
  message(FATAL_ERROR "the desktop entry does not show the icon ${id} and start flipcase")
endif()
