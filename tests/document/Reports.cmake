# Tests of the statistics and the exports.
kvr_add_test(NAME test_statistics SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_statistics.cpp
             LIBS kvr_document kvr_testsupport)
kvr_add_test(NAME test_exports SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_exports.cpp
             LIBS kvr_document kvr_testsupport)
