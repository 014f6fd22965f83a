# The serial port and its capture, the meter link with its waits, the download
# of a new readings document; the link window and the download type dialog.
list(APPEND meter_core_sources
  ${CMAKE_CURRENT_LIST_DIR}/CapturingPort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CapturingPort.h
  ${CMAKE_CURRENT_LIST_DIR}/DocumentSink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocumentSink.h
  ${CMAKE_CURRENT_LIST_DIR}/DownloadTypeChooser.h
  ${CMAKE_CURRENT_LIST_DIR}/EventLoopPump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventLoopPump.h
  ${CMAKE_CURRENT_LIST_DIR}/LinkMonitor.h
  ${CMAKE_CURRENT_LIST_DIR}/MessagePump.h
  ${CMAKE_CURRENT_LIST_DIR}/MeterDownload.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MeterDownload.h
  ${CMAKE_CURRENT_LIST_DIR}/MeterLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MeterLink.h
  ${CMAKE_CURRENT_LIST_DIR}/MeterPort.h
  ${CMAKE_CURRENT_LIST_DIR}/MilliClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MilliClock.h
  ${CMAKE_CURRENT_LIST_DIR}/PromptWords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PromptWords.h
  ${CMAKE_CURRENT_LIST_DIR}/SerialPort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SerialPort.h
  ${CMAKE_CURRENT_LIST_DIR}/SerialPortOpener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SerialPortOpener.h
)
list(APPEND meter_widget_sources
  ${CMAKE_CURRENT_LIST_DIR}/DownloadTypeDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DownloadTypeDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/LinkAnimationWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinkAnimationWidget.h
  ${CMAKE_CURRENT_LIST_DIR}/LinkWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinkWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/ProgramDownload.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramDownload.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetLinkOwner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetLinkOwner.h
)

