# The readings document and its .kvr file.
list(APPEND document_sources
  ${CMAKE_CURRENT_LIST_DIR}/DownloadFailureText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DownloadRunner.h
  ${CMAKE_CURRENT_LIST_DIR}/DownloadTitle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KvrDoc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KvrFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReadingSelection.h
  ${CMAKE_CURRENT_LIST_DIR}/ReadingsTemplate.cpp
)
