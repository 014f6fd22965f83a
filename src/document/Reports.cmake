# Statistics, the comma-delimited and text exports.
list(APPEND document_sources
  ${CMAKE_CURRENT_LIST_DIR}/CommaDelimitedExport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExportCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintfText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReadingLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Statistics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextExport.cpp
)
