# kvr_add_test(NAME name SOURCES a.cpp ... LIBS lib ... [LABELS l ...] [GERMAN_TOO])
# Builds one Qt Test executable and registers it with CTest. Every test runs
# headless with a profile folder of its own, so no test reaches the user's
# real profile. GERMAN_TOO registers the same executable a second time, as
# name_de_DE, under the German locale (a decimal comma in printf), since
# what the program writes must not follow the locale.
set(KVR_TEST_LOCALE de_DE.UTF-8)
set(KVR_TEST_LOCALE_DIR ${PROJECT_BINARY_DIR}/test-locales)

# The locale is built into the build folder: a minimal system has the
# definitions (package locales) but no compiled locale but C.
function(kvr_test_locale_target)
  if(TARGET kvr_test_locale)
    return()
  endif()
  find_program(KVR_LOCALEDEF localedef REQUIRED)
  set(stamp ${KVR_TEST_LOCALE_DIR}/${KVR_TEST_LOCALE}/LC_NUMERIC)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KVR_TEST_LOCALE_DIR}
    COMMAND ${KVR_LOCALEDEF} -i de_DE -f UTF-8 ${KVR_TEST_LOCALE_DIR}/${KVR_TEST_LOCALE}
    COMMENT "Building the test locale ${KVR_TEST_LOCALE}"
    VERBATIM)
  add_custom_target(kvr_test_locale DEPENDS ${stamp})
endfunction()

function(kvr_test_environment NAME PROFILE EXTRA)
  set(profile_dir ${PROJECT_BINARY_DIR}/test-profiles/${PROFILE})
  set_tests_properties(${NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${profile_dir}/config;XDG_RUNTIME_DIR=${profile_dir}/runtime;HOME=${profile_dir}/home${EXTRA}")
  file(MAKE_DIRECTORY ${profile_dir}/config ${profile_dir}/runtime ${profile_dir}/home)
  # Qt warns on standard error about a runtime folder others may read.
  file(CHMOD ${profile_dir}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()

function(kvr_add_test)
  cmake_parse_arguments(T "GERMAN_TOO" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test)
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${T_NAME} PRIVATE KVR_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
                                               KVR_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}")
  kvr_test_environment(${T_NAME} ${T_NAME} "")
  if(T_GERMAN_TOO)
    kvr_test_locale_target()
    target_sources(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/TestLocale.cpp)
    add_dependencies(${T_NAME} kvr_test_locale)
    set(german ${T_NAME}_de_DE)
    add_test(NAME ${german} COMMAND ${T_NAME})
    set_tests_properties(${german} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS};locale")
    kvr_test_environment(${german} ${german}
      ";LC_ALL=${KVR_TEST_LOCALE};LOCPATH=${KVR_TEST_LOCALE_DIR};KVR_TEST_LOCALE=${KVR_TEST_LOCALE}")
  endif()
endfunction()
