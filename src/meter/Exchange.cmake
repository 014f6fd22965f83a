# The datalog exchange (pure: it sees the meter only through DatalogSource and
# fills a DownloadSink), its meter-text readers and the replay source.
list(APPEND meter_core_sources
  ${CMAKE_CURRENT_LIST_DIR}/DatalogExchange.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DatalogExchange.h
  ${CMAKE_CURRENT_LIST_DIR}/DatalogResult.h
  ${CMAKE_CURRENT_LIST_DIR}/DatalogSource.h
  ${CMAKE_CURRENT_LIST_DIR}/DownloadSink.h
  ${CMAKE_CURRENT_LIST_DIR}/MeterText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MeterText.h
  ${CMAKE_CURRENT_LIST_DIR}/ReplaySource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReplaySource.h
)
