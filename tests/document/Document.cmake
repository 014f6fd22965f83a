# Tests of the readings document and its .kvr file.
kvr_add_test(NAME test_kvr_format SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_kvr_format.cpp
             LIBS kvr_document kvr_testsupport)
kvr_add_test(NAME test_kvr_doc SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_kvr_doc.cpp
             LIBS kvr_document kvr_testsupport)
kvr_add_test(NAME test_kvr_files SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_kvr_files.cpp
             LIBS kvr_document kvr_testsupport)
