# kvr_add_test(NAME name SOURCES a.cpp ... LIBS lib ... [LABELS l ...])
# Builds one Qt Test executable and registers it with CTest. Every test runs
# headless with a profile folder of its own, so no test reaches the user's
# real profile.
function(kvr_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test)
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${T_NAME} PRIVATE KVR_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
                                               KVR_BINARY_DIR="${PROJECT_BINARY_DIR}")
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set(profile_dir ${PROJECT_BINARY_DIR}/test-profiles/${T_NAME})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    LABELS "${T_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${profile_dir}/config;XDG_RUNTIME_DIR=${profile_dir}/runtime;HOME=${profile_dir}/home")
  file(MAKE_DIRECTORY ${profile_dir}/config ${profile_dir}/runtime ${profile_dir}/home)
  # Qt warns on standard error about a runtime folder others may read.
  file(CHMOD ${profile_dir}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
